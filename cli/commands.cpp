// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/jobresult.h"
#include "cli/options.h"
#include "cli/report.h"

#include <QJsonObject>
#include <QString>

namespace {
// Describes each command as a row of data and words the results of those that have something of
// their own to report. A row holds the option bits, the argument form, the servo steps and two
// function pointers, which are null where the command adds no text or JSON fields. findCommand
// looks a row up by its name and commandInfo by its enum value, both scanning the one table. The
// text functions return separate parts, and the JSON functions add keys to an object the caller
// owns.
constexpr unsigned WriteOptions = optionBit(Opt::Backup) | optionBit(Opt::NoVerify);

// Shared by write and defaults, which differ in the first part alone. The verified state is stated
// either way, while the backup part appears only when a path was recorded.
QStringList writtenText(const char *what, const JobResult &r)
{
    QStringList parts {QLatin1String(what),
                       r.verified ? QStringLiteral("verified") : QStringLiteral("not verified")};
    if (!r.backup.isEmpty())
        parts << QStringLiteral("backup %1").arg(r.backup);
    return parts;
}

// Unlike the text, the object keeps its backup key when there was no backup and sets it to null,
// so both keys can be relied on.
void writtenJson(const JobResult &r, QJsonObject &object)
{
    object.insert(QStringLiteral("verified"), r.verified);
    object.insert(QStringLiteral("backup"),
                  r.backup.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(r.backup));
}

QStringList writeText(const Options &options, const JobResult &r)
{
    if (!options.dryRun)
        return writtenText("written", r);
    return {r.changes.isEmpty() ? QStringLiteral("dry run, nothing would change")
                                : QStringLiteral("dry run, would change %1")
                                      .arg(counted(r.changes.size(), "parameter", "parameters"))};
}

void writeJson(const Options &options, const JobResult &r, QJsonObject &object)
{
    // A real write and a dry run give different fields: a dry run has no verified or backup key,
    // as it writes nothing.
    if (!options.dryRun) {
        writtenJson(r, object);
        return;
    }
    object.insert(QStringLiteral("dry_run"), true);
    // A job that ended before the comparison has an empty list too; leaving the key out keeps that
    // from reading as "nothing would change".
    if (r.compared)
        object.insert(QStringLiteral("changes"), changesJson(r.changes, "write"));
}

// The unused Options parameter stays because the table's function pointer type asks for it.
QStringList defaultsText(const Options &, const JobResult &r)
{
    return writtenText("defaults restored", r);
}

void defaultsJson(const Options &, const JobResult &r, QJsonObject &object)
{
    writtenJson(r, object);
}

QStringList testText(const Options &options, const JobResult &)
{
    // Dividing by 1000.0 rather than 1000 keeps fractions of a second: 2500 ms gives 2.5.
    return {QStringLiteral("test position %1 us for %2 s, then released")
                .arg(options.width)
                .arg(options.holdMs / 1000.0)};
}

void testJson(const Options &options, const JobResult &r, QJsonObject &object)
{
    object.insert(QStringLiteral("width"), options.width);
    object.insert(QStringLiteral("hold"), options.holdMs / 1000.0);
    // Taken from the job and not assumed, since a run can end without the release having gone out.
    object.insert(QStringLiteral("released"), r.released);
}

QStringList upgradeText(const Options &, const JobResult &r)
{
    // The CRC is padded to eight hex digits, so 0x1a2b prints as 00001a2b; the time has one
    // decimal.
    QStringList parts {QStringLiteral("LCD card upgraded: %1 bytes, %2, CRC-32 %3, %4 s")
                           .arg(r.imageBytes)
                           .arg(counted(r.imageWords, "word", "words"))
                           .arg(r.imageCrc, 8, 16, QLatin1Char('0'))
                           .arg(r.seconds, 0, 'f', 1)};
    if (r.resends > 0) // a clean run's line stays as it was
        parts << counted(r.resends, "resend", "resends");
    return parts;
}

void upgradeJson(const Options &, const JobResult &r, QJsonObject &object)
{
    object.insert(QStringLiteral("image_bytes"), r.imageBytes);
    object.insert(QStringLiteral("words"), r.imageWords);
    // A string, since JSON has no hex numbers and a plain number would lose the leading zeros.
    object.insert(QStringLiteral("crc32"), QStringLiteral("%1").arg(r.imageCrc, 8, 16, QLatin1Char('0')));
    // Rounded to whole milliseconds: 12.34567 becomes 12346 and then 12.346.
    object.insert(QStringLiteral("seconds"), qRound(r.seconds * 1000) / 1000.0);
    // Present even when it is 0, where the text leaves it out.
    object.insert(QStringLiteral("resends"), r.resends);
}

QStringList diffText(const Options &options, const JobResult &r)
{
    return {r.changes.isEmpty()
                ? QStringLiteral("same as %1").arg(options.paramFile)
                : QStringLiteral("%1 from %2")
                      .arg(counted(r.changes.size(), "parameter differs", "parameters differ"),
                           options.paramFile)};
}

void diffJson(const Options &, const JobResult &r, QJsonObject &object)
{
    // An empty change list means "same" only after a comparison. Without this return, a port that
    // failed earlier would be reported with same set to true.
    if (!r.compared)
        return;
    object.insert(QStringLiteral("same"), r.changes.isEmpty());
    object.insert(QStringLiteral("differences"), changesJson(r.changes, "file"));
}
} // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers to its rows stay valid.
const QVector<CommandInfo> &commandTable()
{
    using S = ServoStep;
    // Rows are filled by position, so a field put in the middle of CommandInfo needs its value at
    // the same place in each row. The options are a bit mask: Backup is bit 3 and NoVerify bit 4,
    // so WriteOptions is 8 + 16 = 24, and write adds DryRun (32) and Set (128) for 184. The rows
    // that take WriteOptions are the ones with writes set; test moves the servo but is not marked
    // as a write.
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
         false,
         nullptr,
         nullptr},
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
         false,
         nullptr,
         nullptr},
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
         false,
         nullptr,
         nullptr},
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
         false,
         writeText,
         writeJson},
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
         false,
         defaultsText,
         defaultsJson},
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
         false,
         testText,
         testJson},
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
         false,
         upgradeText,
         upgradeJson},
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
         false,
         nullptr,
         nullptr},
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
         true,
         diffText,
         diffJson},
    };
    return table;
}

const CommandInfo &commandInfo(Command command)
{
    for (const CommandInfo &entry : commandTable())
        if (entry.command == command)
            return entry;
    // Each Command value has a row, so the loop always returns. A new value needs its row first,
    // as getting here is undefined behaviour.
    Q_UNREACHABLE();
}

// The match is exact and case-sensitive, with no abbreviations. An unknown name gives null, which
// the caller has to check before using the row.
const CommandInfo *findCommand(const QString &name)
{
    for (const CommandInfo &entry : commandTable())
        if (name == QLatin1String(entry.name))
            return &entry;
    return nullptr;
}
