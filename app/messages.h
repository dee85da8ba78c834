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

namespace Messages {

// The message log (HTML; postLog appends them).
constexpr char ConnectServoSuccess[] = "<span style='color:#0080ff'>Connect servo success!</span> <br/>";
constexpr char DisconnectServoSuccess[] =
    "<span style='color:#0080ff'>Disconnect servo success!</span> <br/>";
constexpr char ReadServoSuccess[] = "<span style=' color:#0080ff;'>Read servo success!</span> <br/>";
constexpr char WriteServoSuccess[] = "<span style=' color:#0080ff;'>Write servo success!</span> <br/>";
constexpr char DefaultServoSuccess[] = "<span style=' color:#0080ff;'>Default servo  success!</span> <br/>";
constexpr char DifferentServo[] = "<span style=' color:#ff0000;'>Different kinds of servo!</span><br/>";
// Followed by one dot per progress line so far, then "<br/>".
constexpr char ReadWait[] = "Please wait! It needs seconds to read.";
constexpr char WriteWait[] = "Please wait! It needs seconds to write.";
constexpr char ConnectWait[] = "Please wait! It needs seconds to connect.";

constexpr char SaveFileSuccess[] = "<span style=' color:#0080ff;'>Save file success!</span><br/>";
constexpr char SaveFileFail[] = "<span style=' color:#ff0000;'>Save file fail!</span><br/>";
constexpr char OpenFileSuccess[] = "<span style=' color:#0080ff;'>Open file success!</span> <br/>";
constexpr char OpenFileFail[] = "<span style=' color:#ff0000;'>Open file fail!</span> <br/>";

constexpr char ConnectLcdSuccess[] = "<span style=' color:#0080ff;'>Connect LCD card success!</span><br/>";
constexpr char ConnectLcdFail[] = "<span style=' color:#ff0000;'>Connect LCD card fail!</span><br/>";
constexpr char BeginUpdateSuccess[] =
    "<span style=' color:#0080ff;'>Begin update LCD card success!</span><br/>";
constexpr char UpgradeLcdSuccess[] = "<span style=' color:#0080ff;'>Upgrade LCD card success!</span><br/>";
constexpr char UpgradeLcdFail[] = "<span style=' color:#ff0000;'>Upgrade LCD card fail!</span><br/>";
// Posted every 1000 ticks (a second) while the card is silent before its first answer.
constexpr char ConnectLcdWait[] = "Connect.<pre>\r\n</pre>";

// Error boxes (QMessageBox::critical, titled ErrorTitle).
constexpr char ErrorTitle[] = "Error";
constexpr char PleaseConnect[] = "Please connect!";
constexpr char ServoDisconnect[] = "Servo disconnect!";
constexpr char ServoNotSupported[] = "The servo not support!";
constexpr char ReadDataFail[] = "Read data fail!";
constexpr char WriteDataFail[] = "Write data fail!";
constexpr char DefaultDataFail[] = "Default data fail!";
constexpr char ConnectServoFail[] = "Connect servo fail!";
constexpr char DisconnectServoFail[] = "Disconnect servo fail!";
constexpr char ChooseRightFirmware[] = "Please choose right firmware";
constexpr char LoadFirmware[] = "Please load firmware";
constexpr char CheckConnection[] = "Please check connection";
constexpr char FirmwareEmpty[] = "The firmware file is empty!";
constexpr char FirmwareTooLarge[] = "The firmware file is too large!";

// The question a close (or a logout) asks during an upgrade run; KeepRunning
// is its default and Escape answer.
constexpr char CloseDuringRunTitle[] = "LCD card upgrade running";
constexpr char CloseDuringRunText[] =
    "An LCD card upgrade is running. Closing now leaves the card half written, "
    "and it needs a whole new upgrade.";
constexpr char KeepRunningButton[] = "Keep running";
constexpr char CloseAnywayButton[] = "Close anyway";

// The connect button. The window tells "connected" by reading this text
// back: anything but ConnectButton counts as connected.
constexpr char ConnectButton[] = "Connect";
constexpr char DisconnectButton[] = "Disconnect";

constexpr char WindowTitle[] = "Quillomar";

// File dialogs (through tr()).
constexpr char SaveFileTitle[] = "Save File";
constexpr char SaveFileFilter[] = "bat File(*.bat)";
constexpr char OpenFirmwareTitle[] = "Open";
constexpr char FirmwareFilter[] = "binary(*.bin)";

} // namespace Messages
