// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include "lcd/firmwareimage.h"
#include "params/paramfile.h"
#include "params/paramranges.h"
#include "servo/testposition.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
// In seconds, and a double so takeTest() compares it with the parsed value directly. The bound
// also keeps the milliseconds well inside an int: 3600 * 1000 is 3,600,000.
constexpr double MaxHoldSeconds = 3600;

// Names in table order, joined for the "no command" and "unknown command" errors, so a new row in
// commandTable() shows up there by itself.
QString commandList()
{
    QStringList names;
    for (const CommandInfo &entry : commandTable())
        names << QLatin1String(entry.name);
    return names.join(QStringLiteral(", "));
}

// Every option, once: scanning, the checks that it fits the command, their
// errors and the help are made from these rows. The unknown-option error
// lists them in this order, and the help's Options list those it tells.
struct OptionInfo {
    // Ties a row to the rest of the parser: optionBit(id) is tested against CommandInfo::options,
    // and m_given is keyed by it, so all spellings of one option count as the same option.
    Opt id;
    const char *name;      // as the errors and the help call it
    const char *shown;     // another spelling the help shows beside it, or null
    const char *hidden;    // another spelling taken too, or null
    const char *value;     // what it takes, or null for a flag
    const char *valueNote; // after "--name VALUE" when the value is missing
    bool everyCommand;     // false: only the commands that list it take it
    // Looked at only for an option that takes a value: a second one is refused unless this is set.
    // A flag may be repeated freely, since setting it again changes nothing.
    bool repeatable;
    QString Options::*text; // where a value is kept; empty means none given
    bool Options::*flag;    // where a flag is kept
    const char *help;       // the Options lines, or null: told in its commands' usage
    const char *example;    // an e.g. line under it, or null
};

// Row order matters beyond the lists: checkOptionsFitCommand() sorts these rows stably, so equal
// rows keep this order when one misfit has to be named. Rows with neither a text nor a flag member
// (--no-verify, --set, --hold) leave their trace in m_given or m_setTexts, and later steps read
// them from there.
constexpr OptionInfo optionTable[] = {
    {Opt::Json, "--json", "-j", nullptr, nullptr, nullptr, true, false, nullptr, &Options::json,
     "one JSON object a port on stdout, one a line", "quillomar-cli read /dev/ttyUSB0 /dev/ttyUSB1 --json"},
    {Opt::Quiet, "--quiet", "-q", nullptr, nullptr, nullptr, true, false, nullptr, &Options::quiet,
     "no progress on stderr", "quillomar-cli upgrade /dev/ttyUSB0 Quillomar.bin --quiet"},
    {Opt::Verbose, "--verbose", nullptr, nullptr, nullptr, nullptr, true, false, nullptr, &Options::verbose,
     "the library's warnings and debug lines on stderr", nullptr},
    {Opt::Backup, "--backup", nullptr, nullptr, "DIR", ", an existing folder", false, false,
     &Options::backupDir, nullptr,
     "before writing, save each servo's block in DIR (write,\n"
     "defaults); put one back with: quillomar-cli write PORT FILE",
     "quillomar-cli defaults /dev/ttyUSB0 --backup ~/servo-backups"},
    {Opt::NoVerify, "--no-verify", nullptr, nullptr, nullptr, nullptr, false, false, nullptr, nullptr,
     "do not read the servo back after a write or defaults", nullptr},
    {Opt::DryRun, "--dry-run", nullptr, nullptr, nullptr, nullptr, false, false, nullptr, &Options::dryRun,
     "write: read, print what would change, write nothing", nullptr},
    {Opt::Output, "-o", nullptr, "--output", "FILE", ", the parameter file to save, or - for stdout", false,
     false, &Options::outputFile, nullptr, nullptr, nullptr},
    {Opt::Set, "--set", nullptr, nullptr, "NAME=VALUE", "", false, true, nullptr, nullptr, nullptr, nullptr},
    {Opt::Hold, "--hold", nullptr, nullptr, "SECONDS", "", false, false, nullptr, nullptr, nullptr, nullptr},
    {Opt::Help, "--help", nullptr, "-h", nullptr, nullptr, true, false, nullptr, nullptr,
     "this text, or one command's with a COMMAND", nullptr},
    {Opt::Version, "--version", nullptr, nullptr, nullptr, nullptr, true, false, nullptr, nullptr,
     "the program's version", nullptr},
};

// Matches a whole spelling, case included, so joined short flags such as "-jq" are not found. The
// null spellings are tested before they are compared. The pointer is into the static table and
// stays valid for the whole run; null means no such option.
const OptionInfo *findOption(const QString &name)
{
    for (const OptionInfo &option : optionTable) {
        if (name == QLatin1String(option.name) || (option.shown && name == QLatin1String(option.shown)) ||
            (option.hidden && name == QLatin1String(option.hidden)))
            return &option;
    }
    return nullptr;
}

