// SPDX-License-Identifier: GPL-3.0-or-later
// Every quillomar-cli command on a servo of each family, as a process
// against the emulator behind every adapter: the frames the servo saw, byte
// for byte against the tests' own fixtures, what it holds afterwards, the
// JSON and the exit status. The refusals, diff and --dry-run send no write.

#include "clirig.h"
#include "clitest.h"

#include "debugoutput.h"
#include "tools/emulator/servopersona.h"

#include <QtTest>

using namespace Fixture;

// Most tests here follow one path: a row gives a servo block, arguments and expectations; the test
// opens its own CliRig, plays the block on the emulated servo, puts real paths in place of words
// such as PORT and FILE, runs the program and compares output, exit status and what the emulator
// recorded. The tests share no state, so they can run alone or in any order. Placeholders must be
// replaced in the arguments before the run and in the expected texts before the comparison. The
// last test also changes the emulator's behaviour during the run, at a chosen request.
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
    void blockToStdout_data();
    void blockToStdout();
    void servoWithItsOwnChecksum();
    void show_data();
    void show();
    void failedRunKeepsFiles_data();
    void failedRunKeepsFiles();
};

// Each row is repeated for each adapter profile with the same expectations, since the way an
// adapter delivers bytes must not change what the servo sees or what the program reports.
void TestCliCommands::command_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<ServoFamily>("family");
    QTest::addColumn<QByteArray>("servoBlock");
    QTest::addColumn<QStringList>("arguments"); // PORT and FILE stand for the device and the file
    // Empty when the command takes no file; command() then writes none.
    QTest::addColumn<QByteArray>("file");
    // The whole exchange in order, each frame as hex text. A frame too many fails the row just as
    // a missing one does.
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QByteArray>("stored"); // what the servo holds afterwards
    QTest::addColumn<int>("exitCode");
    // Names just the fields a row cares about. The port, for instance, isn't listed here and is
    // checked apart in command().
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
    // Built on the re-encoded block, so that it differs from the unedited save in the two words
    // that the --set options change.
    QByteArray stdEdited = stdSaved;
    putWord(stdEdited, 12, 5);
    putWord(stdEdited, 32, 1);
    // vorSaved with the third word at 5 for dead-band=5 and the eighth at 0 for soft-start=off.
    const QByteArray vorEdited = wordsToBlock({100, 1300, 5, 200, 165, 30, 2104, 0, 2005, 0x1234, 0xBEEF});
    const QStringList json = {QStringLiteral("--json")};
    const QJsonObject stdInfo = jsonObject(
        R"({"ok":true,"family":"standard","model_word":4205,"model":"H4512V1","version":"v1.1 H4512V1-05"})");
    const QJsonObject vorInfo = jsonObject(
        R"({"ok":true,"family":"vor","model_word":2005,"model":"N7730V1","version":"v1.1 N7730V1-05"})");
    // The backup is null because these rows pass no --backup.
    const QJsonObject written = jsonObject(R"({"ok":true,"verified":true,"backup":null})");
    const QJsonObject refused = jsonObject(R"({"ok":false})");

    for (const QString &p : cliProfiles()) {
        const QByteArray profileName = p.toLatin1();
        // Points into profileName, which has to stay alive for as long as n is used as a row
        // name's argument.
        const char *n = profileName.constData();
        // No read request is expected, yet the model and version are, so info must take them from
        // the answer to connect.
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
        // The servo starts with other values but the same model word 2005, or the write would be
        // refused. What it must hold afterwards is vorSaved, not the file's own bytes. The read
        // frame after the write is the verification.
        QTest::addRow("write file, vor, %s", n)
            << p << V << wordsToBlock({95, 1100, 1, 130, 175, 35, 2048, 0, 2005, 0, 0})
            << QStringList {"write", "PORT", "FILE", "--json"} << vor
            << QStringList {connectFrame(), writeFrame(true, vorSaved), readFrame(), disconnectFrame()}
            << vorSaved << 0 << written << QString();
        // One --set takes several assignments in a row. There is no read before the write: the
        // values that aren't edited come from the answer to connect.
        QTest::addRow("write set, standard, %s", n)
            << p << S << std
            << QStringList {"write", "PORT", "--set", "dead-band=5", "soft-start=on", "--json"}
            << QByteArray()
            << QStringList {connectFrame(), writeFrame(false, stdEdited), readFrame(), disconnectFrame()}
            << stdEdited << 0 << written << QString();
        // Covers the --set=name=value spelling as well. Without verification the read frame drops
        // out of the exchange and the result must say verified false.
        QTest::addRow("write set, vor, no verify, %s", n)
            << p << V << vor
            << QStringList {"write",       "PORT",  "--set", "dead-band=5", "--set=soft-start=off",
                            "--no-verify", "--json"}
            << QByteArray() << QStringList {connectFrame(), writeFrame(true, vorEdited), disconnectFrame()}
            << vorEdited << 0 << jsonObject(R"({"ok":true,"verified":false,"backup":null})") << QString();
        // The block sent carries the model word 4221 although the servo reported 4205. The whole
        // block is compared, so the model word counts as part of the defaults.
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
        // Position 0 is what releases the servo after the hold. The stored block must be
        // unchanged, since a test position is no write.
        QTest::addRow("test, standard, %s", n)
            << p << S << std << QStringList {"test", "PORT", "2500", "--hold", "0.1", "--json"}
            << QByteArray()
            << QStringList {connectFrame(), positionFrame(2500), positionFrame(0), disconnectFrame()} << std
            << 0 << stdInfo << QString();
        // 2100 is the highest width a vor servo gets; the last row of this loop tries 2101 and is
        // refused.
        QTest::addRow("test, vor, %s", n)
            << p << V << vor << QStringList {"test", "PORT", "2100", "--hold", "0", "--json"} << QByteArray()
            << QStringList {connectFrame(), positionFrame(2100), positionFrame(0), disconnectFrame()} << vor
            << 0 << vorInfo << QString();

        // PORT2 makes command() open a second servo with the same block. Both must see these
        // frames and each gets its own JSON object.
        QTest::addRow("test, two servos, %s", n)
            << p << S << std << QStringList {"test", "PORT", "PORT2", "1500", "--hold", "0.2", "--json"}
            << QByteArray()
            << QStringList {connectFrame(), positionFrame(1500), positionFrame(0), disconnectFrame()} << std
            << 0 << jsonObject(R"({"ok":true,"width":1500,"hold":0.2,"released":true})") << QString();

        QByteArray stdOtherDeadBand = std;
        putWord(stdOtherDeadBand, 12, 5);
        QByteArray vorOtherBrake = vor;
        putWord(vorOtherBrake, 10, 60); // level 4
        // The exchange of diff and --dry-run: the block is read and the servo let go, with no
        // write between.
        const QStringList readOnly = {connectFrame(), readFrame(), disconnectFrame()};
        QTest::addRow("diff, same, standard, %s", n)
            << p << S << std << QStringList {"diff", "PORT", "FILE", "--json"} << std << readOnly << std << 0
            << jsonObject(R"({"ok":true,"same":true,"differences":{}})") << QString();
        // A difference isn't an error: ok stays true and no error text is given, but the exit
        // status is 1, so a script can tell the outcome without parsing.
        QTest::addRow("diff, differs, standard, %s", n)
            << p << S << std << QStringList {"diff", "PORT", "FILE", "--json"} << stdOtherDeadBand << readOnly
            << std << 1
            << jsonObject(R"({"ok":true,"same":false,"differences":{"dead_band":{"servo":2,"file":5}}})")
            << QString();
        QTest::addRow("diff, differs, vor, %s", n)
            << p << V << vor << QStringList {"diff", "PORT", "FILE", "--json"} << vorOtherBrake << readOnly
            << vor << 1
            << jsonObject(R"({"ok":true,"same":false,"differences":{"turn_brake":{"servo":1,"file":4}}})")
            << QString();
        // diff finds the wrong family only after it has read the block, so the read frame is
        // expected here. A real write with such a file is refused straight after connect.
        QTest::addRow("diff, file of the other family, %s", n)
            << p << S << std << QStringList {"diff", "PORT", "FILE", "--json"} << vor << readOnly << std << 1
            << refused << QStringLiteral("is for a vor servo");
        // Nothing is stored, so the servo must still hold the defaults it started with. Unlike
        // diff, a dry run that finds changes ends with status 0.
        QTest::addRow("dry run, file, standard, %s", n)
            << p << S << stdDefaultRow0(4205) << QStringList {"write", "PORT", "FILE", "--dry-run", "--json"}
            << std << readOnly << stdDefaultRow0(4205) << 0
            << jsonObject(R"({"ok":true,"dry_run":true,"changes":{"turn_boost":{"servo":8,"write":1},
                "max_torque":{"servo":6,"write":7},"turn_brake":{"servo":3,"write":7},
                "center_adjust":{"servo":0,"write":-7}}})")
            << QString();
        QTest::addRow("dry run, set, vor, %s", n)
            << p << V << vor << QStringList {"write", "PORT", "--set", "dead-band=5", "--dry-run", "--json"}
            << QByteArray() << readOnly << vor << 0
            << jsonObject(R"({"ok":true,"dry_run":true,"changes":{"dead_band":{"servo":3,"write":5}}})")
            << QString();
        // The same refusal as for a real write, but it comes after the read, as the frames show.
        QTest::addRow("dry run, file of another model, %s", n)
            << p << S << std << QStringList {"write", "PORT", "FILE", "--dry-run", "--json"}
            << stdBlockWithModel(4321) << readOnly << std << 1 << refused
            << QStringLiteral("Different kinds of servo!");

        // Refusals: the servo is let go again and gets nothing else.
        QTest::addRow("refused, file of another model, %s", n)
            << p << S << std << QStringList {"write", "PORT", "FILE", "--json"} << stdBlockWithModel(4321)
            << QStringList {connectFrame(), disconnectFrame()} << std << 1 << refused
            << QStringLiteral("Different kinds of servo!");
        QTest::addRow("refused, file of the other family, %s", n)
            << p << S << std << QStringList {"write", "PORT", "FILE", "--json"} << vor
            << QStringList {connectFrame(), disconnectFrame()} << std << 1 << refused
            << QStringLiteral("vor servo");
        // The model word is still reported when no model is known for it; the name is null then,
        // and no defaults are sent.
        QTest::addRow("refused, defaults of an unknown model, %s", n)
            << p << S << stdBlockWithModel(9905) << QStringList {"defaults", "PORT", "--json"} << QByteArray()
            << QStringList {connectFrame(), disconnectFrame()} << stdBlockWithModel(9905) << 1
            << jsonObject(R"({"ok":false,"model":null,"model_word":9905,"verified":false})")
            << QStringLiteral("The servo not support!");
        // 2005 is a model the program knows, as the vor rows show, but not for the standard
        // family. The defaults are looked up within the family that answered.
        QTest::addRow("refused, defaults of a vor model on a standard servo, %s", n)
            << p << S << stdBlockWithModel(2005) << QStringList {"defaults", "PORT", "--json"} << QByteArray()
            << QStringList {connectFrame(), disconnectFrame()} << stdBlockWithModel(2005) << 1 << refused
            << QStringLiteral("The servo not support!");
        // The limit depends on the family, which is known only after connect, so the servo sees a
        // connect and a disconnect but no position.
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

    // Decided by the arguments alone: a row that names PORT2 gets two servos, the others get one.
    const int servos = arguments.contains(QStringLiteral("PORT2")) ? 2 : 1;
    CliRig rig;
    QVERIFY2(rig.open(servos, profile), qPrintable(rig.errorString()));
    for (int i = 0; i < servos; ++i)
        rig.device(i).servo().play(family, servoBlock);
    const QString filePath = file.isEmpty() ? QString() : rig.writeFile(QStringLiteral("servo.bat"), file);
    // Compares whole arguments, so PORT doesn't match the beginning of PORT2.
    for (QString &argument : arguments) {
        if (argument == QLatin1String("PORT"))
            argument = rig.path(0);
        else if (argument == QLatin1String("PORT2"))
            argument = rig.path(1);
        else if (argument == QLatin1String("FILE"))
            argument = filePath;
    }

    const CliOutcome outcome = rig.run(arguments);
    QVERIFY2(outcome.exited, outcome.err.constData());
    QCOMPARE(outcome.exitCode, exitCode);
    const QVector<QJsonObject> objects = outcome.json();
    // One object for each port, also when the command failed on it.
    QCOMPARE(objects.size(), servos);
    QStringList seen;
    // The objects may come in either order when there are two servos. That is why both get the
    // same expectations and the port names are collected and compared sorted after the loop.
    for (int i = 0; i < servos; ++i) {
        QCOMPARE(rig.servoFrameHex(i), frames);
        // Bytes outside a whole frame would not show up in the list of frames, so they are counted
        // apart.
        QCOMPARE(rig.device(i).strayBytes(), 0);
        QCOMPARE(rig.device(i).servo().block().toHex(' '), stored.toHex(' '));
        const QJsonObject &object = objects.at(i);
        seen << object.value(QStringLiteral("port")).toString();
        QCOMPARE(jsonMismatches(object, fields), QStringList());
        // The error key must be there exactly when ok is false, never as an empty text beside a
        // success.
        QCOMPARE(object.contains(QStringLiteral("error")), !object.value(QStringLiteral("ok")).toBool());
        if (!error.isEmpty()) {
            const QString text = object.value(QStringLiteral("error")).toString();
            QVERIFY2(text.contains(error), qPrintable(text));
        }
    }
    QStringList paths = rig.paths();
    seen.sort();
    paths.sort();
    QCOMPARE(seen, paths);
    // With --json a failure is said in its object alone: nothing on stderr,
    // neither the debug lines nor the library's warnings.
    QCOMPARE(outcome.err, QByteArray());
}

