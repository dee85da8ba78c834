// SPDX-License-Identifier: GPL-3.0-or-later
// quillomar-cli's command line, parsed in process: every usage error with
// the line it says, and what the good lines ask for. PORT, PORT2 and the
// files are stand-ins; serial numbers come from the test's own port list.

#include "cli/options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Runs parseArguments in process and checks the ParseResult it returns. The rows name placeholders
// such as PORT or OK. initTestCase makes the real files once and records in m_stand what each
// placeholder stands for, and substituted swaps them in just before the parse, while context
// supplies a fixed port list and the default port. usageError, parsed and help each run once per
// row of the _data function of the same name and expect one outcome each: a usage error, a run or
// a help request.
class TestCliParse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void usageError_data();
    void usageError();
    void parsed_data();
    void parsed();
    void help_data();
    void help();

private:
    QStringList substituted(QStringList arguments) const;
    ParseContext context(const QString &defaultPort) const;

    // Holds the files behind the placeholders. It is a member so that they last through every row;
    // the folder is removed when the test object goes.
    QTemporaryDir m_dir;
    // Placeholder to real path or port. Filled once in initTestCase and only read afterwards.
    QMap<QString, QString> m_stand;
};

// Qt Test calls this once, before the first data function. If a check fails here, no test function
// runs, so the rows can count on the folders, the FIFO and the link being there.
void TestCliParse::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QDir dir(m_dir.path());
    // Returns the path written, or a null string when the open fails or the write is short. The
    // QFile closes as the lambda returns, so the bytes are on disk before a row has the parser
    // look at them.
    auto write = [&dir](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return file.fileName();
    };
    // The folders come before the files, since opening a QFile for writing does not create its
    // folder. mkpath also makes the parent fw, which gets no Quillomar.bin of its own; FWMISSING
    // depends on that.
    QVERIFY(dir.mkpath(QStringLiteral("folder")) && dir.mkpath(QStringLiteral("fw/empty")) &&
            dir.mkpath(QStringLiteral("fw/large")));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Opening a FIFO can block until something opens its other end, so a parser that opened this
    // one to find out what it is could hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath(QStringLiteral("null.bat"));
    // The link's own name looks like a parameter file's; only following it shows that it leads to
    // a device.
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
    // The sizes sit on the edges the rows test: 86 and 22 bytes are accepted parameter files, 85
    // and 87 miss 86 by one, and 240001 is one byte over the firmware limit. The firmware files
    // share one name, as that name is itself checked, so they lie in separate folders. ALIAS is
    // PORT's path with a detour through "..". OUT is a path only; nothing is created there.
    m_stand = {
        {QStringLiteral("PORT"), QStringLiteral("/dev/ttyUSB0")},
        {QStringLiteral("PORT2"), QStringLiteral("/dev/ttyUSB1")},
        {QStringLiteral("ALIAS"), QStringLiteral("/dev/../dev/ttyUSB0")},
        {QStringLiteral("OK"), write(QStringLiteral("ok.bat"), QByteArray(86, '\1'))},
        {QStringLiteral("VOR"), write(QStringLiteral("vor.bat"), QByteArray(22, '\1'))},
        {QStringLiteral("SHORT"), write(QStringLiteral("short.bat"), QByteArray(85, '\1'))},
        {QStringLiteral("LONG"), write(QStringLiteral("long.bat"), QByteArray(87, '\1'))},
        {QStringLiteral("EMPTY"), write(QStringLiteral("empty.bat"), QByteArray())},
        {QStringLiteral("FOLDER"), dir.filePath(QStringLiteral("folder"))},
        {QStringLiteral("FIFO"), fifo},
        {QStringLiteral("LINK"), link},
        {QStringLiteral("OUT"), dir.filePath(QStringLiteral("out.bat"))},
        {QStringLiteral("NAMED"), write(QStringLiteral("Quillomar.bin"), QByteArray(400, '\1'))},
        {QStringLiteral("FWMISSING"), dir.filePath(QStringLiteral("fw/Quillomar.bin"))},
        {QStringLiteral("FWEMPTY"), write(QStringLiteral("fw/empty/Quillomar.bin"), QByteArray())},
        {QStringLiteral("FWLARGE"),
         write(QStringLiteral("fw/large/Quillomar.bin"), QByteArray(240001, '\1'))},
    };
}

