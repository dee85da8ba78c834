// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/emulatorthread.h"

#include "bench/benchsupport.h"

#include <QMetaObject>

// Keeps a DeviceEmulator on a thread of its own and reaches it through call(), which queues the
// work there and blocks until it has run. That wait is why the lambdas may capture the caller's
// locals by reference. The frame clock hooks in the same way, so its timestamps are appended on
// the emulator's thread; read the span after stop().
EmulatorThread::EmulatorThread()
{
    m_emulator = new DeviceEmulator;
    m_emulator->moveToThread(&m_thread);
    m_thread.start(QThread::HighPriority);
}

EmulatorThread::~EmulatorThread()
{
    // Deleted on the thread it lives on, and before quit(): without a running event loop this
    // blocking call would never return.
    QMetaObject::invokeMethod(
        m_emulator, [this] { delete m_emulator; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

bool EmulatorThread::start(int lineRate, QString *error, DeviceEmulator::Delivery delivery, int ftdiLatencyMs)
{
    bool opened = false;
    call([&](DeviceEmulator &emulator) {
        emulator.setLineRate(lineRate);
        emulator.setDelivery(delivery);
        emulator.setFtdiLatencyMs(ftdiLatencyMs);
        opened = emulator.open();
        m_slavePath = emulator.slavePath();
        if (!opened && error)
            *error = emulator.errorString();
    });
    return opened;
}

EmulatorFrameClock::EmulatorFrameClock(EmulatorThread &emulator)
    : m_emulator(emulator)
{
    m_emulator.call([this](DeviceEmulator &device) {
        m_connection = QObject::connect(&device, &DeviceEmulator::frameReceived, &device,
                                        [this](const QByteArray &) { m_ns.push_back(Bench::monotonicNs()); });
    });
}

EmulatorFrameClock::~EmulatorFrameClock()
{
    stop();
}

void EmulatorFrameClock::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_emulator.call([this](DeviceEmulator &) { QObject::disconnect(m_connection); });
}

double EmulatorFrameClock::spanSeconds() const
{
    return m_ns.size() < 2 ? 0 : double(m_ns.back() - m_ns.front()) / 1e9;
}

void EmulatorThread::call(const std::function<void(DeviceEmulator &)> &work)
{
    // Must not be called from the emulator's own thread, which would then wait for itself.
    QMetaObject::invokeMethod(
        m_emulator, [this, &work] { work(*m_emulator); }, Qt::BlockingQueuedConnection);
}
