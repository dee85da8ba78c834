// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/interrupt.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_WIN
// Turns console events and Unix signals into received() on the main thread, which needs its event
// loop running. Windows posts a queued call from the handler's thread; elsewhere the handler
// writes the signal number to a pipe watched by a socket notifier. The handlers reach their target
// through globals, so a second Interrupt would replace the first.
QPointer<Interrupt> g_interrupt;

BOOL WINAPI consoleHandler(DWORD event)
{
    const int signalNumber = event == CTRL_C_EVENT ? SIGINT : SIGTERM;
    if (Interrupt *target = g_interrupt.data()) {
        // Runs on a thread of its own: post to the main thread.
        QMetaObject::invokeMethod(target, "received", Qt::QueuedConnection, Q_ARG(int, signalNumber));
        // Closing the console ends the process once this returns: give the
        // main thread the time to close the ports first.
        if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
            Sleep(2000);
        return TRUE;
    }
    return FALSE;
}
#else
int g_pipe[2] = {-1, -1};

void signalHandler(int signalNumber)
{
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // write() may change errno under the code that was interrupted.
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}
#endif
} // namespace

Interrupt::Interrupt(QObject *parent)
    : QObject(parent)
{
#ifdef Q_OS_WIN
    g_interrupt = this;
    SetConsoleCtrlHandler(consoleHandler, TRUE);
#else
    // Without a pipe no handler is installed, and the signals keep their current action.
    if (::pipe(g_pipe) != 0)
        return;
    // Child processes do not inherit the pipe, and a full one cannot block the handler.
    for (int fd : g_pipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this]() {
        unsigned char byte = 0;
        // One byte a time; the notifier fires again while more are waiting.
        if (::read(g_pipe[0], &byte, 1) == 1)
            emit received(int(byte));
    });
    struct sigaction action {};
    action.sa_handler = signalHandler;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume where they can instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
#endif
}

Interrupt::~Interrupt()
{
#ifdef Q_OS_WIN
    SetConsoleCtrlHandler(consoleHandler, FALSE);
#else
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
#endif
}

int Interrupt::exitStatus(int signalNumber)
{
    // The shell's 128 plus the signal number: 2 gives 130, 15 gives 143.
    return signalNumber == SIGTERM ? 143 : 130;
}
