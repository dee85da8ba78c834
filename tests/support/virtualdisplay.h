// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Xvfb on a display it picks itself (-displayfd), so parallel runs never
// clash. Its screen reports 96 dpi, as a desktop at 100 % does (Xvfb's own
// default is 100); -noreset keeps the resources set with xrdb (Xft.dpi) when
// the last client goes; the screen is large enough for the window at 200 %.
// Every wait on Xvfb is bounded, so a server that stalls fails the caller
// instead of hanging it.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

class VirtualDisplay
{
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    ~VirtualDisplay()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        for (int waited = 0; waited < 5000; waited += 10) {
            if (::waitpid(m_pid, nullptr, WNOHANG) != 0)
                return;
            ::usleep(10000);
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }

    bool start(const QByteArray &xvfb)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        m_pid = ::fork();
        if (m_pid < 0)
            return false;
        if (m_pid == 0) {
            ::close(fds[0]);
            const QByteArray fd = QByteArray::number(fds[1]);
            ::execl(xvfb.constData(), xvfb.constData(), "-displayfd", fd.constData(), "-screen", "0",
                    "1920x1200x24", "-dpi", "96", "-nolisten", "tcp", "-noreset",
                    static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Xvfb writes its display number once it listens.
        QByteArray number;
        pollfd ready = {fds[0], POLLIN, 0};
        char c = 0;
        while (::poll(&ready, 1, 20000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n')
            number.append(c);
        ::close(fds[0]);
        if (number.isEmpty())
            return false;
        m_name = ":" + number;
        return true;
    }

    QByteArray name() const { return m_name; }

    // This environment for a client of the display: Qt on xcb, and no
    // variable that would set the scale, which comes from the display alone.
    QProcessEnvironment clientEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_name));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        for (const char *variable :
             {"QT_FONT_DPI", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
              "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
            environment.remove(QString::fromLatin1(variable));
        return environment;
    }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    QByteArray m_name;
};
