#include "cli/options.h"

#include "lcd/firmwareimage.h"
#include "params/paramfile.h"
#include "params/paramranges.h"
#include "servo/testposition.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace {
constexpr double MaxHoldSeconds = 3600;

struct CommandName {
    const char *name;
    Command command;
};
constexpr CommandName commandNames[] = {
    {"ports", Command::Ports},     {"info", Command::Info},         {"read", Command::Read},
    {"write", Command::Write},     {"defaults", Command::Defaults}, {"test", Command::Test},
    {"upgrade", Command::Upgrade},
};

QString allNames()
{
    QStringList names;
    for (const ParamName &param : paramNames())
        names << QString::fromLatin1(param.name);
    return names.join(QStringLiteral(", "));
}

// NAME=VALUE into a setting, or the reason it is not one.
std::optional<ParamSetting> parseSetting(const QString &text, QString &error)
{
    const int equals = text.indexOf(QLatin1Char('='));
    const QString name = text.left(equals);
    const QString value = text.mid(equals + 1);
    const ParamName *param = nullptr;
    for (const ParamName &candidate : paramNames())
        if (name == QLatin1String(candidate.name))
            param = &candidate;
    if (equals < 0 || !param) {
        error = QStringLiteral("--set %1: unknown parameter '%2'; the parameters are %3")
                    .arg(text, name, allNames());
        return std::nullopt;
    }
    if (param->field == &ParamView::softStart) {
        if (value == QLatin1String("on"))
            return ParamSetting {param->field, ParamRanges::SoftStartOn};
        if (value == QLatin1String("off"))
            return ParamSetting {param->field, ParamRanges::SoftStartOff};
        error = QStringLiteral("--set %1: soft-start takes on or off").arg(text);
        return std::nullopt;
    }
    const LevelRange range = ParamRanges::rangeOf(param->field);
    bool ok = false;
    const int level = value.toInt(&ok);
    if (!ok || !range.contains(level)) {
        error = QStringLiteral("--set %1: %2 takes a whole number from %3 to %4")
                    .arg(text, name)
                    .arg(range.minimum)
                    .arg(range.maximum);
        return std::nullopt;
    }
    return ParamSetting {param->field, qint16(level)};
}

// The port as the system knows it, so that two spellings of one port match.
QString portKey(const QString &port)
{
#ifdef Q_OS_WIN
    QString key = port.toUpper();
    if (key.startsWith(QLatin1String("\\\\.\\")))
        key = key.mid(4);
    return key;
#else
    const QString path = port.startsWith(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
#endif
}

QString checkParamFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("parameter file '%1' does not exist").arg(path);
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("parameter file '%1' cannot be read").arg(path);
    QByteArray block;
    bool vorFile = false;
    if (readParamBlockFile(path, block, vorFile) != ParamFileOpen::Opened)
        return QStringLiteral("parameter file '%1' is %2 bytes long; a parameter file is 86 bytes (standard "
                              "servo) or 22 bytes (vor servo)")
            .arg(path)
            .arg(info.size());
    return QString();
}

QString loadFirmware(const QString &argument, QByteArray &image)
{
    // The loader tells the name by forward slashes, whatever the platform.
    const QString path = QDir::fromNativeSeparators(argument);
    switch (loadFirmwareImage(path, image)) {
    case FirmwareLoad::Loaded:
        return QString();
    case FirmwareLoad::WrongName:
        return QStringLiteral("firmware image '%1' has the wrong name; it must be called %2")
            .arg(argument, QLatin1String(FirmwareFileName));
    case FirmwareLoad::CannotOpen:
        if (!QFileInfo::exists(path))
            return QStringLiteral("firmware image '%1' does not exist").arg(argument);
        return QStringLiteral("firmware image '%1' cannot be read").arg(argument);
    case FirmwareLoad::Empty:
        return QStringLiteral("firmware image '%1' is empty").arg(argument);
    case FirmwareLoad::TooLarge:
        return QStringLiteral("firmware image '%1' is too large; it may hold at most %2 bytes")
            .arg(argument)
            .arg(MaxFirmwareBytes);
    }
    return QStringLiteral("firmware image '%1' cannot be used").arg(argument);
}

bool takesPorts(Command command)
{
    return command != Command::Ports;
}

const char *nameOf(Command command)
{
    for (const CommandName &entry : commandNames)
        if (entry.command == command)
            return entry.name;
    return "";
}