// The spacing is part of the expectation: textOutput() compares stdout line by line, so a change
// to the column width breaks these rows.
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
                                          "  max_power       10",
                                          "  turn_boost      1",
                                          "  dead_band       3",
                                          "  response_level  2",
                                          "  max_torque      7",
                                          "  turn_brake      1",
                                          "  soft_start      on",
                                          "  center_adjust   2"};
    QTest::newRow("write") << ServoFamily::Standard << QStringList {"write", "PORT", "--set", "max-power=3"}
                           << QStringList {"PORT  ok      H4512V1, written, verified"};
    QTest::newRow("test") << ServoFamily::Vor << QStringList {"test", "PORT", "500", "--hold", "0"}
                          << QStringList {
                                 "PORT  ok      N7730V1, test position 500 us for 0 s, then released"};
    // The file that textOutput() writes differs from the standard fixture in soft start alone,
    // hence "1 parameter" and a single line of detail.
    QTest::newRow("diff") << ServoFamily::Standard << QStringList {"diff", "PORT", "FILE"}
                          << QStringList {"PORT  differ  H4512V1, 1 parameter differs from FILE",
                                          "  soft_start: off \u2192 on"};
}

void TestCliCommands::textOutput()
{
    QFETCH(ServoFamily, family);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    CliRig rig;
    QVERIFY2(rig.open(1), qPrintable(rig.errorString()));
    rig.device(0).servo().play(family, family == ServoFamily::Vor ? vorFixtureBlock() : stdFixtureBlock());
    QByteArray softStartOn = stdFixtureBlock();
    putWord(softStartOn, 32, 1);
    const QString file = rig.writeFile(QStringLiteral("on.bat"), softStartOn);
    // Replaces the word wherever it stands in a string, unlike command(). The expected lines below
    // need that, as PORT and FILE appear there in the middle of a text.
    arguments.replaceInStrings(QStringLiteral("PORT"), rig.path(0));
    arguments.replaceInStrings(QStringLiteral("FILE"), file);
    const CliOutcome outcome = rig.run(arguments);
    // Of these commands only diff ends with 1, because its file differs from the servo's block.
    QCOMPARE(outcome.exitCode, arguments.first() == QLatin1String("diff") ? 1 : 0);
    // "PORT" pads to the port's width, which is the path itself here.
    lines.replaceInStrings(QStringLiteral("PORT"), rig.path(0));
    lines.replaceInStrings(QStringLiteral("FILE"), file);
    QCOMPARE(outcome.outLines(), lines);
    QCOMPARE(outcome.err, QByteArray());
}

