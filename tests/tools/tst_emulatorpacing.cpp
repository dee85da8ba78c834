// SPDX-License-Identifier: GPL-3.0-or-later
// The emulator's line pacing: with a line rate set, nothing reaches the
// program before a real line at that rate could have carried it. Each
// delivery profile hands an answer over in the pieces its adapter would,
// each piece in its own read. And a closed device says nothing more, even
// on the line that replaces it.
#include "eventloop.h"

#include "tools/emulator/deviceemulator.h"

#include "lcd/lcdframe.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSerialPort>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <unistd.h>

namespace {
constexpr quint8 StdFamily = 0xA5;
constexpr quint8 ReadCommand = 0x02;
constexpr int ServoFrame = 92;
constexpr int CardFrame = 13;
constexpr int DefaultBaud = 115200; // the timeline of every profile but whole without a line rate

double lineMs(int bytes, int baud)
{
    return bytes * 10 * 1000.0 / baud;
}

double nowMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

QByteArray servoRead()
{
    return ServoPersona::buildFrame(StdFamily, ReadCommand, QByteArray());
}

// A poll of the card: it answers with the same frame.
QByteArray cardPoll()
{
    const quint8 zeros[4] = {};
    QByteArray frame;
    LcdFrameCodec::buildFrame(frame, LCD_POLL_CMD, zeros, zeros);
    return frame;
}

// The program's end of the line, read raw on a thread of its own, so that
// each write of the emulator comes out as its own piece with its time.
class RawLine
{
public:
    struct Piece {
        int size;
        double ms; // since the request was written
    };

