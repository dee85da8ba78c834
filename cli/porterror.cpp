// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/porterror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// QSerialPort's portName() comes without the /dev/ prefix, which access() and the search for the
// holder need: ttyUSB0 becomes /dev/ttyUSB0. A name that is already a full path is kept.
QString portPath(const QString &name)
{
#ifdef Q_OS_UNIX
    return name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
#else
    return name;
#endif
}

#ifdef Q_OS_LINUX
// Empty when the process has ended meanwhile or cannot be read; describe() then gives the bare
// PID.
QString processName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

QString describe(qint64 pid)
{
    const QString name = processName(pid);
    return name.isEmpty() ? QStringLiteral("PID %1").arg(pid)
                          : QStringLiteral("PID %1 (%2)").arg(pid).arg(name);
}

// The lock file that Qt and the uucp convention put beside other programs'.
qint64 lockFilePid(const QString &path)
{
    QString name = path;
    if (name.startsWith(QLatin1String("/dev/")))
        name = name.mid(5);
    // A slash cannot stand in a file name: /dev/pts/3 is looked for as LCK..pts_3.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QStringList folders = {QStringLiteral("/var/lock"),       QStringLiteral("/run/lock"),
                                 QStringLiteral("/etc/locks"),      QStringLiteral("/var/spool/locks"),
                                 QStringLiteral("/var/spool/uucp"), QStringLiteral("/tmp"),
                                 QStringLiteral("/var/tmp"),        QDir::tempPath()};
    for (const QString &folder : folders) {
        QFile lock(folder + QStringLiteral("/LCK..") + name);
        if (!lock.open(QIODevice::ReadOnly))
            continue;
        bool ok = false;
        const qint64 pid = QString::fromLatin1(lock.readLine()).trimmed().toLongLong(&ok);
        // A lock file can outlive its process, so its PID counts only while /proc has an entry for
        // it. Otherwise the search goes on in the next folder.
        if (ok && pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
            return pid;
    }
    return 0;
}

// A process other than this one with `path` among its open files.
qint64 openerPid(const QString &path)
{
    // The links under /proc/PID/fd name the real device, so a symlink such as one in
    // /dev/serial/by-id must be resolved before the comparison. The result is empty when the path
    // does not exist.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return 0;
    const qint64 self = QCoreApplication::applicationPid();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : pids) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        // /proc also has folders that are no process, such as sys; their names fail the conversion
        // to a number.
        if (!ok || pid == self)
            continue;
        const QString fdFolder = QStringLiteral("/proc/%1/fd").arg(pid);
        // QDir::System lets device files through, which QDir::Files alone leaves out. The fd
        // folder of another user's process usually cannot be listed without privileges and then
        // yields nothing, so that holder stays unnamed.
        for (const QFileInfo &fd : QDir(fdFolder).entryInfoList(QDir::Files | QDir::System)) {
            if (fd.symLinkTarget() == target)
                return pid;
        }
    }
    return 0;
}
#endif
} // namespace

QString portHolder(const QString &path)
{
#ifdef Q_OS_LINUX
    qint64 pid = lockFilePid(path);
    // The walk over the processes is the slower way and is taken only when no lock file names a
    // live one.
    if (pid == 0)
        pid = openerPid(path);
    return pid == 0 ? QString() : describe(pid);
#else
    Q_UNUSED(path)
    return QString();
#endif
}

QString openFailureText(const QSerialPort &port)
{
    const QString name = port.portName();
    const QString path = portPath(name);
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return QStringLiteral("no such port; `quillomar-cli ports` lists the ports");
    case QSerialPort::PermissionError: {
#ifdef Q_OS_UNIX
        // Qt reports a port that another program holds as a permission error too. access() tells
        // the two apart: if this user may read and write the device, the refusal came from a
        // holder and not from the file's mode.
        const bool mayOpen = ::access(QFile::encodeName(path).constData(), R_OK | W_OK) == 0;
#else
        const bool mayOpen = true;
#endif
        if (!mayOpen)
            return QStringLiteral(
                "no permission to open the port: add yourself to the dialout group (sudo usermod "
                "-aG dialout $USER, then log in again) or install the udev rule; see \"First "
                "use with a real adapter\" in the README");
        const QString holder = portHolder(path);
        if (holder.isEmpty())
            return QStringLiteral("the port is in use by another program; close it and try again");
        return QStringLiteral("the port is in use by %1; close it and try again").arg(holder);
    }
    default:
        break;
    }
    return QStringLiteral("cannot open the port: %1").arg(port.errorString());
}
