// SPDX-License-Identifier: GPL-3.0-or-later
// Complete upgrade runs against the emulated card, and starting a run over.
#include "deliveryprofiles.h"
#include "emulatedtestcase.h"

using namespace Fixture;

class TestLcdUpgradeRun : public EmulatedTestCase
{
    Q_OBJECT

private slots:

    void runsImage_data();
    void runsImage();
    void restartBeginsAgain_data();
    void restartBeginsAgain();
};

void TestLcdUpgradeRun::runsImage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QStringList>("wireFrames"); // the frames written out by hand, if given
    QTest::addColumn<QVector<int>>("progress");
    QTest::addColumn<QString>("profile");

    const QByteArray example = QByteArray::fromHex("005000209D010008");
    const QStringList exampleFrames {
        "41 42 43 c1 00 00 00 00 00 00 00 82 4c", "41 42 43 b1 00 00 00 00 00 00 00 8e fc",
        "41 42 43 c3 00 00 00 00 00 00 00 24 c3", "41 42 43 c9 00 00 00 00 00 00 00 58 52",
        "41 42 43 c5 00 00 00 00 50 00 20 43 39", "41 42 43 c5 04 00 00 9d 01 00 08 08 cb",
        "41 42 43 c7 02 00 00 66 d4 93 6f 44 bb"};
    for (const DeliveryProfile &profile : tableProfiles())
        QTest::addRow("example image, %s", qPrintable(profile.name))
            << example << example << exampleFrames << QVector<int> {50, 100} << profile.name;
    const QString whole = DeviceEmulator::deliveryName(DeviceEmulator::Delivery::Whole);
    QTest::newRow("one word") << QByteArray::fromHex("78563412") << QByteArray::fromHex("78563412")
                              << QStringList() << QVector<int> {100} << whole;
    QTest::newRow("padded file") << QByteArray::fromHex("0102030405")
                                 << QByteArray::fromHex("0102030405FFFFFF") << QStringList()
                                 << QVector<int> {50, 100} << whole;
    QTest::newRow("progress truncates")
        << patternImage(12) << patternImage(12) << QStringList() << QVector<int> {33, 66, 100} << whole;
}

void TestLcdUpgradeRun::runsImage()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, image);
    QFETCH(QStringList, wireFrames);
    QFETCH(QVector<int>, progress);
    QFETCH(QString, profile);
    QVERIFY(applyDeliveryProfile(rig->emulator(), profile));

    rig->loadFirmware(file);
    QCOMPARE(MainWindowTestAccess::firmwareImage(rig->w()), image);
    rig->startUpgrade();
    QVERIFY(!rig->form()->pushButton_connect->isEnabled());
    QCOMPARE(rig->lcdState(), LcdState::Connect);

    QVERIFY(rig->runUntilPosted(ProgramText::UpgradeLcdSuccess, 10000));
    verifyWoundUp();
    QCOMPARE(rig->messageTexts(), (QStringList {ProgramText::ConnectLcdSuccess, ProgramText::BeginUpdate,
                                                ProgramText::UpgradeLcdSuccess}));
    QCOMPARE(rig->progress, progress);

    QTRY_COMPARE(rig->emulator().cardFrames().size(), expectedRunFrames(image).size());
    QCOMPARE(toHex(rig->emulator().cardFrames()), toHex(expectedRunFrames(image)));
    if (!wireFrames.isEmpty())
        QCOMPARE(toHex(rig->emulator().cardFrames()), wireFrames);
    QCOMPARE(rig->emulator().card().image(), image);
    QCOMPARE(rig->emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
}

void TestLcdUpgradeRun::restartBeginsAgain_data()
{
    QTest::addColumn<int>("restartAfterWords"); // updates the card has seen when the button is pressed again
    QTest::addColumn<bool>("lastAnswerLost");

    QTest::newRow("mid-programming") << 4 << false;
    // The last word is fetched but unanswered: the new run must not take
    // its first word for the last.
    QTest::newRow("last word awaiting its answer") << 10 << true;
}

void TestLcdUpgradeRun::restartBeginsAgain()
{
    QFETCH(int, restartAfterWords);
    QFETCH(bool, lastAnswerLost);

    const QByteArray image = patternImage(40);
    if (lastAnswerLost)
        rig->emulator().card().addFault({LcdCardFault::DropAnswer, LCD_UPDATE_CMD, 10});
    rig->loadFirmware(image);
    rig->startUpgrade();
    QVERIFY(rig->runUntil(
        [&] { return rig->emulator().card().requestCount(LCD_UPDATE_CMD) >= restartAfterWords; }, 10000));
    rig->startUpgrade();
    QCOMPARE(rig->lcdState(), LcdState::Connect);
    QCOMPARE(MainWindowTestAccess::programPos(rig->w()), quint32(0));
    QCOMPARE(MainWindowTestAccess::wordCount(rig->w()), quint16(0));

    QVERIFY(rig->runUntilPosted(ProgramText::UpgradeLcdSuccess, 10000));
    verifyWoundUp();
    // A frame of the first run may still have been on the line at the
    // restart; the second run begins with its own connect request.
    const QVector<QByteArray> frames = rig->emulator().cardFrames();
    int secondRun = frames.size() - 1;
    while (secondRun > 0 && quint8(frames.at(secondRun).at(3)) != LCD_REQUEST_CMD)
        --secondRun;
    QVERIFY(secondRun > 0);
    QCOMPARE(toHex(frames.mid(secondRun)), toHex(expectedRunFrames(image)));
    QCOMPARE(rig->emulator().card().image(), image);
    QCOMPARE(rig->emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
    QCOMPARE(rig->messageTexts().count(ProgramText::UpgradeLcdSuccess), 1);
}

QTEST_MAIN(TestLcdUpgradeRun)
#include "tst_lcdupgrade_run.moc"
