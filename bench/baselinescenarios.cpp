// SPDX-License-Identifier: GPL-3.0-or-later
// The two baselines: a bare window of the program's size, and the same
// window with the program's three timers (empty slots) and its port probe.
#include "bench/benchsupport.h"
#include "bench/scenarios.h"

#include <QMainWindow>
#include <QSerialPortInfo>
#include <QTimer>

#include <memory>

namespace {
constexpr int WindowWidth = 708;
constexpr int WindowHeight = 450;

// What the program's once-a-second probe did before it watched the device
// folder: ask the system for its ports. It opened each one as well; the
// floor does not, since opening a real port resets the board behind it.
void probeSystemPorts()
{
    const auto ports = QSerialPortInfo::availablePorts();
    Q_UNUSED(ports)
}

class TimerFloor : public QObject
{
public:
    explicit TimerFloor(QObject *parent)
        : QObject(parent)
    {
        // Same timers, types and order as the program's construction.
        probePorts();
        comTimer.start(1000);
        connect(&comTimer, &QTimer::timeout, this, &TimerFloor::probePorts);
        connect(&systemTimer, &QTimer::timeout, this, &TimerFloor::systemTick);
        systemTimer.start(1);
        connect(&lcdTimer, &QTimer::timeout, this, &TimerFloor::lcdTick);
        lcdTimer.start(10);
    }

    void probePorts() { probeSystemPorts(); }
    void systemTick() { ++msTick; }
    void lcdTick() { ++servoTick; }

    QTimer comTimer;
    QTimer systemTimer;
    QTimer lcdTimer;
    quint64 msTick = 0;
    quint64 servoTick = 0;
};

int runWindow(const ChildOptions &options, bool withTimers)
{
    Bench::ShownProbe probe;
    QMainWindow window;
    window.setFixedSize(WindowWidth, WindowHeight);
    TimerFloor *floor = withTimers ? new TimerFloor(&window) : nullptr;
    window.show();
    if (!Bench::spin(10000, [&] { return probe.shown(); })) {
        Bench::emitText(QStringLiteral("error"), QStringLiteral("window never shown"));
        return 1;
    }
    Bench::emitFigure(QStringLiteral("shown_s"), double(probe.shownNs() - options.startNs) / 1e9);
    if (options.idleSeconds > 0) {
        Bench::spin(1000); // let start-up work settle
        const quint64 ms0 = floor ? floor->msTick : 0;
        const quint64 servo0 = floor ? floor->servoTick : 0;
        std::unique_ptr<Bench::TickTimer> probeTicks;
        if (floor) {
            probeTicks = std::make_unique<Bench::TickTimer>(&floor->comTimer);
            probeTicks->setRecording(true);
        }
        Bench::IntervalMeter meter;
        meter.start();
        Bench::spin(int(options.idleSeconds * 1000));
        meter.stop();
        if (probeTicks)
            Bench::emitStats(QStringLiteral("probe"), probeTicks->takeSamples());
        Bench::emitFigure(QStringLiteral("idle_cpu_pct"), meter.cpuPercent());
        Bench::emitFigure(QStringLiteral("wakeups_per_s"), meter.wakeupsPerSecond());
        if (floor) {
            Bench::emitFigure(QStringLiteral("tick1_rate"), double(floor->msTick - ms0) / meter.seconds());
            Bench::emitFigure(QStringLiteral("tick10_rate"),
                              double(floor->servoTick - servo0) / meter.seconds());
        }
    }
    Bench::emitFigure(QStringLiteral("rss_mib"), Bench::peakRssMiB());
    return 0;
}
} // namespace

int runBareWindow(const ChildOptions &options)
{
    return runWindow(options, false);
}

int runTimerFloor(const ChildOptions &options)
{
    return runWindow(options, true);
}
