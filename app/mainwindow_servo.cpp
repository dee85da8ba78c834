// The servo side of the window: the 10 ms scheduler, connect/read/reset-default,
// and the test positions.
#include "app/mainwindow.h"
#include "app/messages.h"

#include "params/defaultblocks.h"
#include "servo/answerassembly.h"
#include "servo/servoframes.h"
#include "servo/servolink.h"
#include "ui/gaugecircle.h"
#include "ui/mainwindowform.h"

#include <QComboBox>
#include <QDebug>
#include <QPushButton>

#include <optional>

namespace {
constexpr quint64 ProgressInterval = 100; // ticks between two progress lines
constexpr quint64 ConnectTimeout = 300;
constexpr quint64 DisconnectTimeout = 100;
constexpr quint64 ReadTimeout = 300;
constexpr quint64 DefaultTimeout = 1000;
constexpr quint16 FirstVorRow = 3;

const QString DisconnectText = QString::fromLatin1(Messages::DisconnectButton);

const char *progressLine(ServoOp op)
{
    switch (op) {
    case ServoOp::Read:
        return Messages::ReadWait;
    case ServoOp::Write:
    case ServoOp::Default:
        return Messages::WriteWait;
    case ServoOp::Connect:
        return Messages::ConnectWait;
    case ServoOp::Idle:
    case ServoOp::Disconnect:
        break;
    }
    return nullptr;
}

// Where the gauge points for a test width; other widths leave it alone.
std::optional<int> gaugeAngle(quint16 pulseWidth, bool broadBand)
{
    struct Mark {
        quint16 width;
        int angle;
    };
    static constexpr Mark broadMarks[] = {{500, -90}, {900, -60}, {1500, 0}, {2100, 60}, {2500, 90}};
    static constexpr Mark narrowMarks[] = {{500, -60}, {750, 0}, {1000, 60}};
    const auto find = [pulseWidth](const auto &marks) -> std::optional<int> {
        for (const Mark &mark : marks)
            if (mark.width == pulseWidth)
                return mark.angle;
        return std::nullopt;
    };
    return broadBand ? find(broadMarks) : find(narrowMarks);
}

const char *failureText(ServoOp op)
{
    switch (op) {
    case ServoOp::Read:
        return Messages::ReadDataFail;
    case ServoOp::Write:
        return Messages::WriteDataFail;
    case ServoOp::Default:
        return Messages::DefaultDataFail;
    case ServoOp::Connect:
        return Messages::ConnectServoFail;
    case ServoOp::Disconnect:
        return Messages::DisconnectServoFail;
    case ServoOp::Idle:
        break;
    }
    return "";
}
} // namespace

// Error boxes run a nested event loop in which this slot runs again, so
// every path finishes its state changes before it opens a box and touches
// nothing after it.
void MainWindow::lcd_Ticks()
{
    ++servoTick;

    if (servoOp == ServoOp::Idle) {
        if (!ServoAnswer::takeFrame(servoRx, servoRxIntake).isEmpty()) {
            // Nothing was asked: a servo only speaks unasked when it goes away.
            servoRx.clear();
            showServoDisconnected();
            closePort();
            progressDots = 0;
            showError(Messages::ServoDisconnect);
            return;
        }
        progressDots = 0;
        if (!serialPort->isOpen()) {
            // Nothing can be pending or arrive until the port opens again.
            servoRx.clear();
            pauseTimer(lcdTimer, lcdTimerPause);
            return;
        }
        if (ServoAnswer::isStale(servoRx, servoRxIntake, servoTick))
            servoRx.clear();
        return;
    }

    if (servoTick - servoOpStart > servoOpTimeout) {
        qDebug() << "Recv data time out!";
        const ServoOp failed = servoOp;
        servoOp = ServoOp::Idle;
        updateLineButtons();
        if (failed == ServoOp::Connect)
            closePort();
        showError(failureText(failed));
        return;
    }

    if (servoTick - lastProgressTick > ProgressInterval) {
        ++progressDots;
        lastProgressTick = servoTick;
        if (const char *line = progressLine(servoOp)) {
            QByteArray message(line);
            message.append(QByteArray(progressDots, '.'));
            message.append("<br/>");
            postLog(message.constData());
        }
    }

    // Pieces of an answer wait for the rest until the operation times out.
    const QByteArray frame = ServoAnswer::takeFrame(servoRx, servoRxIntake);
    if (frame.isEmpty())
        return;
    qDebug() << frame.at(20);
    qDebug() << frame.at(21);
    if (!servoLink->checkResponse(frame)) {
        qDebug() << "erro process data";
        return;
    }
    switch (servoOp) {
    case ServoOp::Read:
        qDebug() << "READ_SERVO_DATA";
        showParamView();
        showVersionText();
        postLog(Messages::ReadServoSuccess);
        servoModelWord = paramView.modelWord;
        qDebug() << servoModelWord;
        break;
    case ServoOp::Write:
        postLog(Messages::WriteServoSuccess);
        break;
    case ServoOp::Default:
        postLog(Messages::DefaultServoSuccess);
        break;
    case ServoOp::Connect:
        qDebug() << "CONNECT_SERVO_DATA";
        postLog(Messages::ConnectServoSuccess);
        showParamView();
        showVersionText();
        ui->pushButton_connect->setText(DisconnectText);
        servoModelWord = paramView.modelWord;
        qDebug() << servoModelWord;
        break;
    case ServoOp::Disconnect:
        showServoDisconnected();
        postLog(Messages::DisconnectServoSuccess);
        closePort();
        break;
    case ServoOp::Idle:
        break;
    }
    // What followed the answer stays: the next idle tick judges it.
    servoOp = ServoOp::Idle;
    updateLineButtons();
}

