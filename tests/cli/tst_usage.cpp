// SPDX-License-Identifier: GPL-3.0-or-later
// quillomar-cli's usage as a process: bad input is one line on stderr that
// names what is wrong and what is allowed, exit status 2, and no port
// opened, not even the good ones named beside the bad argument; help,
// a full stdout, ports by serial number and QUILLOMAR_PORT.

#include "clirig.h"
#include "clitest.h"

#include "debugoutput.h"
#include "tools/emulator/servopersona.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <sys/stat.h>

namespace {
// A port list for the program, one object a line as `ports --json` prints
// them: the rig's devices behind USB adapters with these serial numbers.
QString portList(CliRig &rig, const QStringList &serials)
{
    QByteArray lines;
    // Takes a path from the rig for each serial number, so there may be no more serial numbers
    // than devices opened.
    for (int i = 0; i < serials.size(); ++i) {
        const QJsonObject object {{"port", QFileInfo(rig.path(i)).fileName()},
                                  {"path", rig.path(i)},
                                  {"description", "USB Serial"},
                                  {"manufacturer", "Maker"},
                                  {"serial_number", serials.at(i)},
                                  {"vid", "0403"},
                                  {"pid", "6001"}};
        // The compact form keeps an object on one line. The indented form would spread it over
        // several and break the one object a line layout.
        lines += QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    }
    return rig.writeFile(QStringLiteral("ports.jsonl"), lines);
}
} // namespace

// Each test, and each row of a test, opens a CliRig of its own, so the port opens and frames it
// counts come from its own runs. The program is run through rig.run(), and what it did is judged
// from two sides: its exit status and streams in CliOutcome, and what the emulated devices
// received.
class TestCliUsage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugOutput::silence(); }
    void badInput_data();
    void badInput();
    void helpAndVersion_data();
    void helpAndVersion();
    void portsAreListedNotOpened();
    void stdoutFull_data();
    void stdoutFull();
    void portBySerialOrDefault();
};

void TestCliUsage::badInput_data()
{
    // The parser's every row runs in process (cli_parse); these few run the
    // program for its exit status and streams. PORT and PORT2 stand for the
    // two devices, OK, FOLDER, FIFO and LINK for the rig's files, and the
    // port list the program sees gives both devices one serial number.
    QTest::addColumn<QStringList>("arguments");
    // May hold PORT and PORT2 as well, since the device paths are known only once the rig is open;
    // badInput() fills them in.
    QTest::addColumn<QString>("says");

    QTest::newRow("no command") << QStringList {} << "no command given; the commands are ports, info";
    QTest::newRow("unknown option") << QStringList {"info", "PORT", "--fast"}
                                    << "unknown option '--fast'; the options are";
    QTest::newRow("parameter with no value")
        << QStringList {"write", "PORT", "--set", "max-power"} << "--set max-power: no value";
    QTest::newRow("test with a bad width on three ports")
        << QStringList {"test", "PORT", "PORT2", "9"} << "test WIDTH '9'";
    QTest::newRow("same port twice, spelt two ways")
        << QStringList {"read", "PORT", "ALIAS"} << "is named twice";
    QTest::newRow("serial number of two adapters")
        << QStringList {"info", "sn:TWIN"} << "the serial number 'TWIN' matches 2 ports: PORT, PORT2";
    QTest::newRow("show of no parameter file") << QStringList {"show", "FOLDER"} << "cannot be read";
    QTest::newRow("-o a device") << QStringList {"read", "PORT", "-o", "/dev/full"} << "is a device";
    QTest::newRow("-o a FIFO") << QStringList {"read", "PORT", "-o", "FIFO"} << "is a FIFO";
    QTest::newRow("-o a folder") << QStringList {"read", "PORT", "-o", "FOLDER"} << "is a folder";
    QTest::newRow("-o a link to a device")
        << QStringList {"read", "PORT", "-o", "LINK"} << "is a link to a device";
}

