// SPDX-License-Identifier: GPL-3.0-or-later
// Low-latency delivery: asked of the driver while the window's port is open,
// given back before it closes, and nothing at all where the driver refuses.
// A pseudo-terminal refuses; a real serial driver accepts. The real port is
// found the way the program finds ports, from the system's list, but only
// among the built-in ones: a USB adapter may have a servo or a board on it,
// which opening would reset. QUILLOMAR_TEST_REAL_PORT names another port
// (one with nothing attached), or "none" to leave real ports alone.
// A device that goes is said as an unplugged adapter, never by an errno
// an earlier call left behind. The line object hands on every byte however
// the adapter cuts it, writes through the port it was given, and reports a
// loss once.

#include "deliveryprofiles.h"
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

// A port of the caller's kind, as the window's logs its writes.
class CountingPort : public QSerialPort
{
public:
    QByteArray written;

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 done = QSerialPort::writeData(data, size);
        if (done > 0)
            written.append(data, int(done));
        return done;
    }
};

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

    void lineHandsOnEveryByte_data();
    void lineHandsOnEveryByte();
    void lineUsesItsOwnPortAndReportsALossOnce();
    void pseudoTerminalRefusesQuietly();
    void lostDeviceIsAnUnpluggedAdapter();
    void driverGetsItsFlagBack_data();
    void driverGetsItsFlagBack();
    void windowGivesTheFlagBack_data();
    void windowGivesTheFlagBack();
};

void TestSerialLine::lineHandsOnEveryByte_data()
{
    QTest::addColumn<QString>("profile");
    for (const DeliveryProfile &profile : tableProfiles())
        QTest::newRow(qPrintable(profile.name)) << profile.name;
}

// Bytes nobody asked for before the answer and a rest that comes late: all
// of it handed on, in order, nothing twice.
void TestSerialLine::lineHandsOnEveryByte()
{
    QFETCH(QString, profile);
    DeviceEmulator emulator;
    QVERIFY2(emulator.open(), qPrintable(emulator.errorString()));
    QVERIFY(applyDeliveryProfile(emulator, profile));
    SerialLine line;
    line.setPortName(emulator.slavePath());
    QVERIFY2(line.open(), qPrintable(line.port().errorString()));
    QByteArray got;
    connect(&line, &SerialLine::received, &line, [&got](const QByteArray &chunk) { got += chunk; });

    QByteArray answer;
    for (int i = 0; i < 200; ++i)
        answer.append(char(i * 7));
    const QByteArray stray("\x00\xff\x5a", 3);
    const QByteArray rest("\xa5\x01", 2);
    emulator.send(stray + answer);
    emulator.send(rest, 60);
    const QByteArray expected = stray + answer + rest;
    QVERIFY2(EventLoop::runUntil([&]() { return got.size() >= expected.size(); }, 5000),
             qPrintable(QStringLiteral("%1 of %2 bytes").arg(got.size()).arg(expected.size())));
    EventLoop::runFor(50);
    QCOMPARE(got, expected);
    line.close();
    QVERIFY(!line.isOpen());
}

void TestSerialLine::lineUsesItsOwnPortAndReportsALossOnce()
{
    auto owned = std::make_unique<CountingPort>();
    CountingPort *port = owned.get();
    SerialLine line(std::move(owned));
    QCOMPARE(&line.port(), static_cast<QSerialPort *>(port));

    line.setPortName(QStringLiteral("/nonexistent/quillomar-line"));
    QVERIFY(!line.open());
    QVERIFY(!line.isOpen());
    QVERIFY(!line.port().errorString().isEmpty());

    DeviceEmulator emulator;
    QVERIFY2(emulator.open(), qPrintable(emulator.errorString()));
    line.setPortName(emulator.slavePath());
    QVERIFY2(line.open(), qPrintable(line.port().errorString()));
    QCOMPARE(line.port().baudRate(), qint32(QSerialPort::Baud115200));
    const QByteArray frame("\x5a\xa5\x01", 3);
    QCOMPARE(line.port().write(frame), qint64(frame.size()));
    QVERIFY(line.port().waitForBytesWritten(1000));
    QCOMPARE(port->written, frame);

    int losses = 0;
    connect(&line, &SerialLine::lost, &line, [&]() {
        ++losses;
        QVERIFY(line.lossPending());
    });
    emulator.closeDevice();
    QVERIFY(EventLoop::runUntil([&losses]() { return losses > 0; }, 5000));
    EventLoop::runFor(50);
    QCOMPARE(losses, 1);
    QCOMPARE(line.lossReason(), QStringLiteral("the adapter was unplugged"));
    line.close();
    line.port().clearError();
    line.rearmLoss();
    QVERIFY(!line.lossPending());
}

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
