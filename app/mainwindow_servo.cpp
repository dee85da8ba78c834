// SPDX-License-Identifier: GPL-3.0-or-later
// The servo side of the window: the 10 ms scheduler, connect/read/reset-default,
// and the test positions.
#include "app/announcer.h"
#include "app/mainwindow.h"
#include "app/messages.h"
#include "app/translations.h"

#include "servo/logging.h"
#include "servo/porterror.h"
#include "servo/servolink.h"
#include "servo/servosession.h"
#include "servo/testposition.h"
#include "ui/accessibility.h"
#include "ui/gaugecircle.h"
#include "ui/mainwindowform.h"

#include <QComboBox>
#include <QPushButton>

namespace {

const char *noticeText(ServoSession::Notice notice)
{
    using Notice = ServoSession::Notice;
    switch (notice) {
    case Notice::ReadWait:
        return Messages::ReadWait;
    case Notice::WriteWait:
        return Messages::WriteWait;
    case Notice::ConnectWait:
        return Messages::ConnectWait;
    case Notice::ReadSuccess:
        return Messages::ReadServoSuccess;
    case Notice::WriteSuccess:
        return Messages::WriteServoSuccess;
    case Notice::DefaultSuccess:
        return Messages::DefaultServoSuccess;
    case Notice::ConnectSuccess:
        return Messages::ConnectServoSuccess;
    case Notice::DisconnectSuccess:
        return Messages::DisconnectServoSuccess;
    case Notice::ServoDisconnect:
        return Messages::ServoDisconnect;
    case Notice::ReadFail:
        return Messages::ReadDataFail;
    case Notice::WriteFail:
        return Messages::WriteDataFail;
    case Notice::DefaultFail:
        return Messages::DefaultDataFail;
    case Notice::ConnectFail:
        return Messages::ConnectServoFail;
    case Notice::DisconnectFail:
        return Messages::DisconnectServoFail;
    case Notice::None:
        break;
    }
    return "";
}

} // namespace

void MainWindow::lcd_Ticks()
{
    servo.runTick(serialPort->isOpen(),
                  [this](const ServoSession::Actions &actions) { applyServoActions(actions); });
}

// Error boxes run a nested event loop in which lcd_Ticks runs again, so
// every change is made before the box opens and nothing is touched after it.
void MainWindow::applyServoActions(const ServoSession::Actions &actions)
{
    using Notice = ServoSession::Notice;
    using ButtonText = ServoSession::ButtonText;
    if (actions.progressLine != Notice::None) {
        // Only the words are translated, not the dots after them.
        postText(uiText(noticeText(actions.progressLine)) + QString(servo.session.dots(), QLatin1Char('.')) +
                 QStringLiteral("<br/>"));
    }
    if (actions.showServoBlock) {
        servo.modelWord = showServoBlock();
        qCDebug(lcServo) << servo.modelWord;
        showParamHelpFor(true);
    }
    switch (actions.button) {
    case ButtonText::Connect:
        showServoDisconnected();
        break;
    case ButtonText::Disconnect:
        ui->pushButton_connect->setText(uiText(Messages::DisconnectButton));
        break;
    case ButtonText::Unchanged:
        break;
    }
    if (actions.closePort)
        closePort();
    if (actions.logLine != Notice::None)
        postLog(noticeText(actions.logLine));
    if (actions.opEnded)
        updateLineButtons();
    if (actions.pauseTimer)
        pauseTimer(lcdTimer, lcdTimerPause);
    servoOpOver(actions);
    if (actions.box == Notice::ConnectFail)
        showErrorWithChecks(uiText(noticeText(actions.box)), connectChecks(ConnectTrouble::NoAnswer));
    else if (actions.box != Notice::None)
        showError(noticeText(actions.box));
}

void MainWindow::on_pushButton_connect_clicked()
{
    if (servoConnected()) {
        // The port stays open until the servo answers; the scheduler closes it.
        startServoOp(ServoOp::Disconnect);
        servo.link.sendDisconnect();
        return;
    }

    if (!openPortFromList())
        return;
    startServoOp(ServoOp::Connect);
    servo.link.sendConnect();
    qCDebug(lcServo) << "cmd_ticks_" << servo.session.servoOpStart;
}

void MainWindow::on_pushButton_readData_clicked()
{
    if (!requireConnectedServo())
        return;
    startServoOp(ServoOp::Read);
    servo.link.sendRead();
}

void MainWindow::on_pushButton_Default_clicked()
{
    if (!requireConnectedServo())
        return;
    if (!formMatchesServo())
        return;

    if (!servo.link.loadDefaultBlock(servo.modelWord)) {
        showError(Messages::ServoNotSupported);
        return;
    }
    showParamView();

    startServoOp(ServoOp::Default);
    servo.link.sendFamilyWrite();
    recordWrite(WriteKind::Default);
}

void MainWindow::sendTestPosition(quint16 pulseWidth, bool broadBand)
{
    if (upgradeRun.underWay())
        return; // the card has the line; its buttons are off, and so is the tab's release
    if (!requireConnectedServo())
        return;

    if (const std::optional<int> angle = gaugeAngle(pulseWidth, broadBand))
        ui->gaugeCircle->setValue(*angle);

    servo.link.sendTestPosition(pulseWidth);
    if (pulseWidth != ReleaseWidth)
        Announcer::say(this, Speech::testPosition(pulseWidth, ui->gaugeCircle->value()));
}

void MainWindow::sendTestPosition(const TestButton &button)
{
    sendTestPosition(button.width, button.broadBand);
}

// A family may not take the two outermost broad-band buttons: 500 us then
// stays on the narrow band's button, and widths above its largest are refused.
void MainWindow::on_pushButton_p1_clicked()
{
    if (!servo.link.family->outerBroadButtons)
        return;
    sendTestPosition(TestButtons[0]);
}

void MainWindow::on_pushButton_p2_clicked()
{
    sendTestPosition(TestButtons[1]);
}
void MainWindow::on_pushButton_p3_clicked()
{
    sendTestPosition(TestButtons[2]);
}
void MainWindow::on_pushButton_p4_clicked()
{
    sendTestPosition(TestButtons[3]);
}

void MainWindow::on_pushButton_p5_clicked()
{
    if (!testWidthAllowed(TestWidthMax, *servo.link.family))
        return;
    sendTestPosition(TestButtons[4]);
}

void MainWindow::on_pushButton_p6_clicked()
{
    sendTestPosition(TestButtons[5]);
}
void MainWindow::on_pushButton_p7_clicked()
{
    sendTestPosition(TestButtons[6]);
}
void MainWindow::on_pushButton_p8_clicked()
{
    sendTestPosition(TestButtons[7]);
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
        sendTestPosition(ReleaseWidth, false);
    qCDebug(lcServo) << index;
}