struct Parser {
    QStringList args;
    int at = 0;
    QStringList positional;
    QString error;
    bool setSeen = false;
    bool holdSeen = false;
    bool verifyOff = false;
    QString holdText;
    QStringList setTexts;
    Options options;

    // The value of an option, from "--name=value" or the next argument.
    std::optional<QString> value(const QString &option, const QString &inlineValue, bool hasInline)
    {
        if (hasInline)
            return inlineValue;
        if (at + 1 >= args.size()) {
            error = QStringLiteral("%1 needs a value").arg(option);
            return std::nullopt;
        }
        return args.at(++at);
    }
};
} // namespace

const QVector<ParamName> &paramNames()
{
    static const QVector<ParamName> names = {
        {"max-power", "max_power", &ParamView::maxPower},
        {"turn-boost", "turn_boost", &ParamView::turnBoost},
        {"dead-band", "dead_band", &ParamView::deadBand},
        {"response-level", "response_level", &ParamView::responseLevel},
        {"max-torque", "max_torque", &ParamView::maxTorque},
        {"turn-brake", "turn_brake", &ParamView::turnBrake},
        {"soft-start", "soft_start", &ParamView::softStart},
        {"center-adjust", "center_adjust", &ParamView::centerAdjust},
    };
    return names;
}

