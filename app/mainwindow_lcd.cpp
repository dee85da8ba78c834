// SPDX-License-Identifier: GPL-3.0-or-later
// The LCD-card upgrade in the window: the 1 ms sequence, its two buttons,
// the sleep hold of a run and what a close or a logout does to a run.
#include "app/mainwindow.h"
#include "app/messages.h"
#include "app/translations.h"

#include "lcd/firmwareimage.h"
#include "lcd/logging.h"
#include "lcd/upgraderun.h"
#include "ui/mainwindowform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

namespace {
const char *noticeText(UpgradeSequence::Notice notice)
{
    using UpgradeSequence::Notice;
    switch (notice) {
    case Notice::ConnectLcdSuccess:
        return Messages::ConnectLcdSuccess;
    case Notice::BeginUpdateSuccess:
        return Messages::BeginUpdateSuccess;
    case Notice::ConnectLcdWait:
        return Messages::ConnectLcdWait;
    case Notice::ConnectLcdFail:
        return Messages::ConnectLcdFail;
    case Notice::UpgradeLcdFail:
        return Messages::UpgradeLcdFail;
    case Notice::UpgradeLcdSuccess:
        return Messages::UpgradeLcdSuccess;
    case Notice::None:
        break;
    }
    return "";
}

// A logout is under way: its question, if any, was asked already.
bool savingSession()
{
#ifndef QT_NO_SESSIONMANAGER
    return qApp->isSavingSession();
#else
    return false;
#endif
}

// The box a firmware load or an upgrade start shows for `result`; none when
// the image is fine or its file would not open.
QString firmwareLoadText(FirmwareLoad result)
{
    switch (result) {
    case FirmwareLoad::WrongName:
        return uiText(Messages::ChooseRightFirmware);
    case FirmwareLoad::Empty:
        return uiText(Messages::FirmwareEmpty);
    case FirmwareLoad::TooLarge:
        return uiText(Messages::FirmwareTooLarge);
    case FirmwareLoad::Loaded:
    case FirmwareLoad::CannotOpen: // the loader wrote its debug line; the user sees nothing
        break;
    }
    return QString();
}
} // namespace

// Despite its name, the 1 ms tick of the upgrade (lcd_Ticks is the servo's).
void MainWindow::System_Ticks()
{
    // Between runs nothing needs this tick.
    if (!upgradeRun.tick(serialPort,
                         [this](const UpgradeSequence::Actions &actions) { applyUpgradeActions(actions); }))
        pauseTimer(systemTimer, systemTimerPause);
}

void MainWindow::applyUpgradeActions(const UpgradeSequence::Actions &actions)
{
    if (actions.wordFetched)
        ui->progressBar->setValue(
            UpgradeSequence::progressPercent(upgradeRun.programPos, upgradeRun.runImage.size()));
    for (const UpgradeSequence::Notice line : actions.lines)
        if (line != UpgradeSequence::Notice::None)
            postLog(noticeText(line));
    if (actions.endRun == UpgradeSequence::Notice::None)
        return;
    // A clean run's log stays as it was; resends are said beside the success.
    QString resends;
    if (actions.endRun == UpgradeSequence::Notice::UpgradeLcdSuccess && upgradeRun.resends > 0)
        resends = QCoreApplication::translate("Upgrade", Messages::UpgradeResends).arg(upgradeRun.resends);
    endUpgradeRun(noticeText(actions.endRun), resends);
}

void MainWindow::endUpgradeRun(const char *message)
{
    endUpgradeRun(message, QString());
}

void MainWindow::endUpgradeRun(const char *message, const QString &note)
{
    upgradeRun.end();
    if (serialPort->isOpen()) {
        serialPort->clear(QSerialPort::AllDirections);
        closePort();
        postLog(message);
        if (!note.isEmpty())
            postText(note);
    }
    upgradeRunOver();
    updateLineButtons();
    showServoDisconnected();
}

void MainWindow::loseUpgradeRun()
{
    // Once the card has answered it holds part of a run: the upgrade
    // failed, not the connect.
    const UpgradeSequence::Notice notice = upgradeRun.lostPortNotice();
    upgradeRun.end();
    upgradeRunOver();
    updateLineButtons();
    postLog(noticeText(notice));
}