// Sets up files and port list afresh for each row, runs the program once, then checks that the
// complaint is right and that no device noticed the run.
void TestCliUsage::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    CliRig rig;
    QVERIFY2(rig.open(2), qPrintable(rig.errorString()));
    QVERIFY(QDir(rig.dirPath()).mkpath(QStringLiteral("folder")));
    const QString fifo = rig.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = rig.filePath(QStringLiteral("null.bat"));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
    // Both devices get the serial number TWIN, which is what makes sn:TWIN ambiguous.
    rig.setEnvironment(QStringLiteral("QUILLOMAR_TEST_PORTS"), portList(rig, {"TWIN", "TWIN"}));
    const QMap<QString, QString> stand = {
        {QStringLiteral("PORT"), rig.path(0)},
        {QStringLiteral("PORT2"), rig.path(1)},
        {QStringLiteral("ALIAS"),
         rig.path(0).replace(QStringLiteral("/dev/pts/"), QStringLiteral("/dev/pts/../pts/"))},
        {QStringLiteral("FOLDER"), rig.filePath(QStringLiteral("folder"))},
        {QStringLiteral("FIFO"), fifo},
        {QStringLiteral("LINK"), link},
    };
    for (QString &argument : arguments)
        argument = stand.value(argument, argument);
    // PORT2 has to go first, because PORT is the start of it. The other way round, with /dev/pts/4
    // as the first path, "PORT2" would turn into "/dev/pts/42".
    says.replace(QStringLiteral("PORT2"), rig.path(1)).replace(QStringLiteral("PORT"), rig.path(0));

    const CliOutcome outcome = rig.run(arguments);
    QVERIFY(outcome.exited);
    // 2 is the status for a bad command line; a run that fails later, as in stdoutFull(), ends
    // with 1.
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.out, QByteArray());
    const QStringList lines = outcome.errLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QLatin1String("quillomar-cli: ")), qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(says), qPrintable(lines.first()));
    // Two separate checks: no port was opened, and neither device received a frame. They hold for
    // the good ports named in the row too.
    QCOMPARE(rig.portOpens(), 0);
    QCOMPARE(rig.device(0).frames().size() + rig.device(1).frames().size(), 0);
    // A FIFO is not a regular file. This would turn true if the program had put a regular file in
    // its place.
    QCOMPARE(QFileInfo(fifo).isFile(), false);
}

void TestCliUsage::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("says");
    // The version macro is a string literal, joined to its neighbours by the compiler. The newline
    // in the fragment makes sure that nothing follows the version on its line.
    QTest::newRow("--version") << QStringList {"--version"}
                               << QStringList {QStringLiteral("quillomar-cli " QUILLOMAR_VERSION "\n")};
    // Every fragment has to be in the text, but their order is not checked.
    QTest::newRow("--help") << QStringList {"--help"}
                            << QStringList {"Usage: quillomar-cli COMMAND",
                                            "quillomar-cli ports --json",
                                            "quillomar-cli info /dev/ttyUSB0",
                                            "quillomar-cli read /dev/ttyUSB0 -o",
                                            "--backup backups setup.bat",
                                            "--set max_power=8 soft_start=on",
                                            "sn:SERIAL",
                                            "QUILLOMAR_PORT",
                                            "--dry-run",
                                            "show FILE...",
                                            "quillomar-cli defaults",
                                            "quillomar-cli test /dev/ttyUSB0 1500 --hold 5",
                                            "quillomar-cli upgrade",
                                            "COM5",
                                            "-o FILE",
                                            "(one PORT only)"};
    // The width 9 is out of range, but help is asked for, so the run has to succeed and print the
    // help for test.
    QTest::newRow("--help after a bad argument")
        << QStringList {"test", "PORT", "9", "--help"}
        << QStringList {"Usage: quillomar-cli test [PORT...] WIDTH", "Examples:\n  quillomar-cli test "};
    QTest::newRow("help diff") << QStringList {"help", "diff"}
                               << QStringList {"Usage: quillomar-cli diff [PORT...] FILE", "exit status 0"};
}

void TestCliUsage::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, says);
    CliRig rig;
    QVERIFY2(rig.open(1), qPrintable(rig.errorString()));
    // Only the arguments are filled in. The expected texts keep their "PORT", as the help prints
    // that word itself, for example in "[PORT...]".
    arguments.replaceInStrings(QStringLiteral("PORT"), rig.path(0));
    const CliOutcome outcome = rig.run(arguments);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QByteArray());
    for (const QString &text : says)
        QVERIFY2(QString::fromUtf8(outcome.out).contains(text), qPrintable(text));
    QCOMPARE(rig.portOpens(), 0);
}

// No port list is handed in here, so the test does not count on how many ports come back. With
// none, the loop has nothing to check and the test still passes.
void TestCliUsage::portsAreListedNotOpened()
{
    CliRig rig;
    QVERIFY2(rig.open(1), qPrintable(rig.errorString()));
    const CliOutcome outcome = rig.run({"ports", "--json"});
    QCOMPARE(outcome.exitCode, 0);
    // In alphabetical order, because QJsonObject::keys() returns the keys sorted and the lists are
    // compared element by element.
    const QStringList keys = {"description", "manufacturer", "path", "pid", "port", "serial_number", "vid"};
    const QRegularExpression fourHex(QStringLiteral("^[0-9a-f]{4}$"));
    const QVector<QJsonObject> objects = outcome.json();
    // Each line of output has to be one JSON object, with nothing else in between.
    QCOMPARE(objects.size(), outcome.outLines().size());
    for (const QJsonObject &object : objects) {
        QCOMPARE(object.keys(), keys);
        for (const char *id : {"vid", "pid"}) {
            const QJsonValue value = object.value(QLatin1String(id));
            // An id is either null or exactly four lower-case hex digits, with leading zeros kept,
            // such as "0403".
            QVERIFY(value.isNull() || fourHex.match(value.toString()).hasMatch());
        }
    }
    QCOMPARE(rig.portOpens(), 0);
}

