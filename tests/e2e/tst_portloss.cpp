// SPDX-License-Identifier: GPL-3.0-or-later
// The adapter unplugged, or the device gone, while the port is open: the
// emulator closes its side of the pseudo-terminal under the program.

#include "emulatedtestcase.h"

#include <ctime>

using namespace Fixture;
using Access = MainWindowTestAccess;
using namespace ProgramText;

namespace {

qint64 processCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 wallNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Share of one core the program used while it ran its event loop for `ms`.
double cpuShareOver(int ms)
{
    const qint64 cpuBefore = processCpuNs();
    const qint64 wallBefore = wallNs();
    EmulatedWindow::runFor(ms);
    return double(processCpuNs() - cpuBefore) / double(wallNs() - wallBefore);
}

enum class LossMoment {
    MidConnect,
    ConnectedIdle,
    MidRead,
    MidWrite,
};

} // namespace

Q_DECLARE_METATYPE(LossMoment)

class TestPortLoss : public EmulatedTestCase
{
    Q_OBJECT

protected:
    void setUpDevice(DeviceEmulator &device) override;

private slots:
    void servoSideLoss_data();
    void servoSideLoss();
    void lossMidUpgrade();
    void errorsThatMeanLoss_data();
    void errorsThatMeanLoss();

private:
    // After a loss: the port list follows the ports again, and a new device
    // on a new pseudo-terminal connects without a new window.
    void replugAndConnect();
};

// Every device, the one plugged back in too, carries the same servo.
void TestPortLoss::setUpDevice(DeviceEmulator &device)
{
    device.servo().play(ServoFamily::Standard, stdDefaultRow0());
}

void TestPortLoss::servoSideLoss_data()
{
    QTest::addColumn<LossMoment>("moment");
    QTest::newRow("connect pending") << LossMoment::MidConnect;
    QTest::newRow("connected, nothing pending") << LossMoment::ConnectedIdle;
    QTest::newRow("read pending") << LossMoment::MidRead;
    QTest::newRow("write pending") << LossMoment::MidWrite;
}

void TestPortLoss::servoSideLoss()
{
    QFETCH(LossMoment, moment);
    EmulatedWindow &r = *rig;

    if (moment != LossMoment::MidConnect)
        RIG_CONNECT(r);
    // An answer that would come long after the loss keeps the operation pending.
    ServoFaults late;
    late.delayMs = 2500;
    r.emulator().servo().setFaults(late);
    switch (moment) {
    case LossMoment::MidConnect:
        r.click(r.form()->pushButton_connect);
        QCOMPARE(r.servoOp(), ServoOp::Connect);
        break;
    case LossMoment::ConnectedIdle:
        break;
    case LossMoment::MidRead:
        r.click(r.form()->pushButton_readData);
        QCOMPARE(r.servoOp(), ServoOp::Read);
        break;
    case LossMoment::MidWrite:
        r.click(r.form()->pushButton_writeData);
        QCOMPARE(r.servoOp(), ServoOp::Write);
        break;
    }
    EmulatedWindow::runFor(50);
    QVERIFY(r.port()->isOpen());

    r.emulator().closeDevice();

    RIG_TRY_COMPARE(r.catcher.boxes().size(), 1, 2000);
    QVERIFY(!r.port()->isOpen());
    QCOMPARE(r.servoOp(), ServoOp::Idle);
    QCOMPARE(r.buttonText(), ConnectButton);
    // The flood of port errors is over: no second box, and the program idles.
    const double share = cpuShareOver(1500);
    QVERIFY2(share < 0.5, qPrintable(QStringLiteral("CPU share after the loss: %1").arg(share)));
    QCOMPARE(r.takeBoxTexts(), QStringList {ServoDisconnect});
    QVERIFY(!r.port()->isOpen());

    replugAndConnect();
}