void MainWindow::abandonUpgradeRun()
{
    upgradeRun.abandon();
    pauseTimer(systemTimer, systemTimerPause);
    if (serialPort->isOpen()) {
        // What is still queued for the line is dropped, not sent.
        serialPort->clear(QSerialPort::AllDirections);
        closePort();
    }
    upgradeRunOver();
    updateLineButtons();
    showServoDisconnected();
}

void MainWindow::upgradeRunOver()
{
    if (sleepHeld) {
        sleepHeld = false;
        sleepInhibitor->release();
    }
    // The run ended while the close question was open: nothing is left to
    // spoil, so the close goes through.
    if (closeQuestion)
        closeQuestion->reject();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!upgradeRun.underWay()) {
        QMainWindow::closeEvent(event);
        return;
    }
    // A second click, a quit or a logout while the question is open: the
    // open question answers for all of them. A logout's own question was
    // asked in commitSessionData already.
    if (closeQuestion || savingSession() || !askCloseDuringRun()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool MainWindow::askCloseDuringRun()
{
    QMessageBox box(QMessageBox::Question, tr(Messages::CloseDuringRunTitle),
                    tr(Messages::CloseDuringRunText), QMessageBox::NoButton, this);
    QPushButton *keepRunning = box.addButton(tr(Messages::KeepRunningButton), QMessageBox::RejectRole);
    QPushButton *closeAnyway = box.addButton(tr(Messages::CloseAnywayButton), QMessageBox::DestructiveRole);
    box.setDefaultButton(keepRunning);
    box.setEscapeButton(keepRunning);
    closeQuestion = &box;
    // The 1 ms timer keeps running the upgrade in the box's event loop.
    box.exec();
    closeQuestion = nullptr;
    if (!upgradeRun.underWay())
        return true;
    if (box.clickedButton() != closeAnyway)
        return false;
    abandonUpgradeRun();
    return true;
}

bool MainWindow::sessionMayEnd(bool mayAsk)
{
    if (!upgradeRun.underWay())
        return true;
    // Unasked, the question's default answer holds: keep running.
    if (closeQuestion || !mayAsk || !askCloseDuringRun())
        return false;
    close();
    return true;
}

#ifndef QT_NO_SESSIONMANAGER
void MainWindow::commitSessionData(QSessionManager &manager)
{
    if (!upgradeRun.underWay())
        return;
    const bool mayAsk = !closeQuestion && manager.allowsInteraction();
    const bool mayEnd = sessionMayEnd(mayAsk);
    if (mayAsk)
        manager.release();
    if (!mayEnd)
        manager.cancel();
}
#endif

void MainWindow::on_pushButton_lcdfirmware_clicked()
{
    // The button is off during a run; the run's image stays as it started.
    if (upgradeRun.underWay())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr(Messages::OpenFirmwareTitle),
                                                      QDir::currentPath(), tr(Messages::FirmwareFilter));
    if (path.isEmpty())
        return;
    qCDebug(lcLcd) << "file is not empty";

    const FirmwareLoad result = loadFirmwareImage(path, firmwareImage);
    if (result == FirmwareLoad::Loaded)
        ui->lineEdit_lcdfirmware->setText(path);
    const QString problem = firmwareLoadText(result);
    if (!problem.isEmpty())
        showError(problem);
}

void MainWindow::on_pushButton_lcdupgrade_clicked()
{
    // A start during a run starts it over with the run's own image, which
    // passed the checks when the run began.
    const bool fresh = !upgradeRun.underWay() || !serialPort->isOpen();
    if (fresh && !prepareFreshRun())
        return;

    upgradeRun.start(fresh ? firmwareImage : upgradeRun.runImage);
    updateLineButtons();
    if (!sleepHeld) {
        sleepHeld = true;
        sleepInhibitor->take();
    }
    resumeTimer(systemTimer, systemTimerPause, upgradeRun.msTick);
}

bool MainWindow::prepareFreshRun()
{
    if (ui->lineEdit_lcdfirmware->text().isEmpty()) {
        showError(Messages::LoadFirmware);
        return false;
    }
    // A typed path reaches here without a load; the image itself must fit.
    const QString problem = firmwareLoadText(checkFirmwareImage(firmwareImage));
    if (!problem.isEmpty()) {
        showError(problem);
        return false;
    }

    if (!serialPort->isOpen()) {
        if (ui->comboBox_com->currentIndex() < 0) {
            showError(Messages::CheckConnection);
            return false;
        }
        if (!openPortFromList())
            return false;
    }
    return true;
}
