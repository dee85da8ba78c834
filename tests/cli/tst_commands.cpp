// Every quillomar-cli command on a servo of each family, as a process
// against the emulator: the frames the servo saw, byte for byte against the
// tests' own fixtures, what it holds afterwards, the JSON and the exit
// status. The refusals send nothing but Connect and Disconnect.

#include "clirig.h"
#include "clitest.h"

#include "debugoutput.h"
#include "tools/emulator/servopersona.h"

#include <QtTest>

using namespace Fixture;

Q_DECLARE_METATYPE(ServoFamily)

namespace {
// The standard fixture servo under another model word.
QByteArray stdBlockWithModel(quint16 modelWord)
{
    QByteArray block = stdFixtureBlock();
    putWord(block, 24, modelWord);
    return block;
}
} // namespace

class TestCliCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugOutput::silence(); }
    void command_data();
    void command();
    void textOutput_data();
    void textOutput();
};

void TestCliCommands::command_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<ServoFamily>("family");
    QTest::addColumn<QByteArray>("servoBlock");
    QTest::addColumn<QStringList>("arguments"); // PORT and FILE stand for the device and the file
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QByteArray>("stored"); // what the servo holds afterwards
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QJsonObject>("fields");
    QTest::addColumn<QString>("error"); // a text the error holds, when not ok

    using namespace CliFrames;
    const auto S = ServoFamily::Standard;
    const auto V = ServoFamily::Vor;
    const QByteArray std = stdFixtureBlock();
    const QByteArray vor = vorFixtureBlock();
    // Unedited words go out re-encoded from the levels the form shows.
    const QByteArray stdSaved = stdFixtureBlockReencoded();
    const QByteArray vorSaved = wordsToBlock({100, 1300, 3, 200, 165, 30, 2104, 1, 2005, 0x1234, 0xBEEF});
    QByteArray stdEdited = stdSaved;
    putWord(stdEdited, 12, 5);
    putWord(stdEdited, 32, 1);
    const QByteArray vorEdited = wordsToBlock({100, 1300, 5, 200, 165, 30, 2104, 0, 2005, 0x1234, 0xBEEF});
    const QStringList json = {QStringLiteral("--json")};
    const QJsonObject stdInfo = jsonObject(
        R"({"ok":true,"family":"standard","model_word":4205,"model":"H4512V1","version":"v1.1 H4512V1-05"})");
    const QJsonObject vorInfo = jsonObject(
        R"({"ok":true,"family":"vor","model_word":2005,"model":"N7730V1","version":"v1.1 N7730V1-05"})");
    const QJsonObject written = jsonObject(R"({"ok":true,"verified":true,"backup":null})");
    const QJsonObject refused = jsonObject(R"({"ok":false})");

    for (const QString &p : cliProfiles()) {
        const QByteArray profileName = p.toLatin1();
        const char *n = profileName.constData();
        QTest::addRow("info, standard, %s", n)
            << p << S << std << QStringList {"info", "PORT", "--json"} << QByteArray()
            << QStringList {connectFrame(), disconnectFrame()} << std << 0 << stdInfo << QString();
        QTest::addRow("info, vor, %s", n)
            << p << V << vor << QStringList {"info", "PORT", "--json"} << QByteArray()
            << QStringList {connectFrame(), disconnectFrame()} << vor << 0 << vorInfo << QString();
        QTest::addRow("read, standard, %s", n)
            << p << S << std << QStringList {"read", "PORT", "--json"} << QByteArray()
            << QStringList {connectFrame(), readFrame(), disconnectFrame()} << std << 0
            << jsonObject(
                   R"({"ok":true,"model_word":4205,"params":{"max_power":9,"turn_boost":1,"dead_band":2,
                "response_level":1,"max_torque":7,"turn_brake":7,"soft_start":false,"center_adjust":-7}})")
            << QString();
        QTest::addRow("read, vor, %s", n)
            << p << V << vor << QStringList {"read", "PORT", "--json"} << QByteArray()
            << QStringList {connectFrame(), readFrame(), disconnectFrame()} << vor << 0
            << jsonObject(R"({"ok":true,"family":"vor","params":{"max_power":10,"turn_boost":1,"dead_band":3,
                "response_level":2,"max_torque":7,"turn_brake":1,"soft_start":true,"center_adjust":2}})")
            << QString();
        // The servo holds other values under the file's model word.
        QTest::addRow("write file, standard, %s", n)
            << p << S << stdDefaultRow0(4205) << QStringList {"write", "PORT", "FILE", "--json"} << std
            << QStringList {connectFrame(), writeFrame(false, stdSaved), readFrame(), disconnectFrame()}
            << stdSaved << 0 << written << QString();
        QTest::addRow("write file, vor, %s", n)
            << p << V << wordsToBlock({95, 1100, 1, 130, 175, 35, 2048, 0, 2005, 0, 0})
            << QStringList {"write", "PORT", "FILE", "--json"} << vor
            << QStringList {connectFrame(), writeFrame(true, vorSaved), readFrame(), disconnectFrame()}
            << vorSaved << 0 << written << QString();
        QTest::addRow("write set, standard, %s", n)
            << p << S << std
            << QStringList {"write", "PORT", "--set", "dead-band=5", "soft-start=on", "--json"}
            << QByteArray()
            << QStringList {connectFrame(), writeFrame(false, stdEdited), readFrame(), disconnectFrame()}
            << stdEdited << 0 << written << QString();
        QTest::addRow("write set, vor, no verify, %s", n)
            << p << V << vor
            << QStringList {"write",       "PORT",  "--set", "dead-band=5", "--set=soft-start=off",
                            "--no-verify", "--json"}
            << QByteArray() << QStringList {connectFrame(), writeFrame(true, vorEdited), disconnectFrame()}
            << vorEdited << 0 << jsonObject(R"({"ok":true,"verified":false,"backup":null})") << QString();
        QTest::addRow("defaults, standard, %s", n)
            << p << S << std << QStringList {"defaults", "PORT", "--json"} << QByteArray()
            << QStringList {connectFrame(), writeFrame(false, stdDefaultRow0(4221)), readFrame(),
                            disconnectFrame()}
            << stdDefaultRow0(4221) << 0 << written << QString();
        QTest::addRow("defaults, vor, %s", n)
            << p << V << vor << QStringList {"defaults", "PORT", "--json"} << QByteArray()
            << QStringList {connectFrame(), writeFrame(true, vorDefaultRow0()), readFrame(),
                            disconnectFrame()}
            << vorDefaultRow0() << 0 << written << QString();
        QTest::addRow("test, standard, %s", n)
            << p << S << std << QStringList {"test", "PORT", "2500", "--hold", "0.1", "--json"}
            << QByteArray()
            << QStringList {connectFrame(), positionFrame(2500), positionFrame(0), disconnectFrame()} << std
            << 0 << stdInfo << QString();
        QTest::addRow("test, vor, %s", n)
            << p << V << vor << QStringList {"test", "PORT", "2100", "--hold", "0", "--json"} << QByteArray()
            << QStringList {connectFrame(), positionFrame(2100), positionFrame(0), disconnectFrame()} << vor
            << 0 << vorInfo << QString();

        // Refusals: the servo is let go again and gets nothing else.
        QTest::addRow("refused, file of another model, %s", n)
            << p << S << std << QStringList {"write", "PORT", "FILE", "--json"} << stdBlockWithModel(4321)
            << QStringList {connectFrame(), disconnectFrame()} << std << 1 << refused
            << QStringLiteral("Different kinds of servo!");
        QTest::addRow("refused, file of the other family, %s", n)
            << p << S << std << QStringList {"write", "PORT", "FILE", "--json"} << vor
            << QStringList {connectFrame(), disconnectFrame()} << std << 1 << refused
            << QStringLiteral("vor servo");
        QTest::addRow("refused, defaults of an unknown model, %s", n)
            << p << S << stdBlockWithModel(9905) << QStringList {"defaults", "PORT", "--json"} << QByteArray()
            << QStringList {connectFrame(), disconnectFrame()} << stdBlockWithModel(9905) << 1
            << jsonObject(R"({"ok":false,"model":null,"model_word":9905,"verified":false})")
            << QStringLiteral("The servo not support!");
        QTest::addRow("refused, defaults of a vor model on a standard servo, %s", n)
            << p << S << stdBlockWithModel(2005) << QStringList {"defaults", "PORT", "--json"} << QByteArray()
            << QStringList {connectFrame(), disconnectFrame()} << stdBlockWithModel(2005) << 1 << refused
            << QStringLiteral("The servo not support!");
        QTest::addRow("refused, test above 2100 on vor, %s", n)
            << p << V << vor << QStringList {"test", "PORT", "2101", "--json"} << QByteArray()
            << QStringList {connectFrame(), disconnectFrame()} << vor << 1 << refused
            << QStringLiteral("2100");
    }
}

