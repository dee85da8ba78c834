// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirig.h"

#include "deliveryprofiles.h"
#include "eventloop.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcessEnvironment>

#include <QDir>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
// The devices' pseudo-terminal masters are not opened close-on-exec: a
// program started with them inherited would keep every line alive, and a
// device closed under it would never look gone.
void keepDescriptorsFromChildren()
{
    // System is needed for the links that lead to terminals and other devices, which Files alone
    // would leave out.
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString &name : fds) {
        const int fd = name.toInt();
        // Standard input, output and error stay inheritable. The listing may also name the
        // descriptor it was read through, closed by now; fcntl merely fails on that one.
        if (fd > 2)
            ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    }
}
} // namespace

QVector<QJsonObject> CliOutcome::json() const
{
    QVector<QJsonObject> objects;
    for (const QByteArray &line : out.split('\n')) {
        // Output ending in a newline leaves an empty piece after the last split.
        if (line.isEmpty())
            continue;
        QJsonParseError error {};
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        // One bad line discards the objects already parsed, so a test comparing the count fails
        // instead of passing on the good part.
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return {};
        objects.append(document.object());
    }
    return objects;
}

static QStringList linesOf(const QByteArray &bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // Only the piece after the final newline goes: "a\n\n" still gives "a" and an empty line,
    // while empty output gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList CliOutcome::errLines() const
{
    return linesOf(err);
}

QStringList CliOutcome::outLines() const
{
    return linesOf(out);
}

CliRig::CliRig() = default;

CliRig::~CliRig()
{
    // The devices are members and outlive this body, so the program is ended while its ports still
    // exist.
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    if (m_watch >= 0)
        ::close(m_watch);
}

bool CliRig::open(int count, const QString &profile)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    m_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_watch < 0) {
        m_error = QStringLiteral("no inotify watch");
        return false;
    }
    // A profile named by the caller wins over the one chosen for the whole run.
    const QString chosen = profile.isEmpty() ? chosenDeliveryProfile() : profile;
    for (int i = 0; i < count; ++i) {
        auto device = std::make_unique<DeviceEmulator>();
        if (!device->open()) {
            m_error = QStringLiteral("no pseudo-terminal: %1").arg(device->errorString());
            return false;
        }
        if (!chosen.isEmpty() && !applyDeliveryProfile(*device, chosen)) {
            m_error = QStringLiteral("unknown delivery profile %1").arg(chosen);
            return false;
        }
        // The watch is set after the emulator has opened its terminal, so that opening is not
        // counted.
        if (inotify_add_watch(m_watch, QFile::encodeName(device->slavePath()).constData(), IN_OPEN) < 0) {
            m_error = QStringLiteral("cannot watch %1").arg(device->slavePath());
            return false;
        }
        // A device joins the list only once it is fully set up; on a failure the earlier ones stay
        // until the rig is destroyed.
        m_devices.push_back(std::move(device));
    }
    return true;
}

QStringList CliRig::paths() const
{
    QStringList list;
    for (const auto &device : m_devices)
        list << device->slavePath();
    return list;
}

QString CliRig::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // An empty path tells the caller that opening or writing failed. The file closes on return,
    // which flushes it before the program can read it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void CliRig::start(const QStringList &arguments)
{
    m_process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Values inherited from the shell that runs the tests must not reach the program. The rig's
    // own variables go in afterwards, so a test can still set either of these.
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    environment.remove(QStringLiteral("QUILLOMAR_PORT"));
    for (auto it = m_environment.constBegin(); it != m_environment.constEnd(); ++it)
        environment.insert(it.key(), it.value());
    m_process->setProcessEnvironment(environment);
    m_process->setWorkingDirectory(m_dir.path());
    // With a file set, nothing arrives through the pipe, and the outcome's out stays empty.
    if (!m_stdoutFile.isEmpty())
        m_process->setStandardOutputFile(m_stdoutFile);
    if (!m_stderrFile.isEmpty())
        m_process->setStandardErrorFile(m_stderrFile);
    // Done just before the start, when the devices from open() already hold their descriptors.
    keepDescriptorsFromChildren();
    m_process->start(QStringLiteral(QUILLOMAR_CLI), arguments);
    m_process->waitForStarted(5000);
}

CliOutcome CliRig::finish(int timeoutMs)
{
    CliOutcome outcome;
    // start() must have been called before, since the process is used without a check.
    QProcess &process = *m_process;
    // The emulated devices answer from this same event loop. A blocking wait here would silence
    // them and leave the program waiting for answers.
    outcome.exited =
        EventLoop::runUntil([&process]() { return process.state() == QProcess::NotRunning; }, timeoutMs);
    if (!outcome.exited) {
        process.kill();
        process.waitForFinished(5000);
    }
    // The devices may still hold an answer in flight: let them finish writing.
    EventLoop::runFor(20);
    // A program that crashed or was killed gives -1, which no normal exit code can equal.
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    return outcome;
}

CliOutcome CliRig::run(const QStringList &arguments, int timeoutMs)
{
    start(arguments);
    return finish(timeoutMs);
}

int CliRig::portOpens()
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        // The descriptor is non-blocking, so once the queued events are used up read returns -1
        // and the loop ends.
        const ssize_t length = ::read(m_watch, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (ssize_t at = 0; at < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->mask & IN_OPEN)
                ++m_opens;
            // Events vary in length: each is the fixed header plus the len bytes of name that
            // follow it.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    // The total is never reset, so a test interested in one run compares the values before and
    // after it.
    return m_opens;
}

QStringList CliRig::servoFrameHex(int index) const
{
    QStringList hex;
    // An index outside the devices opened throws here instead of reading past the list.
    for (const QByteArray &frame : m_devices.at(size_t(index))->servoFrames())
        hex << QString::fromLatin1(frame.toHex(' '));
    return hex;
}

QStringList cliProfiles()
{
    const QString chosen = chosenDeliveryProfile();
    if (!chosen.isEmpty())
        return {chosen};
    return DeviceEmulator::deliveryNames();
}
