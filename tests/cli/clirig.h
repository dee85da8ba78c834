// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quillomar-cli run as a process against emulated servos and cards, each on
// a pseudo-terminal of its own, while the test's event loop plays the
// devices. Every device delivers like the adapter of the row (or of
// QUILLOMAR_TEST_DELIVERY), and an inotify watch tells whether the program
// opened a port at all.

#include "tools/emulator/deviceemulator.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <memory>
#include <vector>

struct CliOutcome {
    bool exited = false; // on its own, within the time given
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    // stdout as one JSON object a line; an empty vector when any line is not one.
    QVector<QJsonObject> json() const;
    QStringList errLines() const;
    QStringList outLines() const;
};

class CliRig
{
public:
    CliRig();
    ~CliRig();
    CliRig(const CliRig &) = delete;
    CliRig &operator=(const CliRig &) = delete;

    // Brings up `count` devices behind `profile` ("whole", "ftdi", ...); an
    // empty profile takes QUILLOMAR_TEST_DELIVERY or whole writes. False,
    // with errorString(), when a pseudo-terminal or the watch cannot be had.
    bool open(int count, const QString &profile = QString());
    QString errorString() const { return m_error; }

    DeviceEmulator &device(int index) { return *m_devices.at(size_t(index)); }
    QString path(int index) const { return m_devices.at(size_t(index))->slavePath(); }
    QStringList paths() const;

    // A file in the rig's own folder, written with `bytes`; its path.
    QString writeFile(const QString &name, const QByteArray &bytes);
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString dirPath() const { return m_dir.path(); }

    // For the runs that follow: an environment variable, and stdout into a
    // file (a device such as /dev/full) instead of the pipe.
    void setEnvironment(const QString &name, const QString &value) { m_environment.insert(name, value); }
    void setStdoutFile(const QString &path) { m_stdoutFile = path; }
    void setStderrFile(const QString &path) { m_stderrFile = path; }

    // Runs the program to its end (or kills it after `timeoutMs`).
    CliOutcome run(const QStringList &arguments, int timeoutMs = 30000);

    // Starts it and leaves it running; finish() collects it.
    void start(const QStringList &arguments);
    QProcess &process() { return *m_process; }
    CliOutcome finish(int timeoutMs = 30000);

    // Opens of the devices' ports since open(), by anybody but the emulator.
    int portOpens();

    // Every servo frame of device `index` as hex, to compare with fixtures.
    QStringList servoFrameHex(int index) const;

private:
    std::vector<std::unique_ptr<DeviceEmulator>> m_devices;
    std::unique_ptr<QProcess> m_process;
    QTemporaryDir m_dir;
    QString m_error;
    QMap<QString, QString> m_environment;
    QString m_stdoutFile;
    QString m_stderrFile;
    int m_watch = -1;
    int m_opens = 0;
};

// The profiles a table runs: every delivery the emulator knows, or only the
// one QUILLOMAR_TEST_DELIVERY names.
QStringList cliProfiles();
