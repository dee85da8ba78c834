// The largest image the upgrade can carry, end to end.
#include "upgraderig.h"

#include <QLoggingCategory>

class TestLcdUpgradeLarge : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The filter has to be in place before the first upgrade starts
    // logging.
    void initTestCase()
    {
        QuillomarTest::initApplication();
        // Several debug lines per word would make hundreds of thousands of lines.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }
    void init()
    {
        rig = std::make_unique<UpgradeRig>();
        // A failed check inside setUp returns from setUp only, so the test body still runs after
        // it.
        rig->setUp();
    }
    void cleanup()
    {
        // Goes before the reset, because it closes the window while the emulator still lives and
        // then checks what is left.
        rig->tearDown();
        rig.reset();
    }

    void largestImageArrivesWhole();

private:
    std::unique_ptr<UpgradeRig> rig;
};

void TestLcdUpgradeLarge::largestImageArrivesWhole()
{
    const QByteArray image = patternImage(240000);
    rig->loadFirmware(image);
    QCOMPARE(MainWindowTestAccess::firmwareImage(*rig->window).size(), 240000);
    rig->startUpgrade();

    QVERIFY(rig->runUntilPosted(UpgradeTexts::UpgradeSuccess, 800000));
    rig->verifyWoundUp();
    // 240000 bytes are 60000 words of four, which still fits the 16-bit count, whose limit is
    // 65535.
    QCOMPARE(MainWindowTestAccess::wordCount(*rig->window), quint16(60000));
    QVERIFY(rig->emulator.card().image() == image);
    QCOMPARE(rig->emulator.card().finishWordCount(), quint16(60000));
    QCOMPARE(rig->emulator.card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
    QCOMPARE(rig->progress.last(), 100);
}

QTEST_MAIN(TestLcdUpgradeLarge)
#include "tst_lcdupgrade_large.moc"
