// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/emulator/deviceemulator.h"

#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/timerfd.h>
#include <termios.h>
#include <unistd.h>

namespace {
// Emulates a serial device on a pseudo-terminal, reading requests from the master side and writing
// answers back. Input goes from readMaster() to parseInput(), which cuts it into frames, applies
// the planned line faults and asks the servo or card persona for a reply. Without pacing, replies
// wait in single-shot timers; with it, schedulePaced() works out when the line could carry them,
// cutIntoPackets() splits them and a timerfd makes firePacer() write what is due. Both ways end in
// writeNow(). Paced times share one monotonic nanosecond clock, and open() has to succeed before
// anything can be exchanged.
constexpr char ServoHeader = 0x5A;
constexpr int ServoFrameLength = 92;
constexpr int PositionFrameLength = 8;
constexpr char PositionCommand = 0x06;
constexpr int CardFrameLength = 13;

constexpr int BitsPerByte = 10;     // start bit, 8 data bits, stop bit
constexpr int FtdiPacketBytes = 62; // 64 a USB packet, less two status bytes
constexpr int Ch340PacketBytes = 32;
constexpr int CdcPacketBytes = 64;

struct DeliveryEntry {
    DeviceEmulator::Delivery delivery;
    const char *name;
};
// deliveryFromName(), deliveryName() and deliveryNames() all search this table, so a new Delivery
// value needs an entry here to be selectable by name.
constexpr DeliveryEntry DeliveryNames[] = {
    {DeviceEmulator::Delivery::Whole, "whole"},       {DeviceEmulator::Delivery::Ftdi, "ftdi"},
    {DeviceEmulator::Delivery::Ch340, "ch340"},       {DeviceEmulator::Delivery::Cdc, "cdc"},
    {DeviceEmulator::Delivery::Bytewise, "bytewise"},
};
constexpr qint64 NsPerSecond = 1000000000;
constexpr qint64 NsPerMs = 1000000;

// Reads errno, so call it straight after the failing call: a close() in between may overwrite the
// cause.
QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// The same clock as the pacer's timerfd, so these values can be used as its absolute expiry times.
// Changes to the wall clock don't move them.
qint64 monotonicNs()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * NsPerSecond + now.tv_nsec;
}
} // namespace

DeviceEmulator::DeviceEmulator(QObject *parent)
    : QObject(parent)
{
}

DeviceEmulator::~DeviceEmulator()
{
    closeDevice();
}

bool DeviceEmulator::open()
{
    if (isOpen())
        return true;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        m_error = systemError("posix_openpt");
        return false;
    }
    // The slave side can't be opened until both calls have succeeded.
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        m_error = systemError("grantpt/unlockpt");
        ::close(master);
        return false;
    }
    const char *name = ::ptsname(master);
    if (!name) {
        m_error = systemError("ptsname");
        ::close(master);
        return false;
    }
    const int slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave < 0) {
        m_error = systemError("open slave");
        ::close(master);
        return false;
    }
    // Raw line both ways, so no byte is translated before the program sets the port up.
    termios tio {};
    // Failing to read the settings isn't treated as an error; the terminal then keeps the mode it
    // has.
    if (::tcgetattr(slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slave, TCSANOW, &tio);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    m_masterFd = master;
    m_slaveFd = slave;
    m_slavePath = QString::fromLocal8Bit(name);
    m_notifier = new QSocketNotifier(m_masterFd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DeviceEmulator::readMaster);
    return true;
}

void DeviceEmulator::closeDevice()
{
    // Makes the timers started by send() and by a planned unplugging see that their line is gone,
    // even if open() has created a new one by the time they fire.
    ++m_lineGeneration;
    // Each notifier goes before its descriptor is closed, so none is left watching a number the
    // system may hand out again.
    delete m_notifier;
    m_notifier = nullptr;
    delete m_pacerNotifier;
    m_pacerNotifier = nullptr;
    if (m_pacerFd >= 0)
        ::close(m_pacerFd);
    m_pacerFd = -1;
    m_pacedWrites.clear();
    resetAdapter();
    if (m_masterFd >= 0)
        ::close(m_masterFd);
    if (m_slaveFd >= 0)
        ::close(m_slaveFd);
    m_masterFd = -1;
    m_slaveFd = -1;
}

void DeviceEmulator::send(const QByteArray &bytes, int delayMs)
{
    if (paced()) {
        const qint64 now = monotonicNs();
        // Nobody asked for these bytes, so the present moment serves as both the receipt and the
        // end of the request.
        schedulePaced(bytes, delayMs, now, now);
        return;
    }
    // A write still scheduled when the device closes belongs to the gone line.
    QTimer::singleShot(delayMs, Qt::PreciseTimer, this, [this, bytes, line = m_lineGeneration] {
        if (line == m_lineGeneration)
            writeNow(bytes);
    });
}

