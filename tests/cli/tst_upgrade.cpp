// SPDX-License-Identifier: GPL-3.0-or-later
// quillomar-cli upgrade against the emulated LCD card, frame for frame, with
// its progress on stderr; and Ctrl-C or SIGTERM in the middle of the work:
// nothing more is sent, the port is closed, what was left undone is said.

#include "clirig.h"
#include "clitest.h"

#include "debugoutput.h"
#include "eventloop.h"
#include "lcd/lcdframe.h"
#include "tools/emulator/lcdcardpersona.h"
#include "tools/emulator/servopersona.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

using namespace Fixture;

namespace {
// The emulator's CRC-32 over the image's little-endian words.
quint32 expectedImageCrc(const QByteArray &image)
{
    QVector<quint32> words;
    for (int at = 0; at + 3 < image.size(); at += 4)
        words.append(quint32(quint8(image.at(at))) | quint32(quint8(image.at(at + 1))) << 8 |
                     quint32(quint8(image.at(at + 2))) << 16 | quint32(quint8(image.at(at + 3))) << 24);
    return LcdCardPersona::imageCrc(words);
}
} // namespace

class TestCliUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugOutput::silence(); }
    void upgrade_data();
    void upgrade();
    void resendsAreSaid_data();
    void resendsAreSaid();
    void signalDuringUpgrade_data();
    void signalDuringUpgrade();
    void signalDuringServoWrite();
};

void TestCliUpgrade::upgrade_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("quiet");
    for (const QString &profile : cliProfiles()) {
        QTest::addRow("%s", qPrintable(profile)) << profile << false;
        QTest::addRow("%s, quiet", qPrintable(profile)) << profile << true;
    }
}

void TestCliUpgrade::upgrade()
{
    QFETCH(QString, profile);
    QFETCH(bool, quiet);
    CliRig rig;
    QVERIFY2(rig.open(1, profile), qPrintable(rig.errorString()));
    // 50 words and a 3-byte tail the program pads with 0xFF.
    const QByteArray image = patternImage(203);
    QByteArray padded = image;
    padded.append('\xFF');
    QVERIFY(QDir(rig.dirPath()).mkpath(QStringLiteral("fw")));
    const QString file = rig.writeFile(QStringLiteral("fw/Quillomar.bin"), image);

    QStringList arguments = {"upgrade", rig.path(0), file, "--json"};
    if (quiet)
        arguments << QStringLiteral("--quiet");
    const CliOutcome outcome = rig.run(arguments);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(toHex(rig.device(0).cardFrames()), toHex(expectedRunFrames(padded)));
    QCOMPARE(rig.device(0).servoFrames().size(), 0);
    const QVector<QJsonObject> objects = outcome.json();
    QCOMPARE(objects.size(), 1);
    QCOMPARE(jsonMismatches(objects.first(), jsonObject(R"({"ok":true,"image_bytes":204,"words":51})")),
             QStringList());
    // The finish frame's CRC-32, over the padded words, as the card got it.
    QCOMPARE(objects.first().value(QStringLiteral("crc32")).toString(),
             QStringLiteral("%1").arg(expectedImageCrc(padded), 8, 16, QLatin1Char('0')));
    QVERIFY(objects.first().value(QStringLiteral("seconds")).toDouble() > 0);

    // stderr is no terminal here: a plain line at every 10 %, from the first
    // word that reaches it.
    QStringList expected;
    if (!quiet) {
        for (int percent = 10; percent <= 100; percent += 10)
            expected << QStringLiteral("upgrade: %1% (%2 of 51 words)")
                            .arg(percent)
                            .arg((percent * 51 + 99) / 100);
    }
    QCOMPARE(outcome.errLines(), expected);
}

void TestCliUpgrade::resendsAreSaid_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("text") << false;
    QTest::newRow("json") << true;
}

// A word's answer and the finish's lost: the card gets every frame again,
// and the result says how many resends the upgrade needed.
void TestCliUpgrade::resendsAreSaid()
{
    QFETCH(bool, json);
    CliRig rig;
    QVERIFY2(rig.open(1), qPrintable(rig.errorString()));
    rig.device(0).card().addFault({LcdCardFault::DropAnswer, LCD_UPDATE_CMD, 3});
    rig.device(0).card().addFault({LcdCardFault::DropAnswer, LCD_FINISH_CMD, 1});
    const QByteArray image = patternImage(32);
    QVERIFY(QDir(rig.dirPath()).mkpath(QStringLiteral("fw")));
    const QString file = rig.writeFile(QStringLiteral("fw/Quillomar.bin"), image);

    QStringList arguments = {"upgrade", rig.path(0), file, "--quiet"};
    if (json)
        arguments << QStringLiteral("--json");
    const CliOutcome outcome = rig.run(arguments);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(rig.device(0).card().image(), image);
    QCOMPARE(rig.device(0).card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
    if (json) {
        const QVector<QJsonObject> objects = outcome.json();
        QCOMPARE(objects.size(), 1);
        QCOMPARE(jsonMismatches(objects.first(), jsonObject(R"({"ok":true,"words":8,"resends":2})")),
                 QStringList());
        return;
    }
    QCOMPARE(outcome.outLines().size(), 1);
    QVERIFY2(outcome.outLines().first().endsWith(QLatin1String(" s, 2 resends")), outcome.out.constData());
}

void TestCliUpgrade::signalDuringUpgrade_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("SIGINT") << int(SIGINT) << 130;
    QTest::newRow("SIGTERM") << int(SIGTERM) << 143;
}

