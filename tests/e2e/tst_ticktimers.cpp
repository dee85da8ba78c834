// SPDX-License-Identifier: GPL-3.0-or-later
// The 1 ms and 10 ms tick timers sleep while nothing needs them: the 10 ms
// one runs while the port is open, the 1 ms one while an upgrade runs. Each
// ticks once more with nothing to do and then stops, whichever way the port
// closed, and the tick counts go on across a sleep as if it had ticked.
#include "emulatedtestcase.h"

#include "servo/servoframes.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSerialPort>

using namespace Fixture;
using Access = MainWindowTestAccess;

namespace {

enum class Path {
    JustOpened,
    ConnectedIdle,
    ConnectVanishedPort,
    ConnectBusyPort,
    ConnectSilentServo,
    DisconnectByButton,
    DisconnectUnanswered,
    UnaskedFrame,
    PortLostConnected,
    PortLostConnecting,
    UpgradeDone,
    UpgradeOverServoPort,
    UpgradeCardAbsent,
    UpgradeCardSilent,
    UpgradePortLost,
    UpgradeBusyPort,
};

// Stands for the port's own words, read off a second open of the same name.
const QString PortError = QStringLiteral("<the port's error>");

QString openError(const QString &portName)
{
    QSerialPort probe;
    probe.setPortName(portName);
    if (probe.open(QIODevice::ReadWrite))
        return QStringLiteral("<%1 opened>").arg(portName);
    return probe.errorString();
}

// Sees every tick of the window's two tick timers before its slot runs, and
// every millisecond whether a timer sleeps that is needed.
class TickWatch : public QObject
{
public:
    struct Ticks {
        int delivered = 0;
        int idleRun = 0; // the latest ticks in a row that found nothing to do
        int longestIdleRun = 0;
    };

    explicit TickWatch(MainWindow &w)
        : m_w(w)
    {
        Access::lcdTimer(w)->installEventFilter(this);
        Access::systemTimer(w)->installEventFilter(this);
        m_sampler.setTimerType(Qt::PreciseTimer);
        connect(&m_sampler, &QTimer::timeout, this, &TickWatch::sample);
        m_sampler.start(1);
    }
    const Ticks &servo() const { return m_servo; }
    const Ticks &system() const { return m_system; }
    // The first time a needed timer was seen asleep; empty if never.
    QString fault;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Timer)
            return false;
        if (watched == Access::lcdTimer(m_w))
            count(m_servo, !Access::port(m_w)->isOpen() && Access::servoOp(m_w) == ServoOp::Idle);
        else if (watched == Access::systemTimer(m_w))
            count(m_system, Access::lcdState(m_w) == LcdState::Idle);
        return false;
    }

private:
    static void count(Ticks &ticks, bool idle)
    {
        ++ticks.delivered;
        ticks.idleRun = idle ? ticks.idleRun + 1 : 0;
        ticks.longestIdleRun = qMax(ticks.longestIdleRun, ticks.idleRun);
    }

    void sample()
    {
        if (!fault.isEmpty())
            return;
        if (Access::port(m_w)->isOpen() && !Access::lcdTimer(m_w)->isActive())
            fault = QStringLiteral("the port is open and the 10 ms timer sleeps");
        else if (Access::lcdState(m_w) != LcdState::Idle && !Access::systemTimer(m_w)->isActive())
            fault = QStringLiteral("an upgrade runs and the 1 ms timer sleeps");
    }

    MainWindow &m_w;
    QTimer m_sampler;
    Ticks m_servo;
    Ticks m_system;
};

} // namespace

Q_DECLARE_METATYPE(Path)

class TestTickTimers : public EmulatedTestCase
{
    Q_OBJECT

protected:
    void setUpDevice(DeviceEmulator &device) override
    {
        device.servo().play(ServoFamily::Standard, stdFixtureBlock());
    }

private slots:
    void portOpensAndCloses_data();
    void portOpensAndCloses();
    void countsGoOnAcrossSleep_data();
    void countsGoOnAcrossSleep();
    void closingWhileTicking_data();
    void closingWhileTicking();

private:
    // Mid-run: the run needs the 1 ms tick, and the port it holds keeps the 10 ms one.
    bool runTicksActive() const;
};

bool TestTickTimers::runTicksActive() const
{
    return Access::systemTimer(rig->w())->isActive() && Access::lcdTimer(rig->w())->isActive();
}

