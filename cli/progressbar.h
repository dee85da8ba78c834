// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The upgrade's progress on stderr: a bar redrawn in place on a terminal,
// a plain line at every 10 % otherwise, nothing with --quiet.

#include <QElapsedTimer>
#include <QtGlobal>

class ProgressBar
{
public:
    ProgressBar(bool quiet, int totalWords);
    void update(int wordsSent);
    void end();

private:
    bool m_quiet;
    bool m_terminal;
    int m_total;
    int m_lastStep = -1; // tenths reported, or percent drawn
    QElapsedTimer m_clock;
    bool m_drawn = false;
};

// A test's hold on a terminal: the seconds left, redrawn in place on
// stderr; nothing when stderr is no terminal or with --quiet.
class HoldCountdown
{
public:
    explicit HoldCountdown(bool quiet);
    // Draws the line for `msLeft` of a hold of `width` us on `ports` servos.
    void show(int msLeft, int width, int ports);
    void end();

private:
    bool m_active;
    bool m_drawn = false;
};
