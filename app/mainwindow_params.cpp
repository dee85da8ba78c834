// SPDX-License-Identifier: GPL-3.0-or-later
// Parameters in the window: showing and collecting the form, the write
// handler, and parameter files.
#include "app/mainwindow.h"
#include "app/messages.h"

#include "params/paramblock.h"
#include "params/paramfile.h"
#include "servo/logging.h"
#include "servo/servolink.h"
#include "ui/mainwindowform.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>

void MainWindow::showParamView()
{
    servoLink->decodeBlock(paramView);
    fillParamForm();
}

qint16 MainWindow::showServoBlock()
{
    const qint16 modelWord = servoLink->takeBlock(paramView);
    fillParamForm();
    ui->lineEdit->setText(servoLink->versionText);
    return modelWord;
}

void MainWindow::fillParamForm()
{
    // setValue clamps into each control's range; paramView keeps the raw level.
    ui->spinBox_1->setValue(paramView.maxPower);
    ui->spinBox_2->setValue(paramView.turnBoost);
    ui->spinBox_3->setValue(paramView.deadBand);
    ui->spinBox_4->setValue(paramView.responseLevel);
    ui->spinBox_5->setValue(paramView.maxTorque);
    ui->spinBox_6->setValue(paramView.turnBrake);
    ui->spinBox_7->setValue(paramView.centerAdjust);
    ui->comboBox_s8->setCurrentIndex(paramView.softStart);
}

void MainWindow::collectParamView()
{
    paramView.maxPower = qint16(ui->spinBox_1->value());
    paramView.turnBoost = qint16(ui->spinBox_2->value());
    paramView.deadBand = qint16(ui->spinBox_3->value());
    paramView.responseLevel = qint16(ui->spinBox_4->value());
    paramView.maxTorque = qint16(ui->spinBox_5->value());
    paramView.turnBrake = qint16(ui->spinBox_6->value());
    paramView.centerAdjust = qint16(ui->spinBox_7->value());
    paramView.softStart = qint16(ui->comboBox_s8->currentIndex());
}

void MainWindow::on_pushButton_writeData_clicked()
{
    if (!requireConnectedServo() || !formMatchesServo())
        return;
    collectParamView();
    servoLink->encodeBlock(paramView);
    startServoOp(ServoOp::Write);
    servoLink->sendFamilyWrite();
    recordWrite(WriteKind::Write);
}

void MainWindow::on_pushButton_save_clicked()
{
    QString fileName = QFileDialog::getSaveFileName(this, tr(Messages::SaveFileTitle), QString(),
                                                    tr(Messages::SaveFileFilter));
    if (fileName.isEmpty())
        return;
    if (!fileName.contains(QLatin1String(".bat")))
        fileName.append(QLatin1String(".bat"));

    collectParamView();
    servoLink->encodeBlock(paramView);
    const QByteArray &block = servoLink->familyBlock();
    if (!writeParamFile(fileName, block, block.size())) {
        qCDebug(lcServo) << "Can't open file for writing";
        postLog(Messages::SaveFileFail);
        return;
    }
    postLog(Messages::SaveFileSuccess);
}

void MainWindow::on_pushButton_open_clicked()
{
    const QString fileName = QFileDialog::getOpenFileName(nullptr, QString(), QString(), QString());
    if (fileName.isEmpty())
        return;
    openParamFileNamed(fileName);
}

void MainWindow::openParamFileNamed(const QString &fileName)
{
    QByteArray block;
    if (openParamFile(fileName, *servoLink->family, block) != ParamFileOpen::Opened) {
        postLog(Messages::OpenFileFail);
        return;
    }
    servoLink->familyBlock() = block; // the file's family is the servo's
    showServoBlock();
    postLog(Messages::OpenFileSuccess);
}
