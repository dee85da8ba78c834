// Parameters in the window: showing and collecting the form, the write
// handler, and parameter files.
#include "app/mainwindow.h"

void MainWindow::showParamView() {}
void MainWindow::showVersionText() {}
void MainWindow::collectParamView() {}
void MainWindow::on_pushButton_writeData_clicked() {}
void MainWindow::on_pushButton_save_clicked() {}
void MainWindow::on_pushButton_open_clicked() {}
