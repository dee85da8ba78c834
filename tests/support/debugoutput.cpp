// SPDX-License-Identifier: GPL-3.0-or-later
#include "debugoutput.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

#include <atomic>
#include <cstdio>

namespace {

// One process-wide record that the handler, the DebugOutput switches and the capture chain share.
// The two flags are atomic and read without the lock, while the text list and the capture pointer
// are touched only under the mutex.
struct State {
    QtMessageHandler previous = nullptr;
    bool installed = false;
    std::atomic<bool> silenced {false};
    std::atomic<bool> dropWarnings {false};
    QStringList droppedWarnings;
    DebugCapture *capture = nullptr;
    QMutex mutex; // the emulator may log from its own thread
};

State &state()
{
    static State s;
    return s;
}

void pass(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    State &s = state();
    if (s.previous) {
        s.previous(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    State &s = state();
    // Capture comes before the silenced check, so a silenced run still collects its debug lines;
    // info lines are never collected. Both locks in here end with their block, before pass() runs,
    // so a previous handler that logs something itself does not deadlock on the non-recursive
    // mutex.
    if (type == QtDebugMsg || type == QtInfoMsg) {
        {
            QMutexLocker lock(&s.mutex);
            if (s.capture && type == QtDebugMsg) {
                s.capture->lines.append(message);
                return;
            }
        }
        if (s.silenced)
            return;
    }
    if (type == QtWarningMsg) {
        if (s.dropWarnings)
            return;
        QMutexLocker lock(&s.mutex);
        for (const QString &text : qAsConst(s.droppedWarnings))
            if (message.contains(text))
                return;
    }
    pass(type, context, message);
}

void install()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    // A second install would hand back handle itself as the previous handler, and pass() would
    // then recurse without end.
    if (s.installed)
        return;
    s.installed = true;
    s.previous = qInstallMessageHandler(handle);
}

} // namespace

namespace DebugOutput {

void silence()
{
    install();
    state().silenced = true;
}

void setWarningsDropped(bool dropped)
{
    install();
    state().dropWarnings = dropped;
}

void dropWarningsContaining(const QString &text)
{
    install();
    QMutexLocker lock(&state().mutex);
    state().droppedWarnings.append(text);
}

} // namespace DebugOutput

DebugCapture::DebugCapture()
{
    install();
    QMutexLocker lock(&state().mutex);
    // Captures form a stack through m_outer, so they must end in the reverse order of their
    // creation. Only the outermost one switches the filter rules.
    m_outer = state().capture;
    state().capture = this;
    if (!m_outer)
        QLoggingCategory::setFilterRules(QStringLiteral("quillomar.*.debug=true"));
}

DebugCapture::~DebugCapture()
{
    QMutexLocker lock(&state().mutex);
    state().capture = m_outer;
    if (!m_outer)
        QLoggingCategory::setFilterRules(QString());
}