void TestCliCommands::blockToStdout_data()
{
    QTest::addColumn<ServoFamily>("family");
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("standard") << ServoFamily::Standard << stdFixtureBlock();
    QTest::newRow("vor") << ServoFamily::Vor << vorFixtureBlock();
}

// -o - writes the parameter file's exact bytes to stdout, and the result
// goes to stderr beside it.
void TestCliCommands::blockToStdout()
{
    QFETCH(ServoFamily, family);
    QFETCH(QByteArray, block);
    CliRig rig;
    QVERIFY2(rig.open(1), qPrintable(rig.errorString()));
    rig.device(0).servo().play(family, block);
    const CliOutcome outcome = rig.run({"read", rig.path(0), "-o", "-"});
    QCOMPARE(outcome.exitCode, 0);
    // Compares all of stdout, so even a line end after the block would fail; a stray byte would
    // spoil a redirected file.
    QCOMPARE(outcome.out.toHex(' '), block.toHex(' '));
    QVERIFY2(outcome.err.startsWith(rig.path(0).toUtf8() + "\n  family"), outcome.err.constData());
    // The dash must be taken as stdout and not as the name of a file.
    QVERIFY(!QFileInfo::exists(rig.filePath(QStringLiteral("-"))));
}

// A servo that fills the checksum field its own way: each answer is refused
// once and taken when the request's second send brings the same bytes, so
// every request goes out twice and the block is the servo's.
void TestCliCommands::servoWithItsOwnChecksum()
{
    CliRig rig;
    QVERIFY2(rig.open(1, QStringLiteral("whole")), qPrintable(rig.errorString()));
    ServoPersona &servo = rig.device(0).servo();
    servo.play(ServoFamily::Standard, stdFixtureBlock());
    // Asked for after play(), so that the answer carries the fixture's block.
    QByteArray answer = servo.answer(0xFD);
    // The checksum is in the last two bytes of the 92-byte frame. Zeroing them leaves the block in
    // the answer untouched.
    answer[90] = 0;
    answer[91] = 0;
    ServoFaults ownSum;
    // The same bytes go out for each request, which is what lets the second answer confirm the
    // first.
    ownSum.replacement = answer;
    servo.setFaults(ownSum);

    const CliOutcome outcome = rig.run({"read", rig.path(0), "-o", "-"});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out.toHex(' '), stdFixtureBlock().toHex(' '));
    using namespace CliFrames;
    // The parentheses are needed: QCOMPARE is a macro and would take the commas between the braces
    // for its own arguments.
    QCOMPARE(rig.servoFrameHex(0), (QStringList {connectFrame(), connectFrame(), readFrame(), readFrame(),
                                                 disconnectFrame(), disconnectFrame()}));
}