void TestCliUpgrade::signalDuringUpgrade()
{
    QFETCH(int, signalNumber);
    QFETCH(int, exitCode);
    CliRig rig;
    QVERIFY2(rig.open(1), qPrintable(rig.errorString()));
    QVERIFY(QDir(rig.dirPath()).mkpath(QStringLiteral("fw")));
    const QByteArray image = patternImage(40000);
    const QString file = rig.writeFile(QStringLiteral("fw/Quillomar.bin"), image);

    rig.start({"upgrade", rig.path(0), file, "--json"});
    DeviceEmulator &device = rig.device(0);
    QVERIFY(EventLoop::runUntil([&device]() { return device.cardFrames().size() >= 40; }, 10000));
    QCOMPARE(::kill(pid_t(rig.process().processId()), signalNumber), 0);
    const int framesAtSignal = device.cardFrames().size();
    const CliOutcome outcome = rig.finish(5000);
    QVERIFY(outcome.exited);
    QCOMPARE(outcome.exitCode, exitCode);
    // At most the frame that was on its way when the signal came.
    QVERIFY2(device.cardFrames().size() <= framesAtSignal + 1,
             qPrintable(QString::number(device.cardFrames().size())));
    // The card never got the finish frame.
    QVERIFY(!device.cardFrames().contains(expectedRunFrames(image).last()));
    const QVector<QJsonObject> objects = outcome.json();
    QCOMPARE(objects.size(), 1);
    QCOMPARE(objects.first().value(QStringLiteral("ok")).toBool(), false);
    const QString error = objects.first().value(QStringLiteral("error")).toString();
    QVERIFY2(error.contains(QLatin1String("the card is not upgraded, run it again")), qPrintable(error));
    // Said once, in the JSON.
    QCOMPARE(outcome.err, QByteArray());

    // The port was let go: it opens again for the next run at once.
    const CliOutcome again = rig.run({"upgrade", rig.path(0), file, "--quiet"}, 5000);
    QVERIFY(!again.err.contains("cannot open port"));
}

void TestCliUpgrade::signalDuringServoWrite()
{
    CliRig rig;
    QVERIFY2(rig.open(2), qPrintable(rig.errorString()));
    ServoFaults slow;
    slow.storeMs = 3000;
    for (int i = 0; i < 2; ++i) {
        rig.device(i).servo().play(ServoFamily::Standard, stdFixtureBlock());
        rig.device(i).servo().setFaults(slow);
    }
    rig.start({"write", rig.path(0), rig.path(1), "--set", "dead-band=4", "--quiet"});
    QVERIFY(EventLoop::runUntil(
        [&rig]() {
            return rig.device(0).servoFrames().size() == 2 && rig.device(1).servoFrames().size() == 2;
        },
        10000));
    QCOMPARE(::kill(pid_t(rig.process().processId()), SIGTERM), 0);
    const CliOutcome outcome = rig.finish(5000);
    QCOMPARE(outcome.exitCode, 143);
    // No disconnect, no read-back: nothing more is sent.
    QCOMPARE(rig.device(0).servoFrames().size(), 2);
    QCOMPARE(rig.device(1).servoFrames().size(), 2);
    QCOMPARE(CliFrames::hex(rig.device(0).servoFrames().first()), CliFrames::connectFrame());
    for (int i = 0; i < 2; ++i)
        QVERIFY2(outcome.err.contains(QStringLiteral("%1: interrupted; not done: write (sent, not confirmed")
                                          .arg(rig.path(i))
                                          .toUtf8()),
                 outcome.err.constData());
    QCOMPARE(outcome.outLines().size(), 3);
    QCOMPARE(outcome.outLines().last(), QStringLiteral("2 ports: 0 ok, 2 failed"));
}

QTEST_GUILESS_MAIN(TestCliUpgrade)
#include "tst_upgrade.moc"
