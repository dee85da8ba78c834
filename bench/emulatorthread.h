// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device emulator on a thread of its own, so that answering the
// program costs the program's event loop nothing.

#include "tools/emulator/deviceemulator.h"

#include <QThread>

#include <functional>
#include <vector>

class EmulatorThread
{
public:
    EmulatorThread();
    ~EmulatorThread();

    // Opens the pseudo-terminal on the emulator's thread; `lineRate` 0 leaves
    // the line unpaced (but for a delivery other than Whole, which paces it
    // at 115200 baud). False with `error` set when the pty cannot be had.
    bool start(int lineRate, QString *error,
               DeviceEmulator::Delivery delivery = DeviceEmulator::Delivery::Whole,
               int ftdiLatencyMs = DeviceEmulator::DefaultFtdiLatencyMs);
    QString slavePath() const { return m_slavePath; }

    // Runs `work` on the emulator's thread and waits for it.
    void call(const std::function<void(DeviceEmulator &)> &work);

private:
    QThread m_thread;
    DeviceEmulator *m_emulator = nullptr;
    QString m_slavePath;
};

// When each frame reached the emulator (clocked on its thread), from
// construction until stop().
class EmulatorFrameClock
{
public:
    explicit EmulatorFrameClock(EmulatorThread &emulator);
    ~EmulatorFrameClock();
    void stop();
    // First frame to last, in seconds; 0 with fewer than two.
    double spanSeconds() const;

private:
    EmulatorThread &m_emulator;
    QMetaObject::Connection m_connection;
    std::vector<qint64> m_ns;
    bool m_stopped = false;
};
