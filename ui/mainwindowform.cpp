#include "ui/mainwindowform.h"
#include <QMainWindow>
#include <QMetaObject>
// TODO: the form
void MainWindowForm::setupForm(QMainWindow *window) { QMetaObject::connectSlotsByName(window); }
void MainWindowForm::retranslateForm(QMainWindow *) {}
