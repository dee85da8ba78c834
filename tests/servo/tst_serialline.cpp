// SPDX-License-Identifier: GPL-3.0-or-later
// Low-latency delivery: asked of the driver while the window's port is open,
// given back before it closes, and nothing at all where the driver refuses.
// A pseudo-terminal refuses; a real serial driver accepts. The real port is
// found the way the program finds ports, from the system's list, but only
// among the built-in ones: a USB adapter may have a servo or a board on it,
// which opening would reset. QUILLOMAR_TEST_REAL_PORT names another port
// (one with nothing attached), or "none" to leave real ports alone.
// A device that goes is said as an unplugged adapter, never by an errno
// an earlier call left behind.

#include "eventloop.h"
#include "mainwindowtestaccess.h"
#include "modalcatcher.h"
#include "programtexts.h"
#include "quillomartest.h"

#include "servo/serialline.h"
#include "tools/emulator/deviceemulator.h"

#include <QComboBox>
#include <QPushButton>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QtTest>

#include <linux/serial.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <memory>

namespace {

const char RealPortVariable[] = "QUILLOMAR_TEST_REAL_PORT";

int reported = 0;
void countMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++reported;
}

// The driver's flags, or -1 when it has none to give.
int driverFlags(QSerialPort &port)
{
    serial_struct serial {};
    if (::ioctl(int(port.handle()), TIOCGSERIAL, &serial) != 0)
        return -1;
    return serial.flags;
}

bool setDriverFlags(QSerialPort &port, int flags)
{
    serial_struct serial {};
    if (::ioctl(int(port.handle()), TIOCGSERIAL, &serial) != 0)
        return false;
    serial.flags = flags;
    return ::ioctl(int(port.handle()), TIOCSSERIAL, &serial) == 0;
}

bool hasSerialFlags(const QString &name)
{
    QSerialPort port;
    port.setPortName(name);
    return port.open(QIODevice::ReadWrite) && driverFlags(port) >= 0;
}

// The real port the rows below use; empty when there is none to use.
QString realPortName()
{
    static const QString chosen = [] {
        const QString named = QString::fromLocal8Bit(qgetenv(RealPortVariable));
        if (named == QLatin1String("none"))
            return QString();
        if (!named.isEmpty())
            return named;
        const auto ports = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo &info : ports) {
            if (!info.hasVendorIdentifier() && hasSerialFlags(info.systemLocation()))
                return info.systemLocation();
        }
        return QString();
    }();
    return chosen;
}

// Opens the real port; the reason when there is none.
QString openRealPort(QSerialPort &port)
{
    const QString name = realPortName();
    if (name.isEmpty())
        return QStringLiteral("no built-in serial port here whose driver has serial flags (or %1=none)")
            .arg(QLatin1String(RealPortVariable));
    port.setPortName(name);
    if (!port.open(QIODevice::ReadWrite))
        return QStringLiteral("%1 does not open: %2").arg(name, port.errorString());
    if (driverFlags(port) < 0)
        return QStringLiteral("the driver of %1 has no serial flags").arg(name);
    return QString();
}

} // namespace

// Opens the real port into `port`, or skips the row and says why.
#define OPEN_REAL_PORT_OR_SKIP(port)                \
    do {                                            \
        const QString missing = openRealPort(port); \
        if (!missing.isEmpty())                     \
            QSKIP(qPrintable(missing));             \
    } while (false)

class TestSerialLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QuillomarTest::initApplication(); }
    void cleanup() { QVERIFY(QuillomarTest::noStrayWindows()); }

    void pseudoTerminalRefusesQuietly();
    void lostDeviceIsAnUnpluggedAdapter();
    void driverGetsItsFlagBack_data();
    void driverGetsItsFlagBack();
    void windowGivesTheFlagBack_data();
    void windowGivesTheFlagBack();
};

void TestSerialLine::pseudoTerminalRefusesQuietly()
{
    DeviceEmulator emulator;
    QVERIFY2(emulator.open(), qPrintable(emulator.errorString()));
    QSerialPort port;
    port.setPortName(emulator.slavePath());
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    termios before {};
    QCOMPARE(::tcgetattr(int(port.handle()), &before), 0);

    reported = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countMessage);
    const int saved = requestLowLatency(&port);
    restoreLatency(&port, -1);
    restoreLatency(&port, ASYNC_LOW_LATENCY); // a stale value changes nothing either
    qInstallMessageHandler(previous);
    QCOMPARE(saved, -1);
    QCOMPARE(reported, 0);

    termios after {};
    QCOMPARE(::tcgetattr(int(port.handle()), &after), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&after), sizeof after),
             QByteArray(reinterpret_cast<const char *>(&before), sizeof before));
    QCOMPARE(port.error(), QSerialPort::NoError);
    // The line still carries bytes both ways.
    QCOMPARE(port.write("\x5a\xa5", 2), qint64(2));
    QVERIFY(port.waitForBytesWritten(1000));
}