// For ids fixed in the code, not for user input: reaching the end is undefined behaviour, so an
// Opt passed here must have a row in the table.
const OptionInfo &optionInfo(Opt id)
{
    for (const OptionInfo &option : optionTable)
        if (option.id == id)
            return option;
    Q_UNREACHABLE();
}

// CommandInfo::options is a bit set with one bit for each option id; an option for every command
// passes without needing its bit there.
bool takes(const CommandInfo &command, const OptionInfo &option)
{
    return option.everyCommand || (command.options & optionBit(option.id));
}

// How widely an option applies, which is the first sort key when checkOptionsFitCommand() picks
// the misfit to name.
int commandCount(const OptionInfo &option)
{
    int count = 0;
    for (const CommandInfo &entry : commandTable())
        count += takes(entry, option) ? 1 : 0;
    return count;
}

// "read", "write and defaults": the commands an option goes with.
QString commandNames(const OptionInfo &option)
{
    QStringList names;
    for (const CommandInfo &entry : commandTable())
        if (takes(entry, option))
            names << QLatin1String(entry.name);
    // The last name is split off so that "and" can stand before it: three names a, b, c give "a, b
    // and c", and a single name comes back alone. takeLast() needs a non-empty list, so an option
    // passed here must be taken by at least one command.
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// "--backup DIR", "--json".
QString optionWithValue(const OptionInfo &option)
{
    // Uses the main spelling from the table, not the one typed, so an error about "--output" asks
    // for "-o FILE".
    QString text = QLatin1String(option.name);
    if (option.value)
        text += QLatin1Char(' ') + QLatin1String(option.value);
    return text;
}

// The list inside the unknown-option error. A row with a second spelling shows it, as in "--json
// (-j)"; a row without help text names its commands instead, because the help's Options section
// leaves it out; --verbose has neither addition.
QString optionList()
{
    QStringList names;
    for (const OptionInfo &option : optionTable) {
        QString text = optionWithValue(option);
        if (option.shown)
            text += QStringLiteral(" (%1)").arg(QLatin1String(option.shown));
        else if (!option.help)
            text += QStringLiteral(" (%1)").arg(commandNames(option));
        names << text;
    }
    return names.join(QStringLiteral(", "));
}

// Lays the Options section out in two columns: two spaces plus a label padded to 16 characters put
// the help text at column 18. A label longer than 16 is not cut, it pushes its first line to the
// right.
QString optionHelpLines()
{
    QString text;
    for (const OptionInfo &option : optionTable) {
        // Such an option is explained in the usage text of the commands that take it.
        if (!option.help)
            continue;
        QString label = optionWithValue(option);
        if (option.shown)
            label.prepend(QLatin1String(option.shown) + QStringLiteral(", "));
        QString prefix = QStringLiteral("  ") + label.leftJustified(16);
        for (const QString &line : QString::fromLatin1(option.help).split(QLatin1Char('\n'))) {
            text += prefix + line + QLatin1Char('\n');
            // From the second line on, 18 spaces stand in for the label, the same width as 2 + 16,
            // so a help text with a line break such as the one for --backup stays in its column.
            prefix = QString(18, QLatin1Char(' '));
        }
        if (option.example)
            text += QStringLiteral("      e.g. %1\n").arg(QLatin1String(option.example));
    }
    return text;
}

QString allNames()
{
    // Main spellings only; findParam() also accepts each parameter's otherName.
    QStringList names;
    for (const ParamName &param : paramNames())
        names << QString::fromLatin1(param.name);
    return names.join(QStringLiteral(", "));
}

// The help's ranges, from the table: the names that share the common range
// on one line, then each other range and the soft start's two words.
QString paramRangeLines()
{
    // The multi-string form of arg() used below takes strings and no integers, so the bounds are
    // turned into text first.
    const auto number = [](qint16 level) { return QString::number(level); };
    const LevelRange common = ParamRanges::Level;
    QStringList shared;
    QStringList others;
    QString softStart;
    // One pass sorts the parameters into three groups. Soft start is tested first, by field,
    // because it is set by word; its numeric range must not put it into either of the other
    // groups.
    for (const ParamName &param : paramNames()) {
        const QString name = QLatin1String(param.name);
        if (param.field == &ParamView::softStart)
            softStart = name + QStringLiteral(" on or off");
        else if (param.range.minimum == common.minimum && param.range.maximum == common.maximum)
            shared << name;
        else
            others << QStringLiteral("%1 %2 to %3")
                          .arg(name, number(param.range.minimum), number(param.range.maximum));
    }
    // Added after the loop so that soft start closes the second line wherever it stands in the
    // table.
    others << softStart;
    return QStringLiteral("  %1   %2 to %3\n  %4\n")
        .arg(shared.join(QStringLiteral(", ")))
        .arg(common.minimum)
        .arg(common.maximum)
        .arg(others.join(QStringLiteral(", ")));
}

// Exact, case-sensitive match on either spelling. Both lead to the same entry and so to the same
// field, which is how takeWrite() notices one parameter set under two names.
const ParamName *findParam(const QString &name)
{
    for (const ParamName &candidate : paramNames())
        if (name == QLatin1String(candidate.name) || name == QLatin1String(candidate.otherName))
            return &candidate;
    return nullptr;
}

// NAME=VALUE into a setting, or the reason it is not one.
std::optional<ParamSetting> parseSetting(const QString &text, QString &error)
{
    // Splits at the first '=', so any later one belongs to the value: "soft_start=on=1" has the
    // value "on=1" and is refused. With no '=' the index is -1, name is the whole text and value
    // repeats it, which is why the test further down looks at equals as well as at the value.
    const int equals = text.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? text : text.left(equals);
    const QString value = text.mid(equals + 1);
    const ParamName *param = findParam(name);
    // Checked before the missing value, so a mistyped name without '=' gets the list of names and
    // not a request for a value.
    if (!param) {
        error = QStringLiteral("--set %1: unknown parameter '%2'; the parameters are %3")
                    .arg(text, name, allNames());
        return std::nullopt;
    }
    // The message suggests the main spelling even when the other one was typed.
    if (equals < 0 || value.isEmpty()) {
        error =
            QStringLiteral("--set %1: no value; give it as %2=VALUE").arg(text, QLatin1String(param->name));
        return std::nullopt;
    }
    // Takes words in place of numbers and returns before the range check, so a number is refused
    // here even if it equals one of the two stored constants.
    if (param->field == &ParamView::softStart) {
        if (value == QLatin1String("on"))
            return ParamSetting {param->field, ParamRanges::SoftStartOn};
        if (value == QLatin1String("off"))
            return ParamSetting {param->field, ParamRanges::SoftStartOff};
        error = QStringLiteral("--set %1: soft_start takes on or off").arg(text);
        return std::nullopt;
    }
    const LevelRange range = ParamRanges::rangeOf(param->field);
    bool ok = false;
    // toInt() reads decimal whole numbers, so "1.5" or "10%" clears ok and gets the same message
    // as a number out of range.
    const int level = value.toInt(&ok);
    if (!ok || !range.contains(level)) {
        error = QStringLiteral("--set %1: %2 takes a whole number from %3 to %4")
                    .arg(text, QLatin1String(param->name))
                    .arg(range.minimum)
                    .arg(range.maximum);
        return std::nullopt;
    }
    // Narrowed to qint16 after range.contains() has accepted the level, so the cast cannot change
    // the number.
    return ParamSetting {param->field, qint16(level)};
}

// The port as the system knows it, so that two spellings of one port match.
QString portKey(const QString &port)
{
#ifdef Q_OS_WIN
    // Windows port names ignore case and may carry the device prefix, so "\\.\com5" and "COM5"
    // both become "COM5".
    QString key = port.toUpper();
    if (key.startsWith(QLatin1String("\\\\.\\")))
        key = key.mid(4);
    return key;
#else
    // A bare name is taken to lie in /dev, so "ttyUSB0" and "/dev/ttyUSB0" give the same path.
    const QString path = port.startsWith(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
    // Follows symbolic links, so a link in /dev and the device it points to are recognised as one
    // port. The canonical path is empty when nothing exists there; the cleaned path then still
    // lets two spellings of a missing port match.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
#endif
}

// What an existing path is when it is not a regular file: "a folder", "a
// device", "a FIFO"; empty for a regular file or nothing at all.
QString notRegularKind(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    // A path that cannot be examined counts as nothing there; checkOutputFile() then goes on to
    // judge the folder.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("a folder");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QStringLiteral("a device");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("a FIFO");
    // Catches what is left, such as a socket, after the kinds with a name of their own.
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("not a regular file");
    return QString();
#else
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return QString();
    return info.isDir() ? QStringLiteral("a folder") : QStringLiteral("not a regular file");
#endif
}

// Returns the reason -o cannot take this path, or an empty string when it can. Nothing is created
// or opened here. An existing regular file passes the first test and is then judged by its folder,
// like a new one.
QString checkOutputFile(const QString &path)
{
    const QFileInfo info(path);
    // stat follows links: a link to a device is refused as the device is.
    const QString kind = notRegularKind(path);
    if (!kind.isEmpty()) {
        // Names both the link and its target, since the path as typed would not show why it counts
        // as a device or a folder.
        if (info.isSymLink())
            return QStringLiteral("-o '%1' is a link to %2 ('%3'); -o takes a regular file, or - for stdout")
                .arg(path, kind, info.symLinkTarget());
        return QStringLiteral("-o '%1' is %2; -o takes a regular file, or - for stdout").arg(path, kind);
    }
    // For a bare file name this is the current folder, so "-o servo.bin" is checked against the
    // place it would be saved in.
    const QString folder = info.absolutePath();
    const QFileInfo dir(folder);
    if (!dir.isDir())
        return QStringLiteral("-o '%1': the folder '%2' does not exist").arg(path, folder);
    if (!dir.isWritable())
        return QStringLiteral("-o '%1': the folder '%2' cannot be written to").arg(path, folder);
    return QString();
}

// Returns the error text, or an empty string when the file can be used. Existence and readability
// come first, so that a failure of readParamBlockFile() afterwards can be reported as a wrong
// length.
QString checkParamFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("parameter file '%1' does not exist").arg(path);
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("parameter file '%1' cannot be read").arg(path);
    // The block and the family are dropped again on return; the read serves to check the file
    // before any port is touched.
    QByteArray block;
    const FamilyRow *fileFamily = nullptr;
    if (readParamBlockFile(path, block, fileFamily) != ParamFileOpen::Opened)
        return QStringLiteral("parameter file '%1' is %2 bytes long; a parameter file is 86 bytes (standard "
                              "servo) or 22 bytes (vor servo)")
            .arg(path)
            .arg(info.size());
    return QString();
}

// Fills image on success and returns an empty string; otherwise returns the error. The messages
// quote the argument as typed, while the converted path goes to the loader.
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
        // The loader has one result for both cases, so a second look at the path tells a missing
        // file from an unreadable one.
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
    // Every case above returns, so this line serves a value outside those listed and gives the
    // function a result on every path.
    return QStringLiteral("firmware image '%1' cannot be used").arg(argument);
}

