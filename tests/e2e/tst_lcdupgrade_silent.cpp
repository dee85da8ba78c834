// SPDX-License-Identifier: GPL-3.0-or-later
// A card that falls silent after the connect: the run ends, says so, and
// gives the port back.
#include "emulatedtestcase.h"

using namespace Fixture;

// Runs an upgrade against an emulated card that stops answering at a chosen request and checks
// that the run gives up. Each data row names the command, which occurrence of it goes unanswered
// and where the progress bar must then stand. The fault is planted before the start; afterwards
// the log, the bar and the recorded frames must agree.
class TestLcdUpgradeSilent : public EmulatedTestCase
{
    Q_OBJECT

private slots:

    void silentCardEndsTheRun_data();
    void silentCardEndsTheRun();
};

void TestLcdUpgradeSilent::silentCardEndsTheRun_data()
{
    QTest::addColumn<quint8>("command");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<int>("progress");

    QTest::newRow("unlock") << LCD_OPENLOCK_CMD << 1 << 0;
    QTest::newRow("erase") << LCD_ERASE_CMD << 1 << 0;
    // The first update request is answered and the second is not, so the bar stops part way.
    QTest::newRow("programming") << LCD_UPDATE_CMD << 2 << 50;
    QTest::newRow("finish") << LCD_FINISH_CMD << 1 << 100;
}

void TestLcdUpgradeSilent::silentCardEndsTheRun()
{
    QFETCH(quint8, command);
    QFETCH(int, occurrence);
    QFETCH(int, progress);

    rig->emulator().card().addFault({LcdCardFault::StaySilent, command, occurrence});
    rig->loadFirmware(patternImage(16));
    rig->startUpgrade();

    QVERIFY(rig->runUntilPosted(ProgramText::UpgradeLcdFail, 15000));
    verifyWoundUp();
    QCOMPARE(rig->messageTexts(), (QStringList {ProgramText::ConnectLcdSuccess, ProgramText::BeginUpdate,
                                                ProgramText::UpgradeLcdFail}));
    QCOMPARE(rig->form()->progressBar->value(), progress);

    // Three sends of the same frame, and nothing after them.
    const QVector<QByteArray> frames = rig->emulator().cardFrames();
    QVERIFY(frames.size() >= 3);
    QCOMPARE(quint8(frames.last().at(3)), command);
    QCOMPARE(frames.at(frames.size() - 2), frames.last());
    QCOMPARE(frames.at(frames.size() - 3), frames.last());
    // For programming this is 2 + 2 = 4: one answered request, then the unanswered one and its two
    // repeats.
    QCOMPARE(rig->emulator().card().requestCount(command), occurrence + 2);
}

QTEST_MAIN(TestLcdUpgradeSilent)
#include "tst_lcdupgrade_silent.moc"