void DeviceEmulator::setLineRate(int baud)
{
    m_baud = qMax(0, baud);
    m_toDeviceFreeNs = 0;
    m_toProgramFreeNs = 0;
}

void DeviceEmulator::setDelivery(Delivery delivery)
{
    // The held bytes move into the queue at the time already planned for them, which leaves the
    // buffer empty for the new profile. The pacer is already armed for that time or an earlier
    // one.
    if (m_ftdiRestPending)
        queueFtdiRest();
    m_delivery = delivery;
}

void DeviceEmulator::setFtdiLatencyMs(int ms)
{
    // A deadline that is already running keeps its time; the new value counts from the next start
    // of the latency timer.
    m_ftdiLatencyMs = qBound(1, ms, MaxFtdiLatencyMs);
}

DeviceEmulator::Delivery DeviceEmulator::deliveryFromName(const QString &name, bool *ok)
{
    for (const DeliveryEntry &entry : DeliveryNames) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            if (ok)
                *ok = true;
            return entry.delivery;
        }
    }
    if (ok)
        *ok = false;
    return Delivery::Whole;
}

QString DeviceEmulator::deliveryName(Delivery delivery)
{
    for (const DeliveryEntry &entry : DeliveryNames)
        if (entry.delivery == delivery)
            return QLatin1String(entry.name);
    return QString();
}

QStringList DeviceEmulator::deliveryNames()
{
    QStringList names;
    for (const DeliveryEntry &entry : DeliveryNames)
        names.append(QLatin1String(entry.name));
    return names;
}

qint64 DeviceEmulator::lineNs(int bytes) const
{
    const int baud = m_baud > 0 ? m_baud : PacedBaudWithoutLineRate;
    // Multiplies in 64 bits before dividing, to keep the precision: 13 bytes at 115200 baud are
    // 130 bits, or 1128472 ns.
    return qint64(bytes) * BitsPerByte * NsPerSecond / baud;
}

void DeviceEmulator::schedulePaced(const QByteArray &bytes, int delayMs, qint64 receiptNs,
                                   qint64 requestEndNs)
{
    if (bytes.isEmpty())
        return;
    // The chunk starts once the request is through and our previous chunk is
    // out, and is delivered whole when its last byte would have arrived.
    const qint64 lineFinish = qMax(requestEndNs, m_toProgramFreeNs) + lineNs(bytes.size());
    // The delay runs from the receipt, not from the end of the request, so it overlaps with the
    // line time. For a 13-byte request and answer at 115200 baud on an idle line, the line
    // finishes about 2.26 ms after the receipt: a delay of 0 ms gives 2.26 ms, a delay of 5 ms
    // gives 5 ms.
    const qint64 due = qMax(receiptNs + qint64(delayMs) * NsPerMs, lineFinish);
    m_toProgramFreeNs = due;
    cutIntoPackets(bytes, due);
    armPacer();
}

void DeviceEmulator::cutIntoPackets(const QByteArray &bytes, qint64 dueNs)
{
    const int count = bytes.size();
    // Byte i lands in the adapter when its stop bit is through; the last at dueNs.
    const auto landing = [&](int i) { return dueNs - lineNs(count - 1 - i); };
    int packet = 1;
    switch (m_delivery) {
    case Delivery::Whole:
        m_pacedWrites.emplace(dueNs, bytes);
        return;
    case Delivery::Ftdi:
        feedFtdi(bytes, dueNs);
        return;
    case Delivery::Ch340:
        packet = Ch340PacketBytes;
        break;
    case Delivery::Cdc:
        packet = CdcPacketBytes;
        break;
    case Delivery::Bytewise:
        break;
    }
    // With Ch340, 92 bytes become packets of 32, 32 and 28, due when bytes 31, 63 and 91 land. The
    // last one therefore falls exactly on dueNs. Bytewise keeps `packet` at 1.
    for (int start = 0; start < count; start += packet) {
        const int length = qMin(packet, count - start);
        m_pacedWrites.emplace(landing(start + length - 1), bytes.mid(start, length));
    }
}

