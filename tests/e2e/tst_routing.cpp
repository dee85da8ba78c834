// SPDX-License-Identifier: GPL-3.0-or-later
// Receive routing on the window's own serial port, fed through a real
// pseudo-terminal: during an upgrade run every byte goes to the LCD-card
// buffer, otherwise to the servo buffer, whatever the size of the pieces.

#include "emulatedtestcase.h"

#include <QTimer>

#include <climits>

Q_DECLARE_METATYPE(ServoOp)

class TestRouting : public EmulatedTestCase
{
    Q_OBJECT

protected:
    void setUpWindow() override;

private slots:
    void chunksByRun_data();
    void chunksByRun();
};

void TestRouting::setUpWindow()
{
    // Only the routing may touch the buffers here: the ticks would consume them.
    MainWindowTestAccess::comTimer(rig->w())->stop();
    MainWindowTestAccess::systemTimer(rig->w())->stop();
    MainWindowTestAccess::lcdTimer(rig->w())->stop();

    QSerialPort *port = rig->port();
    port->setPortName(rig->emulator().slavePath());
    QVERIFY2(port->open(QIODevice::ReadWrite), qPrintable(port->errorString()));
}

void TestRouting::chunksByRun_data()
{
    QTest::addColumn<QList<int>>("chunkLengths");
    QTest::addColumn<bool>("upgradeRunning");
    QTest::addColumn<ServoOp>("pendingOp");

    // Adapters cut what the far end sends into pieces of any size, so a
    // piece's length says nothing: the upgrade run decides.
    QTest::newRow("one LCD-card frame, no run") << QList<int> {13} << false << ServoOp::Idle;
    QTest::newRow("13 bytes while a servo read is pending") << QList<int> {13} << false << ServoOp::Read;
    QTest::newRow("one LCD-card frame during a run") << QList<int> {13} << true << ServoOp::Idle;
    QTest::newRow("a card answer split 5 + 8 during a run") << QList<int> {5, 8} << true << ServoOp::Idle;
    QTest::newRow("two LCD-card frames together during a run") << QList<int> {26} << true << ServoOp::Idle;
    QTest::newRow("servo bytes during a run") << QList<int> {13, 13, 92, 13} << true << ServoOp::Read;
    QTest::newRow("whole servo answer") << QList<int> {92} << false << ServoOp::Read;
    QTest::newRow("servo answer in FTDI packets") << QList<int> {62, 30} << false << ServoOp::Read;
    QTest::newRow("servo answer in CH340 packets") << QList<int> {32, 32, 28} << false << ServoOp::Read;
    QTest::newRow("servo answer split around 13") << QList<int> {40, 13, 39} << false << ServoOp::Read;
    // Bytes that make no frame while idle wait for a silence before they go.
    QTest::newRow("more than one answer") << QList<int> {13, 13, 92, 13} << false << ServoOp::Idle;
}

void TestRouting::chunksByRun()
{
    QFETCH(QList<int>, chunkLengths);
    QFETCH(bool, upgradeRunning);
    QFETCH(ServoOp, pendingOp);

    MainWindowTestAccess::servoOp(rig->w()) = pendingOp;
    MainWindowTestAccess::lcdState(rig->w()) = upgradeRunning ? LcdState::Update : LcdState::Idle;
    QByteArray &lcdRx = MainWindowTestAccess::lcdRx(rig->w());
    QByteArray &servoRx = MainWindowTestAccess::servoRx(rig->w());
    QByteArray &target = upgradeRunning ? lcdRx : servoRx;
    const int held = upgradeRunning ? INT_MAX : 2 * 92; // room for an answer behind as much noise

    QByteArray sent;
    char fill = 0;
    for (int length : chunkLengths) {
        // Servo-looking contents, so the contents cannot route a chunk.
        QByteArray chunk(length, '\0');
        chunk[0] = char(0x5A);
        for (int i = 1; i < length; ++i)
            chunk[i] = ++fill;
        sent += chunk;
        rig->emulator().send(chunk);
        // One chunk at a time, so the pty cannot merge two of them.
        QTRY_COMPARE(target.size(), qMin(int(sent.size()), held));
    }

    QCOMPARE(target, sent.left(held));
    QVERIFY((upgradeRunning ? servoRx : lcdRx).isEmpty());
    QCOMPARE(MainWindowTestAccess::servoOp(rig->w()), pendingOp);
    MainWindowTestAccess::lcdState(rig->w()) = LcdState::Idle;
}

QTEST_MAIN(TestRouting)
#include "tst_routing.moc"