void TestTickTimers::portOpensAndCloses_data()
{
    QTest::addColumn<Path>("path");
    QTest::addColumn<QString>("box");   // empty: none
    QTest::addColumn<bool>("portOpen"); // at the end; the 10 ms timer runs exactly then

    const QString connectFail = ProgramText::ConnectServoFail;
    const QString disconnectFail = ProgramText::DisconnectServoFail;
    const QString gone = ProgramText::ServoDisconnect;

    // The rows that wait out a real timeout (3 to 6 s) sit apart, so the
    // slices share them out.
    QTest::newRow("window just opened") << Path::JustOpened << QString() << false;
    QTest::newRow("upgrade, card never answers") << Path::UpgradeCardAbsent << QString() << false;
    QTest::newRow("connect, servo silent") << Path::ConnectSilentServo << connectFail << false;
    QTest::newRow("upgrade, card falls silent") << Path::UpgradeCardSilent << QString() << false;
    QTest::newRow("connected, idle") << Path::ConnectedIdle << QString() << true;
    QTest::newRow("connect, port gone") << Path::ConnectVanishedPort << PortError << false;
    QTest::newRow("connect, port busy") << Path::ConnectBusyPort << PortError << false;
    QTest::newRow("disconnect") << Path::DisconnectByButton << QString() << false;
    QTest::newRow("disconnect unanswered") << Path::DisconnectUnanswered << disconnectFail << true;
    QTest::newRow("unasked frame") << Path::UnaskedFrame << gone << false;
    QTest::newRow("port lost, connected") << Path::PortLostConnected << gone << false;
    QTest::newRow("port lost, connect pending") << Path::PortLostConnecting << gone << false;
    QTest::newRow("upgrade") << Path::UpgradeDone << QString() << false;
    QTest::newRow("upgrade over the servo's port") << Path::UpgradeOverServoPort << QString() << false;
    QTest::newRow("upgrade, port lost") << Path::UpgradePortLost << QString() << false;
    QTest::newRow("upgrade, port busy") << Path::UpgradeBusyPort << PortError << false;
}

