// SPDX-License-Identifier: GPL-3.0-or-later
// A card that never answers the connect request.
#include "emulatedtestcase.h"

using namespace Fixture;

class TestLcdUpgradeConnect : public EmulatedTestCase
{
    Q_OBJECT

private slots:

    void unansweredConnectFailsAndFreesThePort();
};

void TestLcdUpgradeConnect::unansweredConnectFailsAndFreesThePort()
{
    for (int send = 1; send <= 3; ++send)
        rig->emulator().card().addFault({LcdCardFault::DropAnswer, LCD_REQUEST_CMD, send});
    const QByteArray image = patternImage(8);
    rig->loadFirmware(image);
    rig->startUpgrade();
    const quint64 firstSend = rig->tick() + 1; // the next tick sends

    QVERIFY(rig->runUntilPosted(ProgramText::ConnectLcdFail, 15000));
    verifyWoundUp();
    QCOMPARE(rig->posted.last().tick, firstSend + 6002);

    QVector<quint64> waitTicks;
    for (const PostedMessage &message : qAsConst(rig->posted))
        if (message.text == ProgramText::ConnectLcdWait)
            waitTicks.append(message.tick);
    QVector<quint64> expectedWaitTicks;
    for (quint64 tick = (firstSend + 999) / 1000 * 1000; tick < firstSend + 6002; tick += 1000)
        expectedWaitTicks.append(tick);
    QCOMPARE(waitTicks, expectedWaitTicks);
    QCOMPARE(rig->messageTexts(), QStringList {ProgramText::ConnectLcdFail});

    const QByteArray request = LcdCardPersona::buildFrame(LCD_REQUEST_CMD, nullptr, nullptr);
    QCOMPARE(toHex(rig->emulator().cardFrames()), toHex({request, request, request}));

    // The button works again: it reopens the port, and this time the card answers.
    rig->startUpgrade();
    QVERIFY(rig->port()->isOpen());
    QVERIFY(rig->runUntilPosted(ProgramText::UpgradeLcdSuccess, 10000));
    verifyWoundUp();
    QCOMPARE(rig->emulator().card().image(), image);
    QCOMPARE(rig->emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
}

QTEST_MAIN(TestLcdUpgradeConnect)
#include "tst_lcdupgrade_connect.moc"