// sn:SERIAL into the path of the one port with that USB serial number.
QString resolveSerial(const QString &port, const ParseContext &context, QString &error)
{
    // Drops the three characters of "sn:", which the caller has already tested for.
    const QString serial = port.mid(3);
    QStringList matches;
    if (context.listPorts) {
        // Ports are listed anew on each call. The test for an empty serial keeps a bare "sn:" from
        // matching ports that report no serial number.
        for (const PortEntry &entry : context.listPorts())
            if (!serial.isEmpty() && entry.serialNumber == serial)
                matches << entry.path;
    }
    // Exactly one match is required: with two adapters of the same serial number, choosing either
    // could send the command to the wrong servo. On failure error is set and the path is empty;
    // the caller tests error.
    if (matches.size() == 1)
        return matches.first();
    if (matches.isEmpty())
        error = QStringLiteral("no port has the serial number '%1'; `quillomar-cli ports` lists the ports "
                               "and their serial numbers")
                    .arg(serial);
    else
        error = QStringLiteral("the serial number '%1' matches %2 ports: %3; name one by its path")
                    .arg(serial)
                    .arg(matches.size())
                    .arg(matches.join(QStringLiteral(", ")));
    return QString();
}
} // namespace

QString counted(int count, const char *singular, const char *plural)
{
    // Only 1 takes the singular: "1 argument", but "0 arguments" and "2 arguments".
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? singular : plural));
}