ParseResult parseArguments(const QStringList &arguments)
{
    ParseResult result;
    Parser p;
    p.args = arguments;
    bool onlyPositional = false;

    auto fail = [&result](const QString &error) {
        result.outcome = ParseResult::Outcome::UsageError;
        result.error = error;
        return result;
    };

    for (p.at = 0; p.at < p.args.size(); ++p.at) {
        const QString arg = p.args.at(p.at);
        if (onlyPositional || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            if (p.setSeen && arg.contains(QLatin1Char('=')) && !onlyPositional) {
                p.setTexts << arg;
                continue;
            }
            p.positional << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            onlyPositional = true;
            continue;
        }
        const int equals = arg.indexOf(QLatin1Char('='));
        const bool hasInline = arg.startsWith(QLatin1String("--")) && equals > 0;
        const QString name = hasInline ? arg.left(equals) : arg;
        const QString inlineValue = hasInline ? arg.mid(equals + 1) : QString();
        auto noValue = [&]() { return !hasInline; };

        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            result.outcome = ParseResult::Outcome::Help;
            return result;
        }
        if (name == QLatin1String("--version")) {
            result.outcome = ParseResult::Outcome::Version;
            return result;
        }
        if (name == QLatin1String("--json") && noValue()) {
            p.options.json = true;
        } else if (name == QLatin1String("--quiet") && noValue()) {
            p.options.quiet = true;
        } else if (name == QLatin1String("--no-verify") && noValue()) {
            p.verifyOff = true;
        } else if (name == QLatin1String("--backup")) {
            const auto dir = p.value(name, inlineValue, hasInline);
            if (!dir)
                return fail(p.error + QStringLiteral(": --backup DIR, an existing folder"));
            p.options.backupDir = *dir;
        } else if (name == QLatin1String("-o") || name == QLatin1String("--output")) {
            const auto file = p.value(name, inlineValue, hasInline);
            if (!file)
                return fail(p.error + QStringLiteral(": -o FILE, the parameter file to save"));
            p.options.outputFile = *file;
        } else if (name == QLatin1String("--hold")) {
            const auto seconds = p.value(name, inlineValue, hasInline);
            if (!seconds)
                return fail(p.error + QStringLiteral(": --hold SECONDS"));
            p.holdSeen = true;
            p.holdText = *seconds;
        } else if (name == QLatin1String("--set")) {
            const auto setting = p.value(name, inlineValue, hasInline);
            if (!setting)
                return fail(p.error + QStringLiteral(": --set NAME=VALUE"));
            p.setSeen = true;
            p.setTexts << *setting;
        } else {
            return fail(QStringLiteral("unknown option '%1'; the options are --json, --quiet, --backup DIR, "
                                       "--no-verify, -o FILE (read), --set NAME=VALUE (write), --hold "
                                       "SECONDS (test), --help, --version")
                            .arg(arg));
        }
    }

    if (p.positional.isEmpty())
        return fail(QStringLiteral("no command given; the commands are ports, info, read, write, defaults, "
                                   "test and upgrade"));
    const QString commandText = p.positional.takeFirst();
    bool known = false;
    for (const CommandName &entry : commandNames) {
        if (commandText == QLatin1String(entry.name)) {
            p.options.command = entry.command;
            known = true;
        }
    }
    if (!known)
        return fail(
            QStringLiteral("unknown command '%1'; the commands are ports, info, read, write, defaults, "
                           "test and upgrade")
                .arg(commandText));

    Options &o = p.options;
    const QString command = QString::fromLatin1(nameOf(o.command));
    auto onlyFor = [&](bool given, const char *option, const char *commands) -> bool {
        if (!given)
            return true;
        fail(QStringLiteral("%1 does not go with %2; it is for %3")
                 .arg(QLatin1String(option), command, QLatin1String(commands)));
        return false;
    };
    if (!onlyFor(!o.outputFile.isEmpty() && o.command != Command::Read, "-o", "read") ||
        !onlyFor(p.setSeen && o.command != Command::Write, "--set", "write") ||
        !onlyFor(p.holdSeen && o.command != Command::Test, "--hold", "test") ||
        !onlyFor(!o.backupDir.isEmpty() && o.command != Command::Write && o.command != Command::Defaults,
                 "--backup", "write and defaults") ||
        !onlyFor(p.verifyOff && o.command != Command::Write && o.command != Command::Defaults, "--no-verify",
                 "write and defaults"))
        return result;
    o.verify = !p.verifyOff;

    switch (o.command) {
    case Command::Ports:
        if (!p.positional.isEmpty())
            return fail(QStringLiteral("ports takes no argument, not '%1'").arg(p.positional.first()));
        break;
    case Command::Info:
    case Command::Read:
    case Command::Defaults:
        o.ports = p.positional;
        break;
    case Command::Write:
        if (p.setSeen) {
            for (const QString &port : qAsConst(p.positional)) {
                if (QFileInfo(port).isFile())
                    return fail(
                        QStringLiteral("write takes either a parameter file or --set, not both ('%1')")
                            .arg(port));
            }
            o.ports = p.positional;
            for (const QString &text : qAsConst(p.setTexts)) {
                QString error;
                const std::optional<ParamSetting> setting = parseSetting(text, error);
                if (!setting)
                    return fail(error);
                for (const ParamSetting &earlier : qAsConst(o.settings))
                    if (earlier.field == setting->field)
                        return fail(QStringLiteral("--set %1: that parameter is set twice").arg(text));
                o.settings << *setting;
            }
            break;
        }
        if (p.positional.size() < 2)
            return fail(QStringLiteral("write needs at least one PORT and then a parameter FILE (or --set "
                                       "NAME=VALUE)"));
        o.paramFile = p.positional.takeLast();
        o.ports = p.positional;
        break;
    case Command::Test: {
        if (p.positional.size() != 2)
            return fail(QStringLiteral("test takes one PORT and one WIDTH in microseconds (%1 to %2), got %3 "
                                       "arguments")
                            .arg(TestWidthMin)
                            .arg(TestWidthMax)
                            .arg(p.positional.size()));
        o.ports = QStringList {p.positional.at(0)};
        bool ok = false;
        const int width = p.positional.at(1).toInt(&ok);
        if (!ok || width < TestWidthMin || width > TestWidthMax)
            return fail(QStringLiteral("test WIDTH '%1': a whole number of microseconds from %2 to %3")
                            .arg(p.positional.at(1))
                            .arg(TestWidthMin)
                            .arg(TestWidthMax));
        o.width = quint16(width);
        if (p.holdSeen) {
            const double seconds = p.holdText.toDouble(&ok);
            if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > MaxHoldSeconds)
                return fail(QStringLiteral("--hold '%1': a number of seconds from 0 to %2")
                                .arg(p.holdText)
                                .arg(MaxHoldSeconds));
            o.holdMs = int(std::lround(seconds * 1000));
        }
        break;
    }
    case Command::Upgrade:
        if (p.positional.size() != 2)
            return fail(QStringLiteral("upgrade takes one PORT and one firmware FILE (%1), got %2 arguments")
                            .arg(QLatin1String(FirmwareFileName))
                            .arg(p.positional.size()));
        o.ports = QStringList {p.positional.at(0)};
        o.firmwarePath = p.positional.at(1);
        break;
    }

    if (takesPorts(o.command) && o.ports.isEmpty())
        return fail(QStringLiteral("%1 needs at least one PORT").arg(command));
    for (int i = 0; i < o.ports.size(); ++i)
        for (int j = 0; j < i; ++j)
            if (portKey(o.ports.at(i)) == portKey(o.ports.at(j)))
                return fail(
                    QStringLiteral("port '%1' is named twice; name each port once").arg(o.ports.at(i)));

    if (!o.outputFile.isEmpty()) {
        if (o.ports.size() > 1)
            return fail(QStringLiteral("-o FILE takes one PORT, not %1; for several ports use --json")
                            .arg(o.ports.size()));
        const QFileInfo out(o.outputFile);
        if (out.isDir() || !out.absoluteDir().exists())
            return fail(QStringLiteral("-o '%1': not a file in an existing folder").arg(o.outputFile));
    }
    if (!o.backupDir.isEmpty()) {
        const QFileInfo dir(o.backupDir);
        if (!dir.isDir() || !dir.isWritable())
            return fail(
                QStringLiteral("--backup '%1': not a folder that can be written to").arg(o.backupDir));
    }
    if (!o.paramFile.isEmpty()) {
        const QString error = checkParamFile(o.paramFile);
        if (!error.isEmpty())
            return fail(error);
    }
    if (o.command == Command::Upgrade) {
        const QString error = loadFirmware(o.firmwarePath, o.firmwareImage);
        if (!error.isEmpty())
            return fail(error);
    }
    result.options = o;
    return result;
}