void TestTickTimers::portOpensAndCloses()
{
    QFETCH(Path, path);
    QFETCH(QString, box);
    QFETCH(bool, portOpen);

    EmulatedWindow &r = *rig;
    QTimer *servoTimer = Access::lcdTimer(r.w());
    QTimer *systemTimer = Access::systemTimer(r.w());
    TickWatch watch(r.w());
    QSerialPort holder; // another program holding the port
    QString portError;

    // Built and shown: only the port probe runs.
    QVERIFY(Access::comTimer(r.w())->isActive());
    QVERIFY(!servoTimer->isActive());
    QVERIFY(!systemTimer->isActive());

    ServoFaults silent;
    silent.silent = true;
    const QByteArray image = patternImage(16);

    switch (path) {
    case Path::JustOpened:
        EmulatedWindow::runFor(100);
        break;
    case Path::ConnectedIdle: {
        RIG_CONNECT(r);
        const quint64 connectedAt = Access::servoTick(r.w());
        RIG_TRY_VERIFY(Access::servoTick(r.w()) >= connectedAt + 30, 5000);
        break;
    }
    case Path::ConnectVanishedPort: {
        const QString name = r.files.filePath(QStringLiteral("ttyGone"));
        r.form()->comboBox_com->addItem(name);
        r.form()->comboBox_com->setCurrentText(name);
        r.click(r.form()->pushButton_connect);
        portError = openError(name);
        break;
    }
    case Path::ConnectBusyPort:
        holder.setPortName(r.emulator().slavePath());
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));
        r.click(r.form()->pushButton_connect);
        portError = openError(r.emulator().slavePath());
        break;
    case Path::ConnectSilentServo:
        r.servo().setFaults(silent);
        r.click(r.form()->pushButton_connect);
        RIG_TRY_COMPARE(r.catcher.boxes().size(), 1, 8000);
        break;
    case Path::DisconnectByButton:
        RIG_CONNECT(r);
        r.click(r.form()->pushButton_connect);
        RIG_TRY_VERIFY(!r.port()->isOpen(), 3000);
        QCOMPARE(r.lastLog(), ProgramText::DisconnectServo);
        break;
    case Path::DisconnectUnanswered:
        RIG_CONNECT(r);
        r.servo().setFaults(silent);
        r.click(r.form()->pushButton_connect);
        RIG_TRY_COMPARE(r.catcher.boxes().size(), 1, 5000);
        break;
    case Path::UnaskedFrame:
        RIG_CONNECT(r);
        r.emulator().send(r.servo().answer(READ_ANSWER));
        RIG_TRY_COMPARE(r.catcher.boxes().size(), 1, 3000);
        break;
    case Path::PortLostConnected:
        RIG_CONNECT(r);
        r.emulator().closeDevice();
        RIG_TRY_COMPARE(r.catcher.boxes().size(), 1, 3000);
        break;
    case Path::PortLostConnecting: {
        ServoFaults late;
        late.delayMs = 2500;
        r.servo().setFaults(late);
        r.click(r.form()->pushButton_connect);
        EmulatedWindow::runFor(50);
        QCOMPARE(r.servoOp(), ServoOp::Connect);
        r.emulator().closeDevice();
        RIG_TRY_COMPARE(r.catcher.boxes().size(), 1, 3000);
        break;
    }
    case Path::UpgradeDone:
    case Path::UpgradeOverServoPort:
        if (path == Path::UpgradeOverServoPort)
            RIG_CONNECT(r);
        QVERIFY(r.loadFirmware(image));
        r.startUpgrade();
        RIG_TRY_COMPARE(r.lcdState(), LcdState::Update, 5000);
        QVERIFY(runTicksActive());
        QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdSuccess, 10000));
        QCOMPARE(r.emulator().card().image(), image);
        break;
    case Path::UpgradeCardAbsent:
        r.emulator().card().addFault({LcdCardFault::StaySilent, LCD_REQUEST_CMD, 1});
        QVERIFY(r.loadFirmware(image));
        r.startUpgrade();
        QCOMPARE(r.lcdState(), LcdState::Connect);
        QVERIFY(runTicksActive());
        QVERIFY(r.runUntilPosted(ProgramText::ConnectLcdFail, 15000));
        break;
    case Path::UpgradeCardSilent:
        r.emulator().card().addFault({LcdCardFault::StaySilent, LCD_OPENLOCK_CMD, 1});
        QVERIFY(r.loadFirmware(image));
        r.startUpgrade();
        RIG_TRY_COMPARE(r.lcdState(), LcdState::OpenLock, 5000);
        QVERIFY(runTicksActive());
        QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdFail, 15000));
        break;
    case Path::UpgradePortLost:
        QVERIFY(r.loadFirmware(patternImage(4000)));
        r.startUpgrade();
        RIG_TRY_VERIFY(Access::programPos(r.w()) >= 400, 5000);
        QVERIFY(runTicksActive());
        r.emulator().closeDevice();
        RIG_TRY_COMPARE(r.lcdState(), LcdState::Idle, 3000);
        QCOMPARE(r.lastLog(), ProgramText::UpgradeLcdFail);
        break;
    case Path::UpgradeBusyPort:
        QVERIFY(r.loadFirmware(image));
        holder.setPortName(r.emulator().slavePath());
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));
        r.startUpgrade();
        QCOMPARE(r.lcdState(), LcdState::Idle);
        portError = openError(r.emulator().slavePath());
        break;
    }

    RIG_TRY_VERIFY(r.lcdState() == LcdState::Idle && r.servoOp() == ServoOp::Idle, 3000);
    QCOMPARE(r.port()->isOpen(), portOpen);
    const QStringList boxes =
        box.isEmpty() ? QStringList() : QStringList {box == PortError ? portError : box};
    QCOMPARE(r.takeBoxTexts(), boxes);
    RIG_TRY_COMPARE(servoTimer->isActive(), portOpen, 1000);
    RIG_TRY_COMPARE(systemTimer->isActive(), false, 1000);
    // Settled: nothing wakes a sleeping timer, nothing stops the one the port needs.
    EmulatedWindow::runFor(60);
    QCOMPARE(servoTimer->isActive(), portOpen);
    QVERIFY(!systemTimer->isActive());
    QVERIFY(Access::comTimer(r.w())->isActive());
    QVERIFY2(watch.fault.isEmpty(), qPrintable(watch.fault));

    // A timer that stopped did so on the first tick that found nothing to
    // do, not before and not after; one that runs found work every time.
    QVERIFY(watch.servo().longestIdleRun <= 1);
    QVERIFY(watch.system().longestIdleRun <= 1);
    QCOMPARE(watch.servo().idleRun, watch.servo().delivered > 0 && !portOpen ? 1 : 0);
    QCOMPARE(watch.system().idleRun, watch.system().delivered > 0 ? 1 : 0);
    // A port that never opened never woke the 10 ms timer.
    if (path == Path::JustOpened || box == PortError)
        QCOMPARE(watch.servo().delivered, 0);
}