void TestCliCommands::command()
{
    QFETCH(QString, profile);
    QFETCH(ServoFamily, family);
    QFETCH(QByteArray, servoBlock);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, frames);
    QFETCH(QByteArray, stored);
    QFETCH(int, exitCode);
    QFETCH(QJsonObject, fields);
    QFETCH(QString, error);

    CliRig rig;
    QVERIFY2(rig.open(1, profile), qPrintable(rig.errorString()));
    rig.device(0).servo().play(family, servoBlock);
    const QString filePath = file.isEmpty() ? QString() : rig.writeFile(QStringLiteral("servo.bat"), file);
    for (QString &argument : arguments) {
        if (argument == QLatin1String("PORT"))
            argument = rig.path(0);
        else if (argument == QLatin1String("FILE"))
            argument = filePath;
    }

    const CliOutcome outcome = rig.run(arguments);
    QVERIFY2(outcome.exited, outcome.err.constData());
    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE(rig.servoFrameHex(0), frames);
    QCOMPARE(rig.device(0).strayBytes(), 0);
    QCOMPARE(rig.device(0).servo().block().toHex(' '), stored.toHex(' '));

    const QVector<QJsonObject> objects = outcome.json();
    QCOMPARE(objects.size(), 1);
    QCOMPARE(objects.first().value(QStringLiteral("port")).toString(), rig.path(0));
    QCOMPARE(jsonMismatches(objects.first(), fields), QStringList());
    QCOMPARE(objects.first().contains(QStringLiteral("error")), exitCode != 0);
    if (!error.isEmpty()) {
        const QString text = objects.first().value(QStringLiteral("error")).toString();
        QVERIFY2(text.contains(error), qPrintable(text));
        // Diagnostics go to stderr too, never the debug lines.
        QVERIFY2(QString::fromUtf8(outcome.err).contains(error), outcome.err.constData());
    }
    QVERIFY2(!outcome.err.contains("quillomar.servo"), outcome.err.constData());
}

