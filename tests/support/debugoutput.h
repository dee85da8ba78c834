// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program writes a debug line per frame; thousands of them would bury
// what a failing test, a soak run or a fuzzer has to say. One message
// handler for all of them: debug and info lines dropped or captured, the
// rest passed on to the handler that was there before (QtTest's, or Qt's
// own, which writes to stderr). No QtTest in here.

#include <QString>
#include <QStringList>

namespace DebugOutput {
// From now on debug and info lines that reach the handler are dropped.
void silence();
// Drops warnings too while on, for a stretch that provokes known ones.
void setWarningsDropped(bool dropped);
// Drops every warning that contains `text` from now on.
void dropWarningsContaining(const QString &text);
} // namespace DebugOutput

// Collects the debug lines written while it lives, silenced or not, with the
// program's debug categories turned on for that time (they are off by
// default). The newest capture takes them; the one before gets them back
// when it ends.
class DebugCapture
{
public:
    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture &) = delete;
    DebugCapture &operator=(const DebugCapture &) = delete;

    QStringList lines;

private:
    DebugCapture *m_outer = nullptr;
};