void TestCliCommands::show_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QJsonObject>("fields");
    QTest::newRow("standard") << stdFixtureBlock()
                              << jsonObject(
                                     R"({"ok":true,"family":"standard","model_word":4205,"model":"H4512V1",
        "version":"v1.1 H4512V1-05","params":{"max_power":9,"turn_boost":1,"dead_band":2,"response_level":1,
        "max_torque":7,"turn_brake":7,"soft_start":false,"center_adjust":-7}})");
    QTest::newRow("vor") << vorFixtureBlock()
                         << jsonObject(R"({"ok":true,"family":"vor","model_word":2005,"model":"N7730V1",
        "version":"v1.1 N7730V1-05","params":{"max_power":10,"turn_boost":1,"dead_band":3,"response_level":2,
        "max_torque":7,"turn_brake":1,"soft_start":true,"center_adjust":2}})");
    // A model word without a known model is no failure for show: the name is null and the version
    // is the placeholder text, whereas defaults refuses such a servo.
    QTest::newRow("unknown model") << stdBlockWithModel(9905)
                                   << jsonObject(R"({"ok":true,"model":null,"version":"XX-XX-XX"})");
}

// show needs no servo: no port is opened.
void TestCliCommands::show()
{
    QFETCH(QByteArray, file);
    QFETCH(QJsonObject, fields);
    CliRig rig;
    // A port is opened on the emulator's side although show needs none, so that portOpens() below
    // has something to count.
    QVERIFY2(rig.open(1), qPrintable(rig.errorString()));
    const QString path = rig.writeFile(QStringLiteral("a.bat"), file);
    const QString other = rig.writeFile(QStringLiteral("b.bat"), vorFixtureBlock());
    const CliOutcome outcome = rig.run({"show", path, other, "--json"});
    QCOMPARE(outcome.exitCode, 0);
    const QVector<QJsonObject> objects = outcome.json();
    // Two files give two objects in the order of the arguments, which is why they can be checked
    // by position here.
    QCOMPARE(objects.size(), 2);
    QCOMPARE(objects.at(0).value(QStringLiteral("file")).toString(), path);
    QCOMPARE(jsonMismatches(objects.at(0), fields), QStringList());
    QCOMPARE(objects.at(1).value(QStringLiteral("family")).toString(), QStringLiteral("vor"));
    QCOMPARE(rig.portOpens(), 0);
}

