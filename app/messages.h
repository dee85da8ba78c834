// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the window shows the user outside the form itself (whose labels
// live in MainWindowForm::retranslateForm): the log lines, the error boxes,
// the connect button's two states and the file dialogs. Each is used exactly
// as it stands, markup, spelling and spacing included: the success lines end
// in " <br/>" or "<br/>" and are styled "color:" or " color:...;" each their
// own way, "Default servo  success!" has two spaces. Do not tidy them.
// The tests keep their own copy (tests/support/programtexts.h), so a change
// here has to be made there on purpose. The protocol library never sees
// them: it reports by enum (FirmwareLoad, LcdResult, ...) and the window
// picks the text.
// QT_TRANSLATE_NOOP only marks a text for lupdate and leaves it as it is;
// the window looks each one up (uiText) where it hands it to a widget. The
// window's title is a name and stays unmarked.

#include <QtGlobal>

namespace Messages {

// The message log (HTML; postLog appends them).
constexpr char ConnectServoSuccess[] =
    QT_TRANSLATE_NOOP("MainWindow", "<span style='color:#0080ff'>Connect servo success!</span> <br/>");
constexpr char DisconnectServoSuccess[] =
    QT_TRANSLATE_NOOP("MainWindow", "<span style='color:#0080ff'>Disconnect servo success!</span> <br/>");
constexpr char ReadServoSuccess[] =
    QT_TRANSLATE_NOOP("MainWindow", "<span style=' color:#0080ff;'>Read servo success!</span> <br/>");
constexpr char WriteServoSuccess[] =
    QT_TRANSLATE_NOOP("MainWindow", "<span style=' color:#0080ff;'>Write servo success!</span> <br/>");
constexpr char DefaultServoSuccess[] =
    QT_TRANSLATE_NOOP("MainWindow", "<span style=' color:#0080ff;'>Default servo  success!</span> <br/>");
constexpr char DifferentServo[] =
    QT_TRANSLATE_NOOP("MainWindow", "<span style=' color:#ff0000;'>Different kinds of servo!</span><br/>");
// Followed by one dot per progress line so far, then "<br/>".
constexpr char ReadWait[] = QT_TRANSLATE_NOOP("MainWindow", "Please wait! It needs seconds to read.");
constexpr char WriteWait[] = QT_TRANSLATE_NOOP("MainWindow", "Please wait! It needs seconds to write.");
constexpr char ConnectWait[] = QT_TRANSLATE_NOOP("MainWindow", "Please wait! It needs seconds to connect.");

constexpr char SaveFileSuccess[] =
    QT_TRANSLATE_NOOP("MainWindow", "<span style=' color:#0080ff;'>Save file success!</span><br/>");
constexpr char SaveFileFail[] =
    QT_TRANSLATE_NOOP("MainWindow", "<span style=' color:#ff0000;'>Save file fail!</span><br/>");
constexpr char OpenFileSuccess[] =
    QT_TRANSLATE_NOOP("MainWindow", "<span style=' color:#0080ff;'>Open file success!</span> <br/>");
constexpr char OpenFileFail[] =
    QT_TRANSLATE_NOOP("MainWindow", "<span style=' color:#ff0000;'>Open file fail!</span> <br/>");

constexpr char ConnectLcdSuccess[] =
    QT_TRANSLATE_NOOP("MainWindow", "<span style=' color:#0080ff;'>Connect LCD card success!</span><br/>");
constexpr char ConnectLcdFail[] =
    QT_TRANSLATE_NOOP("MainWindow", "<span style=' color:#ff0000;'>Connect LCD card fail!</span><br/>");
constexpr char BeginUpdateSuccess[] = QT_TRANSLATE_NOOP(
    "MainWindow", "<span style=' color:#0080ff;'>Begin update LCD card success!</span><br/>");
constexpr char UpgradeLcdSuccess[] =
    QT_TRANSLATE_NOOP("MainWindow", "<span style=' color:#0080ff;'>Upgrade LCD card success!</span><br/>");
constexpr char UpgradeLcdFail[] =
    QT_TRANSLATE_NOOP("MainWindow", "<span style=' color:#ff0000;'>Upgrade LCD card fail!</span><br/>");
// Posted every 1000 ticks (a second) while the card is silent before its first answer.
constexpr char ConnectLcdWait[] = QT_TRANSLATE_NOOP("MainWindow", "Connect.<pre>\r\n</pre>");

// Error boxes (QMessageBox::critical, titled ErrorTitle).
constexpr char ErrorTitle[] = QT_TRANSLATE_NOOP("MainWindow", "Error");
constexpr char PleaseConnect[] = QT_TRANSLATE_NOOP("MainWindow", "Please connect!");
constexpr char ServoDisconnect[] = QT_TRANSLATE_NOOP("MainWindow", "Servo disconnect!");
constexpr char ServoNotSupported[] = QT_TRANSLATE_NOOP("MainWindow", "The servo not support!");
constexpr char ReadDataFail[] = QT_TRANSLATE_NOOP("MainWindow", "Read data fail!");
constexpr char WriteDataFail[] = QT_TRANSLATE_NOOP("MainWindow", "Write data fail!");
constexpr char DefaultDataFail[] = QT_TRANSLATE_NOOP("MainWindow", "Default data fail!");
constexpr char ConnectServoFail[] = QT_TRANSLATE_NOOP("MainWindow", "Connect servo fail!");
constexpr char DisconnectServoFail[] = QT_TRANSLATE_NOOP("MainWindow", "Disconnect servo fail!");
constexpr char ChooseRightFirmware[] = QT_TRANSLATE_NOOP("MainWindow", "Please choose right firmware");
constexpr char LoadFirmware[] = QT_TRANSLATE_NOOP("MainWindow", "Please load firmware");
constexpr char CheckConnection[] = QT_TRANSLATE_NOOP("MainWindow", "Please check connection");
constexpr char FirmwareEmpty[] = QT_TRANSLATE_NOOP("MainWindow", "The firmware file is empty!");
constexpr char FirmwareTooLarge[] = QT_TRANSLATE_NOOP("MainWindow", "The firmware file is too large!");

// The question a close (or a logout) asks during an upgrade run; KeepRunning
// is its default and Escape answer.
constexpr char CloseDuringRunTitle[] = QT_TRANSLATE_NOOP("MainWindow", "LCD card upgrade running");
constexpr char CloseDuringRunText[] = QT_TRANSLATE_NOOP(
    "MainWindow", "An LCD card upgrade is running. Closing now leaves the card half written, "
                  "and it needs a whole new upgrade.");
constexpr char KeepRunningButton[] = QT_TRANSLATE_NOOP("MainWindow", "Keep running");
constexpr char CloseAnywayButton[] = QT_TRANSLATE_NOOP("MainWindow", "Close anyway");

// The connect button: Disconnect while the servo session has a servo
// connected, else Connect.
constexpr char ConnectButton[] = QT_TRANSLATE_NOOP("MainWindow", "Connect");
constexpr char DisconnectButton[] = QT_TRANSLATE_NOOP("MainWindow", "Disconnect");

constexpr char WindowTitle[] = "Quillomar";

// Tooltips of controls that are off for a while: why they are off.
constexpr char RunUnderWayTip[] = QT_TRANSLATE_NOOP("MainWindow", "An LCD card upgrade is running");
constexpr char AwaitingServoTip[] = QT_TRANSLATE_NOOP("MainWindow", "Waiting for the servo's answer");

// File dialogs (through tr()).
constexpr char SaveFileTitle[] = QT_TRANSLATE_NOOP("MainWindow", "Save File");
constexpr char SaveFileFilter[] = QT_TRANSLATE_NOOP("MainWindow", "bat File(*.bat)");
constexpr char OpenFirmwareTitle[] = QT_TRANSLATE_NOOP("MainWindow", "Open");
constexpr char FirmwareFilter[] = QT_TRANSLATE_NOOP("MainWindow", "binary(*.bin)");

// After the upgrade's success line, when the run had to send commands again.
constexpr char UpgradeResends[] =
    QT_TRANSLATE_NOOP("Upgrade", "<span style=' color:#0080ff;'>Resends needed: %1</span><br/>");

} // namespace Messages
