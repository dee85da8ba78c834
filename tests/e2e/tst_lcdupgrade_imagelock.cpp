// SPDX-License-Identifier: GPL-3.0-or-later
// A run sends the image it started with, whatever happens to the loaded
// one meanwhile: a second image chosen during a run never reaches the card.
#include "emulatedtestcase.h"

using namespace Fixture;
using Access = MainWindowTestAccess;

class TestLcdUpgradeImageLock : public EmulatedTestCase
{
    Q_OBJECT

private slots:
    void runKeepsItsImage_data();
    void runKeepsItsImage();
};

void TestLcdUpgradeImageLock::runKeepsItsImage_data()
{
    QTest::addColumn<bool>("startOver"); // LCD Upgrade pressed again after the attempt

    QTest::newRow("load refused") << false;
    QTest::newRow("load refused, run started over") << true;
}

void TestLcdUpgradeImageLock::runKeepsItsImage()
{
    QFETCH(bool, startOver);
    EmulatedWindow &r = *rig;
    const QByteArray first = patternImage(256);
    QByteArray second = patternImage(32);
    for (char &byte : second)
        byte = char(~byte);
    QVERIFY(r.loadFirmware(first));
    QCOMPARE(r.catcher.takeFileDialogs(), QStringList {QStringLiteral("Open")});
    const QString firstPath = r.form()->lineEdit_lcdfirmware->text();
    const QString secondPath = r.writeFile(QStringLiteral("other/Quillomar.bin"), second);

    r.startUpgrade();
    RIG_TRY_VERIFY(r.emulator().card().requestCount(LCD_UPDATE_CMD) >= 20, 10000);
    // Were the load to go through, its dialog would take the second image.
    r.catcher.queueFileAnswer(secondPath);
    QVERIFY(QMetaObject::invokeMethod(&r.w(), "on_pushButton_lcdfirmware_clicked"));
    QCOMPARE(r.catcher.takeFileDialogs(), QStringList());
    QCOMPARE(Access::firmwareImage(r.w()), first);
    QCOMPARE(r.form()->lineEdit_lcdfirmware->text(), firstPath);

    if (startOver) {
        // Even an image changed beneath the window is not the run's: the
        // run starts over with its own.
        Access::firmwareImage(r.w()) = second;
        r.progress.clear();
        r.startUpgrade();
        QCOMPARE(r.lcdState(), LcdState::Connect);
        QCOMPARE(Access::programPos(r.w()), quint32(0));
    }
    QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdSuccess, 15000));
    verifyWoundUp();
    QCOMPARE(r.emulator().card().image(), first);
    QCOMPARE(r.emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
    QCOMPARE(r.emulator().card().finishWordCount(), quint16(first.size() / 4));
    // The progress is the run's image's: it ends at 100, never above.
    QCOMPARE(r.progress.last(), 100);
    QVERIFY(*std::max_element(r.progress.cbegin(), r.progress.cend()) <= 100);

    // Once the run is over the second image loads, and the next run sends it.
    r.form()->pushButton_lcdfirmware->click();
    QCOMPARE(r.catcher.takeFileDialogs(), QStringList {QStringLiteral("Open")});
    QCOMPARE(Access::firmwareImage(r.w()), second);
    r.clearLog();
    r.posted.clear();
    r.startUpgrade();
    QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdSuccess, 15000));
    QCOMPARE(r.emulator().card().image(), second);
    QCOMPARE(r.emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
    QCOMPARE(r.takeBoxTexts(), QStringList());
}

QTEST_MAIN(TestLcdUpgradeImageLock)
#include "tst_lcdupgrade_imagelock.moc"
