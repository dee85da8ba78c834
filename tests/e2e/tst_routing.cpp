// Receive routing on the window's own serial port, fed through a real
// pseudo-terminal: a chunk of exactly 13 bytes goes to the LCD-card buffer,
// every other chunk to the servo buffer.

#include "emulatedtestcase.h"

#include <QTimer>

Q_DECLARE_METATYPE(ServoOp)

class RoutingTest : public EmulatedTestCase
{
    Q_OBJECT

protected:
    void setUpWindow() override;

private slots:
    void chunksByLength_data();
    void chunksByLength();
};

void RoutingTest::setUpWindow()
{
    // Only the routing may touch the buffers here: the ticks would consume them.
    MainWindowTestAccess::comTimer(rig->w())->stop();
    MainWindowTestAccess::systemTimer(rig->w())->stop();
    MainWindowTestAccess::lcdTimer(rig->w())->stop();

    QSerialPort *port = rig->port();
    port->setPortName(rig->emulator().slavePath());
    QVERIFY2(port->open(QIODevice::ReadWrite), qPrintable(port->errorString()));
}

void RoutingTest::chunksByLength_data()
{
    QTest::addColumn<QList<int>>("chunkLengths");
    QTest::addColumn<ServoOp>("pendingOp");
    QTest::addColumn<int>("expectedLcd");
    QTest::addColumn<int>("expectedServo");

    QTest::newRow("one LCD-card frame") << QList<int> {13} << ServoOp::Idle << 13 << 0;
    QTest::newRow("13 bytes while a servo read is pending") << QList<int> {13} << ServoOp::Read << 13 << 0;
    QTest::newRow("whole servo answer") << QList<int> {92} << ServoOp::Read << 0 << 92;
    QTest::newRow("two LCD-card frames together") << QList<int> {26} << ServoOp::Idle << 0 << 26;
    QTest::newRow("12 bytes") << QList<int> {12} << ServoOp::Idle << 0 << 12;
    QTest::newRow("14 bytes") << QList<int> {14} << ServoOp::Idle << 0 << 14;
    QTest::newRow("servo answer split") << QList<int> {40, 52} << ServoOp::Read << 0 << 92;
    // Only the length counts: a 13-byte piece of a split servo answer is taken for the card.
    QTest::newRow("servo answer split around 13") << QList<int> {40, 13, 39} << ServoOp::Read << 13 << 79;
    QTest::newRow("frames one after another") << QList<int> {13, 13, 92, 13} << ServoOp::Idle << 39 << 92;
}

void RoutingTest::chunksByLength()
{
    QFETCH(QList<int>, chunkLengths);
    QFETCH(ServoOp, pendingOp);
    QFETCH(int, expectedLcd);
    QFETCH(int, expectedServo);

    MainWindowTestAccess::servoOp(rig->w()) = pendingOp;
    QByteArray &lcdRx = MainWindowTestAccess::lcdRx(rig->w());
    QByteArray &servoRx = MainWindowTestAccess::servoRx(rig->w());

    QByteArray sent;
    int delivered = 0;
    char fill = 0;
    for (int length : chunkLengths) {
        // Servo-looking contents, so nothing but the length can route a chunk.
        QByteArray chunk(length, '\0');
        chunk[0] = char(0x5A);
        for (int i = 1; i < length; ++i)
            chunk[i] = ++fill;
        sent += chunk;
        rig->emulator().send(chunk);
        delivered += length;
        // One chunk at a time, so the pty cannot merge two of them.
        QTRY_COMPARE(lcdRx.size() + servoRx.size(), delivered);
    }

    QCOMPARE(lcdRx.size(), expectedLcd);
    QCOMPARE(servoRx.size(), expectedServo);
    // Bytes keep their order within each buffer.
    QByteArray expectedLcdBytes;
    QByteArray expectedServoBytes;
    int offset = 0;
    for (int length : chunkLengths) {
        (length == 13 ? expectedLcdBytes : expectedServoBytes) += sent.mid(offset, length);
        offset += length;
    }
    QCOMPARE(lcdRx, expectedLcdBytes);
    QCOMPARE(servoRx, expectedServoBytes);
    QCOMPARE(MainWindowTestAccess::servoOp(rig->w()), pendingOp);
}

QTEST_MAIN(RoutingTest)
#include "tst_routing.moc"