// Swaps placeholders that make up a whole argument and leaves the rest as it is, so "PORT" inside
// a longer word is not touched. The list is taken by value: the loop changes the copy, not the
// caller's list.
QStringList TestCliParse::substituted(QStringList arguments) const
{
    for (QString &argument : arguments) {
        argument = m_stand.value(argument, argument);
        // "--output=" is 9 characters long, so mid(9) is the value: "--output=FOLDER" looks up
        // "FOLDER" and gets the folder's path. No other option has its "=" form handled, so a
        // placeholder in "--backup=FOLDER" stays as written.
        if (argument.startsWith(QLatin1String("--output=")))
            argument = QStringLiteral("--output=") + m_stand.value(argument.mid(9), argument.mid(9));
    }
    return arguments;
}

// The default port is handed in as a value, not set in the environment, so a QUILLOMAR_PORT in the
// shell that starts the test is not what the rows are fed.
ParseContext TestCliParse::context(const QString &defaultPort) const
{
    ParseContext context;
    context.defaultPort = defaultPort;
    // Captures nothing, so it stays valid after context() returns, and it gives the same three
    // ports on each call. /dev/ttyACM0 is left out on purpose of none of them: parsed_data expects
    // that path to be accepted although it is not listed.
    context.listPorts = []() {
        PortEntry a;
        a.name = QStringLiteral("ttyUSB0");
        a.path = QStringLiteral("/dev/ttyUSB0");
        a.serialNumber = QStringLiteral("A10K3B7Q");
        PortEntry b = a;
        b.name = QStringLiteral("ttyUSB1");
        b.path = QStringLiteral("/dev/ttyUSB1");
        b.serialNumber = QStringLiteral("TWIN");
        // Copied after b has its serial number, so b and c share TWIN. That makes sn:TWIN
        // ambiguous, while sn:A10K3B7Q still matches a alone.
        PortEntry c = b;
        c.name = QStringLiteral("ttyUSB2");
        c.path = QStringLiteral("/dev/ttyUSB2");
        return QVector<PortEntry> {a, b, c};
    };
    return context;
}