void TestSerialLine::lostDeviceIsAnUnpluggedAdapter()
{
    DeviceEmulator emulator;
    QVERIFY2(emulator.open(), qPrintable(emulator.errorString()));
    QSerialPort port;
    port.setPortName(emulator.slavePath());
    int savedFlags = -1;
    // The open asks the pseudo-terminal for low latency, which leaves ENOTTY behind.
    QVERIFY2(openLine(&port, savedFlags), qPrintable(port.errorString()));
    int losses = 0;
    PortLossWatch watch(port, [&losses]() { ++losses; });
    emulator.closeDevice();
    QVERIFY(EventLoop::runUntil([&losses]() { return losses > 0; }, 5000));
    QCOMPARE(watch.reason(), QStringLiteral("the adapter was unplugged"));
    closeLine(&port, savedFlags);
    QCOMPARE(losses, 1);
}

void TestSerialLine::driverGetsItsFlagBack_data()
{
    QTest::addColumn<bool>("onBefore");
    QTest::newRow("off before") << false;
    QTest::newRow("already on") << true;
}

void TestSerialLine::driverGetsItsFlagBack()
{
    QFETCH(bool, onBefore);
    QSerialPort port;
    OPEN_REAL_PORT_OR_SKIP(port);
    const int original = driverFlags(port);
    const int before = onBefore ? original | ASYNC_LOW_LATENCY : original & ~ASYNC_LOW_LATENCY;
    QVERIFY(setDriverFlags(port, before));

    const int saved = requestLowLatency(&port);
    QVERIFY(driverFlags(port) & ASYNC_LOW_LATENCY);
    QCOMPARE(saved, onBefore ? -1 : before);
    // Someone else changes another flag while we hold the port: it stays.
    QVERIFY(setDriverFlags(port, driverFlags(port) ^ ASYNC_SPD_HI));
    const int changedElsewhere = (before ^ ASYNC_SPD_HI) | ASYNC_LOW_LATENCY;
    restoreLatency(&port, saved);
    QCOMPARE(driverFlags(port), onBefore ? changedElsewhere : changedElsewhere & ~ASYNC_LOW_LATENCY);

    QVERIFY(setDriverFlags(port, original));
}

void TestSerialLine::windowGivesTheFlagBack_data()
{
    QTest::addColumn<bool>("closeTheWindow"); // else the silent servo fails the connect
    QTest::newRow("connect fails") << false;
    QTest::newRow("window closed while connecting") << true;
}

// Nothing is attached to the real port: the window connects, hears nothing
// and gives the port up, or is closed while it waits.
void TestSerialLine::windowGivesTheFlagBack()
{
    QFETCH(bool, closeTheWindow);
    QSerialPort probe;
    OPEN_REAL_PORT_OR_SKIP(probe);
    const int original = driverFlags(probe);
    QVERIFY(setDriverFlags(probe, original & ~ASYNC_LOW_LATENCY));
    probe.close();

    ModalCatcher catcher;
    auto window = std::make_unique<MainWindow>(nullptr, [] { return QStringList {realPortName()}; });
    window->show();
    QCOMPARE(MainWindowTestAccess::form(*window)->comboBox_com->currentText(), realPortName());
    QSerialPort *own = MainWindowTestAccess::port(*window);
    MainWindowTestAccess::form(*window)->pushButton_connect->click();
    QVERIFY(own->isOpen());
    QVERIFY(driverFlags(*own) & ASYNC_LOW_LATENCY);

    if (!closeTheWindow) {
        QTRY_VERIFY_WITH_TIMEOUT(!own->isOpen(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.boxTexts(), QStringList {ProgramText::ConnectServoFail}, 5000);
    }
    window.reset();

    QVERIFY2(probe.open(QIODevice::ReadWrite), qPrintable(probe.errorString()));
    QCOMPARE(driverFlags(probe) & ASYNC_LOW_LATENCY, 0);
    QVERIFY(setDriverFlags(probe, original));
}

QTEST_MAIN(TestSerialLine)
#include "tst_serialline.moc"
