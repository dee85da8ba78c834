// SPDX-License-Identifier: GPL-3.0-or-later
// The finish frame's CRC is kept up as words are fetched; a later run, or a
// run started over, must carry the CRC of its own words, never a stale one.
#include "emulatedtestcase.h"

using namespace Fixture;

class TestLcdFinishCrc : public EmulatedTestCase
{
    Q_OBJECT

private slots:
    void laterRunCarriesItsOwnCrc_data();
    void laterRunCarriesItsOwnCrc();
};

void TestLcdFinishCrc::laterRunCarriesItsOwnCrc_data()
{
    QTest::addColumn<int>("firstSize");
    QTest::addColumn<int>("secondSize");
    QTest::addColumn<int>("restartAfterWords"); // 0: the first run completes

    QTest::newRow("same length, other content") << 40 << 40 << 0;
    QTest::newRow("shorter image") << 40 << 12 << 0;
    QTest::newRow("longer image") << 12 << 40 << 0;
    QTest::newRow("started over mid-run") << 40 << 40 << 5;
}

void TestLcdFinishCrc::laterRunCarriesItsOwnCrc()
{
    QFETCH(int, firstSize);
    QFETCH(int, secondSize);
    QFETCH(int, restartAfterWords);

    const QByteArray first = patternImage(firstSize);
    QByteArray second = patternImage(secondSize);
    for (char &byte : second)
        byte = char(~byte);

    rig->loadFirmware(first);
    rig->startUpgrade();
    if (restartAfterWords == 0) {
        QVERIFY(rig->runUntilPosted(ProgramText::UpgradeLcdSuccess, 10000));
        QCOMPARE(rig->emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
    } else {
        QVERIFY(rig->runUntil(
            [&] { return rig->emulator().card().requestCount(LCD_UPDATE_CMD) >= restartAfterWords; }, 10000));
    }
    rig->posted.clear();

    // A run started over keeps the image it started with; a later run takes
    // the one loaded after it.
    const QByteArray image = restartAfterWords == 0 ? second : first;
    if (restartAfterWords == 0)
        QVERIFY(rig->loadFirmware(second));
    rig->startUpgrade();
    QVERIFY(rig->runUntilPosted(ProgramText::UpgradeLcdSuccess, 10000));
    QCOMPARE(rig->emulator().card().image(), image);
    QCOMPARE(rig->emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
    const QVector<QByteArray> frames = rig->emulator().cardFrames();
    QCOMPARE(frames.last().toHex(' '), expectedRunFrames(image).last().toHex(' '));
}

QTEST_MAIN(TestLcdFinishCrc)
#include "tst_lcdfinishcrc.moc"
