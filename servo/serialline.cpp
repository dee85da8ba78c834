// SPDX-License-Identifier: GPL-3.0-or-later
#include "servo/serialline.h"

#include "servo/logging.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QSerialPort>

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif
#ifdef Q_OS_UNIX
#include <poll.h>
#endif

// Opens, watches and closes one serial line. openLine sets the line up and asks for low latency,
// and closeLine takes that back; the saved flags carry the driver's old state from one to the
// other. Bytes go out through received as they arrive. PortLossWatch turns the first serious error
// on the open port into one queued lost signal, then stays silent until it is rearmed.
SerialLine::SerialLine(QObject *parent)
    : SerialLine(std::make_unique<QSerialPort>(), parent)
{
}

// `port` must not be null: it is dereferenced at once for the loss watch, which keeps a reference
// to it. m_port is therefore declared before m_loss, so it is built first and destroyed last.
SerialLine::SerialLine(std::unique_ptr<QSerialPort> port, QObject *parent)
    : QObject(parent)
    , m_port(std::move(port))
    , m_loss(*m_port, [this]() { emit lost(); })
{
    connect(m_port.get(), &QSerialPort::readyRead, this, [this]() {
        const QByteArray chunk = m_port->readAll();
        qCDebug(lcPorts) << "------" << chunk.size();
        emit received(chunk);
    });
}

SerialLine::~SerialLine()
{
    // Only an open port still has a descriptor through which the driver's flags can go back.
    if (m_port->isOpen())
        close();
}

bool SerialLine::open()
{
    return openLine(m_port.get(), m_savedFlags);
}

void SerialLine::close()
{
    closeLine(m_port.get(), m_savedFlags);
}

PortLossWatch::PortLossWatch(QSerialPort &port, std::function<void()> lost, QObject *parent)
    : QObject(parent)
    , m_port(port)
    , m_lost(std::move(lost))
{
    // The watch is the context of both this connection and the queued call, so neither runs once
    // it is destroyed.
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // An open that fails never gets here.
        if (!meansPortLost(error) || !m_port.isOpen() || m_pending)
            return;
        // Set before the call is queued, so the errors that pour in until it runs queue no second
        // one.
        m_pending = true;
        // Asked now, while the handle is still open: after a close there would be no descriptor
        // left to poll.
        m_reason = portLossReason(m_port);
        qCWarning(lcPorts).noquote() << "Port" << m_port.portName() << "lost:" << m_reason;
        // Queued as a zero timer would be, without a timer in the library.
        QMetaObject::invokeMethod(
            this, [this]() { m_lost(); }, Qt::QueuedConnection);
    });
}

QString portLossReason(const QSerialPort &port)
{
#ifdef Q_OS_UNIX
    // The port's name is its node's path, or a name under /dev.
    const QString name = port.portName();
    // "ttyUSB0" becomes "/dev/ttyUSB0", while "/dev/pts/3" and "./tty" stay as they are.
    const QString node = name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1String("./")) ||
                                 name.startsWith(QLatin1String("../"))
                             ? name
                             : QStringLiteral("/dev/") + name;
    // The zero timeout makes poll return at once. It reports POLLHUP even though only POLLIN is
    // asked for.
    pollfd line {int(port.handle()), POLLIN, 0};
    const bool hungUp = line.fd >= 0 && ::poll(&line, 1, 0) == 1 && (line.revents & POLLHUP) != 0;
    if (hungUp || !QFileInfo::exists(node))
        return QStringLiteral("the adapter was unplugged");
#endif
    return port.errorString();
}

void applyLineSettings(QSerialPort *port)
{
    port->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
}

bool openLine(QSerialPort *port, int &savedFlags)
{
    applyLineSettings(port);
    if (!port->open(QIODevice::ReadWrite)) {
        qCWarning(lcPorts).noquote() << "Port" << port->portName()
                                     << "would not open:" << port->errorString();
        return false;
    }
    // Clearing works only on an open port, so it has to follow the open.
    port->clear(QSerialPort::Input);
    savedFlags = requestLowLatency(port);
    return true;
}

void closeLine(QSerialPort *port, int &savedFlags)
{
    // The flags go back before the close, because the ioctl needs the open descriptor.
    restoreLatency(port, savedFlags);
    // Marks the flags as given back, so a second close changes nothing in the driver.
    savedFlags = -1;
    port->close();
}

bool meansPortLost(QSerialPort::SerialPortError error)
{
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
           error == QSerialPort::PermissionError;
}

int requestLowLatency(QSerialPort *port)
{
#ifdef Q_OS_LINUX
    const int fd = int(port->handle());
    // TIOCSSERIAL sets the whole structure, so it is read first and the other fields go back as
    // they were.
    serial_struct serial {};
    if (fd < 0 || ::ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return -1;
    const int saved = serial.flags;
    if (saved & ASYNC_LOW_LATENCY)
        return -1;
    serial.flags |= ASYNC_LOW_LATENCY;
    if (::ioctl(fd, TIOCSSERIAL, &serial) != 0)
        return -1;
    return saved;
#else
    Q_UNUSED(port);
    return -1;
#endif
}

void restoreLatency(QSerialPort *port, int savedFlags)
{
#ifdef Q_OS_LINUX
    const int fd = int(port->handle());
    serial_struct serial {};
    if (savedFlags < 0 || fd < 0 || ::ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return;
    // Only the one flag we changed goes back.
    serial.flags = (serial.flags & ~ASYNC_LOW_LATENCY) | (savedFlags & ASYNC_LOW_LATENCY);
    ::ioctl(fd, TIOCSSERIAL, &serial);
#else
    Q_UNUSED(port);
    Q_UNUSED(savedFlags);
#endif
}
