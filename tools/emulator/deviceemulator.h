// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The far end of the serial line, for tests, benchmarks and manual use: owns
// the master side of a pseudo-terminal and plays a servo (92-byte and 8-byte
// frames starting 0x5A) and an LCD card (13-byte frames starting "ABC").
// Everything runs on the caller's event loop; no threads.

#include "tools/emulator/lcdcardpersona.h"
#include "tools/emulator/linechaos.h"
#include "tools/emulator/servopersona.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <map>

class QSocketNotifier;

class DeviceEmulator : public QObject
{
    Q_OBJECT
public:
    // How the USB side of the adapter hands our bytes to the program. A pty
    // gives the program every write whole; real adapters cut it into packets.
    //   Whole:    every chunk one write, when it is due (a pty, as before).
    //   Ftdi:     62-byte packets, each when its last byte is in; a shorter
    //             rest goes out when the latency timer runs out, and not
    //             before its chunk is in. The timer restarts with every
    //             packet sent and starts when a byte lands in an empty buffer
    //             with the timer idle; bytes landing before the rest is sent
    //             join it, across chunks.
    //   Ch340:    32-byte packets, each when its last byte is in; a chunk's
    //             shorter rest as soon as its last byte is in.
    //   Cdc:      64-byte packets, likewise.
    //   Bytewise: every byte its own write, when it is in.
    // Each packet is its own write to the line. Every profile but Whole needs
    // a timeline for its bytes: with no line rate set it paces the line as
    // 115200 baud would (request and answer alike).
    enum class Delivery { Whole, Ftdi, Ch340, Cdc, Bytewise };
    Q_ENUM(Delivery)

    static constexpr int DefaultFtdiLatencyMs = 16;
    static constexpr int MaxFtdiLatencyMs = 255; // what the chips' latency register holds
    static constexpr int PacedBaudWithoutLineRate = 115200;

    explicit DeviceEmulator(QObject *parent = nullptr);
    ~DeviceEmulator() override;

    // Creates the pseudo-terminal. False (with errorString) when that fails.
    bool open();
    bool isOpen() const { return m_masterFd >= 0; }
    QString errorString() const { return m_error; }
    // What the program opens, e.g. "/dev/pts/7".
    QString slavePath() const { return m_slavePath; }

    // Closes the master side: to the program the device is gone.
    void closeDevice();

    // Writes bytes to the program after `delayMs` (0: on the next turn of the event loop).
    // With a line rate set, no sooner than the line can carry them as well.
    void send(const QByteArray &bytes, int delayMs = 0);
    void sendReply(const EmulatorReply &reply);
    // Bytes handed to the line so far, whatever the delivery: a test can wait
    // for a paced burst to be out before it goes on.
    qint64 bytesWritten() const { return m_bytesWritten; }

    // Paces the line like a real serial link at `baud` (10 bits a byte, both
    // directions): an answer is written no sooner than the request's bytes
    // plus the answer's bytes take on the line, chunks follow one another
    // without overlap, and each chunk is written whole when its last byte
    // would have arrived. 0 (the default) turns pacing off.
    void setLineRate(int baud);
    int lineRate() const { return m_baud; }

    // A rest the Ftdi profile still holds keeps its time when this changes.
    void setDelivery(Delivery delivery);
    Delivery delivery() const { return m_delivery; }
    // The program's low-latency request never reaches us over a pty, so the
    // caller says which latency timer applies: 16 ms by default, 1 ms with
    // low latency (1 to 255).
    void setFtdiLatencyMs(int ms);
    int ftdiLatencyMs() const { return m_ftdiLatencyMs; }

    // Names for command lines and test tables: "whole", "ftdi", "ch340",
    // "cdc", "bytewise". Unknown names give Whole with *ok false.
    static Delivery deliveryFromName(const QString &name, bool *ok = nullptr);
    static QString deliveryName(Delivery delivery);
    static QStringList deliveryNames();

    // A line that misbehaves as `plan` says, from the next request on
    // (requests counted from 0 again); `waits` tells how late is late.
    void setChaos(const ChaosPlan &plan, const AnswerWaits &waits);
    // The faults of the plan that met a request so far, in order.
    const QVector<ChaosFault> &chaosMet() const { return m_chaosMet; }

    ServoPersona &servo() { return m_servo; }
    LcdCardPersona &card() { return m_card; }

    // Every complete request received, in order, and the bytes that started none.
    const QVector<QByteArray> &frames() const { return m_frames; }
    QVector<QByteArray> servoFrames() const;
    QVector<QByteArray> cardFrames() const;
    qint64 strayBytes() const { return m_strayBytes; }
    void clearFrames()
    {
        m_frames.clear();
        m_strayBytes = 0;
    }

signals:
    void frameReceived(const QByteArray &frame);

private:
    void readMaster();
    void parseInput();
    void writeNow(const QByteArray &bytes);
    // Paced output: `requestEndNs` is when the request that asked for it
    // finished arriving (or now, for unsolicited bytes).
    void schedulePaced(const QByteArray &bytes, int delayMs, qint64 receiptNs, qint64 requestEndNs);
    void armPacer();
    void firePacer();
    // Whether writes go through the pacer's timeline rather than QTimer.
    bool paced() const { return m_baud > 0 || m_delivery != Delivery::Whole; }
    qint64 lineNs(int bytes) const;
    // Queues the adapter's packets for a chunk whose last byte lands at `dueNs`.
    void cutIntoPackets(const QByteArray &bytes, qint64 dueNs);
    void feedFtdi(const QByteArray &bytes, qint64 dueNs);
    void queueFtdiRest();
    void resetAdapter();

    int m_masterFd = -1;
    int m_slaveFd = -1;           // kept open so the master never sees a hang-up between opens
    quint64 m_lineGeneration = 0; // counts closes; delayed writes of an earlier line are dropped
    QString m_slavePath;
    QString m_error;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_input;
    QVector<QByteArray> m_frames;
    qint64 m_strayBytes = 0;
    qint64 m_bytesWritten = 0;
    ServoPersona m_servo;
    LcdCardPersona m_card;

    ChaosPlan m_chaos;
    AnswerWaits m_answerWaits;
    QVector<ChaosFault> m_chaosMet;
    int m_requestIndex = 0;

    int m_baud = 0;
    qint64 m_toDeviceFreeNs = 0;  // the program's bytes are on the line until then
    qint64 m_toProgramFreeNs = 0; // our own bytes are on the line until then
    int m_pacerFd = -1;           // timerfd on CLOCK_MONOTONIC: sub-millisecond wake-ups
    QSocketNotifier *m_pacerNotifier = nullptr;
    std::multimap<qint64, QByteArray> m_pacedWrites; // due time (ns) -> bytes

    Delivery m_delivery = Delivery::Whole;
    int m_ftdiLatencyMs = DefaultFtdiLatencyMs;
    QByteArray m_ftdiBuffer;     // bytes in the adapter, not yet sent
    qint64 m_ftdiDeadlineNs = 0; // the latency timer runs out then (idle once past)
    qint64 m_ftdiRestAtNs = 0;   // when m_ftdiBuffer goes out, unless more bytes join it
    bool m_ftdiRestPending = false;
};
