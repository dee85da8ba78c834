// The servo side of the window: the 10 ms scheduler, connect/read/reset-default,
// and the test positions.
#include "app/mainwindow.h"

// Gives the window's tick, connect, read, default, test-position and tab-change handlers empty
// bodies, so calling one returns at once and changes no state; the parameters are unnamed because
// no body reads them.
void MainWindow::lcd_Ticks() {}
void MainWindow::on_pushButton_connect_clicked() {}
void MainWindow::on_pushButton_readData_clicked() {}
void MainWindow::on_pushButton_Default_clicked() {}
void MainWindow::sendTestPosition(quint16, bool) {}
void MainWindow::on_pushButton_p1_clicked() {}
void MainWindow::on_pushButton_p2_clicked() {}
void MainWindow::on_pushButton_p3_clicked() {}
void MainWindow::on_pushButton_p4_clicked() {}
void MainWindow::on_pushButton_p5_clicked() {}
void MainWindow::on_pushButton_p6_clicked() {}
void MainWindow::on_pushButton_p7_clicked() {}
void MainWindow::on_pushButton_p8_clicked() {}
void MainWindow::on_tabWidget_currentChanged(int) {}
