// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/benchsupport.h"

#include "debugoutput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace Bench {

namespace {
// Widening before the multiplication keeps the product in 64 bits: 2 s and 5 ns give 2000000005.
qint64 timespecNs(const timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Expects ascending samples. With 10 of them, 0.5 gives rank 5 (index 4) and 0.99 rounds 9.9 up to
// rank 10 (index 9). A rank of at least 1 keeps the index from wrapping below zero, and the min
// keeps it inside the vector.
double percentile(const std::vector<qint64> &sorted, double fraction)
{
    if (sorted.empty())
        return 0;
    // Nearest rank: the smallest sample with at least `fraction` of all at or below it.
    const auto rank = size_t(std::max(1.0, std::ceil(fraction * double(sorted.size()))));
    return double(sorted[std::min(rank, sorted.size()) - 1]);
}
} // namespace

qint64 monotonicNs()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return timespecNs(now);
}

qint64 processCpuNs()
{
    timespec used {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return timespecNs(used);
}

double peakRssMiB()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
}

qint64 mainThreadWakeups()
{
    // The main thread's id is the process's own.
    const QString path = QStringLiteral("/proc/self/task/%1/status").arg(::getpid());
    std::FILE *status = std::fopen(qPrintable(path), "r");
    if (!status)
        return -1;
    // Stays -1 when no line matches, which sets a failed reading apart from a count of 0.
    qint64 switches = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        long long value = 0;
        // The pattern has to match from the start of the line, so the nonvoluntary_ctxt_switches
        // line is not taken for this one.
        if (std::sscanf(line, "voluntary_ctxt_switches: %lld", &value) == 1) {
            switches = value;
            break;
        }
    }
    std::fclose(status);
    return switches;
}

QByteArray upgradeImage(int words)
{
    QByteArray image(words * 4, Qt::Uninitialized);
    // The fixed seed makes the bytes repeatable; changing it, or the way bytes are drawn, changes
    // the image for the scenarios that share it.
    QRandomGenerator generator(0x5EED);
    for (char &byte : image)
        byte = char(generator.bounded(256));
    return image;
}

void emitFigure(const QString &key, double value)
{
    std::printf("@%s=%.9g\n", qPrintable(key), value);
    // Output to a pipe is block-buffered, so the flush hands the line to the parent at once, even
    // if this process fails later.
    std::fflush(stdout);
}

void emitText(const QString &key, const QString &value)
{
    std::printf("@%s=%s\n", qPrintable(key), qPrintable(value));
    std::fflush(stdout);
}

SampleStats summarize(std::vector<qint64> samplesNs)
{
    SampleStats stats;
    if (samplesNs.empty())
        return stats;
    // Sorts the by-value copy, so the caller's samples keep their order.
    std::sort(samplesNs.begin(), samplesNs.end());
    stats.count = qint64(samplesNs.size());
    stats.medianUs = percentile(samplesNs, 0.5) / 1000.0;
    stats.p99Us = percentile(samplesNs, 0.99) / 1000.0;
    stats.maxUs = double(samplesNs.back()) / 1000.0;
    return stats;
}

void emitStats(const QString &key, const std::vector<qint64> &samplesNs)
{
    const SampleStats stats = summarize(samplesNs);
    emitFigure(key + QStringLiteral(".count"), double(stats.count));
    emitFigure(key + QStringLiteral(".median_us"), stats.medianUs);
    emitFigure(key + QStringLiteral(".p99_us"), stats.p99Us);
    emitFigure(key + QStringLiteral(".max_us"), stats.maxUs);
}

TickTimer::TickTimer(QTimer *timer, QObject *parent)
    : QObject(parent)
    , m_timer(timer)
{
    // Room for 1048576 samples up front, so that growing the vector does not disturb a
    // measurement.
    m_samples.reserve(1 << 20);
    m_timer->installEventFilter(this);
}

TickTimer::~TickTimer()
{
    // Reaches into the timer, so the timer must outlive this object.
    m_timer->removeEventFilter(this);
}

std::vector<qint64> TickTimer::takeSamples()
{
    std::vector<qint64> taken;
    taken.swap(m_samples);
    // The swap left a vector without capacity; reserve again for the next recording.
    m_samples.reserve(1 << 20);
    return taken;
}

bool TickTimer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_timer || event->type() != QEvent::Timer || m_inside)
        return false;
    if (m_beforeTick)
        m_beforeTick();
    // A slot that runs a nested event loop can bring the same timer back here; those ticks then
    // take the normal path, untimed and uncounted.
    m_inside = true;
    const qint64 start = monotonicNs();
    static_cast<QObject *>(m_timer)->event(event); // QTimer::timerEvent: timeout() and the slot
    const qint64 cost = monotonicNs() - start;
    m_inside = false;
    ++m_ticks;
    if (m_recording)
        m_samples.push_back(cost);
    if (m_afterTick)
        m_afterTick(cost);
    // The event has been dispatched above; passing it on would run the slot a second time.
    return true;
}

ShownProbe::ShownProbe()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool ShownProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (m_shownNs != 0 || event->type() != QEvent::Expose)
        return false;
    auto *window = qobject_cast<QWindow *>(watched);
    if (!window || !window->isTopLevel())
        return false;
    // Let the window handle the expose (it paints the widgets synchronously),
    // then read the clock.
    static_cast<QObject *>(window)->event(event);
    // Expose events also report a window becoming hidden, so only one that leaves it exposed sets
    // the time. The filter then goes, and later events no longer pay for it.
    if (window->isExposed()) {
        m_shownNs = monotonicNs();
        QCoreApplication::instance()->removeEventFilter(this);
    }
    return true;
}

bool spin(int ms, const std::function<bool()> &done)
{
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    QTimer wake; // wakes a loop that has no timer of its own (the bare window)
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(ms);
    while (!deadline.hasExpired()) {
        // Checked before each wait, as WaitForMoreEvents blocks until something arrives; the check
        // after the loop still counts a condition met by the last events before the deadline.
        if (done && done())
            return true;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return !done || done();
}

void IntervalMeter::start()
{
    // Reading /proc costs time of its own, so it comes before the clocks here and after them in
    // stop(), outside the measured interval.
    m_wakeupsStart = mainThreadWakeups();
    m_wallStart = monotonicNs();
    m_cpuStart = processCpuNs();
}

void IntervalMeter::stop()
{
    m_wallNs = monotonicNs() - m_wallStart;
    m_cpuNs = processCpuNs() - m_cpuStart;
    m_wakeups = mainThreadWakeups() - m_wakeupsStart;
}

} // namespace Bench