void DeviceEmulator::feedFtdi(const QByteArray &bytes, qint64 dueNs)
{
    const int count = bytes.size();
    const auto landing = [&](int i) { return dueNs - lineNs(count - 1 - i); };
    const qint64 latencyNs = qint64(m_ftdiLatencyMs) * NsPerMs;
    // A rest still waiting for the timer takes these bytes in if they land
    // before it goes out; otherwise it leaves as planned.
    if (m_ftdiRestPending && landing(0) >= m_ftdiRestAtNs)
        queueFtdiRest();
    m_ftdiRestPending = false;

    for (int i = 0; i < count; ++i) {
        const qint64 at = landing(i);
        // Only a byte that finds the buffer empty and the timer run out starts a new period. After
        // a full packet the timer is still running, so the next byte keeps that deadline.
        if (m_ftdiBuffer.isEmpty() && m_ftdiDeadlineNs <= at)
            m_ftdiDeadlineNs = at + latencyNs;
        m_ftdiBuffer.append(bytes.at(i));
        if (m_ftdiBuffer.size() == FtdiPacketBytes) {
            m_pacedWrites.emplace(at, m_ftdiBuffer);
            m_ftdiBuffer.clear();
            m_ftdiDeadlineNs = at + latencyNs;
        }
    }
    if (m_ftdiBuffer.isEmpty())
        return;
    // Held until the next chunk shows whether it joins; the pacer sends it
    // on time if none does.
    m_ftdiRestAtNs = qMax(m_ftdiDeadlineNs, dueNs);
    m_ftdiRestPending = true;
}

void DeviceEmulator::queueFtdiRest()
{
    m_pacedWrites.emplace(m_ftdiRestAtNs, m_ftdiBuffer);
    // Sending a rest restarts the latency timer too, counted from the planned time rather than
    // from when this function happens to run.
    m_ftdiDeadlineNs = m_ftdiRestAtNs + qint64(m_ftdiLatencyMs) * NsPerMs;
    m_ftdiBuffer.clear();
    m_ftdiRestPending = false;
}

void DeviceEmulator::resetAdapter()
{
    m_ftdiBuffer.clear();
    m_ftdiDeadlineNs = 0;
    m_ftdiRestAtNs = 0;
    m_ftdiRestPending = false;
}

void DeviceEmulator::armPacer()
{
    // QTimer rounds to whole milliseconds; a word on the line takes about
    // 2.26 ms at 115200 baud, so wake-ups come from a timerfd instead.
    if (m_pacerFd < 0) {
        m_pacerFd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_pacerFd < 0) {
            m_error = systemError("timerfd_create");
            return;
        }
        m_pacerNotifier = new QSocketNotifier(m_pacerFd, QSocketNotifier::Read, this);
        connect(m_pacerNotifier, &QSocketNotifier::activated, this, &DeviceEmulator::firePacer);
    }
    // Stays all zero when nothing is waiting, which disarms the timer. No interval is set, so each
    // arming gives one wake-up.
    itimerspec when {};
    if (!m_pacedWrites.empty() || m_ftdiRestPending) {
        qint64 next = m_ftdiRestPending ? m_ftdiRestAtNs : m_pacedWrites.begin()->first;
        if (!m_pacedWrites.empty())
            next = qMin(next, m_pacedWrites.begin()->first);
        // A due time already past still arms the timer (zero would disarm it).
        const qint64 due = qMax<qint64>(next, 1);
        when.it_value.tv_sec = time_t(due / NsPerSecond);
        when.it_value.tv_nsec = long(due % NsPerSecond);
    }
    ::timerfd_settime(m_pacerFd, TFD_TIMER_ABSTIME, &when, nullptr);
}

void DeviceEmulator::firePacer()
{
    quint64 expirations = 0;
    // Reading the count makes the descriptor unreadable again; otherwise the notifier would keep
    // firing.
    while (::read(m_pacerFd, &expirations, sizeof expirations) < 0 && errno == EINTR) {}
    // Taken once for the whole loop: whatever falls due while writing gets its own wake-up from
    // armPacer() below.
    const qint64 now = monotonicNs();
    for (;;) {
        const bool queuedDue = !m_pacedWrites.empty() && m_pacedWrites.begin()->first <= now;
        // A held rest goes ahead of queued packets that are due later, to keep the bytes in order
        // of time.
        const bool restDue = m_ftdiRestPending && m_ftdiRestAtNs <= now &&
                             (!queuedDue || m_ftdiRestAtNs <= m_pacedWrites.begin()->first);
        if (restDue) {
            queueFtdiRest(); // first in the queue now: written next
            continue;
        }
        if (!queuedDue)
            break;
        const QByteArray bytes = m_pacedWrites.begin()->second;
        m_pacedWrites.erase(m_pacedWrites.begin());
        writeNow(bytes);
    }
    if (m_pacerFd >= 0)
        armPacer();
}

void DeviceEmulator::sendReply(const EmulatorReply &reply)
{
    for (const EmulatorChunk &chunk : reply)
        send(chunk.bytes, chunk.delayMs);
}

// Writes everything before it returns, sleeping on the calling thread while the terminal's buffer
// is full. Errors other than EINTR and EAGAIN drop the remaining bytes; m_bytesWritten counts just
// those the terminal accepted.
void DeviceEmulator::writeNow(const QByteArray &bytes)
{
    if (m_masterFd < 0 || bytes.isEmpty())
        return;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_masterFd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            m_bytesWritten += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            ::usleep(100); // the line's buffer is full; the program drains it shortly
            continue;
        }
        return;
    }
}