// Built from the ParamRanges table on the first call and shared afterwards, so the reference stays
// valid and the order is the table's. The help, the errors and findParam() all read this one list.
const QVector<ParamName> &paramNames()
{
    static const QVector<ParamName> names(std::begin(ParamRanges::Params), std::end(ParamRanges::Params));
    return names;
}

namespace {
// The parse, one step at a time. Each step returns false once `m_result`
// holds the outcome: a usage error, the help or the version.
class Parser
{
public:
    // Both arguments are kept by reference and must outlive the parser. parseArguments() meets
    // this by building the parser and running it in one expression.
    Parser(const QStringList &arguments, const ParseContext &context)
        : m_arguments(arguments)
        , m_context(context)
    {
    }

    // Runs the steps in the order they depend on each other. Options may stand anywhere, so the
    // whole line is scanned first; the fit of the options needs the command; the positional
    // arguments need both the command and whether --set was given. Ports are resolved before files
    // are checked, because -o depends on how many ports there are.
    ParseResult run()
    {
        if (!scanArguments() || !pickCommand() || !checkOptionsFitCommand() || !takePositional())
            return m_result;
        // show reads files only: no port to name or check.
        if (commandInfo(m_result.options.command).arguments != Arguments::Files && resolvePorts())
            checkFiles();
        // Either way m_result is complete: a failed step has stored its error there. No step ever
        // sets Outcome::Run, so a good parse returns the outcome ParseResult starts with, which
        // therefore has to be Run.
        return m_result;
    }

private:
    // Always false, so that a step can record its error and stop with a single "return fail(...)".
    bool fail(const QString &error)
    {
        m_result.outcome = ParseResult::Outcome::UsageError;
        m_result.error = error;
        return false;
    }