void TestTickTimers::countsGoOnAcrossSleep_data()
{
    QTest::addColumn<bool>("upgrade");
    QTest::newRow("10 ms ticks") << false;
    QTest::newRow("1 ms ticks") << true;
}

void TestTickTimers::countsGoOnAcrossSleep()
{
    QFETCH(bool, upgrade);
    EmulatedWindow &r = *rig;
    QTimer *timer = upgrade ? Access::systemTimer(r.w()) : Access::lcdTimer(r.w());
    quint64 &ticks = upgrade ? Access::msTick(r.w()) : Access::servoTick(r.w());
    const qint64 interval = timer->interval();

    // Tick for half a second first: a sleep counted from the window's start
    // rather than from the stop would show.
    const auto wake = [&] {
        if (upgrade)
            r.startUpgrade();
        else
            r.click(r.form()->pushButton_connect);
    };
    if (upgrade) {
        QVERIFY(r.loadFirmware(patternImage(16)));
        wake();
        QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdSuccess, 10000));
    } else {
        RIG_CONNECT(r);
        const quint64 connectedAt = ticks;
        RIG_TRY_VERIFY(ticks >= connectedAt + 50, 5000);
        r.click(r.form()->pushButton_connect);
    }
    RIG_TRY_VERIFY(!timer->isActive(), 3000);

    const quint64 before = ticks;
    QElapsedTimer asleep;
    asleep.start();
    EmulatedWindow::runFor(1000);
    QCOMPARE(ticks, before);
    const qint64 sleptAtLeast = asleep.elapsed();
    wake();
    const qint64 sleptAtMost = asleep.elapsed();
    QVERIFY(timer->isActive());

    // The sleep began a little before the stopwatch: allow a quarter of a
    // second on top, and one tick of rounding below.
    const quint64 counted = ticks - before;
    const quint64 least = quint64(sleptAtLeast / interval) - 1;
    const quint64 most = quint64((sleptAtMost + 250) / interval);
    QVERIFY2(counted >= least && counted <= most,
             qPrintable(QStringLiteral("%1 ticks counted for a sleep of %2 to %3 ms")
                            .arg(counted)
                            .arg(sleptAtLeast)
                            .arg(sleptAtMost)));

    // And the run or the connect goes on from the new count.
    if (upgrade)
        QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdSuccess, 10000));
    else
        RIG_TRY_COMPARE(r.buttonText(), ProgramText::DisconnectButton, 5000);
    QCOMPARE(r.takeBoxTexts(), QStringList());
}

void TestTickTimers::closingWhileTicking_data()
{
    QTest::addColumn<bool>("upgrade");
    QTest::newRow("connected") << false;
    QTest::newRow("upgrade running") << true;
}

void TestTickTimers::closingWhileTicking()
{
    QFETCH(bool, upgrade);
    EmulatedWindow &r = *rig;
    if (upgrade) {
        QVERIFY(r.loadFirmware(patternImage(4000)));
        r.startUpgrade();
        RIG_TRY_COMPARE(r.lcdState(), LcdState::Update, 5000);
    } else {
        RIG_CONNECT(r);
    }
    const QPointer<QTimer> servoTimer = Access::lcdTimer(r.w());
    const QPointer<QTimer> systemTimer = Access::systemTimer(r.w());
    QVERIFY(servoTimer->isActive());
    QCOMPARE(systemTimer->isActive(), upgrade);

    EMULATED_CLOSE(r);
    QVERIFY(servoTimer.isNull());
    QVERIFY(systemTimer.isNull());
    // The device still talks to a line nobody reads; nothing is left to run.
    EmulatedWindow::runFor(100);
    QVERIFY(QuillomarTest::noStrayWindows());
    QVERIFY(r.catcher.boxes().isEmpty());
}

QTEST_MAIN(TestTickTimers)
#include "tst_ticktimers.moc"
