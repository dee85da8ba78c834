// SPDX-License-Identifier: GPL-3.0-or-later
#include "servo/porterror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// Finds out why a serial port did not open and puts it into words. openFailure sorts the port's
// error into a ConnectTrouble; openFailureText turns that into one line, and connectChecks turns a
// trouble into translated hints. A permission error is split by testing access to the device node,
// and when access is granted portHolder looks for the process using it, on Linux only. The port
// must still carry its error when it is passed in. On Unix a bare port name is first placed under
// /dev/, as those tests need a path.
QString portPath(const QString &name)
{
#ifdef Q_OS_UNIX
    return name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
#else
    return name;
#endif
}

#ifdef Q_OS_LINUX
// The kernel ends the name with a newline, hence the trimming. Empty when the process has ended in
// the meantime, and describe() then shows the PID alone.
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
    // The name is inserted last, so a percent sign in it is not taken for a placeholder.
    return name.isEmpty() ? QStringLiteral("PID %1").arg(pid)
                          : QStringLiteral("PID %1 (%2)").arg(pid).arg(name);
}

// The lock file that Qt and the uucp convention put beside other programs'.
qint64 lockFilePid(const QString &path)
{
    // The lock's name is the path without /dev/ and with the other slashes replaced: /dev/ttyUSB0
    // gives LCK..ttyUSB0, /dev/pts/3 gives LCK..pts_3.
    QString name = path;
    if (name.startsWith(QLatin1String("/dev/")))
        name = name.mid(5);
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
        // The PID is expected as text on the first line, often padded with blanks; anything else
        // fails the conversion and the next folder is tried.
        const qint64 pid = QString::fromLatin1(lock.readLine()).trimmed().toLongLong(&ok);
        // A lock left behind by a process that has ended is passed over, so it neither names a
        // dead holder nor hides a live one in a later folder.
        if (ok && pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
            return pid;
    }
    return 0;
}

// A process other than this one with `path` among its open files.
qint64 openerPid(const QString &path)
{
    // The links under /proc show the real node, so a path that is itself a symlink must be
    // resolved before comparing. The result is empty when the node does not exist.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return 0;
    const qint64 self = QCoreApplication::applicationPid();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : pids) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        // Names that are not numbers are no processes, and this process may have the port open
        // itself.
        if (!ok || pid == self)
            continue;
        const QString fdFolder = QStringLiteral("/proc/%1/fd").arg(pid);
        // QDir::System is needed because the descriptors wanted here lead to a device, which
        // QDir::Files alone leaves out. The folder of another user's process usually cannot be
        // listed and then yields no entries.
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
    // The lock files come first: they take a few opens instead of a walk through every process,
    // and can name a holder whose descriptors are not readable.
    qint64 pid = lockFilePid(path);
    if (pid == 0)
        pid = openerPid(path);
    // Empty means no holder was found, not that the port is free; the callers then speak of
    // another program.
    return pid == 0 ? QString() : describe(pid);
#else
    Q_UNUSED(path)
    return QString();
#endif
}

namespace {
bool mayOpenNode(const QString &path)
{
#ifdef Q_OS_UNIX
    // Both rights are needed, as the port is read and written; access() judges by the real user,
    // not the effective one.
    return ::access(QFile::encodeName(path).constData(), R_OK | W_OK) == 0;
#else
    Q_UNUSED(path)
    return true;
#endif
}

QString help(const char *text)
{
    // The context must be the one in the QT_TRANSLATE_NOOP marks below, or the lookup misses and
    // the English text is shown.
    return QCoreApplication::translate("Help", text);
}
} // namespace

PortOpenFailure openFailure(const QSerialPort &port)
{
    PortOpenFailure failure;
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        failure.trouble = ConnectTrouble::NoSuchPort;
        break;
    case QSerialPort::PermissionError: {
        const QString path = portPath(port.portName());
        // Qt reports a port held by another process and one the user may not open with the same
        // error. If the node itself is accessible, the port is taken to be in use.
        if (!mayOpenNode(path)) {
            failure.trouble = ConnectTrouble::NoPermission;
            break;
        }
        failure.trouble = ConnectTrouble::InUse;
        failure.holder = portHolder(path);
        break;
    }
    // Other errors leave `failure` as it was constructed.
    default:
        break;
    }
    return failure;
}

QString openFailureText(const QSerialPort &port)
{
    const PortOpenFailure failure = openFailure(port);
    switch (failure.trouble) {
    case ConnectTrouble::NoSuchPort:
        return QStringLiteral("no such port; `quillomar-cli ports` lists the ports");
    case ConnectTrouble::NoPermission:
        return QStringLiteral(
                   "no permission to open the port: add yourself to the dialout group (sudo usermod "
                   "-aG dialout $USER, then log in again) or install the udev rule; see \"%1\" in "
                   "the README")
            .arg(QLatin1String(PortAccessSection));
    case ConnectTrouble::InUse:
        if (failure.holder.isEmpty())
            return QStringLiteral("the port is in use by another program; close it and try again");
        return QStringLiteral("the port is in use by %1; close it and try again").arg(failure.holder);
    // Neither has a text of its own here, so the port's error string is shown.
    case ConnectTrouble::NoAnswer:
    case ConnectTrouble::Other:
        break;
    }
    return QStringLiteral("cannot open the port: %1").arg(port.errorString());
}

// `holder` matters only for InUse, where an empty one selects the wording without a name.
QStringList connectChecks(ConnectTrouble trouble, const QString &holder)
{
    switch (trouble) {
    case ConnectTrouble::NoAnswer:
        return {help(QT_TRANSLATE_NOOP("Help", "Is the servo powered? The adapter alone does not power it.")),
                help(QT_TRANSLATE_NOOP("Help", "Is the servo's signal wire on the adapter's signal pin?")),
                help(QT_TRANSLATE_NOOP("Help", "Is the port chosen the adapter's? Unplug the adapter and see "
                                               "which port leaves the list.")),
                help(QT_TRANSLATE_NOOP("Help", "Is it a servo of a kind Quillomar supports?"))};
    case ConnectTrouble::NoSuchPort:
        return {help(QT_TRANSLATE_NOOP("Help", "The port is gone, or none is chosen. Plug the adapter in and "
                                               "choose its port in the list."))};
    case ConnectTrouble::InUse:
        if (holder.isEmpty())
            return {help(QT_TRANSLATE_NOOP("Help", "The port is in use by another program. Close it, then "
                                                   "press Connect again."))};
        // The placeholder is filled after translation, so the looked-up text stays constant and a
        // translator may move the name.
        return {help(QT_TRANSLATE_NOOP("Help", "The port is in use by %1. Close that program, then press "
                                               "Connect again."))
                    .arg(holder)};
    case ConnectTrouble::NoPermission:
        return {
            help(QT_TRANSLATE_NOOP("Help", "You may not open this port. Add yourself to the dialout group "
                                           "(sudo usermod -aG dialout $USER, then log in again) or install "
                                           "the udev rule.")),
            help(QT_TRANSLATE_NOOP("Help", "See \"%1\" in the README."))
                .arg(QLatin1String(PortAccessSection))};
    case ConnectTrouble::Other:
        break;
    }
    return {help(QT_TRANSLATE_NOOP("Help", "Is the adapter plugged in, and is the port chosen its own?"))};
}
