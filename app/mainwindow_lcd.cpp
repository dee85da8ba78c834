// The LCD-card upgrade in the window: the 1 ms sequence and its two buttons.
#include "app/mainwindow.h"
#include "app/messages.h"

#include "lcd/firmwareimage.h"
#include "lcd/lcdrequester.h"
#include "lcd/upgradesequence.h"
#include "servo/logging.h"
#include "ui/mainwindowform.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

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

// The box a firmware load or an upgrade start shows for `result`; none when
// the image is fine or its file would not open.
QString firmwareLoadText(FirmwareLoad result)
{
    switch (result) {
    case FirmwareLoad::WrongName:
        return QString::fromLatin1(Messages::ChooseRightFirmware);
    case FirmwareLoad::Empty:
        return QString::fromLatin1(Messages::FirmwareEmpty);
    case FirmwareLoad::TooLarge:
        return QString::fromLatin1(Messages::FirmwareTooLarge);
    case FirmwareLoad::Loaded:
    case FirmwareLoad::CannotOpen: // the loader wrote its debug line; the user sees nothing
        break;
    }
    return QString();
}
} // namespace

UpgradeSequence::Fields MainWindow::upgradeFields()
{
    return {lcdState, msTick,  lastPollTick,  needNextWord, lastWordFetched, programPos,       wordCount,
            lcdParam, lcdData, firmwareImage, sentWords,    sentWordsCrc,    sentWordsCrcCount};
}

// Despite its name, the 1 ms tick of the upgrade (lcd_Ticks is the servo's).
void MainWindow::System_Ticks()
{
    ++msTick;
    if (lcdState == LcdState::Idle) {
        // Between runs nothing reads lcdRx, and nothing needs this tick.
        lcdRx.clear();
        pauseTimer(systemTimer, systemTimerPause);
        return;
    }
    UpgradeSequence::runTick(
        upgradeFields(), *lcdRequester, lcdRx, cardExchange(),
        [this](const UpgradeSequence::Actions &actions) { applyUpgradeActions(actions); });
}

UpgradeSequence::Exchange MainWindow::cardExchange()
{
    return [this](quint8 command) {
        return lcdRequester->request(serialPort, lcdRx, msTick, command, lcdParam, lcdData);
    };
}

void MainWindow::applyUpgradeActions(const UpgradeSequence::Actions &actions)
{
    if (actions.wordFetched)
        ui->progressBar->setValue(UpgradeSequence::progressPercent(programPos, firmwareImage.size()));
    for (const UpgradeSequence::Notice line : actions.lines)
        if (line != UpgradeSequence::Notice::None)
            postLog(noticeText(line));
    if (actions.endRun != UpgradeSequence::Notice::None)
        endUpgradeRun(noticeText(actions.endRun));
}

void MainWindow::endUpgradeRun(const char *message)
{
    // The engine may hold a half-done exchange or a consumed reader; the next
    // run starts from scratch either way.
    lcdRequester->reset();
    if (serialPort->isOpen()) {
        serialPort->clear(QSerialPort::AllDirections);
        closePort();
        postLog(message);
    }
    updateLineButtons();
    showServoDisconnected();
}

void MainWindow::on_pushButton_lcdfirmware_clicked()
{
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
    if (ui->lineEdit_lcdfirmware->text().isEmpty()) {
        showError(Messages::LoadFirmware);
        return;
    }
    // A typed path reaches here without a load; the image itself must fit.
    const QString problem = firmwareLoadText(checkFirmwareImage(firmwareImage));
    if (!problem.isEmpty()) {
        showError(problem);
        return;
    }

    if (!serialPort->isOpen()) {
        if (ui->comboBox_com->currentIndex() < 0) {
            showError(Messages::CheckConnection);
            return;
        }
        if (!openPortFromList())
            return;
    }

    UpgradeSequence::startRun(upgradeFields(), *lcdRequester, lcdRx);
    updateLineButtons();
    resumeTimer(systemTimer, systemTimerPause, msTick);
}