    ~RawLine()
    {
        m_stop = true;
        if (m_reader) {
            m_reader->wait();
            delete m_reader;
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool open(const QString &path)
    {
        m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0)
            return false;
        m_reader = QThread::create([this] { read(); });
        m_reader->start(QThread::HighestPriority);
        return true;
    }

    void writeRequest(const QByteArray &bytes)
    {
        m_startMs = nowMs();
        QCOMPARE(::write(m_fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    }

    int received() const { return m_received; }
    double startMs() const { return m_startMs; }
    QByteArray bytes() const
    {
        QMutexLocker lock(&m_mutex);
        return m_bytes;
    }
    QVector<Piece> pieces() const
    {
        QMutexLocker lock(&m_mutex);
        return m_pieces;
    }
    QVector<int> sizes() const
    {
        QVector<int> result;
        for (const Piece &piece : pieces())
            result.append(piece.size);
        return result;
    }
    QString sizesText() const
    {
        QStringList texts;
        for (int size : sizes())
            texts.append(QString::number(size));
        return texts.join(QLatin1Char(' '));
    }

private:
    void read()
    {
        char buffer[4096];
        while (!m_stop) {
            pollfd wanted {m_fd, POLLIN, 0};
            if (::poll(&wanted, 1, 20) <= 0)
                continue;
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            const double at = nowMs();
            if (n <= 0)
                continue;
            QMutexLocker lock(&m_mutex);
            m_bytes.append(buffer, int(n));
            m_pieces.append({int(n), at - m_startMs});
            m_received += int(n);
        }
    }

    int m_fd = -1;
    QThread *m_reader = nullptr;
    std::atomic<bool> m_stop {false};
    std::atomic<int> m_received {0};
    std::atomic<double> m_startMs {0};
    mutable QMutex m_mutex;
    QByteArray m_bytes;
    QVector<Piece> m_pieces;
};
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
    void deliveryNames();
    void answerComesInAdapterPackets_data();
    void answerComesInAdapterPackets();
    void ftdiRestWaitsForTheLatencyTimer_data();
    void ftdiRestWaitsForTheLatencyTimer();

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
    port->write(servoRead());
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
    QTest::addColumn<QString>("adapter");
    QTest::newRow("unpaced") << 0 << "whole";
    QTest::newRow("paced at 115200") << 115200 << "whole";
    // Its packets are queued, and its rest is held for the latency timer.
    QTest::newRow("ftdi") << 0 << "ftdi";
}

void TestEmulatorPacing::closingDropsScheduledWrites()
{
    QFETCH(int, baud);
    QFETCH(QString, adapter);
    emulator->setLineRate(baud);
    emulator->setDelivery(DeviceEmulator::deliveryFromName(adapter));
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

void TestEmulatorPacing::deliveryNames()
{
    const QStringList names = DeviceEmulator::deliveryNames();
    QCOMPARE(names.size(), 5);
    for (const QString &name : names) {
        bool ok = false;
        QCOMPARE(DeviceEmulator::deliveryName(DeviceEmulator::deliveryFromName(name, &ok)), name);
        QVERIFY(ok);
    }
    bool ok = true;
    DeviceEmulator::deliveryFromName(QStringLiteral("ftdx"), &ok);
    QVERIFY(!ok);
    QCOMPARE(DeviceEmulator::deliveryFromName(QStringLiteral("CH340"), &ok), DeviceEmulator::Delivery::Ch340);
    QVERIFY(ok);
}

void TestEmulatorPacing::answerComesInAdapterPackets_data()
{
    QTest::addColumn<QString>("adapter");
    QTest::addColumn<int>("latencyMs");
    QTest::addColumn<int>("baud");      // 0: no line rate set
    QTest::addColumn<bool>("card");     // a card poll, else a servo read
    QTest::addColumn<QString>("fault"); // "split": servo answer in two chunks; "stray": 3 bytes before
    QTest::addColumn<QVector<int>>("sizes");
    QTest::addColumn<QVector<double>>("earliestMs"); // per piece, since the request was written

    // Byte k of the answer is in once the request and k answer bytes have crossed the line.
    const auto servoAt = [](int k) { return lineMs(ServoFrame + k, DefaultBaud); };
    const auto cardAt = [](int k) { return lineMs(CardFrame + k, DefaultBaud); };
    using Sizes = QVector<int>;
    using Times = QVector<double>;

    QTest::newRow("whole, servo") << "whole" << 16 << 0 << false << "" << Sizes {92} << Times {0};
    QTest::newRow("whole, card") << "whole" << 16 << 0 << true << "" << Sizes {13} << Times {0};
    // The rest waits for the timer, which restarted when the first packet left.
    QTest::newRow("ftdi 16 ms, servo")
        << "ftdi" << 16 << 0 << false << "" << Sizes {62, 30} << Times {servoAt(62), servoAt(62) + 16};
    QTest::newRow("ftdi 1 ms, servo")
        << "ftdi" << 1 << 0 << false << "" << Sizes {62, 30} << Times {servoAt(62), servoAt(92)};
    // The timer starts with the first byte in the empty buffer.
    QTest::newRow("ftdi 16 ms, card")
        << "ftdi" << 16 << 0 << true << "" << Sizes {13} << Times {cardAt(1) + 16};
    QTest::newRow("ftdi 1 ms, card") << "ftdi" << 1 << 0 << true << "" << Sizes {13} << Times {cardAt(13)};
    // Chunks that land while a rest waits join it.
    QTest::newRow("ftdi 16 ms, servo split")
        << "ftdi" << 16 << 0 << false << "split" << Sizes {62, 30} << Times {servoAt(62), servoAt(62) + 16};
    QTest::newRow("ftdi 16 ms, card with stray bytes")
        << "ftdi" << 16 << 0 << true << "stray" << Sizes {16} << Times {cardAt(1) + 16};
    QTest::newRow("ftdi at 9600, servo")
        << "ftdi" << 16 << 9600 << false << "" << Sizes {62, 30}
        << Times {lineMs(ServoFrame + 62, 9600), lineMs(2 * ServoFrame, 9600)};
    QTest::newRow("ch340, servo") << "ch340" << 16 << 0 << false << "" << Sizes {32, 32, 28}
                                  << Times {servoAt(32), servoAt(64), servoAt(92)};
    QTest::newRow("ch340, card") << "ch340" << 16 << 0 << true << "" << Sizes {13} << Times {cardAt(13)};
    // Each chunk a fault makes is cut on its own.
    QTest::newRow("ch340, servo split") << "ch340" << 16 << 0 << false << "split" << Sizes {32, 18, 32, 10}
                                        << Times {servoAt(32), servoAt(50), servoAt(82), servoAt(92)};
    QTest::newRow("ch340, card with stray bytes")
        << "ch340" << 16 << 0 << true << "stray" << Sizes {3, 13} << Times {cardAt(3), cardAt(16)};
    QTest::newRow("cdc, servo") << "cdc" << 16 << 0 << false << "" << Sizes {64, 28}
                                << Times {servoAt(64), servoAt(92)};
    QTest::newRow("cdc, card") << "cdc" << 16 << 0 << true << "" << Sizes {13} << Times {cardAt(13)};

    // At 9600 baud a byte takes about 1 ms, so no two writes reach the reader at once.
    for (const bool card : {false, true}) {
        const int length = card ? CardFrame : ServoFrame;
        Times times;
        for (int k = 1; k <= length; ++k)
            times.append(lineMs(length + k, 9600));
        QTest::newRow(card ? "bytewise at 9600, card" : "bytewise at 9600, servo")
            << "bytewise" << 16 << 9600 << card << "" << Sizes(length, 1) << times;
    }
}

void TestEmulatorPacing::answerComesInAdapterPackets()
{
    QFETCH(QString, adapter);
    QFETCH(int, latencyMs);
    QFETCH(int, baud);
    QFETCH(bool, card);
    QFETCH(QString, fault);
    QFETCH(QVector<int>, sizes);
    QFETCH(QVector<double>, earliestMs);

    delete port; // raw readers take the line
    port = nullptr;
    bool known = false;
    const DeviceEmulator::Delivery delivery = DeviceEmulator::deliveryFromName(adapter, &known);
    QVERIFY(known);

    // A stalled thread can only make two writes come out as one read; a
    // fresh device tries again then, while any other mismatch fails at once.
    for (int attempt = 1;; ++attempt) {
        DeviceEmulator device;
        QVERIFY2(device.open(), qPrintable(device.errorString()));
        RawLine line;
        QVERIFY(line.open(device.slavePath()));
        device.setDelivery(delivery);
        device.setFtdiLatencyMs(latencyMs);
        device.setLineRate(baud);
        QByteArray expected = card ? cardPoll() : device.servo().answer(0x01);
        if (fault == QLatin1String("split")) {
            ServoFaults faults;
            faults.splitAt = 50;
            faults.splitGapMs = 0;
            device.servo().setFaults(faults);
        } else if (fault == QLatin1String("stray")) {
            device.card().addFault(
                {LcdCardFault::PrependStrayBytes, LcdCardFault::AnyCommand, LcdCardFault::EveryTime, 0, 3});
            expected.prepend(QByteArray(3, char(0xA5)));
        }

        line.writeRequest(card ? cardPoll() : servoRead());
        QVERIFY(EventLoop::runUntil([&] { return line.received() >= expected.size(); }, 5000));
        EventLoop::runUntil([] { return false; }, 20); // anything more would come now
        QCOMPARE(line.bytes(), expected);

        // Which packet each read ends in, and whether reads only ever joined whole packets.
        const QVector<RawLine::Piece> pieces = line.pieces();
        QVector<int> packetEnds;
        for (int size : qAsConst(sizes))
            packetEnds.append((packetEnds.isEmpty() ? 0 : packetEnds.last()) + size);
        int readEnd = 0;
        for (int i = 0; i < pieces.size(); ++i) {
            readEnd += pieces.at(i).size;
            const int packet = int(packetEnds.indexOf(readEnd));
            QVERIFY2(
                packet >= 0,
                qPrintable(QStringLiteral("read %1 ends inside a packet: %2").arg(i).arg(line.sizesText())));
            // A little slack for the emulator rounding its times to whole nanoseconds.
            QVERIFY2(
                pieces.at(i).ms >= earliestMs.at(packet) - 0.01,
                qPrintable(QStringLiteral("read %1 came after %2 ms, its last byte can be in after %3 ms")
                               .arg(i)
                               .arg(pieces.at(i).ms)
                               .arg(earliestMs.at(packet))));
        }
        if (line.sizes() == sizes || attempt == 5) {
            QCOMPARE(line.sizes(), sizes);
            break;
        }
    }
}

void TestEmulatorPacing::ftdiRestWaitsForTheLatencyTimer_data()
{
    QTest::addColumn<bool>("card");
    QTest::newRow("card answer, held whole") << true;
    QTest::newRow("rest of a servo answer") << false;
}

void TestEmulatorPacing::ftdiRestWaitsForTheLatencyTimer()
{
    QFETCH(bool, card);
    delete port;
    port = nullptr;
    const QByteArray request = card ? cardPoll() : servoRead();
    const int answer = card ? CardFrame : ServoFrame;
    // Two adapters asked at the same moment: the low-latency one is done
    // well ahead (15 ms for the card, 13 ms for the servo, by the timers).
    // Only a stall can narrow that; a fresh pair tries again then.
    const double margin = 5;
    for (int attempt = 1;; ++attempt) {
        DeviceEmulator slow;
        DeviceEmulator fast;
        QVERIFY2(slow.open() && fast.open(), qPrintable(slow.errorString() + fast.errorString()));
        RawLine slowLine;
        RawLine fastLine;
        QVERIFY(slowLine.open(slow.slavePath()));
        QVERIFY(fastLine.open(fast.slavePath()));
        slow.setDelivery(DeviceEmulator::Delivery::Ftdi);
        fast.setDelivery(DeviceEmulator::Delivery::Ftdi);
        fast.setFtdiLatencyMs(1);
        QCOMPARE(slow.ftdiLatencyMs(), DeviceEmulator::DefaultFtdiLatencyMs);

        slowLine.writeRequest(request);
        fastLine.writeRequest(request);
        QVERIFY(EventLoop::runUntil(
            [&] { return slowLine.received() == answer && fastLine.received() == answer; }, 5000));
        const double slowDone = slowLine.startMs() + slowLine.pieces().last().ms;
        const double fastDone = fastLine.startMs() + fastLine.pieces().last().ms;
        if (slowDone - fastDone >= margin)
            break;
        QVERIFY2(attempt < 5,
                 qPrintable(QStringLiteral("1 ms timer done after %1 ms, 16 ms timer after %2 ms")
                                .arg(fastDone - fastLine.startMs())
                                .arg(slowDone - slowLine.startMs())));
    }
}

QTEST_GUILESS_MAIN(TestEmulatorPacing)
#include "tst_emulatorpacing.moc"
