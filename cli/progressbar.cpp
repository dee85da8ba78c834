// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/progressbar.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

// A total below 1 is raised to 1, because update() divides by it.
ProgressBar::ProgressBar(bool quiet, int totalWords)
    : m_quiet(quiet)
    , m_terminal(isatty(fileno(stderr)) != 0)
    , m_total(qMax(1, totalWords))
{
    m_clock.start();
}

void ProgressBar::update(int wordsSent)
{
    if (m_quiet)
        return;
    // Multiplied in 64 bits, as 100 times a large word count would overflow an int.
    const int percent = int(qint64(wordsSent) * 100 / m_total);
    if (!m_terminal) {
        const int tenth = percent / 10;
        // Each tenth is printed once and 0 % not at all. A jump from 9 % to 35 % prints a single
        // line, for 30 %.
        if (tenth <= m_lastStep || tenth == 0)
            return;
        m_lastStep = tenth;
        std::fprintf(stderr, "upgrade: %d%% (%d of %d words)\n", tenth * 10, wordsSent, m_total);
        std::fflush(stderr);
        return;
    }
    if (percent == m_lastStep && wordsSent != m_total)
        return;
    m_lastStep = percent;
    constexpr int Width = 30;
    char bar[Width + 1];
    const int filled = percent * Width / 100;
    for (int i = 0; i < Width; ++i)
        bar[i] = i < filled ? '#' : '-';
    bar[Width] = '\0';
    const qint64 elapsedMs = m_clock.elapsed();
    // Assumes the rate so far and rounds up: 300 of 1000 words in 2000 ms leave 4666 ms, shown as
    // 5 s. Before the first word there is no rate, and -1 leaves the time out.
    const qint64 leftS = wordsSent > 0 ? (elapsedMs * (m_total - wordsSent) / wordsSent + 999) / 1000 : -1;
    // The line is overwritten, not erased; the space at its end covers the character left over
    // when 10 s becomes 9 s.
    if (leftS >= 0)
        std::fprintf(stderr, "\r[%s] %3d%%  %d/%d words  %lld s left ", bar, percent, wordsSent, m_total,
                     static_cast<long long>(leftS));
    else
        std::fprintf(stderr, "\r[%s] %3d%%  %d/%d words  ", bar, percent, wordsSent, m_total);
    std::fflush(stderr);
    m_drawn = true;
}

void ProgressBar::end()
{
    if (m_drawn) {
        std::fputc('\n', stderr);
        std::fflush(stderr);
        m_drawn = false;
    }
}

HoldCountdown::HoldCountdown(bool quiet)
    : m_active(!quiet && isatty(fileno(stderr)) != 0)
{
}

void HoldCountdown::show(int msLeft, int width, int ports)
{
    if (!m_active)
        return;
    // Rounded up, so 1 ms left still shows 1 s, and a late call with a negative rest shows 0.
    std::fprintf(stderr, "\rholding %d us on %d servo%s: %d s left (Ctrl-C releases) \033[K", width, ports,
                 ports == 1 ? "" : "s", (qMax(0, msLeft) + 999) / 1000);
    std::fflush(stderr);
    m_drawn = true;
}

void HoldCountdown::end()
{
    if (!m_drawn)
        return;
    // Erases the countdown instead of ending its line, so the next output starts on a clean one.
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    m_drawn = false;
}
