// SPDX-License-Identifier: GPL-3.0-or-later
// What the window keeps of the servo: the block it holds as far as it said,
// the marks of the values it does not hold, the undo of the last write, the
// question a close asks while values are not written, and a backup of every
// block read.
#include "app/edittexts.h"
#include "app/mainwindow.h"
#include "app/messages.h"
#include "app/unwrittenedits.h"

#include "params/backupstore.h"
#include "servo/servolink.h"
#include "ui/keyboard.h"
#include "ui/mainwindowform.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>

void MainWindow::setUpEdits()
{
    edits = new UnwrittenEdits(this, ui);

    // Beside Reset Default, where nothing else is; shown, with its text,
    // only while there is a write to undo, so the window looks as it always
    // did until then. A child of the window above the central widget, so
    // the form's own children stay as they are.
    undoButton = new QPushButton(this);
    undoButton->setObjectName(QStringLiteral("pushButton_undo"));
    undoButton->setGeometry(QRect(ui->centralWidget->mapTo(this, QPoint(330, 370)), QSize(91, 23)));
    undoButton->setFont(ui->pushButton_Default->font());
    undoButton->setStyleSheet(ui->pushButton_Default->styleSheet());
    undoButton->hide();
    connect(undoButton, &QPushButton::clicked, this, &MainWindow::undoLastWrite);

    // Inside a spin box Ctrl+Z is the box's own undo of its typing; Alt+Z
    // is the window's everywhere.
    const QKeySequence undoKeys[] = {portableKeys("Ctrl+Z"), portableKeys("Alt+Z")};
    for (const QKeySequence &sequence : undoKeys) {
        auto *shortcut = new QShortcut(sequence, this);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, &MainWindow::undoLastWrite);
    }

    auto *backupKey = new QShortcut(portableKeys("Ctrl+Shift+O"), this);
    backupKey->setAutoRepeat(false);
    connect(backupKey, &QShortcut::activated, this, &MainWindow::openBackup);
}

QString MainWindow::backupFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("backups"));
}

void MainWindow::servoOpStarted()
{
    // Whatever was pending is replaced, and with it what its answer meant.
    pendingWrite.kind = WriteKind::None;
    undoReadBack.clear();
    closeAfterWrite = false;
}

void MainWindow::recordWrite(WriteKind kind)
{
    pendingWrite.kind = kind;
    pendingWrite.block = servo.link.familyBlock();
    pendingWrite.values = edits->formValues();
    pendingWrite.before = heldBlock;
    pendingWrite.beforeValues = edits->held().value_or(pendingWrite.values);
}

void MainWindow::forgetServoBlock()
{
    heldBlock.clear();
    edits->forget();
}

void MainWindow::servoOpOver(const ServoSession::Actions &actions)
{
    using Notice = ServoSession::Notice;
    switch (actions.logLine) {
    case Notice::ConnectSuccess:
    case Notice::ReadSuccess: {
        heldBlock = servo.link.familyBlock();
        edits->setHeld(edits->formValues());
        keepBackup();
        if (!undoReadBack.isEmpty()) {
            postText(editText(heldBlock == undoReadBack ? EditTexts::UndoDone : EditTexts::UndoFailed));
            undoReadBack.clear();
        }
        return;
    }
    case Notice::WriteSuccess:
    case Notice::DefaultSuccess: {
        const PendingWrite written = pendingWrite;
        pendingWrite.kind = WriteKind::None;
        if (written.kind == WriteKind::None)
            return;
        heldBlock = written.block;
        edits->setHeld(written.values);
        if (written.kind == WriteKind::Undo) {
            // Read back what the servo keeps now.
            startServoOp(ServoOp::Read);
            servo.link.sendRead();
            undoReadBack = written.block;
            return;
        }
        if (!written.before.isEmpty()) {
            lastWrite = {true,          written.before,    written.beforeValues,
                         written.block, servo.link.family, serialPort->portName()};
            showUndoButton();
        }
        if (closeAfterWrite) {
            closeAfterWrite = false;
            // Once this tick is over; the close asks nothing now.
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        }
        return;
    }
    default:
        break;
    }
    // A failure ends the undo and the close that waited on the write.
    if (actions.opEnded && actions.box != Notice::None) {
        if (pendingWrite.kind == WriteKind::Undo || !undoReadBack.isEmpty())
            postText(editText(EditTexts::UndoFailed));
        servoOpStarted();
    }
}