    bool scanArguments();
    bool scanOption(int &at);
    bool given(const OptionInfo &option) const;
    bool pickCommand();
    bool checkOptionsFitCommand();
    bool takePositional();
    bool takeLast(const char *what, QString &into);
    bool takeWrite();
    bool takeTest();
    bool resolvePorts();
    bool checkFiles();

    const QStringList &m_arguments;
    const ParseContext &m_context;
    // Filled in as the steps go, so after an error its options are half done and should not be
    // used.
    ParseResult m_result;
    QString m_command; // as typed
    // Consumed from both ends: pickCommand() takes the command off the front, a file or width
    // comes off the back, and what remains are the ports.
    QStringList m_positional;
    // NAME=VALUE texts in the order typed, whether each followed --set directly or came as a later
    // bare argument.
    QStringList m_setTexts;
    QMap<Opt, QStringList> m_given; // each option given, with its values
    // Remembered and not acted on at once, because the command it asks about may come after it.
    bool m_helpAsked = false;
};

bool Parser::scanArguments()
{
    bool onlyPositional = false;
    for (int at = 0; at < m_arguments.size(); ++at) {
        const QString &arg = m_arguments.at(at);
        // A lone "-" is no option. After "--" everything is positional, even a name that begins
        // with a dash.
        if (onlyPositional || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            // One --set can be followed by several settings: in "write ttyUSB0 --set a=1 b=2" the
            // text "b=2" joins the settings. Before any --set, or after "--", an argument with '='
            // stays positional, so a path containing '=' can still be given.
            if (m_given.contains(Opt::Set) && arg.contains(QLatin1Char('=')) && !onlyPositional)
                m_setTexts << arg;
            else
                m_positional << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            onlyPositional = true;
            continue;
        }
        // Passed by reference: scanOption() moves the index on when it uses up the next argument
        // as a value, and the loop must not see that argument again.
        if (!scanOption(at))
            return false;
    }
    return true;
}

// The option at `at`; one that takes its value from the next argument moves
// `at` past it.
bool Parser::scanOption(int &at)
{
    const QString &arg = m_arguments.at(at);
    const int equals = arg.indexOf(QLatin1Char('='));
    // Only the long form takes "=value". "--output=a.bin" is split, while "-o=a.bin" is looked up
    // whole and ends as an unknown option.
    const bool hasInline = arg.startsWith(QLatin1String("--")) && equals > 0;
    const QString name = hasInline ? arg.left(equals) : arg;
    const OptionInfo *option = findOption(name);
    // --help and --version are taken with anything after an '='; a flag is not.
    const bool always = option && (option->id == Opt::Help || option->id == Opt::Version);
    // A flag with a value, such as "--json=yes", is refused here too, so that the value is not
    // dropped in silence.
    if (!option || (hasInline && !option->value && !always))
        return fail(QStringLiteral("unknown option '%1'; the options are %2").arg(arg, optionList()));
    if (option->id == Opt::Help) {
        // Scanning goes on, so a later unknown option is still an error and a later --version
        // takes over.
        m_helpAsked = true;
        return true;
    }
    // Ends the parse at once: later arguments are not looked at, but an error before it has
    // already been reported.
    if (option->id == Opt::Version) {
        m_result.outcome = ParseResult::Outcome::Version;
        return false;
    }

    // The value, from "--name=value" or the next argument.
    QString value;
    // The next argument is taken whatever it looks like, which is what lets "-o -" name stdout.
    if (option->value) {
        if (hasInline)
            value = arg.mid(equals + 1);
        else if (at + 1 >= m_arguments.size())
            return fail(QStringLiteral("%1 needs a value: %2")
                            .arg(name, optionWithValue(*option) + QLatin1String(option->valueNote)));
        else
            value = m_arguments.at(++at);
        // Looked up by id, so "-o a --output b" counts as given twice as well.
        if (!option->repeatable && m_given.contains(option->id))
            return fail(QStringLiteral("%1 is given twice; give it once").arg(QLatin1String(option->name)));
    }
    Options &o = m_result.options;
    // A pointer to a member of Options: the table row itself says which field to set, so a simple
    // flag or text option needs no code of its own here.
    if (option->flag)
        o.*(option->flag) = true;
    if (option->text)
        o.*(option->text) = value;
    if (option->id == Opt::Set)
        m_setTexts << value;
    // Creates the entry for a flag too, with an empty value; later steps ask whether the key
    // exists, as for --no-verify.
    m_given[option->id] << value;
    return true;
}

bool Parser::given(const OptionInfo &option) const
{
    if (!m_given.contains(option.id))
        return false;
    // An empty -o or --backup names no file and no folder.
    return !option.text || !(m_result.options.*option.text).isEmpty();
}

bool Parser::pickCommand()
{
    // Without a command, --help means the general help; without either, the error lists the
    // commands.
    if (m_positional.isEmpty()) {
        if (m_helpAsked) {
            m_result.outcome = ParseResult::Outcome::Help;
            return false;
        }
        return fail(QStringLiteral("no command given; the commands are %1").arg(commandList()));
    }
    m_command = m_positional.takeFirst();
    // Handled before the table lookup, because help is answered here and has no servo work. It
    // takes at most one name, and an unknown one is an error and not the general help.
    if (m_command == QLatin1String("help")) {
        if (m_positional.size() > 1)
            return fail(QStringLiteral("help takes one COMMAND, not %1").arg(m_positional.size()));
        if (!m_positional.isEmpty() && !findCommand(m_positional.first()))
            return fail(QStringLiteral("help: unknown command '%1'; the commands are %2")
                            .arg(m_positional.first(), commandList()));
        m_result.outcome = ParseResult::Outcome::Help;
        m_result.helpCommand = m_positional.value(0);
        return false;
    }
    const CommandInfo *info = findCommand(m_command);
    if (!info)
        return fail(
            QStringLiteral("unknown command '%1'; the commands are %2").arg(m_command, commandList()));
    // Comes after the lookup, so "--help" with a mistyped command reports the unknown command.
    if (m_helpAsked) {
        m_result.outcome = ParseResult::Outcome::Help;
        m_result.helpCommand = m_command;
        return false;
    }
    m_result.options.command = info->command;
    return true;
}

bool Parser::checkOptionsFitCommand()
{
    Options &o = m_result.options;
    // Of several misfits the narrowest is named: an option for fewer
    // commands first, one told in its command's usage before a listed one.
    QVector<const OptionInfo *> narrowFirst;
    for (const OptionInfo &option : optionTable)
        if (!option.everyCommand)
            narrowFirst << &option;
    // Compares pairs: first how many commands take the option, then whether it has help text.
    // False sorts before true, so at the same count an option explained in its command's usage is
    // named before one from the Options list.
    std::stable_sort(narrowFirst.begin(), narrowFirst.end(), [](const OptionInfo *a, const OptionInfo *b) {
        return std::make_pair(commandCount(*a), a->help != nullptr) <
               std::make_pair(commandCount(*b), b->help != nullptr);
    });
    // given() is used here and not m_given, so an option left with an empty path is not reported
    // as a misfit.
    for (const OptionInfo *option : qAsConst(narrowFirst))
        if (given(*option) && !takes(commandInfo(o.command), *option))
            return fail(QStringLiteral("%1 does not go with %2; it is for %3")
                            .arg(QLatin1String(option->name), m_command, commandNames(*option)));
    const bool verifyOff = m_given.contains(Opt::NoVerify);
    o.verify = !verifyOff;
    // Both options concern what surrounds a write, and a dry run makes none. When both are given,
    // the message names --backup.
    if (o.dryRun && (!o.backupDir.isEmpty() || verifyOff))
        return fail(
            QStringLiteral("--dry-run writes nothing, so it takes no %1")
                .arg(QLatin1String(optionInfo(o.backupDir.isEmpty() ? Opt::NoVerify : Opt::Backup).name)));
    return true;
}

// The last positional argument, which names what the command works with.
bool Parser::takeLast(const char *what, QString &into)
{
    // The caller supplies the words for what is missing, so the message reads like "write needs a
    // parameter FILE ...".
    if (m_positional.isEmpty())
        return fail(QStringLiteral("%1 needs %2").arg(m_command, QLatin1String(what)));
    into = m_positional.takeLast();
    return true;
}

// Divides what is left after the command according to the kind of arguments it takes. Ports may
// come out empty here; resolvePorts() then tries QUILLOMAR_PORT or reports the lack.
bool Parser::takePositional()
{
    Options &o = m_result.options;
    switch (commandInfo(o.command).arguments) {
    case Arguments::None:
        if (!m_positional.isEmpty())
            return fail(QStringLiteral("ports takes no argument, not '%1'").arg(m_positional.first()));
        return true;
    case Arguments::Files:
        if (m_positional.isEmpty())
            return fail(QStringLiteral("show needs at least one parameter FILE"));
        o.showFiles = m_positional;
        // Checked here because run() skips checkFiles() for this kind. The first bad file ends the
        // parse, so nothing is shown when one of several is unusable.
        for (const QString &file : qAsConst(o.showFiles)) {
            const QString error = checkParamFile(file);
            if (!error.isEmpty())
                return fail(error);
        }
        return true;
    case Arguments::Ports:
        o.ports = m_positional;
        return true;
    case Arguments::PortsThenFileOrSet:
        return takeWrite();
    case Arguments::PortsThenFile:
        if (!takeLast("a parameter FILE", o.paramFile))
            return false;
        o.ports = m_positional;
        return true;
    case Arguments::PortsThenWidth:
        return takeTest();
    case Arguments::PortThenFirmware:
        // One argument is enough: it is taken as the firmware file, and the empty port list is
        // left for QUILLOMAR_PORT to fill. With two, the first is the port.
        if (m_positional.isEmpty() || m_positional.size() > 2)
            return fail(QStringLiteral("upgrade takes one PORT and one firmware FILE (%1), got %2")
                            .arg(QLatin1String(FirmwareFileName),
                                 counted(m_positional.size(), "argument", "arguments")));
        o.firmwarePath = m_positional.takeLast();
        o.ports = m_positional;
        return true;
    }
    return true;
}

bool Parser::takeWrite()
{
    Options &o = m_result.options;
    // Decides how the last argument is read: without --set it is the parameter file, with --set it
    // is one more port.
    if (!m_given.contains(Opt::Set)) {
        if (!takeLast("a parameter FILE (or --set NAME=VALUE)", o.paramFile))
            return false;
        o.ports = m_positional;
        return true;
    }
    for (const QString &port : qAsConst(m_positional)) {
        // With --set every positional argument should be a port. A device node is not a regular
        // file for isFile(), so a match means a parameter file was named as well.
        if (QFileInfo(port).isFile())
            return fail(
                QStringLiteral("write takes either a parameter file or --set, not both ('%1')").arg(port));
    }
    o.ports = m_positional;
    for (const QString &text : qAsConst(m_setTexts)) {
        QString error;
        const std::optional<ParamSetting> setting = parseSetting(text, error);
        if (!setting)
            return fail(error);
        // Compares fields and not names, so the two spellings of one parameter count as setting it
        // twice, even with equal values.
        for (const ParamSetting &earlier : qAsConst(o.settings))
            if (earlier.field == setting->field)
                return fail(QStringLiteral("--set %1: that parameter is set twice").arg(text));
        o.settings << *setting;
    }
    return true;
}

bool Parser::takeTest()
{
    Options &o = m_result.options;
    QString widthText;
    if (!takeLast("a WIDTH in microseconds", widthText))
        return false;
    o.ports = m_positional;
    bool ok = false;
    // Held as an int until the limits are checked; cast to quint16 straight away, 66000 would turn
    // into 464.
    const int width = widthText.toInt(&ok);
    if (!ok || width < TestWidthMin || width > TestWidthMax)
        return fail(QStringLiteral("test WIDTH '%1': a whole number of microseconds from %2 to %3")
                        .arg(widthText)
                        .arg(TestWidthMin)
                        .arg(TestWidthMax));
    o.width = quint16(width);
    if (m_given.contains(Opt::Hold)) {
        const QString holdText = m_given.value(Opt::Hold).value(0);
        const double seconds = holdText.toDouble(&ok);
        if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > MaxHoldSeconds)
            return fail(QStringLiteral("--hold '%1': a number of seconds from 0 to %2")
                            .arg(holdText)
                            .arg(MaxHoldSeconds));
        // Rounds to the nearest millisecond. Cutting off would lose one where the product falls
        // just short: 1.005 * 1000 is slightly under 1005 in binary, which lround() brings to
        // 1005. Without --hold, holdMs keeps its initial value.
        o.holdMs = int(std::lround(seconds * 1000));
    }
    return true;
}