void TestCliUsage::stdoutFull_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("frames"); // what the servo still got
    using namespace CliFrames;
    QTest::newRow("--help") << QStringList {"--help"} << QStringList {};
    QTest::newRow("ports") << QStringList {"ports"} << QStringList {};
    QTest::newRow("show") << QStringList {"show", "FILE"} << QStringList {};
    // The full disk must not cut the exchange short: the disconnect frame is expected although the
    // result cannot be written.
    QTest::newRow("info --json") << QStringList {"info", "PORT", "--json"}
                                 << QStringList {connectFrame(), disconnectFrame()};
    QTest::newRow("read -o -") << QStringList {"read", "PORT", "-o", "-", "-q"}
                               << QStringList {connectFrame(), readFrame(), disconnectFrame()};
}

// A full disk under stdout fails the run with one line, and the servo is
// let go all the same.
void TestCliUsage::stdoutFull()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, frames);
    CliRig rig;
    QVERIFY2(rig.open(1), qPrintable(rig.errorString()));
    rig.device(0).servo().play(ServoFamily::Standard, Fixture::stdFixtureBlock());
    // Gives `ports` a line to print whatever the machine has plugged in; with nothing to print
    // there might be no write to fail.
    rig.setEnvironment(QStringLiteral("QUILLOMAR_TEST_PORTS"), portList(rig, {"A1"}));
    arguments.replaceInStrings(QStringLiteral("PORT"), rig.path(0));
    arguments.replaceInStrings(QStringLiteral("FILE"),
                               rig.writeFile(QStringLiteral("a.bat"), Fixture::stdFixtureBlock()));
    // On Linux, writing to /dev/full fails with ENOSPC, which gives the "No space left on device"
    // expected below without filling a real disk.
    rig.setStdoutFile(QStringLiteral("/dev/full"));
    const CliOutcome outcome = rig.run(arguments);
    // 1 and not 2: the command line was good, the run failed.
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.errLines(),
             QStringList {"quillomar-cli: cannot write to stdout: No space left on device"});
    // The exact frames in order, so a missing disconnect or an extra frame fails the row. The rows
    // that need no port expect an empty list.
    QCOMPARE(rig.servoFrameHex(0), frames);
}

// sn:SERIAL takes the port whose adapter has that serial number, from the
// list the test hands in; QUILLOMAR_PORT stands in for a missing PORT.
void TestCliUsage::portBySerialOrDefault()
{
    CliRig rig;
    QVERIFY2(rig.open(2), qPrintable(rig.errorString()));
    for (int i = 0; i < 2; ++i)
        rig.device(i).servo().play(ServoFamily::Standard, Fixture::stdFixtureBlock());
    rig.setEnvironment(QStringLiteral("QUILLOMAR_TEST_PORTS"), portList(rig, {"A10K3B7Q", "B20X"}));

    // B20X belongs to the second device, so a program that just took the first port in the list
    // would be caught.
    const CliOutcome bySerial = rig.run({"info", "sn:B20X", "--json"});
    QCOMPARE(bySerial.exitCode, 0);
    QCOMPARE(bySerial.json().size(), 1);
    QCOMPARE(bySerial.json().first().value(QStringLiteral("port")).toString(), rig.path(1));
    QCOMPARE(rig.device(0).frames().size(), 0);
    // The list is in parentheses because the preprocessor would otherwise take the comma inside
    // the braces for one between macro arguments.
    QCOMPARE(rig.servoFrameHex(1), (QStringList {CliFrames::connectFrame(), CliFrames::disconnectFrame()}));

    // Set only after the run by serial number, so that run had just its sn: argument to go by.
    rig.setEnvironment(QStringLiteral("QUILLOMAR_PORT"), rig.path(0));
    const CliOutcome byDefault = rig.run({"info", "--json"});
    QCOMPARE(byDefault.exitCode, 0);
    QCOMPARE(byDefault.json().first().value(QStringLiteral("port")).toString(), rig.path(0));

    // The text list shows what sn: takes, and the USB ids.
    const CliOutcome ports = rig.run({"ports"});
    QCOMPARE(ports.exitCode, 0);
    // One line for each port of the list handed in; the machine's own ports do not show up.
    QCOMPARE(ports.outLines().size(), 2);
    QVERIFY2(ports.outLines().at(1).contains(
                 QStringLiteral("%1  USB 0403:6001, sn:B20X, USB Serial, Maker").arg(rig.path(1))),
             qPrintable(ports.outLines().at(1)));
    // Counted over the three runs: one open for the serial number, one for the default port, and
    // none for `ports`.
    QCOMPARE(rig.portOpens(), 2);
}

QTEST_GUILESS_MAIN(TestCliUsage)
#include "tst_usage.moc"