void TestPortLoss::lossMidUpgrade()
{
    EmulatedWindow &r = *rig;
    // Long enough that the loss lands in the middle of programming.
    const QByteArray firmware = patternImage(4000);
    QVERIFY(r.loadFirmware(firmware));
    r.clearLog();
    r.click(r.form()->pushButton_lcdupgrade);
    RIG_TRY_COMPARE(r.lcdState(), LcdState::Update, 5000);
    RIG_TRY_VERIFY(Access::programPos(r.w()) >= 400, 5000);
    QVERIFY(!r.buttonEnabled());

    // Unplugged: the node goes and the system stops listing it at once.
    r.emulator().closeDevice();
    r.candidatePorts.clear();

    RIG_TRY_COMPARE(r.lcdState(), LcdState::Idle, 2000);
    RIG_TRY_VERIFY(!r.port()->isOpen(), 2000);
    QVERIFY(r.buttonEnabled());
    QCOMPARE(r.buttonText(), ConnectButton);
    const double share = cpuShareOver(1500);
    QVERIFY2(share < 0.5, qPrintable(QStringLiteral("CPU share after the loss: %1").arg(share)));
    // The card had connected and taken words: the upgrade failed.
    QCOMPARE(r.logCount(UpgradeLcdFail), 1);
    QCOMPARE(r.logCount(ConnectLcdFail), 0);
    QCOMPARE(r.takeBoxTexts(), QStringList());

    // A new card on a new line takes the whole image in a fresh run.
    RIG_TRY_VERIFY(Access::knownPorts(r.w()).isEmpty(), 3000);
    QVERIFY(r.plugInNewDevice());
    r.candidatePorts = QStringList {r.emulator().slavePath()};
    RIG_TRY_COMPARE(Access::knownPorts(r.w()), r.candidatePorts, 3000);
    r.click(r.form()->pushButton_lcdupgrade);
    // 1000 words: 16 s behind an adapter's 16 ms latency timer.
    RIG_TRY_COMPARE(r.logCount(UpgradeLcdSuccess), 1, 30000);
    QCOMPARE(r.emulator().card().image(), firmware);
    QCOMPARE(r.emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
    QVERIFY(r.buttonEnabled());

    replugAndConnect();
}

void TestPortLoss::errorsThatMeanLoss_data()
{
    QTest::addColumn<QSerialPort::SerialPortError>("error");
    QTest::addColumn<bool>("lost");
    QTest::newRow("resource error") << QSerialPort::ResourceError << true;
    QTest::newRow("read error") << QSerialPort::ReadError << true;
    // How Windows may report an adapter pulled out of an open port.
    QTest::newRow("permission error") << QSerialPort::PermissionError << true;
    QTest::newRow("timeout") << QSerialPort::TimeoutError << false;
    QTest::newRow("unknown error") << QSerialPort::UnknownError << false;
}

void TestPortLoss::errorsThatMeanLoss()
{
    QFETCH(QSerialPort::SerialPortError, error);
    QFETCH(bool, lost);
    EmulatedWindow &r = *rig;
    RIG_CONNECT(r);

    emit r.port()->errorOccurred(error);
    EmulatedWindow::runFor(200);
    QCOMPARE(r.takeBoxTexts(), lost ? QStringList {ServoDisconnect} : QStringList());
    QCOMPARE(r.port()->isOpen(), !lost);
    QCOMPARE(r.buttonText(), lost ? ConnectButton : DisconnectButton);
    if (lost)
        RIG_CONNECT(r);
    RIG_READ_OK(r);
}

void TestPortLoss::replugAndConnect()
{
    EmulatedWindow &r = *rig;
    r.emulator().closeDevice();
    // The list is probed again (it stays frozen while the port is open): the
    // gone port drops out...
    r.candidatePorts.clear();
    RIG_TRY_VERIFY(Access::knownPorts(r.w()).isEmpty(), 3000);
    QVERIFY(r.plugInNewDevice());
    // ...and the new one comes in.
    r.candidatePorts = QStringList {r.emulator().slavePath()};
    RIG_TRY_COMPARE(Access::knownPorts(r.w()), r.candidatePorts, 3000);
    QCOMPARE(r.form()->comboBox_com->currentText(), r.emulator().slavePath());
    RIG_CONNECT(r);
    RIG_READ_OK(r);
}

QTEST_MAIN(TestPortLoss)
#include "tst_portloss.moc"