void TestCliParse::usageError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("defaultPort"); // QUILLOMAR_PORT
    // A fragment the error must contain, not the whole line. Many rows stop early, so the rest of
    // the wording or of a list can change without breaking them.
    QTest::addColumn<QString>("says");
    // The null string: no default port for the row.
    const QString none;

    QTest::newRow("no command") << QStringList {} << none << "no command given; the commands are ports, info";
    QTest::newRow("unknown command") << QStringList {"frobnicate", "PORT"} << none
                                     << "unknown command 'frobnicate'";
    QTest::newRow("help for an unknown command")
        << QStringList {"help", "frob"} << none << "help: unknown command 'frob'";
    QTest::newRow("unknown option") << QStringList {"info", "PORT", "--fast"} << none
                                    << "unknown option '--fast'; the options are";
    // The whole word is quoted back, value included, as --json takes none.
    QTest::newRow("option with a value it does not take")
        << QStringList {"info", "PORT", "--json=yes"} << none << "unknown option '--json=yes'";
    QTest::newRow("no port") << QStringList {"info"} << none
                             << "info needs at least one PORT (or QUILLOMAR_PORT";
    // Two blanks are not an empty string, yet they have to count as no port given.
    QTest::newRow("QUILLOMAR_PORT that names nothing") << QStringList {"read"} << "  "
                                                       << "read needs at least one PORT (or QUILLOMAR_PORT";
    QTest::newRow("ports with an argument")
        << QStringList {"ports", "PORT"} << none << "ports takes no argument";
    QTest::newRow("write without a file") << QStringList {"write"} << none << "write needs a parameter FILE";
    QTest::newRow("write with a file and --set")
        << QStringList {"write", "PORT", "OK", "--set", "max-power=3"} << none
        << "either a parameter file or --set";
    QTest::newRow("test without a width") << QStringList {"test"} << none << "test needs a WIDTH";
    // The last argument is taken for the WIDTH, so it is PORT2 that is refused. The message quotes
    // the path after substitution, which is why the row expects /dev/ttyUSB1.
    QTest::newRow("test with a port for a width")
        << QStringList {"test", "PORT", "PORT2"} << none << "test WIDTH '/dev/ttyUSB1'";
    QTest::newRow("upgrade with an extra argument")
        << QStringList {"upgrade", "PORT", "NAMED", "PORT2"} << none
        << "upgrade takes one PORT and one firmware FILE (Quillomar.bin), got 3 arguments";
    QTest::newRow("upgrade with nothing") << QStringList {"upgrade"} << none << "got 0 arguments";
    // 499 and 2501 are the first values outside the range on either side.
    QTest::newRow("width below 500") << QStringList {"test", "PORT", "499"} << none << "from 500 to 2500";
    QTest::newRow("width above 2500") << QStringList {"test", "PORT", "2501"} << none << "from 500 to 2500";
    // A parse that stopped at the first non-digit would read 15 here; the whole text has to be a
    // number.
    QTest::newRow("width not a number")
        << QStringList {"test", "PORT", "15x0"} << none << "test WIDTH '15x0'";
    // "-1" starts with a dash but has to be read as the value of --hold. The range message shows
    // that; an unknown option would say something else.
    QTest::newRow("hold negative") << QStringList {"test", "PORT", "1500", "--hold", "-1"} << none
                                   << "from 0 to 3600";
    QTest::newRow("hold not a number")
        << QStringList {"test", "PORT", "1500", "--hold", "long"} << none << "--hold 'long'";
    QTest::newRow("hold without a value")
        << QStringList {"test", "PORT", "1500", "--hold"} << none << "--hold needs a value";
    QTest::newRow("hold twice") << QStringList {"test", "PORT", "1500", "--hold", "1", "--hold", "3"} << none
                                << "--hold is given twice; give it once";
    // Both spellings count as one option, and the message names the short one.
    QTest::newRow("-o twice") << QStringList {"read", "PORT", "-o", "OUT", "--output", "OUT"} << none
                              << "-o is given twice";
    // Mixes the two ways to give a value. The second FOLDER is not substituted, so the row also
    // needs the repeat to be reported rather than a folder that is not there.
    QTest::newRow("--backup twice") << QStringList {"defaults", "PORT", "--backup", "FOLDER",
                                                    "--backup=FOLDER"}
                                    << none << "--backup is given twice";
    // The parameter is typed with a dash and reported with an underscore: both spellings are
    // taken, the message uses one.
    QTest::newRow("level above its range") << QStringList {"write", "PORT", "--set", "max-power=11"} << none
                                           << "max_power takes a whole number from 1 to 10";
    QTest::newRow("response level above 3")
        << QStringList {"write", "PORT", "--set", "response_level=4"} << none << "from 1 to 3";
    QTest::newRow("center below -10")
        << QStringList {"write", "PORT", "--set", "center-adjust=-11"} << none << "from -10 to 10";
    QTest::newRow("level not a number")
        << QStringList {"write", "PORT", "--set", "dead-band=low"} << none << "dead_band takes";
    QTest::newRow("soft start not on or off")
        << QStringList {"write", "PORT", "--set", "soft_start=yes"} << none << "soft_start takes on or off";
    QTest::newRow("unknown parameter") << QStringList {"write", "PORT", "--set", "max-speed=3"} << none
                                       << "unknown parameter 'max-speed'; the parameters are max_power";
    QTest::newRow("parameter with no value") << QStringList {"write", "PORT", "--set", "max-power"} << none
                                             << "--set max-power: no value; give it as max_power=VALUE";
    QTest::newRow("parameter with an empty value")
        << QStringList {"write", "PORT", "--set", "max_power="} << none << "no value";
    // One --set takes several values. The two names differ only in dash and underscore, so they
    // are one parameter, and setting it twice is refused even though the values differ.
    QTest::newRow("parameter set twice, two spellings")
        << QStringList {"write", "PORT", "--set", "max-power=3", "max_power=4"} << none << "set twice";
    QTest::newRow("--set without a value")
        << QStringList {"write", "PORT", "--set"} << none << "--set needs a value";
    QTest::newRow("parameter file missing") << QStringList {"write", "PORT", "/nonexistent/servo.bat"} << none
                                            << "'/nonexistent/servo.bat' does not exist";
    QTest::newRow("parameter file a folder")
        << QStringList {"write", "PORT", "FOLDER"} << none << "cannot be read";
    QTest::newRow("parameter file of 85 bytes")
        << QStringList {"write", "PORT", "SHORT"} << none << "is 85 bytes long; a parameter file is 86 bytes";
    // With two ports in front, the last argument is still the file.
    QTest::newRow("parameter file empty")
        << QStringList {"write", "PORT", "PORT2", "EMPTY"} << none << "is 0 bytes long";
    // The first file is good, so the error shows that later files are checked too.
    QTest::newRow("show of a file of 87 bytes")
        << QStringList {"show", "OK", "LONG"} << none << "is 87 bytes long";
    QTest::newRow("show of nothing") << QStringList {"show"} << none
                                     << "show needs at least one parameter FILE";
    QTest::newRow("diff with a file of 85 bytes")
        << QStringList {"diff", "PORT", "SHORT"} << none << "is 85 bytes long";
    QTest::newRow("diff without a file") << QStringList {"diff"} << none << "diff needs a parameter FILE";
    // The file exists and can be read; only its name, ok.bat, is wrong.
    QTest::newRow("firmware of another name") << QStringList {"upgrade", "PORT", "OK"} << none
                                              << "has the wrong name; it must be called Quillomar.bin";
    // The name is right here, so the check of the name passes and the missing file is what gets
    // reported.
    QTest::newRow("firmware missing")
        << QStringList {"upgrade", "PORT", "FWMISSING"} << none << "does not exist";
    QTest::newRow("firmware empty") << QStringList {"upgrade", "PORT", "FWEMPTY"} << none << "is empty";
    QTest::newRow("firmware too large") << QStringList {"upgrade", "PORT", "FWLARGE"} << none
                                        << "is too large; it may hold at most 240000 bytes";
    // The repeats are not next to each other, so comparing neighbours would miss them.
    QTest::newRow("same port twice") << QStringList {"info", "PORT", "PORT2", "PORT"} << none
                                     << "is named twice";
    // /dev/../dev/ttyUSB0 is the same port as /dev/ttyUSB0, so the paths cannot be compared as
    // typed.
    QTest::newRow("same port twice, spelt two ways")
        << QStringList {"read", "PORT", "ALIAS"} << none << "is named twice";
    // The serial number has to be turned into its path, /dev/ttyUSB0, before the ports are
    // compared.
    QTest::newRow("same port by path and serial number")
        << QStringList {"read", "PORT", "sn:A10K3B7Q"} << none << "is named twice";
    QTest::newRow("serial number of no port")
        << QStringList {"info", "sn:NOPE"} << none
        << "no port has the serial number 'NOPE'; `quillomar-cli ports` lists the ports";
    // The matching ports are named in the order in which the list gives them.
    QTest::newRow("serial number of two ports")
        << QStringList {"info", "sn:TWIN"} << none
        << "the serial number 'TWIN' matches 2 ports: /dev/ttyUSB1, /dev/ttyUSB2; name one by its path";
    // The default port goes through the same serial number lookup as a PORT on the line.
    QTest::newRow("QUILLOMAR_PORT with a serial number of two ports") << QStringList {"info"} << "sn:TWIN"
                                                                      << "matches 2 ports";
    QTest::newRow("-o with several ports")
        << QStringList {"read", "PORT", "PORT2", "-o", "OUT"} << none << "-o FILE takes one PORT, not 2";
    QTest::newRow("-o in a missing folder") << QStringList {"read", "PORT", "-o", "/nonexistent/x.bat"}
                                            << none << "the folder '/nonexistent' does not exist";
    QTest::newRow("-o a device") << QStringList {"read", "PORT", "-o", "/dev/full"} << none
                                 << "-o '/dev/full' is a device; -o takes a regular file, or - for stdout";
    QTest::newRow("-o a FIFO") << QStringList {"read", "PORT", "-o", "FIFO"} << none << "is a FIFO";
    // The one row that uses the "--output=" branch of substituted().
    QTest::newRow("-o a folder") << QStringList {"read", "PORT", "--output=FOLDER"} << none << "is a folder";
    QTest::newRow("-o a link to a device")
        << QStringList {"read", "PORT", "-o", "LINK"} << none << "is a link to a device ('/dev/null')";
    QTest::newRow("-o - with --json")
        << QStringList {"read", "PORT", "-o", "-", "-j"} << none << "-o - and --json both write to stdout";
    QTest::newRow("-o with write") << QStringList {"write", "PORT", "OK", "-o", "OUT"} << none
                                   << "-o does not go with write";
    QTest::newRow("--hold with info")
        << QStringList {"info", "PORT", "--hold", "1"} << none << "--hold does not go with info";
    QTest::newRow("--dry-run with defaults")
        << QStringList {"defaults", "PORT", "--dry-run"} << none << "--dry-run does not go with defaults";
    // --dry-run on its own goes with write, as a row of parsed_data shows; it is the pair that is
    // refused.
    QTest::newRow("--dry-run with --backup")
        << QStringList {"write", "PORT", "OK", "--dry-run", "--backup", "FOLDER"} << none
        << "--dry-run writes nothing, so it takes no --backup";
    QTest::newRow("--backup with read")
        << QStringList {"read", "PORT", "--backup", "FOLDER"} << none << "--backup does not go with read";
    // OK is a regular file, so the path exists but cannot serve as a folder.
    QTest::newRow("--backup not a folder") << QStringList {"defaults", "PORT", "--backup", "OK"} << none
                                           << "not a folder that can be written to";
}