// QUILLOMAR_PORT when no port is named, sn:SERIAL to a path, each port once.
bool Parser::resolvePorts()
{
    Options &o = m_result.options;
    const bool takesPorts = commandInfo(o.command).arguments != Arguments::None;
    // The variable is used only when no port was typed, never added to typed ones. Blanks around
    // it are removed, and blanks alone count as unset. It joins the list before serial numbers are
    // resolved, so it may itself be an sn: name.
    if (takesPorts && o.ports.isEmpty() && !m_context.defaultPort.trimmed().isEmpty())
        o.ports << m_context.defaultPort.trimmed();
    if (takesPorts && o.ports.isEmpty())
        return fail(
            QStringLiteral("%1 needs at least one PORT (or QUILLOMAR_PORT naming one)").arg(m_command));
    for (QString &port : o.ports) {
        if (!port.startsWith(QLatin1String("sn:")))
            continue;
        QString error;
        // Replaces the entry in place, so from here on the options hold paths and the comparison
        // below can work on them.
        port = resolveSerial(port, m_context, error);
        if (!error.isEmpty())
            return fail(error);
    }
    // Compares each port with those before it, after the serial numbers are resolved, so "sn:..."
    // and the path of the same device are caught as a pair. The message quotes the later one. Two
    // jobs on one port would compete for the same line.
    for (int i = 0; i < o.ports.size(); ++i)
        for (int j = 0; j < i; ++j)
            if (portKey(o.ports.at(i)) == portKey(o.ports.at(j)))
                return fail(
                    QStringLiteral("port '%1' is named twice; name each port once").arg(o.ports.at(i)));
    return true;
}

