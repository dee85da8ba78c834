// Bad input to quillomar-cli: one line on stderr that names what is wrong
// and what is allowed, exit status 2, and no port opened, not even the
// good ones named beside the bad argument.

#include "clirig.h"

#include "debugoutput.h"

#include <QDir>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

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
};

void TestCliUsage::badInput_data()
{
    // PORT and PORT2 stand for the two devices, OK, SHORT, EMPTY and
    // FOLDER for files of the rig's folder, NAMED, FWEMPTY, FWLARGE and
    // FWMISSING for firmware images.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");

    QTest::newRow("no command") << QStringList {} << "no command given; the commands are ports, info";
    QTest::newRow("unknown command") << QStringList {"frobnicate", "PORT"} << "unknown command 'frobnicate'";
    QTest::newRow("unknown option") << QStringList {"info", "PORT", "--fast"}
                                    << "unknown option '--fast'; the options are";
    QTest::newRow("option with a value it does not take")
        << QStringList {"info", "PORT", "--json=yes"} << "unknown option '--json=yes'";
    QTest::newRow("no port") << QStringList {"info"} << "info needs at least one PORT";
    QTest::newRow("ports with an argument") << QStringList {"ports", "PORT"} << "ports takes no argument";
    QTest::newRow("write without a file")
        << QStringList {"write", "PORT"} << "write needs at least one PORT and then";
    QTest::newRow("write with a file and --set")
        << QStringList {"write", "PORT", "OK", "--set", "max-power=3"} << "either a parameter file or --set";
    QTest::newRow("test without a width")
        << QStringList {"test", "PORT"} << "test takes one PORT and one WIDTH";
    QTest::newRow("test with an extra argument")
        << QStringList {"test", "PORT", "1500", "PORT2"} << "test takes one PORT and one WIDTH";
    QTest::newRow("upgrade with an extra argument") << QStringList {"upgrade", "PORT", "NAMED", "PORT2"}
                                                    << "upgrade takes one PORT and one firmware FILE";
    QTest::newRow("width below 500") << QStringList {"test", "PORT", "499"} << "from 500 to 2500";
    QTest::newRow("width above 2500") << QStringList {"test", "PORT", "2501"} << "from 500 to 2500";
    QTest::newRow("width not a number") << QStringList {"test", "PORT", "15x0"} << "test WIDTH '15x0'";
    QTest::newRow("hold negative") << QStringList {"test", "PORT", "1500", "--hold", "-1"}
                                   << "from 0 to 3600";
    QTest::newRow("hold not a number")
        << QStringList {"test", "PORT", "1500", "--hold", "long"} << "--hold 'long'";
    QTest::newRow("hold without a value")
        << QStringList {"test", "PORT", "1500", "--hold"} << "--hold needs a value";
    QTest::newRow("level above its range") << QStringList {"write", "PORT", "--set", "max-power=11"}
                                           << "max-power takes a whole number from 1 to 10";
    QTest::newRow("response level above 3")
        << QStringList {"write", "PORT", "--set", "response-level=4"} << "from 1 to 3";
    QTest::newRow("center below -10")
        << QStringList {"write", "PORT", "--set", "center-adjust=-11"} << "from -10 to 10";
    QTest::newRow("level not a number")
        << QStringList {"write", "PORT", "--set", "dead-band=low"} << "dead-band takes";
    QTest::newRow("soft start not on or off")
        << QStringList {"write", "PORT", "--set", "soft-start=yes"} << "soft-start takes on or off";
    QTest::newRow("unknown parameter") << QStringList {"write", "PORT", "--set", "max-speed=3"}
                                       << "unknown parameter 'max-speed'; the parameters are max-power";
    QTest::newRow("parameter set twice")
        << QStringList {"write", "PORT", "--set", "max-power=3", "max-power=4"} << "set twice";
    QTest::newRow("--set without a value") << QStringList {"write", "PORT", "--set"} << "--set needs a value";
    QTest::newRow("parameter file missing") << QStringList {"write", "PORT", "/nonexistent/servo.bat"}
                                            << "'/nonexistent/servo.bat' does not exist";
    QTest::newRow("parameter file a folder") << QStringList {"write", "PORT", "FOLDER"} << "cannot be read";
    QTest::newRow("parameter file of 85 bytes")
        << QStringList {"write", "PORT", "SHORT"} << "is 85 bytes long; a parameter file is 86 bytes";
    QTest::newRow("parameter file empty")
        << QStringList {"write", "PORT", "PORT2", "EMPTY"} << "is 0 bytes long";
    QTest::newRow("firmware of another name")
        << QStringList {"upgrade", "PORT", "OK"} << "has the wrong name; it must be called Quillomar.bin";
    QTest::newRow("firmware missing") << QStringList {"upgrade", "PORT", "FWMISSING"} << "does not exist";
    QTest::newRow("firmware empty") << QStringList {"upgrade", "PORT", "FWEMPTY"} << "is empty";
    QTest::newRow("firmware too large")
        << QStringList {"upgrade", "PORT", "FWLARGE"} << "is too large; it may hold at most 240000 bytes";
    QTest::newRow("same port twice") << QStringList {"info", "PORT", "PORT2", "PORT"} << "is named twice";
    QTest::newRow("same port twice, spelt two ways")
        << QStringList {"read", "PORT", "ALIAS"} << "is named twice";
    QTest::newRow("-o with several ports")
        << QStringList {"read", "PORT", "PORT2", "-o", "OUT"} << "-o FILE takes one PORT, not 2";
    QTest::newRow("-o in a missing folder")
        << QStringList {"read", "PORT", "-o", "/nonexistent/x.bat"} << "not a file in an existing folder";
    QTest::newRow("-o with write") << QStringList {"write", "PORT", "OK", "-o", "OUT"}
                                   << "-o does not go with write";
    QTest::newRow("--hold with info")
        << QStringList {"info", "PORT", "--hold", "1"} << "--hold does not go with info";
    QTest::newRow("--backup with read")
        << QStringList {"read", "PORT", "--backup", "FOLDER"} << "--backup does not go with read";
    QTest::newRow("--backup not a folder")
        << QStringList {"defaults", "PORT", "--backup", "OK"} << "not a folder that can be written to";
}

