// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sleepinhibitor.h"

#include "lcd/logging.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QObject>

#include <fcntl.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {

#if defined(Q_OS_LINUX)
// A logind block inhibitor: held for as long as the descriptor logind hands
// back stays open. Asked for asynchronously, so a slow logind never holds up
// a tick; a reply that comes after the release is closed at once.
class LogindInhibitor final : public SleepInhibitor
{
public:
    ~LogindInhibitor() override { release(); }

    void take() override
    {
        if (m_held)
            return;
        m_held = true;
        ++m_generation;
        QDBusConnection bus = QDBusConnection::systemBus();
        if (!bus.isConnected()) {
            qCDebug(lcLcd).noquote() << "No system bus; sleep is not held off during the upgrade:"
                                     << bus.lastError().message();
            return;
        }
        if (!(bus.connectionCapabilities() & QDBusConnection::UnixFileDescriptorPassing)) {
            qCDebug(lcLcd) << "The system bus passes no file descriptors; sleep is not held off";
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
        call << QStringLiteral("sleep:idle:shutdown") << QStringLiteral("Quillomar")
             << QStringLiteral("An LCD card firmware upgrade is running") << QStringLiteral("block");
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, ReplyTimeoutMs), &m_context);
        const quint64 generation = m_generation;
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context,
                         [this, generation](QDBusPendingCallWatcher *finished) {
                             finished->deleteLater();
                             const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
                             if (reply.isError()) {
                                 qCDebug(lcLcd).noquote()
                                     << "No logind inhibitor; sleep is not held off during the upgrade:"
                                     << reply.error().message();
                                 return;
                             }
                             // Released (and maybe taken again) meanwhile: this
                             // reply's descriptor closes with the reply.
                             if (!m_held || generation != m_generation || m_fd >= 0)
                                 return;
                             m_fd = ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0);
                         });
    }

    void release() override
    {
        m_held = false;
        if (m_fd < 0)
            return;
        ::close(m_fd);
        m_fd = -1;
    }

private:
    static constexpr int ReplyTimeoutMs = 5000;

    QObject m_context; // owns the pending calls; they die with the inhibitor
    bool m_held = false;
    quint64 m_generation = 0;
    int m_fd = -1;
};
#elif defined(Q_OS_WIN)
// The thread's execution state: while ES_SYSTEM_REQUIRED is set the system
// does not idle into sleep. Set and cleared on the GUI thread, whose state it is.
class ExecutionStateInhibitor final : public SleepInhibitor
{
public:
    ~ExecutionStateInhibitor() override { release(); }

    void take() override
    {
        if (m_held)
            return;
        m_held = true;
        if (SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) == 0)
            qCDebug(lcLcd) << "SetThreadExecutionState failed; sleep is not held off during the upgrade";
    }

    void release() override
    {
        if (!m_held)
            return;
        m_held = false;
        SetThreadExecutionState(ES_CONTINUOUS);
    }

private:
    bool m_held = false;
};
#else
class NoInhibitor final : public SleepInhibitor
{
public:
    void take() override { qCDebug(lcLcd) << "Sleep is not held off during the upgrade on this system"; }
    void release() override {}
};
#endif

} // namespace

std::unique_ptr<SleepInhibitor> SleepInhibitor::forThisSystem()
{
#if defined(Q_OS_LINUX)
    return std::make_unique<LogindInhibitor>();
#elif defined(Q_OS_WIN)
    return std::make_unique<ExecutionStateInhibitor>();
#else
    return std::make_unique<NoInhibitor>();
#endif
}
