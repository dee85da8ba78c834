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
    void send(const QByteArray &bytes, int delayMs = 0);
    void sendReply(const EmulatorReply &reply);

    ServoPersona &servo() { return m_servo; }
    LcdCardPersona &card() { return m_card; }

    // Every complete request received, in order, and the bytes that started none.
    const QVector<QByteArray> &frames() const { return m_frames; }
    QVector<QByteArray> servoFrames() const;
    QVector<QByteArray> cardFrames() const;
    qint64 strayBytes() const { return m_strayBytes; }
    void clearFrames() { m_frames.clear(); m_strayBytes = 0; }

signals:
    void frameReceived(const QByteArray &frame);

private:
    void readMaster();
    void parseInput();
    void writeNow(const QByteArray &bytes);

    int m_masterFd = -1;
    int m_slaveFd = -1; // kept open so the master never sees a hang-up between opens
    QString m_slavePath;
    QString m_error;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_input;
    QVector<QByteArray> m_frames;
    qint64 m_strayBytes = 0;
    ServoPersona m_servo;
    LcdCardPersona m_card;
};
