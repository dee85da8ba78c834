// The LCD-card upgrade in the window: the 1 ms sequence and its two buttons.
#include "app/mainwindow.h"
#include "app/messages.h"

#include "lcd/firmwareimage.h"
#include "lcd/lcdrequester.h"
#include "ui/mainwindowform.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {
constexpr quint64 PollPauseTicks = 500;
constexpr quint64 ConsumedRxLimit = 64 * 1024; // bytes read before lcdRx is trimmed
constexpr quint64 ConnectDotTicks = 1000;

// imageCrc32 of one more word after `crc`: over a single word w the
// function steps the register from 0xFFFFFFFF ^ w, so feed it crc ^ w with
// that start undone.
quint32 extendImageCrc32(quint32 crc, quint32 word)
{
    const quint32 input = crc ^ word ^ 0xFFFFFFFFu;
    return imageCrc32(&input, 1);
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
    if (lcdRequester->reader.readPos >= ConsumedRxLimit)
        lcdRequester->reader.discardConsumed(lcdRx); // a run may poll for ever on a chatty line

    runUpgradeStep();

    if (lcdState != LcdState::Poll || msTick - quint64(lastPollTick) <= PollPauseTicks)
        return;
    switch (lcdRequester->request(serialPort, lcdRx, msTick, LCD_POLL_CMD, lcdParam, lcdData)) {
    case LcdResult::Answered:
        lastPollTick = quint32(msTick);
        qDebug() << "[]--poll!";
        lcdState = LcdState::Ready;
        break;
    case LcdResult::Timeout:
        qDebug() << "time_out";
        break;
    case LcdResult::Pending:
        break;
    }
}

void MainWindow::runUpgradeStep()
{
    const auto exchange = [this](quint8 command) {
        return lcdRequester->request(serialPort, lcdRx, msTick, command, lcdParam, lcdData);
    };
    // Unlock, erase, programming and finish all end a run the same way on a timeout.
    const auto failOnTimeout = [this](LcdResult result) {
        if (result != LcdResult::Timeout)
            return false;
        lcdState = LcdState::Idle;
        qDebug() << "Request_timeout!";
        endUpgradeRun(Messages::UpgradeLcdFail);
        return true;
    };

    switch (lcdState) {
    case LcdState::Connect:
        switch (exchange(LCD_REQUEST_CMD)) {
        case LcdResult::Answered:
            qDebug() << "[]--request!";
            postLog(Messages::ConnectLcdSuccess);
            lcdState = LcdState::Poll;
            postLog(Messages::BeginUpdateSuccess);
            break;
        case LcdResult::Timeout:
            lcdState = LcdState::Idle;
            qDebug() << "Request_timeout!";
            endUpgradeRun(Messages::ConnectLcdFail);
            break;
        case LcdResult::Pending:
            if (msTick % ConnectDotTicks == 0)
                postLog(Messages::ConnectLcdWait);
            break;
        }
        break;
    case LcdState::Ready:
        lcdState = LcdState::OpenLock;
        break;
    case LcdState::OpenLock: {
        const LcdResult result = exchange(LCD_OPENLOCK_CMD);
        if (result == LcdResult::Answered) {
            qDebug() << "[]--openlock!";
            lcdState = LcdState::Erase;
        }
        failOnTimeout(result);
        break;
    }
    case LcdState::Erase: {
        const LcdResult result = exchange(LCD_ERASE_CMD);
        if (result == LcdResult::Answered) {
            qDebug() << "[]--erase!";
            lcdState = LcdState::Update;
        }
        failOnTimeout(result);
        break;
    }
    case LcdState::Update: {
        if (needNextWord) {
            needNextWord = false;
            if (fetchNextWord())
                lastWordFetched = true;
        }
        const LcdResult result = exchange(LCD_UPDATE_CMD);
        if (result == LcdResult::Answered) {
            qDebug() << "[]--update!";
            if (lastWordFetched) {
                lcdState = LcdState::Finish;
                lastWordFetched = false;
            }
            needNextWord = true;
        }
        failOnTimeout(result);
        break;
    }
    case LcdState::Finish: {
        // The words cannot change while the run waits here; the CRC kept up
        // by fetchNextWord is the one over all of them.
        if (sentWordsCrcCount != wordCount) {
            sentWordsCrc = imageCrc32(sentWords.data(), wordCount);
            sentWordsCrcCount = wordCount;
        }
        const quint32 crc = sentWordsCrc;
        lcdParam[0] = quint8(wordCount & 0xFF);
        lcdParam[1] = quint8(wordCount >> 8);
        lcdParam[2] = 0x00;
        for (int i = 0; i < 4; ++i)
            lcdData[i] = quint8(crc >> (8 * i));
        const LcdResult result = exchange(LCD_FINISH_CMD);
        if (result == LcdResult::Answered) {
            qDebug() << "[]--finish!";
            lcdState = LcdState::Done;
        }
        failOnTimeout(result);
        break;
    }
    case LcdState::Done:
        lcdState = LcdState::Idle;
        endUpgradeRun(Messages::UpgradeLcdSuccess);
        break;
    case LcdState::Idle:
    case LcdState::Poll:
        break;
    }
}

bool MainWindow::fetchNextWord()
{
    const quint32 len = quint32(firmwareImage.size());
    quint8 word[4] = {};
    for (quint32 i = 0; i < 4; ++i) {
        const quint32 at = programPos + i;
        word[i] = at < len ? quint8(firmwareImage.at(int(at))) : 0x00;
    }
    // The start refuses images over the table's size; this only guards the table.
    if (wordCount < MaxImageWords) {
        const quint32 value =
            quint32(word[0]) | quint32(word[1]) << 8 | quint32(word[2]) << 16 | quint32(word[3]) << 24;
        // A new run overwrites from entry 0; start the kept CRC over from there.
        if (sentWordsCrcCount != wordCount)
            sentWordsCrc = imageCrc32(sentWords.data(), wordCount);
        sentWordsCrc = extendImageCrc32(sentWordsCrc, value);
        sentWords[wordCount++] = value;
        sentWordsCrcCount = wordCount;
    }
    for (int i = 0; i < 4; ++i)
        lcdData[i] = word[i];
    lcdParam[0] = quint8(programPos & 0xFF);
    lcdParam[1] = quint8((programPos >> 8) & 0xFF);
    lcdParam[2] = quint8((programPos >> 16) & 0xFF);
    qDebug() << "[program]--" << programPos;
    programPos += 4;
    qDebug() << programPos;
    ui->progressBar->setValue(len == 0 ? 100 : int(quint32(quint64(programPos) * 100 / len)));
    return programPos >= len;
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
    qDebug() << "file is not empty";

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

    lcdRequester->reset();
    lastWordFetched = false;
    lcdState = LcdState::Connect;
    wordCount = 0;
    programPos = 0;
    needNextWord = true;
    lcdRx.clear();
    updateLineButtons();
    resumeTimer(systemTimer, systemTimerPause, msTick);
}
