// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// The errno of the failed write. It stays 0 when stdio gave no cause, and failureText() then says
// "write error".
int g_errno = 0;
// Nothing here clears this flag: after the first failure write() returns false without touching
// stdout, and g_errno keeps that first cause.
bool g_failed = false;
} // namespace

bool Output::write(const QByteArray &bytes)
{
    if (g_failed)
        return false;
    errno = 0;
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // fwrite may only fill stdio's buffer, so it is often the flush that meets a full disk. errno
    // was zeroed above so that no older value is reported.
    if (written != size_t(bytes.size()) || std::fflush(stdout) != 0) {
        g_failed = true;
        g_errno = errno;
        std::clearerr(stdout);
    }
    return !g_failed;
}

bool Output::failed()
{
    // What stdio still holds (help, ports) is pushed out here.
    if (!g_failed && std::fflush(stdout) != 0) {
        g_failed = true;
        g_errno = errno;
    }
    return g_failed;
}

QString Output::failureText()
{
    return QStringLiteral("cannot write to stdout: %1")
        .arg(QString::fromLocal8Bit(g_errno != 0 ? std::strerror(g_errno) : "write error"));
}

void Output::error(const QString &text)
{
    diagnostic("quillomar-cli: " + text.toLocal8Bit() + '\n');
}

void Output::diagnostic(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