void MainWindow::on_pushButton_connect_clicked()
{
    if (servoConnected()) {
        // The port stays open until the servo answers; the scheduler closes it.
        startServoOp(ServoOp::Disconnect, DisconnectTimeout);
        servoLink->sendDisconnect();
        return;
    }

    if (!openPortFromList())
        return;
    startServoOp(ServoOp::Connect, ConnectTimeout);
    servoLink->sendConnect();
    qDebug() << "cmd_ticks_" << servoOpStart;
}

void MainWindow::on_pushButton_readData_clicked()
{
    if (!requireConnectedServo())
        return;
    startServoOp(ServoOp::Read, ReadTimeout);
    servoLink->sendRead();
}

void MainWindow::on_pushButton_Default_clicked()
{
    if (!requireConnectedServo())
        return;
    if (!formMatchesServo())
        return;

    // A model whose row lies in the other family's table has no default
    // block for this servo; it is refused like an unknown model.
    const quint16 row = servoLink->modelRow(servoModelWord);
    const bool vor = servoLink->isVorServo;
    const bool rowInFamily =
        vor ? row >= FirstVorRow && row < FirstVorRow + DefaultVorBlockCount : row < DefaultStdBlockCount;
    if (row == UnsupportedModelRow || !rowInFamily) {
        showError(Messages::ServoNotSupported);
        return;
    }

    if (vor) {
        qDebug() << "----index" << row - FirstVorRow;
        servoLink->vorBlock = defaultVorBlock(row - FirstVorRow);
    } else {
        servoLink->stdBlock = defaultStdBlock(row);
    }
    showParamView();

    startServoOp(ServoOp::Default, DefaultTimeout);
    servoLink->sendFamilyWrite();
}

void MainWindow::sendTestPosition(quint16 pulseWidth, bool broadBand)
{
    if (lcdState != LcdState::Idle)
        return; // the card has the line; its buttons are off, and so is the tab's release
    if (!requireConnectedServo())
        return;

    if (const std::optional<int> angle = gaugeAngle(pulseWidth, broadBand))
        ui->gaugeCircle->setValue(*angle);

    servoLink->port->write(buildTestPositionFrame(pulseWidth));
}

// The vor family does not take the two outermost broad-band widths.
void MainWindow::on_pushButton_p1_clicked()
{
    if (servoLink->isVorServo)
        return;
    sendTestPosition(500, true);
}

void MainWindow::on_pushButton_p2_clicked()
{
    sendTestPosition(900, true);
}
void MainWindow::on_pushButton_p3_clicked()
{
    sendTestPosition(1500, true);
}
void MainWindow::on_pushButton_p4_clicked()
{
    sendTestPosition(2100, true);
}

void MainWindow::on_pushButton_p5_clicked()
{
    if (servoLink->isVorServo)
        return;
    sendTestPosition(2500, true);
}

void MainWindow::on_pushButton_p6_clicked()
{
    sendTestPosition(500, false);
}
void MainWindow::on_pushButton_p7_clicked()
{
    sendTestPosition(750, false);
}
void MainWindow::on_pushButton_p8_clicked()
{
    sendTestPosition(1000, false);
}

void MainWindow::on_tabWidget_currentChanged(int index)
{
    ++tabChangeCount;
    // The first call is the constructor selecting the Settings tab.
    if (tabChangeCount < 2)
        return;
    // Leaving the test tab lets a connected servo go. Without one there is
    // nothing to release, and a box would only send the user to the wrong
    // button (a firmware upgrade needs no servo).
    if (index != 1 && servoConnected())
        sendTestPosition(0, false);
    qDebug() << index;
}