void DeviceEmulator::readMaster()
{
    char buffer[4096];
    // Drains the terminal before parsing. The loop can end because open() made the master
    // non-blocking.
    for (;;) {
        const ssize_t n = ::read(m_masterFd, buffer, sizeof buffer);
        if (n > 0) {
            m_input.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // EAGAIN, or EIO with no slave open
    }
    parseInput();
}

void DeviceEmulator::parseInput()
{
    int pos = 0;
    // `pos` moves past whole frames and stray bytes only. A break leaves an unfinished frame in
    // m_input until more bytes arrive.
    while (pos < m_input.size()) {
        const char first = m_input.at(pos);
        int length = 0;
        if (first == ServoHeader) {
            // The third byte decides the length: 0x06 means 8 bytes, anything else 92.
            if (m_input.size() - pos < 3)
                break;
            length = m_input.at(pos + 2) == PositionCommand ? PositionFrameLength : ServoFrameLength;
        } else if (first == 'A') {
            if (m_input.size() - pos < 3)
                break;
            if (m_input.at(pos + 1) == 'B' && m_input.at(pos + 2) == 'C')
                length = CardFrameLength;
        }
        // Skipping a single byte lets the parser find its place again: in "XABC", X is counted as
        // stray and the next pass sees the card prefix.
        if (length == 0) {
            ++m_strayBytes;
            ++pos;
            continue;
        }
        if (m_input.size() - pos < length)
            break;
        QByteArray frame = m_input.mid(pos, length);
        pos += length;
        // Every complete frame uses up an index, dropped ones included, so the plan's numbering
        // follows what the program sent.
        const ChaosFault *fault = m_chaos.faultAt(m_requestIndex++);
        if (fault)
            m_chaosMet.append(*fault);
        if (fault && fault->kind == ChaosFault::RequestDropped)
            continue; // cut short on the way: the device drops it after the line goes quiet
        if (fault && fault->kind == ChaosFault::RequestCorrupted) {
            // Seeded from the fault, so the same plan damages the same byte in the same way on
            // each run.
            QRandomGenerator random(fault->detail);
            // For a 13-byte card frame this picks index 3 to 12. The XOR value below lies between
            // 1 and 255, never 0, so the byte is certain to change.
            const int at = 3 + int(random.bounded(length - 3)); // framing bytes arrive as they were
            frame[at] = char(quint8(frame.at(at)) ^ quint8(1 + random.bounded(255)));
        }
        // Recorded after the damage: frames() and the persona both see the corrupted bytes, while
        // a dropped request appears in neither.
        m_frames.append(frame);
        emit frameReceived(frame);
        EmulatorReply reply = first == ServoHeader ? m_servo.handleFrame(frame) : m_card.handleFrame(frame);
        if (fault) {
            const quint8 command = quint8(frame.at(first == ServoHeader ? 2 : 3));
            int pullAfterMs = -1;
            reply = applyAnswerFault(*fault, reply, command, m_answerWaits, pullAfterMs);
            if (pullAfterMs >= 0)
                QTimer::singleShot(pullAfterMs, Qt::PreciseTimer, this, [this, line = m_lineGeneration] {
                    if (line == m_lineGeneration)
                        closeDevice();
                });
        }
        if (!paced()) {
            sendReply(reply);
            continue;
        }
        // The program wrote the request just before we read it; on a real
        // line it would still be arriving for its own line time.
        const qint64 now = monotonicNs();
        // Requests read in one go queue up behind each other here, as they would on a real line.
        const qint64 requestEnd = qMax(now, m_toDeviceFreeNs) + lineNs(frame.size());
        m_toDeviceFreeNs = requestEnd;
        for (const EmulatorChunk &chunk : reply)
            schedulePaced(chunk.bytes, chunk.delayMs, now, requestEnd);
    }
    // Whatever follows `pos` is the start of a frame still arriving.
    m_input.remove(0, pos);
}

void DeviceEmulator::setChaos(const ChaosPlan &plan, const AnswerWaits &waits)
{
    m_chaos = plan;
    m_answerWaits = waits;
    m_chaosMet.clear();
    m_requestIndex = 0;
}

QVector<QByteArray> DeviceEmulator::servoFrames() const
{
    QVector<QByteArray> result;
    // The first byte is enough even for corrupted requests, since the damage starts at index 3.
    for (const QByteArray &frame : m_frames)
        if (frame.at(0) == ServoHeader)
            result.append(frame);
    return result;
}

QVector<QByteArray> DeviceEmulator::cardFrames() const
{
    QVector<QByteArray> result;
    for (const QByteArray &frame : m_frames)
        if (frame.at(0) == 'A')
            result.append(frame);
    return result;
}
