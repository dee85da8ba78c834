// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measuring helpers shared by the benchmark scenarios: clocks, the
// process's own CPU time and peak RSS, sample statistics, per-tick timing
// of a QTimer from outside its slot, and the moment a window is first shown.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QTimer;
class QWindow;

namespace Bench {

qint64 monotonicNs();
// User plus system time of the whole process so far.
qint64 processCpuNs();
// Peak resident set size of the process so far, in MiB.
double peakRssMiB();
// Times the main thread has gone to sleep and been woken: its voluntary
// context switches so far. Other threads (the emulator's) are not counted.
qint64 mainThreadWakeups();

// Lines "@key=value" on stdout, read by the parent process.
void emitFigure(const QString &key, double value);
void emitText(const QString &key, const QString &value);

struct SampleStats {
    qint64 count = 0;
    double medianUs = 0;
    double p99Us = 0;
    double maxUs = 0;
};
SampleStats summarize(std::vector<qint64> samplesNs);
void emitStats(const QString &key, const std::vector<qint64> &samplesNs);

// The firmware image of the upgrade scenarios: `words` words of seeded
// random bytes, the same in every run and for the window and quillomar-cli.
QByteArray upgradeImage(int words);

// Times every tick of `timer` by dispatching the timer's event itself,
// between two clock reads, so the slot is measured without touching it.
// `beforeTick` runs just before each dispatch (for example to read the
// state the tick starts in); ticks of nested event loops are left alone.
class TickTimer : public QObject
{
public:
    explicit TickTimer(QTimer *timer, QObject *parent = nullptr);
    ~TickTimer() override;

    void setBeforeTick(std::function<void()> hook) { m_beforeTick = std::move(hook); }
    void setAfterTick(std::function<void(qint64 costNs)> hook) { m_afterTick = std::move(hook); }
    void setRecording(bool on) { m_recording = on; }
    std::vector<qint64> takeSamples();
    qint64 ticks() const { return m_ticks; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer *m_timer;
    std::function<void()> m_beforeTick;
    std::function<void(qint64)> m_afterTick;
    std::vector<qint64> m_samples;
    bool m_recording = false;
    bool m_inside = false;
    qint64 m_ticks = 0;
};

// Records when the first top-level window has been exposed and painted:
// the expose event is handled from here, then the clock is read.
class ShownProbe : public QObject
{
public:
    ShownProbe();
    qint64 shownNs() const { return m_shownNs; }
    bool shown() const { return m_shownNs != 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qint64 m_shownNs = 0;
};

// Runs the event loop for `ms` milliseconds (or until `done` returns true).
// Returns false on timeout when `done` is given.
bool spin(int ms, const std::function<bool()> &done = {});

// Wall time, CPU time and main-thread wake-ups between start() and stop().
class IntervalMeter
{
public:
    void start();
    void stop();
    double seconds() const { return double(m_wallNs) / 1e9; }
    // CPU share of one core over the interval, in percent.
    double cpuPercent() const { return m_wallNs > 0 ? 100.0 * double(m_cpuNs) / double(m_wallNs) : 0; }
    double wakeupsPerSecond() const { return m_wallNs > 0 ? double(m_wakeups) * 1e9 / double(m_wallNs) : 0; }

private:
    qint64 m_wallStart = 0;
    qint64 m_cpuStart = 0;
    qint64 m_wakeupsStart = 0;
    qint64 m_wallNs = 0;
    qint64 m_cpuNs = 0;
    qint64 m_wakeups = 0;
};

} // namespace Bench
