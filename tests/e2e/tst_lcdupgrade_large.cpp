// SPDX-License-Identifier: GPL-3.0-or-later
// The largest image the upgrade can carry, end to end.
#include "emulatedtestcase.h"

using namespace Fixture;

class TestLcdUpgradeLarge : public EmulatedTestCase
{
    Q_OBJECT

private slots:
    void largestImageArrivesWhole();
};

void TestLcdUpgradeLarge::largestImageArrivesWhole()
{
    const QByteArray image = patternImage(240000);
    rig->loadFirmware(image);
    QCOMPARE(MainWindowTestAccess::firmwareImage(rig->w()).size(), 240000);
    rig->startUpgrade();

    QVERIFY(rig->runUntilPosted(ProgramText::UpgradeLcdSuccess, 800000));
    verifyWoundUp();
    QCOMPARE(MainWindowTestAccess::wordCount(rig->w()), quint16(60000));
    QVERIFY(rig->emulator().card().image() == image);
    QCOMPARE(rig->emulator().card().finishWordCount(), quint16(60000));
    QCOMPARE(rig->emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
    QCOMPARE(rig->progress.last(), 100);
}

QTEST_MAIN(TestLcdUpgradeLarge)
#include "tst_lcdupgrade_large.moc"
