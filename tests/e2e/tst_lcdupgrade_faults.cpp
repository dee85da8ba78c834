// SPDX-License-Identifier: GPL-3.0-or-later
// A card that loses, spoils, delays or repeats answers: the run still ends
// with the exact image on the card.
#include "emulatedtestcase.h"

using namespace Fixture;

Q_DECLARE_METATYPE(LcdCardFault)

class TestLcdUpgradeFaults : public EmulatedTestCase
{
    Q_OBJECT

private slots:

    void survivesFault_data();
    void survivesFault();
    void successSaysItsResends();
};

void TestLcdUpgradeFaults::survivesFault_data()
{
    QTest::addColumn<LcdCardFault>("fault");
    QTest::addColumn<int>("resentFrame"); // index in the clean run's frames, or -1

    // Frames of a clean run: 0 request, 1 poll, 2 unlock, 3 erase, 4.. words, then finish.
    QTest::newRow("lost word answer") << LcdCardFault {LcdCardFault::DropAnswer, LCD_UPDATE_CMD, 2} << 5;
    QTest::newRow("word answer with bad crc")
        << LcdCardFault {LcdCardFault::CorruptCrc, LCD_UPDATE_CMD, 3} << 6;
    QTest::newRow("lost connect answer") << LcdCardFault {LcdCardFault::DropAnswer, LCD_REQUEST_CMD, 1} << 0;
    QTest::newRow("lost finish answer") << LcdCardFault {LcdCardFault::DropAnswer, LCD_FINISH_CMD, 1} << 8;
    QTest::newRow("late word answer")
        << LcdCardFault {LcdCardFault::AnswerLate, LCD_UPDATE_CMD, 1, 1500} << -1;
    LcdCardFault stray {LcdCardFault::PrependStrayBytes, LCD_ERASE_CMD, 1, 20};
    stray.strayCount = 13; // a chunk of its own that reaches the upgrade buffer
    QTest::newRow("stray bytes before an answer") << stray << -1;
    QTest::newRow("unlock answered twice")
        << LcdCardFault {LcdCardFault::AnswerTwice, LCD_OPENLOCK_CMD, 1, 30} << -1;
}

void TestLcdUpgradeFaults::survivesFault()
{
    QFETCH(LcdCardFault, fault);
    QFETCH(int, resentFrame);

    const QByteArray image = patternImage(16);
    rig->emulator().card().addFault(fault);
    rig->loadFirmware(image);
    rig->startUpgrade();

    QVERIFY(rig->runUntilPosted(ProgramText::UpgradeLcdSuccess, 10000));
    verifyWoundUp();

    // A resend repeats the frame as it was, param and data included.
    QVector<QByteArray> expected = expectedRunFrames(image);
    if (resentFrame >= 0)
        expected.insert(resentFrame, expected.at(resentFrame));
    QTRY_COMPARE(rig->emulator().cardFrames().size(), expected.size());
    QCOMPARE(toHex(rig->emulator().cardFrames()), toHex(expected));
    QCOMPARE(rig->emulator().card().image(), image);
    QCOMPARE(rig->emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
    QCOMPARE(rig->progress, (QVector<int> {25, 50, 75, 100}));
}

// Beside the success line, and after it, the count of resends the run needed.
void TestLcdUpgradeFaults::successSaysItsResends()
{
    const QByteArray image = patternImage(16);
    rig->emulator().card().addFault({LcdCardFault::DropAnswer, LCD_UPDATE_CMD, 2});
    rig->emulator().card().addFault({LcdCardFault::DropAnswer, LCD_FINISH_CMD, 1});
    rig->loadFirmware(image);
    rig->startUpgrade();

    QVERIFY(rig->runUntilPosted(ProgramText::UpgradeLcdSuccess, 15000));
    verifyWoundUp();
    QCOMPARE(rig->messageTexts(),
             (QStringList {ProgramText::ConnectLcdSuccess, ProgramText::BeginUpdate,
                           ProgramText::UpgradeLcdSuccess,
                           QStringLiteral("<span style=' color:#0080ff;'>Resends needed: 2</span><br/>")}));
    QCOMPARE(rig->emulator().card().image(), image);
    QCOMPARE(rig->emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
}

QTEST_MAIN(TestLcdUpgradeFaults)
#include "tst_lcdupgrade_faults.moc"