QString helpText()
{
    return QStringLiteral("Usage: quillomar-cli COMMAND [PORT...] [ARGUMENTS] [OPTIONS]\n"
                          "\n"
                          "Servo and LCD-card work from a terminal or a script. Several PORTs run side\n"
                          "by side, each on its own; results come out in the order the ports were given.\n"
                          "A PORT is a serial port name or path: ttyUSB0, /dev/ttyUSB0, COM5 on Windows.\n"
                          "\n"
                          "Commands:\n"
                          "  ports                              list the serial ports (opens none)\n"
                          "      quillomar-cli ports --json\n"
                          "  info     PORT...                   family, model word, model, version text\n"
                          "      quillomar-cli info /dev/ttyUSB0 /dev/ttyUSB1\n"
                          "  read     PORT... [-o FILE]         the eight parameters; -o saves the block\n"
                          "                                     read as a parameter file (one PORT only)\n"
                          "      quillomar-cli read /dev/ttyUSB0 -o servo.bat\n"
                          "  write    PORT... FILE              write a parameter file to each servo\n"
                          "      quillomar-cli write /dev/ttyUSB0 /dev/ttyUSB1 --backup backups setup.bat\n"
                          "  write    PORT... --set NAME=VALUE...  change some parameters, keep the rest\n"
                          "      quillomar-cli write /dev/ttyUSB0 --set max-power=8 soft-start=on\n"
                          "  defaults PORT...                   restore the model's defaults\n"
                          "      quillomar-cli defaults /dev/ttyUSB0 --backup backups\n"
                          "  test     PORT WIDTH [--hold SECONDS]  a test pulse width (500 to 2500 us,\n"
                          "                                     at most 2100 on a vor servo), then 0 after\n"
                          "                                     the hold (default 2 s)\n"
                          "      quillomar-cli test /dev/ttyUSB0 1500 --hold 5\n"
                          "  upgrade  PORT FILE                 upgrade an LCD card's firmware; the image\n"
                          "                                     is called Quillomar.bin\n"
                          "      quillomar-cli upgrade /dev/ttyUSB0 firmware/Quillomar.bin\n"
                          "\n"
                          "Parameters (--set) and their levels:\n"
                          "  max-power, turn-boost, dead-band, max-torque, turn-brake   1 to 10\n"
                          "  response-level 1 to 3, center-adjust -10 to 10, soft-start on or off\n"
                          "\n"
                          "Options:\n"
                          "  --json          one JSON object a port on stdout, one a line\n"
                          "      quillomar-cli read /dev/ttyUSB0 /dev/ttyUSB1 --json\n"
                          "  --quiet         no progress on stderr\n"
                          "      quillomar-cli upgrade /dev/ttyUSB0 Quillomar.bin --quiet\n"
                          "  --backup DIR    before writing, save each servo's block in DIR (write,\n"
                          "                  defaults); put one back with: quillomar-cli write PORT FILE\n"
                          "      quillomar-cli defaults /dev/ttyUSB0 --backup ~/servo-backups\n"
                          "  --no-verify     do not read the servo back after a write or defaults\n"
                          "      quillomar-cli write /dev/ttyUSB0 setup.bat --no-verify\n"
                          "  --help          this text\n"
                          "  --version       the program's version\n"
                          "\n"
                          "Exit status: 0 every port succeeded, 1 a port failed, 2 usage or input error\n"
                          "(nothing sent), 130 interrupted (Ctrl-C), 143 terminated (SIGTERM).\n");
}