void TestCliParse::usageError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, defaultPort);
    QFETCH(QString, says);
    const ParseResult result = parseArguments(substituted(arguments), context(defaultPort));
    // The enum values are compared as ints so that a mismatch prints both numbers.
    QCOMPARE(int(result.outcome), int(ParseResult::Outcome::UsageError));
    QVERIFY2(result.error.contains(says), qPrintable(result.error));
    // The error has to stay on one line whatever it quotes; the program's usage errors are tested
    // as exactly one line on stderr.
    QVERIFY2(!result.error.contains(QLatin1Char('\n')), qPrintable(result.error));
}

// The words in the last column are built again by parsed() in a fixed order: command, json, quiet,
// width and hold, file, set and count, dry, number of files to show, output. A new row has to keep
// to that order.
void TestCliParse::parsed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("defaultPort");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("what"); // the rest of what the line asks for, in a few words
    const QString none;

    QTest::newRow("info on two ports, -j -q")
        << QStringList {"info", "PORT", "PORT2", "-j", "-q"} << none
        << QStringList {"/dev/ttyUSB0", "/dev/ttyUSB1"} << "info json quiet";
    QTest::newRow("a port by serial number")
        << QStringList {"read", "sn:A10K3B7Q"} << none << QStringList {"/dev/ttyUSB0"} << "read";
    QTest::newRow("QUILLOMAR_PORT when no port is given")
        << QStringList {"info"} << "/dev/ttyACM0" << QStringList {"/dev/ttyACM0"} << "info";
    QTest::newRow("QUILLOMAR_PORT as a serial number")
        << QStringList {"info"} << "sn:A10K3B7Q" << QStringList {"/dev/ttyUSB0"} << "info";
    QTest::newRow("a PORT given wins over QUILLOMAR_PORT")
        << QStringList {"info", "PORT2"} << "/dev/ttyACM0" << QStringList {"/dev/ttyUSB1"} << "info";
    // The only argument is the file, not a port, so the port comes from the default.
    QTest::newRow("write with QUILLOMAR_PORT and a file")
        << QStringList {"write", "OK"} << "/dev/ttyACM0" << QStringList {"/dev/ttyACM0"} << "write file";
    // --hold is given in seconds and kept in milliseconds, so 1.5 becomes 1500. The last argument,
    // 2100, is the width and the three before it are ports.
    QTest::newRow("test on three ports")
        << QStringList {"test", "PORT", "PORT2", "/dev/ttyACM0", "2100", "--hold", "1.5"} << none
        << QStringList {"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyACM0"} << "test 2100 1500";
    // Without --hold the hold is 2000 ms.
    QTest::newRow("test with QUILLOMAR_PORT")
        << QStringList {"test", "900"} << "/dev/ttyACM0" << QStringList {"/dev/ttyACM0"} << "test 900 2000";
    // Settings from "--set a b" and from "--set=c" end up in one list, in the order typed.
    // parsed() relies on that order when it checks them one by one.
    QTest::newRow("both spellings of the parameters")
        << QStringList {"write", "PORT", "--set", "max-power=8", "soft_start=on", "--set=center-adjust=-3"}
        << none << QStringList {"/dev/ttyUSB0"} << "write set 3";
    // VOR has 22 bytes, the second length a parameter file may have.
    QTest::newRow("dry run") << QStringList {"write", "PORT", "VOR", "--dry-run"} << none
                             << QStringList {"/dev/ttyUSB0"} << "write file dry";
    QTest::newRow("diff") << QStringList {"diff", "PORT", "PORT2", "OK"} << none
                          << QStringList {"/dev/ttyUSB0", "/dev/ttyUSB1"} << "diff file";
    // A default port is set, yet the list of ports has to stay empty, as show works on files
    // alone.
    QTest::newRow("show needs no port")
        << QStringList {"show", "OK", "VOR"} << "/dev/ttyACM0" << QStringList {} << "show 2";
    QTest::newRow("read -o -") << QStringList {"read", "PORT", "-o", "-"} << none
                               << QStringList {"/dev/ttyUSB0"} << "read stdout";
    // An existing regular file is accepted as the output. "file" stands for the output file here,
    // not for a parameter file.
    QTest::newRow("read -o over an existing file")
        << QStringList {"read", "PORT", "-o", "OK"} << none << QStringList {"/dev/ttyUSB0"} << "read file";
    QTest::newRow("upgrade with QUILLOMAR_PORT")
        << QStringList {"upgrade", "NAMED"} << "/dev/ttyACM0" << QStringList {"/dev/ttyACM0"} << "upgrade";
    // After "--" a word with a leading dash is a plain argument, so "-weird" becomes a port and is
    // passed on as typed.
    QTest::newRow("-- ends the options")
        << QStringList {"info", "--", "-weird"} << none << QStringList {"-weird"} << "info";
}

