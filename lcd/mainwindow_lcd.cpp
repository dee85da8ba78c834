// The LCD-card upgrade in the window: the 1 ms sequence and its two buttons.
#include "app/mainwindow.h"

void MainWindow::System_Ticks() {}
void MainWindow::runUpgradeStep() {}
bool MainWindow::fetchNextWord() { return true; }
void MainWindow::endUpgradeRun(const char *) {}
void MainWindow::on_pushButton_lcdfirmware_clicked() {}
void MainWindow::on_pushButton_lcdupgrade_clicked() {}