void TestCliCommands::textOutput_data()
{
    QTest::addColumn<ServoFamily>("family");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines"); // PORT stands for the device

    QTest::newRow("info") << ServoFamily::Standard << QStringList {"info", "PORT"}
                          << QStringList {"PORT", "  family          standard", "  model word      4205",
                                          "  model           H4512V1", "  version         v1.1 H4512V1-05"};
    QTest::newRow("read") << ServoFamily::Vor << QStringList {"read", "PORT"}
                          << QStringList {"PORT",
                                          "  family          vor",
                                          "  model word      2005",
                                          "  model           N7730V1",
                                          "  version         v1.1 N7730V1-05",
                                          "  max-power       10",
                                          "  turn-boost      1",
                                          "  dead-band       3",
                                          "  response-level  2",
                                          "  max-torque      7",
                                          "  turn-brake      1",
                                          "  soft-start      on",
                                          "  center-adjust   2"};
    QTest::newRow("write") << ServoFamily::Standard << QStringList {"write", "PORT", "--set", "max-power=3"}
                           << QStringList {"PORT  ok      H4512V1, written, verified"};
    QTest::newRow("test") << ServoFamily::Vor << QStringList {"test", "PORT", "500", "--hold", "0"}
                          << QStringList {"PORT  ok      N7730V1, test position 500 us, then released"};
}

void TestCliCommands::textOutput()
{
    QFETCH(ServoFamily, family);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    CliRig rig;
    QVERIFY2(rig.open(1), qPrintable(rig.errorString()));
    rig.device(0).servo().play(family, family == ServoFamily::Vor ? vorFixtureBlock() : stdFixtureBlock());
    arguments.replaceInStrings(QStringLiteral("PORT"), rig.path(0));
    const CliOutcome outcome = rig.run(arguments);
    QCOMPARE(outcome.exitCode, 0);
    // "PORT" pads to the port's width, which is the path itself here.
    lines.replaceInStrings(QStringLiteral("PORT"), rig.path(0));
    QCOMPARE(outcome.outLines(), lines);
    QCOMPARE(outcome.err, QByteArray());
}

QTEST_GUILESS_MAIN(TestCliCommands)
#include "tst_commands.moc"
