#pragma once
// The far end of the serial line, for tests, benchmarks and manual use: owns
// the master side of a pseudo-terminal and plays a servo (92-byte and 8-byte
// frames starting 0x5A) and an LCD card (13-byte frames starting "ABC").
// Everything runs on the caller's event loop; no threads.

#include "tools/emulator/lcdcardpersona.h"
#include "tools/emulator/servopersona.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <map>

class QSocketNotifier;

class DeviceEmulator : public QObject
{
    Q_OBJECT
public:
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

    // Paces the line like a real serial link at `baud` (10 bits a byte, both
    // directions): an answer is written no sooner than the request's bytes
    // plus the answer's bytes take on the line, chunks follow one another
    // without overlap, and each chunk is written whole when its last byte
    // would have arrived. 0 (the default) turns pacing off.
    void setLineRate(int baud);
    int lineRate() const { return m_baud; }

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
    qint64 lineNs(int bytes) const;

    int m_masterFd = -1;
    int m_slaveFd = -1;           // kept open so the master never sees a hang-up between opens
    quint64 m_lineGeneration = 0; // counts closes; delayed writes of an earlier line are dropped
    QString m_slavePath;
    QString m_error;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_input;
    QVector<QByteArray> m_frames;
    qint64 m_strayBytes = 0;
    ServoPersona m_servo;
    LcdCardPersona m_card;

    int m_baud = 0;
    qint64 m_toDeviceFreeNs = 0;  // the program's bytes are on the line until then
    qint64 m_toProgramFreeNs = 0; // our own bytes are on the line until then
    int m_pacerFd = -1;           // timerfd on CLOCK_MONOTONIC: sub-millisecond wake-ups
    QSocketNotifier *m_pacerNotifier = nullptr;
    std::multimap<qint64, QByteArray> m_pacedWrites; // due time (ns) -> bytes
};
