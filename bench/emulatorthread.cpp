#include "bench/emulatorthread.h"

#include <QMetaObject>

EmulatorThread::EmulatorThread()
{
    m_emulator = new DeviceEmulator;
    m_emulator->moveToThread(&m_thread);
    m_thread.start(QThread::HighPriority);
}

EmulatorThread::~EmulatorThread()
{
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

void EmulatorThread::call(const std::function<void(DeviceEmulator &)> &work)
{
    QMetaObject::invokeMethod(
        m_emulator, [this, &work] { work(*m_emulator); }, Qt::BlockingQueuedConnection);
}