// In the disconnect rows the block has already been read, and still it must not be saved: -o is
// written only once the servo has been let go properly. The pull at the read comes before there is
// any block, so its message says nothing about one.
void TestCliCommands::failedRunKeepsFiles_data()
{
    QTest::addColumn<QStringList>("arguments"); // PORT, OUT and BACKUPS stand for the device and the files
    QTest::addColumn<int>("faultCommand");      // the request the fault meets
    QTest::addColumn<bool>("pull");             // the adapter is pulled then; else that answer never comes
    QTest::addColumn<bool>("outExisted");
    // OUT stands for the file's path and BACKUP for the backup's, which is known only after the
    // run.
    QTest::addColumn<QString>("error"); // the one stderr line after "quillomar-cli: PORT: "

    const QStringList read = {"read", "PORT", "-o", "OUT"};
    const QStringList write = {"write", "PORT", "--set", "dead-band=5", "--backup", "BACKUPS"};
    QTest::newRow("disconnect unanswered, the old file stays")
        << read << 0xFC << false << true
        << QStringLiteral("no answer to disconnect; the block is not saved, 'OUT' is unchanged");
    QTest::newRow("disconnect unanswered, no file made")
        << read << 0xFC << false << false
        << QStringLiteral("no answer to disconnect; the block is not saved in 'OUT'");
    QTest::newRow("disconnect unanswered, nothing on stdout")
        << QStringList {"read", "PORT", "-o", "-"} << 0xFC << false << false
        << QStringLiteral("no answer to disconnect; nothing written to stdout");
    QTest::newRow("adapter pulled at the disconnect")
        << read << 0xFC << true << true
        << QStringLiteral("port lost: the adapter was unplugged; the block is not saved, 'OUT' is unchanged");
    QTest::newRow("adapter pulled at the read")
        << read << 0x02 << true << true << QStringLiteral("port lost: the adapter was unplugged");
    // The program can't know whether the servo stored the new block, so the message points to the
    // one from before.
    QTest::newRow("write unanswered, the backup stays")
        << write << 0x04 << false << false
        << QStringLiteral("no answer to write; the servo's block before the write is in 'BACKUP'");
    QTest::newRow("adapter pulled at the write, the backup stays")
        << write << 0x04 << true << false
        << QStringLiteral("port lost: the adapter was unplugged; the servo's block before the write is in "
                          "'BACKUP'");
}

