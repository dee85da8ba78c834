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

// Shows the block the link holds now, without touching the version field or fetching a model word
// as showServoBlock does.
void MainWindow::showParamView()
{
    servo.link.decodeBlock(servo.view);
    fillParamForm();
}

// Returns the model word for the caller to use; openParamFileNamed has no need of it and drops it.
qint16 MainWindow::showServoBlock()
{
    const qint16 modelWord = servo.link.takeBlock(servo.view);
    fillParamForm();
    ui->lineEdit->setText(servo.link.versionText);
    return modelWord;
}

void MainWindow::fillParamForm()
{
    // setValue clamps into each control's range; servo.view keeps the raw level.
    ui->spinBox_1->setValue(servo.view.maxPower);
    ui->spinBox_2->setValue(servo.view.turnBoost);
    ui->spinBox_3->setValue(servo.view.deadBand);
    ui->spinBox_4->setValue(servo.view.responseLevel);
    ui->spinBox_5->setValue(servo.view.maxTorque);
    ui->spinBox_6->setValue(servo.view.turnBrake);
    ui->spinBox_7->setValue(servo.view.centerAdjust);
    ui->comboBox_s8->setCurrentIndex(servo.view.softStart);
}

// Takes the values as the controls show them, so a raw level that fillParamForm had clamped is
// replaced: 120 in a box that ends at 100 comes back as 100.
void MainWindow::collectParamView()
{
    servo.view.maxPower = qint16(ui->spinBox_1->value());
    servo.view.turnBoost = qint16(ui->spinBox_2->value());
    servo.view.deadBand = qint16(ui->spinBox_3->value());
    servo.view.responseLevel = qint16(ui->spinBox_4->value());
    servo.view.maxTorque = qint16(ui->spinBox_5->value());
    servo.view.turnBrake = qint16(ui->spinBox_6->value());
    servo.view.centerAdjust = qint16(ui->spinBox_7->value());
    servo.view.softStart = qint16(ui->comboBox_s8->currentIndex());
}

void MainWindow::on_pushButton_writeData_clicked()
{
    // A refusal returns before anything is recorded; mayCloseWithEdits looks at pendingWrite.kind
    // after this call to see whether a write began.
    if (!requireConnectedServo() || !formMatchesServo())
        return;
    collectParamView();
    servo.link.encodeBlock(servo.view);
    startServoOp(ServoOp::Write);
    servo.link.sendFamilyWrite();
    // Copies the block just encoded and the form's values, together with heldBlock, which is still
    // the block from before this write and is what an undo sends back.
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

    // Saving needs no connected servo. It encodes the form into the link's block but sends
    // nothing, and heldBlock stays as it was.
    collectParamView();
    servo.link.encodeBlock(servo.view);
    const QByteArray &block = servo.link.familyBlock();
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
    // The file is read into a local block, so one that fails to open leaves the link's block and
    // the form untouched.
    QByteArray block;
    if (openParamFile(fileName, *servo.link.family, block) != ParamFileOpen::Opened) {
        postLog(Messages::OpenFileFail);
        return;
    }
    servo.link.familyBlock() = block; // the file's family is the servo's
    // Decodes from the link, so the block must be in place first. Nothing goes to the servo until
    // the user writes.
    showServoBlock();
    postLog(Messages::OpenFileSuccess);
}