void TestCliUsage::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    CliRig rig;
    QVERIFY2(rig.open(2), qPrintable(rig.errorString()));
    QVERIFY(QDir(rig.dirPath()).mkpath(QStringLiteral("folder")));
    QVERIFY(QDir(rig.dirPath()).mkpath(QStringLiteral("fw/empty")));
    QVERIFY(QDir(rig.dirPath()).mkpath(QStringLiteral("fw/large")));
    const QMap<QString, QString> stand = {
        {QStringLiteral("PORT"), rig.path(0)},
        {QStringLiteral("PORT2"), rig.path(1)},
        {QStringLiteral("ALIAS"),
         rig.path(0).replace(QStringLiteral("/dev/pts/"), QStringLiteral("/dev/pts/../pts/"))},
        {QStringLiteral("OK"), rig.writeFile(QStringLiteral("ok.bat"), QByteArray(86, '\1'))},
        {QStringLiteral("SHORT"), rig.writeFile(QStringLiteral("short.bat"), QByteArray(85, '\1'))},
        {QStringLiteral("EMPTY"), rig.writeFile(QStringLiteral("empty.bat"), QByteArray())},
        {QStringLiteral("FOLDER"), rig.filePath(QStringLiteral("folder"))},
        {QStringLiteral("OUT"), rig.filePath(QStringLiteral("out.bat"))},
        {QStringLiteral("NAMED"), rig.writeFile(QStringLiteral("Quillomar.bin"), QByteArray(400, '\1'))},
        {QStringLiteral("FWMISSING"), rig.filePath(QStringLiteral("fw/Quillomar.bin"))},
        {QStringLiteral("FWEMPTY"), rig.writeFile(QStringLiteral("fw/empty/Quillomar.bin"), QByteArray())},
        {QStringLiteral("FWLARGE"),
         rig.writeFile(QStringLiteral("fw/large/Quillomar.bin"), QByteArray(240001, '\1'))},
    };
    for (QString &argument : arguments)
        argument = stand.value(argument, argument);

    const CliOutcome outcome = rig.run(arguments);
    QVERIFY(outcome.exited);
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.out, QByteArray());
    const QStringList lines = outcome.errLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QLatin1String("quillomar-cli: ")), qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(says), qPrintable(lines.first()));
    QCOMPARE(rig.portOpens(), 0);
    QCOMPARE(rig.device(0).frames().size() + rig.device(1).frames().size(), 0);
}

void TestCliUsage::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("says");
    QTest::newRow("--version") << QStringList {"--version"} << QStringList {"quillomar-cli 1.0.0\n"};
    QTest::newRow("--help") << QStringList {"--help"}
                            << QStringList {"Usage: quillomar-cli COMMAND",
                                            "quillomar-cli ports --json",
                                            "quillomar-cli info /dev/ttyUSB0",
                                            "quillomar-cli read /dev/ttyUSB0 -o",
                                            "--backup backups setup.bat",
                                            "--set max-power=8 soft-start=on",
                                            "quillomar-cli defaults",
                                            "quillomar-cli test /dev/ttyUSB0 1500 --hold 5",
                                            "quillomar-cli upgrade",
                                            "COM5",
                                            "-o FILE",
                                            "(one PORT only)"};
    QTest::newRow("--help after a bad argument")
        << QStringList {"test", "PORT", "9", "--help"} << QStringList {"Usage: quillomar-cli COMMAND"};
}

void TestCliUsage::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, says);
    CliRig rig;
    QVERIFY2(rig.open(1), qPrintable(rig.errorString()));
    arguments.replaceInStrings(QStringLiteral("PORT"), rig.path(0));
    const CliOutcome outcome = rig.run(arguments);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QByteArray());
    for (const QString &text : says)
        QVERIFY2(QString::fromUtf8(outcome.out).contains(text), qPrintable(text));
    QCOMPARE(rig.portOpens(), 0);
}

void TestCliUsage::portsAreListedNotOpened()
{
    CliRig rig;
    QVERIFY2(rig.open(1), qPrintable(rig.errorString()));
    const CliOutcome outcome = rig.run({"ports", "--json"});
    QCOMPARE(outcome.exitCode, 0);
    const QStringList keys = {"description", "manufacturer", "path", "pid", "port", "serial_number", "vid"};
    const QRegularExpression fourHex(QStringLiteral("^[0-9a-f]{4}$"));
    const QVector<QJsonObject> objects = outcome.json();
    QCOMPARE(objects.size(), outcome.outLines().size());
    for (const QJsonObject &object : objects) {
        QCOMPARE(object.keys(), keys);
        for (const char *id : {"vid", "pid"}) {
            const QJsonValue value = object.value(QLatin1String(id));
            QVERIFY(value.isNull() || fourHex.match(value.toString()).hasMatch());
        }
    }
    QCOMPARE(rig.portOpens(), 0);
}

QTEST_GUILESS_MAIN(TestCliUsage)
#include "tst_usage.moc"
