// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <QString>

namespace {
constexpr unsigned WriteOptions = optionBit(Opt::Backup) | optionBit(Opt::NoVerify);
} // namespace

const QVector<CommandInfo> &commandTable()
{
    using S = ServoStep;
    static const QVector<CommandInfo> table = {
        {"ports",
         Command::Ports,
         "ports",
         "list the serial ports, their serial numbers and USB ids (opens none)",
         "",
         "quillomar-cli ports --json",
         0,
         Arguments::None,
         Runs::PortList,
         false,
         {},
         ResultForm::Done,
         false},
        {"info",
         Command::Info,
         "info [PORT...]",
         "family, model word, model, version text",
         "",
         "quillomar-cli info /dev/ttyUSB0 sn:A10K3B7Q",
         0,
         Arguments::Ports,
         Runs::Servo,
         false,
         {},
         ResultForm::Servo,
         false},
        {"read",
         Command::Read,
         "read [PORT...] [-o FILE]",
         "the eight parameters",
         "-o saves the block read as a parameter file (one PORT only); -o - writes it to stdout\n"
         "and the result to stderr; an existing regular file is replaced whole",
         "quillomar-cli read /dev/ttyUSB0 -o servo.bat\nquillomar-cli read /dev/ttyUSB0 -o - | xxd",
         optionBit(Opt::Output),
         Arguments::Ports,
         Runs::Servo,
         false,
         {S::Read},
         ResultForm::ServoParams,
         false},
        {"write",
         Command::Write,
         "write [PORT...] FILE | --set NAME=VALUE...",
         "write a parameter file, or change some parameters and keep the rest",
         "--dry-run reads each servo and prints what would change, and writes nothing",
         "quillomar-cli write /dev/ttyUSB0 /dev/ttyUSB1 --backup backups setup.bat\n"
         "quillomar-cli write /dev/ttyUSB0 --set max_power=8 soft_start=on\n"
         "quillomar-cli write /dev/ttyUSB0 setup.bat --dry-run",
         WriteOptions | optionBit(Opt::DryRun) | optionBit(Opt::Set),
         Arguments::PortsThenFileOrSet,
         Runs::Servo,
         true,
         {S::Write},
         ResultForm::Done,
         false},
        {"defaults",
         Command::Defaults,
         "defaults [PORT...]",
         "restore the model's defaults",
         "",
         "quillomar-cli defaults /dev/ttyUSB0 --backup backups",
         WriteOptions,
         Arguments::Ports,
         Runs::Servo,
         true,
         {S::Default},
         ResultForm::Done,
         false},
        {"test",
         Command::Test,
         "test [PORT...] WIDTH [--hold SECONDS]",
         "a test pulse width (500 to 2500 us, at most 2100 on a vor servo), then 0",
         "the servos hold the width side by side for the hold (default 2 s); Ctrl-C or SIGTERM\n"
         "sends the 0 width (the release) at once, a second one exits without it",
         "quillomar-cli test /dev/ttyUSB0 1500 --hold 5\nquillomar-cli test /dev/ttyUSB{0..7} 1500 --hold 60",
         optionBit(Opt::Hold),
         Arguments::PortsThenWidth,
         Runs::Servo,
         false,
         {S::Position, S::Release},
         ResultForm::Done,
         false},
        {"upgrade",
         Command::Upgrade,
         "upgrade [PORT] FILE",
         "upgrade an LCD card's firmware; the image is called Quillomar.bin",
         "",
         "quillomar-cli upgrade /dev/ttyUSB0 firmware/Quillomar.bin",
         0,
         Arguments::PortThenFirmware,
         Runs::Upgrade,
         false,
         {},
         ResultForm::Done,
         false},
        {"show",
         Command::Show,
         "show FILE...",
         "family, model and eight parameters of a parameter file (no servo)",
         "",
         "quillomar-cli show setup.bat backups/*.bat",
         0,
         Arguments::Files,
         Runs::Files,
         false,
         {},
         ResultForm::ServoParams,
         false},
        {"diff",
         Command::Diff,
         "diff [PORT...] FILE",
         "the parameters where each servo differs from the file, as name: servo -> file",
         "exit status 0 when every servo holds the file's parameters, 1 when any differs or a port fails",
         "quillomar-cli diff /dev/ttyUSB{0..7} setup.bat",
         0,
         Arguments::PortsThenFile,
         Runs::Servo,
         false,
         {S::Read, S::Compare},
         ResultForm::Done,
         true},
    };
    return table;
}

const CommandInfo &commandInfo(Command command)
{
    for (const CommandInfo &entry : commandTable())
        if (entry.command == command)
            return entry;
    Q_UNREACHABLE();
}

const CommandInfo *findCommand(const QString &name)
{
    for (const CommandInfo &entry : commandTable())
        if (name == QLatin1String(entry.name))
            return &entry;
    return nullptr;
}
