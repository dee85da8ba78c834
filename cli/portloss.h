#pragma once
// Notices that an open port's device has gone and hands the loss to its job
// once, after the error signal has returned: closing inside it would
// re-enter QSerialPort, and a pty whose far end closed keeps reporting
// errors thousands of times a second.

#include <QObject>
#include <QSerialPort>

#include <functional>

class PortLossWatch : public QObject
{
public:
    PortLossWatch(QSerialPort &port, std::function<void()> lost, QObject *parent = nullptr);

    bool pending() const { return m_pending; }
    // Nothing more may go out: later errors are not reported.
    void stop() { m_pending = true; }

private:
    QSerialPort &m_port;
    std::function<void()> m_lost;
    bool m_pending = false;
};
