// The emulator's line pacing: with a line rate set, nothing reaches the
// program before a real line at that rate could have carried it. And a
// closed device says nothing more, even on the line that replaces it.
#include "tools/emulator/deviceemulator.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QtTest>

namespace {
constexpr quint8 StdFamily = 0xA5;
constexpr quint8 ReadCommand = 0x02;
constexpr int ServoFrame = 92;

double lineMs(int bytes, int baud)
{
    return bytes * 10 * 1000.0 / baud;
}
} // namespace

class TestEmulatorPacing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answerWaitsForTheLine_data();
    void answerWaitsForTheLine();
    void unsolicitedChunksQueueOnTheLine();
    void closingDropsScheduledWrites_data();
    void closingDropsScheduledWrites();

private:
    // Collects what arrives and when each byte count was first reached.
    void collect();

    DeviceEmulator *emulator = nullptr;
    QSerialPort *port = nullptr;
    QElapsedTimer clock;
    QByteArray received;
    QVector<QPair<int, double>> arrivals; // (bytes so far, ms since the clock started)
};

void TestEmulatorPacing::init()
{
    emulator = new DeviceEmulator(this);
    QVERIFY2(emulator->open(), qPrintable(emulator->errorString()));
    port = new QSerialPort(emulator->slavePath(), this);
    QVERIFY2(port->open(QIODevice::ReadWrite), qPrintable(port->errorString()));
    connect(port, &QSerialPort::readyRead, this, &TestEmulatorPacing::collect);
    received.clear();
    arrivals.clear();
}

void TestEmulatorPacing::cleanup()
{
    delete port;
    port = nullptr;
    delete emulator;
    emulator = nullptr;
}

void TestEmulatorPacing::collect()
{
    received += port->readAll();
    arrivals.append({int(received.size()), double(clock.nsecsElapsed()) / 1e6});
}

void TestEmulatorPacing::answerWaitsForTheLine_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("splitAt");
    QTest::addColumn<double>("firstPartMs"); // earliest time for the bytes of the first chunk
    QTest::addColumn<double>("wholeMs");     // earliest time for the whole answer

    const double fast = lineMs(2 * ServoFrame, 115200);
    QTest::newRow("read at 115200") << 115200 << 0 << 0 << fast << fast;
    QTest::newRow("read at 9600") << 9600 << 0 << 0 << lineMs(2 * ServoFrame, 9600)
                                  << lineMs(2 * ServoFrame, 9600);
    QTest::newRow("late answer outlasts the line") << 115200 << 60 << 0 << 60.0 << 60.0;
    // The two pieces follow each other on the line; neither may overtake it.
    QTest::newRow("split answer at 9600")
        << 9600 << 0 << 60 << lineMs(ServoFrame + 60, 9600) << lineMs(2 * ServoFrame, 9600);
}

void TestEmulatorPacing::answerWaitsForTheLine()
{
    QFETCH(int, baud);
    QFETCH(int, delayMs);
    QFETCH(int, splitAt);
    QFETCH(double, firstPartMs);
    QFETCH(double, wholeMs);

    emulator->setLineRate(baud);
    ServoFaults faults;
    faults.delayMs = delayMs;
    faults.splitAt = splitAt;
    faults.splitGapMs = 0;
    emulator->servo().setFaults(faults);

    clock.start();
    port->write(ServoPersona::buildFrame(StdFamily, ReadCommand, QByteArray()));
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), ServoFrame, 5000);

    QCOMPARE(received, emulator->servo().answer(0x01));
    QVERIFY(!arrivals.isEmpty());
    QVERIFY2(arrivals.first().second >= firstPartMs,
             qPrintable(QStringLiteral("first bytes after %1 ms, line needs %2 ms")
                            .arg(arrivals.first().second)
                            .arg(firstPartMs)));
    QVERIFY2(arrivals.last().second >= wholeMs,
             qPrintable(QStringLiteral("whole answer after %1 ms, line needs %2 ms")
                            .arg(arrivals.last().second)
                            .arg(wholeMs)));
}

void TestEmulatorPacing::unsolicitedChunksQueueOnTheLine()
{
    const int baud = 9600;
    emulator->setLineRate(baud);
    const QByteArray first(50, 'a');
    const QByteArray second(50, 'b');
    clock.start();
    emulator->send(first);
    emulator->send(second);
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 100, 5000);

    QCOMPARE(received, first + second);
    // The second chunk starts only when the first has left the line.
    QVERIFY(arrivals.last().second >= lineMs(100, baud));
    QVERIFY(arrivals.first().second >= lineMs(50, baud));
}

void TestEmulatorPacing::closingDropsScheduledWrites_data()
{
    QTest::addColumn<int>("baud");
    QTest::newRow("unpaced") << 0;
    QTest::newRow("paced at 115200") << 115200;
}

void TestEmulatorPacing::closingDropsScheduledWrites()
{
    QFETCH(int, baud);
    emulator->setLineRate(baud);
    emulator->send(QByteArray(ServoFrame, 'x'), 30);
    emulator->closeDevice();
    delete port;
    port = nullptr;

    QVERIFY2(emulator->open(), qPrintable(emulator->errorString()));
    port = new QSerialPort(emulator->slavePath(), this);
    QVERIFY2(port->open(QIODevice::ReadWrite), qPrintable(port->errorString()));
    connect(port, &QSerialPort::readyRead, this, &TestEmulatorPacing::collect);
    emulator->send("fresh", 60);

    // The stale write was due first: had it come through, it would lead.
    QTRY_COMPARE(received, QByteArray("fresh"));
}

QTEST_GUILESS_MAIN(TestEmulatorPacing)
#include "tst_emulatorpacing.moc"