// A run that fails after the block came leaves -o's file as it was (or
// none) with no temporary file beside it, and keeps the backup made before
// the write; its one line says what failed.
void TestCliCommands::failedRunKeepsFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, faultCommand);
    QFETCH(bool, pull);
    QFETCH(bool, outExisted);
    QFETCH(QString, error);

    CliRig rig;
    QVERIFY2(rig.open(1), qPrintable(rig.errorString()));
    DeviceEmulator &device = rig.device(0);
    device.servo().play(ServoFamily::Standard, stdFixtureBlock());
    QVERIFY(QDir(rig.dirPath()).mkpath(QStringLiteral("out")));
    QVERIFY(QDir(rig.dirPath()).mkpath(QStringLiteral("backups")));
    const QString out = rig.filePath(QStringLiteral("out/servo.bat"));
    // A vor block, while the servo holds a standard one, so that an overwritten file can't be
    // mistaken for the old one.
    const QByteArray old = vorFixtureBlock();
    if (outExisted)
        QVERIFY(!rig.writeFile(QStringLiteral("out/servo.bat"), old).isEmpty());
    QObject::connect(&device, &DeviceEmulator::frameReceived, &device,
                     [&device, faultCommand, pull](const QByteArray &frame) {
                         // The command is the third byte. The cast matters where char is signed:
                         // 0xFC would be negative there and never equal faultCommand.
                         if (frame.size() != 92 || quint8(frame.at(2)) != faultCommand)
                             return;
                         if (!pull) {
                             // Set while the request is being reported, so the silence already
                             // covers the answer to this very request. The requests before it are
                             // answered as usual.
                             ServoFaults silent;
                             silent.silent = true;
                             device.servo().setFaults(silent);
                             return;
                         }
                         // The zero timer puts the closing off until the event loop runs again, so
                         // that the device isn't closed in the middle of its own signal.
                         QTimer::singleShot(0, &device, [&device]() { device.closeDevice(); });
                     });
    arguments.replaceInStrings(QStringLiteral("PORT"), rig.path(0));
    arguments.replaceInStrings(QStringLiteral("OUT"), out);
    // The replacement is case-sensitive, so the option --backup itself stays as it is.
    arguments.replaceInStrings(QStringLiteral("BACKUPS"), rig.filePath(QStringLiteral("backups")));

    const CliOutcome outcome = rig.run(arguments);
    QVERIFY2(outcome.exited, outcome.err.constData());
    QCOMPARE(outcome.exitCode, 1);
    // With -o - stdout holds the block alone: nothing, when it was not saved.
    QCOMPARE(outcome.outLines(), arguments.contains(QStringLiteral("-"))
                                     ? QStringList()
                                     : QStringList {rig.path(0) + QStringLiteral("  FAILED")});

    const QStringList outFolder =
        QDir(rig.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden);
    // Hidden files are in the list as well, so a leftover temporary file makes it differ from the
    // expected one.
    QCOMPARE(outFolder, outExisted ? QStringList {"servo.bat"} : QStringList());
    if (outExisted) {
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toHex(' '), old.toHex(' '));
    }
    const QDir backups(rig.filePath(QStringLiteral("backups")));
    const QStringList backupFiles = backups.entryList(QDir::Files | QDir::Hidden);
    // Exactly one backup when the option was given. A second one, or a temporary file beside it,
    // fails here.
    QCOMPARE(backupFiles.size(), arguments.contains(QStringLiteral("--backup")) ? 1 : 0);
    if (!backupFiles.isEmpty()) {
        QFile file(backups.filePath(backupFiles.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toHex(' '), stdFixtureBlock().toHex(' '));
        // The program chooses the backup's name, so it is taken from the folder. The message
        // passes only if it names the very file whose contents were just checked.
        error.replace(QStringLiteral("BACKUP"), file.fileName());
    }
    error.replace(QStringLiteral("OUT"), out);
    // The whole list is compared, so a second line on stderr fails the test as much as a wrong
    // text.
    QCOMPARE(outcome.errLines(),
             QStringList {QStringLiteral("quillomar-cli: %1: %2").arg(rig.path(0), error)});
}

QTEST_GUILESS_MAIN(TestCliCommands)
#include "tst_commands.moc"