// The files and folders named, before any port is opened.
bool Parser::checkFiles()
{
    Options &o = m_result.options;
    // Empty means no -o, or one with an empty name; both skip these checks.
    if (!o.outputFile.isEmpty()) {
        if (o.ports.size() > 1)
            return fail(QStringLiteral("-o FILE takes one PORT, not %1; for several ports use --json")
                            .arg(o.ports.size()));
        // The file's bytes and the JSON lines would be mixed in one stream.
        if (o.outputToStdout() && o.json)
            return fail(QStringLiteral("-o - and --json both write to stdout; give one of them"));
        if (!o.outputToStdout()) {
            const QString error = checkOutputFile(o.outputFile);
            if (!error.isEmpty())
                return fail(error);
        }
    }
    // The folder must already exist; it is not created here.
    if (!o.backupDir.isEmpty()) {
        const QFileInfo dir(o.backupDir);
        if (!dir.isDir() || !dir.isWritable())
            return fail(
                QStringLiteral("--backup '%1': not a folder that can be written to").arg(o.backupDir));
    }
    // Set by the commands that end in a parameter file. It stays empty for a write with --set,
    // which has no file to check.
    if (!o.paramFile.isEmpty()) {
        const QString error = checkParamFile(o.paramFile);
        if (!error.isEmpty())
            return fail(error);
    }
    if (commandInfo(o.command).arguments == Arguments::PortThenFirmware) {
        if (o.ports.size() != 1)
            return fail(QStringLiteral("upgrade takes one PORT, not %1").arg(o.ports.size()));
        // Reads the whole image into the options now, so a bad file is reported as a usage error
        // before any port is opened.
        const QString error = loadFirmware(o.firmwarePath, o.firmwareImage);
        if (!error.isEmpty())
            return fail(error);
    }
    return true;
}
} // namespace

