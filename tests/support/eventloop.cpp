// SPDX-License-Identifier: GPL-3.0-or-later
#include "eventloop.h"

#include <QEventLoop>
#include <QTimer>

namespace EventLoop {

bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    // A condition that already holds returns without a turn of the loop, so no pending events are
    // handled.
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    check.setTimerType(Qt::PreciseTimer);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check.start(1);
    loop.exec();
    // Asked once more, so a condition met just as the timeout ends the loop still counts. It must
    // therefore bear repeated calls.
    return done();
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace EventLoop
