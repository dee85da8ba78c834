// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one serial line the servo and the LCD card are reached over: its fixed
// settings, and the driver's delivery while the port is open.

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <functional>
#include <memory>

// Opens `port` (its name set) for the servo or the card: the fixed settings,
// read-write, whatever the line held before dropped (a card's late answer
// after a run is nobody's answer), and low latency asked for, its old
// setting in `savedFlags`. False, with a warning and `savedFlags` untouched,
// when it would not open; the port's errorString says why.
bool openLine(QSerialPort *port, int &savedFlags);

// Gives the driver its setting back, then closes `port`.
void closeLine(QSerialPort *port, int &savedFlags);

// Whether `error` on an open port means the device is gone: ResourceError,
// ReadError, or PermissionError, as Windows may report a pulled adapter
// (access denied to a handle whose device is gone).
bool meansPortLost(QSerialPort::SerialPortError error);

// Notices that an open port's device has gone and hands the loss on once,
// after the error signal has returned: closing inside it would re-enter
// QSerialPort, and a pty whose far end closed keeps reporting errors
// thousands of times a second.
class PortLossWatch : public QObject
{
public:
    PortLossWatch(QSerialPort &port, std::function<void()> lost, QObject *parent = nullptr);

    bool pending() const { return m_pending; }
    // Why the port went, as seen when it did: "the adapter was unplugged"
    // when the device hung the line up or its node is gone, else the
    // system's own reason.
    QString reason() const { return m_reason; }
    // Nothing more may go out: later errors are not reported.
    void stop() { m_pending = true; }
    // The lost port is shut: a loss of the next one is reported again.
    void rearm() { m_pending = false; }

private:
    QSerialPort &m_port;
    std::function<void()> m_lost;
    bool m_pending = false;
    QString m_reason;
};

// Why the open `port` reports the loss of its device: "the adapter was
// unplugged" when the line was hung up or its device node is gone, else the
// port's own error text. A read that met the hung-up line sets no errno, and
// the port's text would then name whatever an earlier call left there.
QString portLossReason(const QSerialPort &port);

// 115200 baud, 8 data bits, no parity, one stop bit, no flow control, both
// directions: the only settings either device speaks. Set before opening.
void applyLineSettings(QSerialPort *port);

// Adapters hold received bytes back for a latency timer (16 ms on FTDI
// chips), so every short answer waits for it. The driver can be asked to hand
// bytes over at once, and is given its old setting back on close.

// Asks the driver of the open `port` for low-latency delivery. Returns the
// flags to give back with restoreLatency, or -1 when nothing was changed:
// the driver refused (a pseudo-terminal, many others), low latency was on
// already, or the platform has no such request. Nothing is reported.
int requestLowLatency(QSerialPort *port);

// Gives the open `port` the flags requestLowLatency returned; -1 does nothing.
void restoreLatency(QSerialPort *port, int savedFlags);

// The line as the window and each CLI job hold it: the port with its fixed
// settings, the driver's flags saved while it is open, the watch for a
// device that goes, and the bytes received handed on as they come.
class SerialLine : public QObject
{
    Q_OBJECT

public:
    // Every timeout in the library is counted in one of these ticks: the
    // servo's scheduler runs on the 10 ms one, the card's upgrade on the 1 ms one.
    static constexpr int ServoTickMs = 10;
    static constexpr int UpgradeTickMs = 1;

    explicit SerialLine(QObject *parent = nullptr);
    // With a port of the caller's own kind (one that logs its writes, say),
    // the line's from then on.
    explicit SerialLine(std::unique_ptr<QSerialPort> port, QObject *parent = nullptr);
    // An open port gets its driver's setting back.
    ~SerialLine() override;

    // For what goes out, and what the line does not do itself.
    QSerialPort &port() { return *m_port; }
    const QSerialPort &port() const { return *m_port; }
    bool isOpen() const { return m_port->isOpen(); }
    QString portName() const { return m_port->portName(); }
    void setPortName(const QString &name) { m_port->setPortName(name); }

    // openLine on the port named last.
    bool open();
    // closeLine: the driver's setting back, then closed.
    void close();

    // The loss watch's: a loss is being handled, why the device went,
    // nothing more reported, the next port's loss reported again.
    bool lossPending() const { return m_loss.pending(); }
    QString lossReason() const { return m_loss.reason(); }
    void stopLossReports() { m_loss.stop(); }
    void rearmLoss() { m_loss.rearm(); }

signals:
    // Whatever the driver delivered at once, in pieces of any size.
    void received(const QByteArray &chunk);
    // The open port's device has gone; once, after the error signal returned.
    void lost();

private:
    std::unique_ptr<QSerialPort> m_port;
    PortLossWatch m_loss;
    int m_savedFlags = -1;
};