void TestCliParse::parsed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, defaultPort);
    QFETCH(QStringList, ports);
    QFETCH(QString, what);
    const ParseResult result = parseArguments(substituted(arguments), context(defaultPort));
    // Compared before the outcome, so that a line refused by mistake shows its error text and not
    // just two numbers.
    QCOMPARE(result.error, QString());
    QCOMPARE(int(result.outcome), int(ParseResult::Outcome::Run));
    const Options &o = result.options;
    QCOMPARE(o.ports, ports);
    QStringList words;
    // Indexed by the numeric value of Command, so the names must stand in the order of its
    // enumerators. A command added in the middle of the enum has to go in at the same place here.
    const QStringList names = {"ports", "info",    "read", "write", "defaults",
                               "test",  "upgrade", "show", "diff"};
    words << names.at(int(o.command));
    if (o.json)
        words << QStringLiteral("json");
    if (o.quiet)
        words << QStringLiteral("quiet");
    if (o.command == Command::Test)
        words << QString::number(o.width) << QString::number(o.holdMs);
    if (!o.paramFile.isEmpty())
        words << QStringLiteral("file");
    if (!o.settings.isEmpty())
        words << QStringLiteral("set") << QString::number(o.settings.size());
    if (o.dryRun)
        words << QStringLiteral("dry");
    if (!o.showFiles.isEmpty())
        words << QString::number(o.showFiles.size());
    // Asked before outputFile, so that "-o -" gives "stdout" whatever outputFile holds.
    if (o.outputToStdout())
        words << QStringLiteral("stdout");
    else if (!o.outputFile.isEmpty())
        words << QStringLiteral("file");
    QCOMPARE(words.join(QLatin1Char(' ')), what);
    // Written for the one row that uses --set: max-power=8, soft_start=on kept as level 1, and
    // center-adjust=-3, in that order. Another write row with settings would have to start with
    // the same three or it fails here.
    if (o.command == Command::Write && !o.settings.isEmpty()) {
        QVERIFY(o.settings.at(0).field == &ParamView::maxPower && o.settings.at(0).level == 8);
        QVERIFY(o.settings.at(1).field == &ParamView::softStart && o.settings.at(1).level == 1);
        QVERIFY(o.settings.at(2).field == &ParamView::centerAdjust && o.settings.at(2).level == -3);
    }
}