void MainWindow::keepBackup()
{
    const QString model = servo.link.modelName(servo.modelWord);
    BackupStore store(backupFolder());
    const BackupStore::Outcome outcome =
        store.keep(heldBlock, model.isEmpty() ? QString::number(quint16(servo.modelWord)) : model,
                   QDateTime::currentDateTime());
    if (outcome != BackupStore::Outcome::Failed || backupFailureSaid)
        return;
    backupFailureSaid = true;
    postText(editText(EditTexts::BackupFailed).arg(QDir::toNativeSeparators(store.folder()).toHtmlEscaped()));
}

void MainWindow::showUndoButton()
{
    const QString keyNames = portableKeys("Ctrl+Z").toString(QKeySequence::NativeText) +
                             QStringLiteral(", ") + portableKeys("Alt+Z").toString(QKeySequence::NativeText);
    undoButton->setText(editText(EditTexts::UndoButton));
    undoButton->setToolTip(editText(EditTexts::UndoTip).arg(keyNames));
    undoButton->show();
}

void MainWindow::undoLastWrite()
{
    if (!lastWrite.undoable)
        return;
    const char *refusal = nullptr;
    if (upgradeRun.underWay())
        refusal = EditTexts::UndoDuringRun;
    else if (servo.session.pending() != ServoOp::Idle)
        refusal = EditTexts::UndoPending;
    else if (!servoConnected())
        refusal = EditTexts::UndoNotConnected;
    else if (serialPort->portName() != lastWrite.port)
        refusal = EditTexts::UndoPortChanged;
    else if (heldBlock != lastWrite.after || servo.link.family != lastWrite.family)
        refusal = EditTexts::UndoOtherServo;
    if (refusal) {
        postText(editText(refusal));
        return;
    }

    // One level: the undo itself is not undone.
    lastWrite.undoable = false;
    undoButton->hide();
    servo.link.familyBlock() = lastWrite.before;
    startServoOp(ServoOp::Write);
    servo.link.sendFamilyWrite();
    recordWrite(WriteKind::Undo);
    pendingWrite.values = lastWrite.beforeValues;
}

void MainWindow::openBackup()
{
    const QString folder = backupFolder();
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    const QString fileName = QFileDialog::getOpenFileName(this, editText(EditTexts::OpenBackupTitle), folder,
                                                          tr(Messages::SaveFileFilter));
    if (fileName.isEmpty())
        return;
    openParamFileNamed(fileName);
}

bool MainWindow::mayCloseWithEdits()
{
    // A second close while the question is open is the same question.
    if (editsQuestion)
        return false;
    if (!edits->anyMarked())
        return true;
    QMessageBox box(QMessageBox::Question, editText(EditTexts::CloseTitle), editText(EditTexts::CloseText),
                    QMessageBox::NoButton, this);
    QPushButton *upload = box.addButton(editText(EditTexts::UploadButton), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(editText(EditTexts::DiscardButton), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(editText(EditTexts::CancelButton), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    editsQuestion = &box;
    // The servo's tick goes on in the box's event loop.
    box.exec();
    editsQuestion = nullptr;
    if (box.clickedButton() == discard)
        return true;
    if (box.clickedButton() == upload) {
        // Closes once the servo has taken the values; a refusal or a failure
        // says so and leaves the window open.
        on_pushButton_writeData_clicked();
        closeAfterWrite = pendingWrite.kind == WriteKind::Write;
    }
    return false;
}
