// SPDX-License-Identifier: GPL-3.0-or-later
// The adapter pulled during an upgrade run: before the card's first answer
// the card never connected; after it, the upgrade itself failed.
#include "emulatedtestcase.h"

using namespace Fixture;
Q_DECLARE_METATYPE(LcdState)

class TestLcdUpgradePortLoss : public EmulatedTestCase
{
    Q_OBJECT

private slots:
    void lossTellsWhatFailed_data();
    void lossTellsWhatFailed();
};

void TestLcdUpgradePortLoss::lossTellsWhatFailed_data()
{
    QTest::addColumn<int>("silentTo");     // the command the card stops answering at; 0: none
    QTest::addColumn<int>("requestsSeen"); // of that command (else of updates) before the pull
    QTest::addColumn<LcdState>("pullIn");  // the step the run is in then
    QTest::addColumn<QString>("message");  // the failure the loss posts

    QTest::newRow("connect request unanswered")
        << int(LCD_REQUEST_CMD) << 1 << LcdState::Connect << ProgramText::ConnectLcdFail;
    QTest::newRow("polled, card silent")
        << int(LCD_POLL_CMD) << 1 << LcdState::Poll << ProgramText::UpgradeLcdFail;
    QTest::newRow("programming") << 0 << 20 << LcdState::Update << ProgramText::UpgradeLcdFail;
}

void TestLcdUpgradePortLoss::lossTellsWhatFailed()
{
    QFETCH(int, silentTo);
    QFETCH(int, requestsSeen);
    QFETCH(LcdState, pullIn);
    QFETCH(QString, message);
    EmulatedWindow &r = *rig;

    if (silentTo != 0)
        r.emulator().card().addFault({LcdCardFault::StaySilent, quint8(silentTo), 1});
    QVERIFY(r.loadFirmware(patternImage(4000)));
    r.posted.clear();
    r.startUpgrade();
    const quint8 command = silentTo != 0 ? quint8(silentTo) : quint8(LCD_UPDATE_CMD);
    RIG_TRY_VERIFY(r.emulator().card().requestCount(command) >= requestsSeen, 5000);
    QCOMPARE(r.lcdState(), pullIn);

    r.emulator().closeDevice();
    r.candidatePorts.clear();

    RIG_TRY_COMPARE(r.lcdState(), LcdState::Idle, 2000);
    RIG_TRY_VERIFY(!r.port()->isOpen(), 2000);
    EmulatedWindow::runFor(100);
    const QStringList texts = r.messageTexts();
    QCOMPARE(texts.last(), message);
    QCOMPARE(texts.count(ProgramText::ConnectLcdFail) + texts.count(ProgramText::UpgradeLcdFail), 1);
    QCOMPARE(r.takeBoxTexts(), QStringList());
    QVERIFY(r.buttonEnabled());
    QCOMPARE(r.buttonText(), ProgramText::ConnectButton);
}

QTEST_MAIN(TestLcdUpgradePortLoss)
#include "tst_lcdupgrade_portloss.moc"
