// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts, exactly as it shows them: the tests' own copy, kept
// apart from app/messages.h so that a changed text fails a test.
#include <QString>

namespace ProgramText {
// Keeps the expected texts as QString constants for exact comparison, so every space and tag
// counts. Log lines are rich text: success and progress messages are blue (#0080ff), failures red
// (#ff0000). Box texts, tooltips and button labels are plain. isWindowNote() picks out the
// window's own log lines, so a test can tell them from the messages.
const QString ConnectServo =
    QStringLiteral("<span style='color:#0080ff'>Connect servo success!</span> <br/>");
const QString DisconnectServo =
    QStringLiteral("<span style='color:#0080ff'>Disconnect servo success!</span> <br/>");
// The style here has a space before the colour and a semicolon after it, which the connect and
// disconnect lines above lack.
const QString ReadServo = QStringLiteral("<span style=' color:#0080ff;'>Read servo success!</span> <br/>");
const QString WriteServo = QStringLiteral("<span style=' color:#0080ff;'>Write servo success!</span> <br/>");
// The two spaces before "success!" are part of the text.
const QString DefaultServo =
    QStringLiteral("<span style=' color:#0080ff;'>Default servo  success!</span> <br/>");
const QString DifferentServo =
    QStringLiteral("<span style=' color:#ff0000;'>Different kinds of servo!</span><br/>");

// The save lines have no space between the closing span and the break, while the open lines below
// have one.
const QString SaveFileSuccess =
    QStringLiteral("<span style=' color:#0080ff;'>Save file success!</span><br/>");
const QString SaveFileFail = QStringLiteral("<span style=' color:#ff0000;'>Save file fail!</span><br/>");
const QString OpenFileSuccess =
    QStringLiteral("<span style=' color:#0080ff;'>Open file success!</span> <br/>");
const QString OpenFileFail = QStringLiteral("<span style=' color:#ff0000;'>Open file fail!</span> <br/>");

const QString ConnectLcdFail =
    QStringLiteral("<span style=' color:#ff0000;'>Connect LCD card fail!</span><br/>");
const QString ConnectLcdSuccess =
    QStringLiteral("<span style=' color:#0080ff;'>Connect LCD card success!</span><br/>");
const QString BeginUpdate =
    QStringLiteral("<span style=' color:#0080ff;'>Begin update LCD card success!</span><br/>");
const QString UpgradeLcdSuccess =
    QStringLiteral("<span style=' color:#0080ff;'>Upgrade LCD card success!</span><br/>");
const QString UpgradeLcdFail =
    QStringLiteral("<span style=' color:#ff0000;'>Upgrade LCD card fail!</span><br/>");
// Carries no colour span; the line break sits in a preformatted block.
const QString ConnectLcdWait = QStringLiteral("Connect.<pre>\r\n</pre>");

// The window's own lines beside those messages: a firmware file loaded
// (its name and size between the two parts), and an upgrade's end that
// left the servo disconnected.
const QString FirmwareLoadedStart = QStringLiteral("<span style='color:#0080ff'>Firmware file ");
// Closes the span that FirmwareLoadedStart opens, so the two make valid markup only together.
const QString FirmwareLoadedEnd = QStringLiteral(" bytes.</span> <br/>");
const QString ServoDisconnectedByUpgrade = QStringLiteral(
    "<span style='color:#0080ff'>The upgrade is over: the servo is disconnected.</span> <br/>");
// The loaded line is matched by its start and end alone, so any file name and size pass; the
// disconnect line has no variable part and must match whole.
inline bool isWindowNote(const QString &line)
{
    return (line.startsWith(FirmwareLoadedStart) && line.endsWith(FirmwareLoadedEnd)) ||
           line == ServoDisconnectedByUpgrade;
}

// The question of a close during an upgrade run.
const QString CloseDuringRunTitle = QStringLiteral("LCD card upgrade running");
const QString CloseDuringRunText = QStringLiteral(
    "An LCD card upgrade is running. Closing now leaves the card half written, and it needs a whole new upgrade.");
// ModalCatcher::queueBoxAnswer() finds a button by its exact text, so these two labels can be
// passed to it as they are.
const QString KeepRunning = QStringLiteral("Keep running");
const QString CloseAnyway = QStringLiteral("Close anyway");

// Error boxes.
const QString ErrorTitle = QStringLiteral("Error");
// Titles and texts of boxes carry no markup, unlike the log lines for similar events.
const QString PleaseConnect = QStringLiteral("Please connect!");
const QString ServoDisconnect = QStringLiteral("Servo disconnect!");
const QString ServoNotSupported = QStringLiteral("The servo not support!");
const QString ReadDataFail = QStringLiteral("Read data fail!");
const QString WriteDataFail = QStringLiteral("Write data fail!");
const QString DefaultDataFail = QStringLiteral("Default data fail!");
const QString ConnectServoFail = QStringLiteral("Connect servo fail!");
const QString DisconnectServoFail = QStringLiteral("Disconnect servo fail!");
// This text and the next two end without an exclamation mark, unlike the others in the group.
const QString ChooseRightFirmware = QStringLiteral("Please choose right firmware");
const QString LoadFirmware = QStringLiteral("Please load firmware");
const QString CheckConnection = QStringLiteral("Please check connection");
const QString FirmwareEmpty = QStringLiteral("The firmware file is empty!");
const QString FirmwareTooLarge = QStringLiteral("The firmware file is too large!");

// Tooltips of controls that are off.
const QString RunUnderWayTip = QStringLiteral("An LCD card upgrade is running");
const QString AwaitingServoTip = QStringLiteral("Waiting for the servo's answer");

const QString ConnectButton = QStringLiteral("Connect");
const QString DisconnectButton = QStringLiteral("Disconnect");
} // namespace ProgramText