void TestCliParse::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("command");
    // An empty command means the general help.
    QTest::newRow("--help") << QStringList {"--help"} << QString();
    // 9 is outside the range for a width, but -h has to win over the error and still give the help
    // for test.
    QTest::newRow("-h after a bad argument") << QStringList {"test", "PORT", "9", "-h"} << "test";
    QTest::newRow("help") << QStringList {"help"} << QString();
    QTest::newRow("help diff") << QStringList {"help", "diff"} << "diff";
    QTest::newRow("write --help") << QStringList {"write", "--help"} << "write";
}

void TestCliParse::help()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, command);
    const ParseResult result = parseArguments(substituted(arguments), context(QString()));
    QCOMPARE(int(result.outcome), int(ParseResult::Outcome::Help));
    QCOMPARE(result.helpCommand, command);
    const QString text = helpText(command);
    if (command.isEmpty()) {
        // Each command must start a line of its own, indented by two spaces and followed by a
        // space or the end of the line. A mention in running text or in an example does not count.
        for (const char *name :
             {"ports", "info", "read", "write", "defaults", "test", "upgrade", "show", "diff"})
            QVERIFY2(text.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(name))) ||
                         text.contains(QStringLiteral("\n  %1\n").arg(QLatin1String(name))),
                     name);
        // The checks below are for the layout of one command's help, which the general text is not
        // held to.
        return;
    }
    QVERIFY2(text.startsWith(QStringLiteral("Usage: quillomar-cli %1 ").arg(command)), qPrintable(text));
    // The first example has to come straight after the heading and has to be for the same command.
    QVERIFY2(text.contains(QStringLiteral("Examples:\n  quillomar-cli %1 ").arg(command)), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestCliParse)
#include "tst_parse.moc"
