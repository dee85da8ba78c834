/*
 * Narrows a port's error signals to one deferred callback: the first that means loss on an open
 * port sets m_pending, which mutes the rest, and stop() sets that same flag.
 */
#include "cli/portloss.h"

#include "servo/logging.h"
#include "servo/serialline.h"

#include <QTimer>

PortLossWatch::PortLossWatch(QSerialPort &port, std::function<void()> lost, QObject *parent)
    : QObject(parent)
    , m_port(port)
    , m_lost(std::move(lost))
{
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (!meansPortLost(error) || !m_port.isOpen() || m_pending)
            return;
        m_pending = true;
        qCWarning(lcPorts).noquote() << "Port" << m_port.portName() << "lost:" << m_port.errorString();
        // With `this` as context the queued call is dropped if the watch is destroyed first.
        QTimer::singleShot(0, this, [this]() { m_lost(); });
    });
}