ParseResult parseArguments(const QStringList &arguments, const ParseContext &context)
{
    return Parser(arguments, context).run();
}

// Gives the text for one command when findCommand() knows the name, and otherwise the full help.
QString helpText(const QString &command)
{
    const auto indent = [](const char *text, const char *prefix) {
        QString lines;
        // Empty lines are dropped, so a trailing line break in a table text adds no blank line and
        // an empty text adds nothing.
        for (const QString &line : QString::fromLatin1(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines += QLatin1String(prefix) + line + QLatin1Char('\n');
        return lines;
    };
    if (const CommandInfo *info = findCommand(command)) {
        QString summary = QLatin1String(info->summary);
        // The table's summary is written to follow a command line in the list; here it stands as a
        // sentence, so its first letter is raised. It must not be empty.
        summary[0] = summary.at(0).toUpper();
        QString text = QStringLiteral("Usage: quillomar-cli %1 [OPTIONS]\n\n%2.\n")
                           .arg(QLatin1String(info->usage), summary);
        text += indent(info->details, "");
        text += QStringLiteral("\nExamples:\n") + indent(info->examples, "  ");
        text += QStringLiteral("\nquillomar-cli --help lists every command and option.\n");
        return text;
    }
    QString text =
        QStringLiteral("Usage: quillomar-cli COMMAND [PORT...] [ARGUMENTS] [OPTIONS]\n"
                       "       quillomar-cli help COMMAND, quillomar-cli COMMAND --help: one command\n"
                       "\n"
                       "Servo and LCD-card work from a terminal or a script. Several PORTs run side\n"
                       "by side, each on its own; each port's result comes out as soon as it is done.\n"
                       "A PORT is a serial port name or path (ttyUSB0, /dev/ttyUSB0, COM5 on Windows)\n"
                       "or sn:SERIAL, the USB serial number that `ports` lists. With no PORT,\n"
                       "QUILLOMAR_PORT names one.\n"
                       "\n"
                       "Commands:\n");
    // Built from the same rows as the single-command help, so the two cannot disagree about usage,
    // details or examples.
    for (const CommandInfo &info : commandTable()) {
        text += QStringLiteral("  %1\n").arg(QLatin1String(info.usage));
        text += QStringLiteral("      %1\n").arg(QLatin1String(info.summary));
        text += indent(info.details, "      ");
        text += indent(info.examples, "      e.g. ");
    }
    text += QStringLiteral("\n"
                           "Parameters (--set NAME=VALUE; max-power and the like are taken too):\n");
    text += paramRangeLines();
    text += QStringLiteral("\nOptions:\n") + optionHelpLines();
    // Has to agree with main(): 2 is returned for a usage error, and Run::end() or
    // withOutputChecked() gives 1 for a failed port, a difference found or a failed stdout.
    text += QStringLiteral("\n"
                           "Exit status: 0 every port succeeded, 1 a port failed (or diff found a\n"
                           "difference, or stdout could not be written), 2 usage or input error (nothing\n"
                           "sent), 130 interrupted (Ctrl-C), 143 terminated (SIGTERM).\n");
    return text;
}
