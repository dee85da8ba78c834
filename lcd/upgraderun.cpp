// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/upgraderun.h"

void UpgradeRun::start(const QByteArray &image)
{
    runImage = image;
    requester.reset();
    UpgradeSequence::begin(*this);
    lcdRx.clear();
}

bool UpgradeRun::tick(QIODevice *port, const Apply &apply)
{
    ++msTick;
    if (!underWay()) {
        // Between runs nothing reads lcdRx.
        lcdRx.clear();
        return false;
    }
    if (requester.reader.readPos >= UpgradeSequence::ConsumedRxLimit)
        requester.reader.discardConsumed(lcdRx); // a run may poll for ever on a chatty line
    apply(UpgradeSequence::step(*this, port));
    UpgradeSequence::poll(*this, port);
    return true;
}

void UpgradeRun::end()
{
    // The engine may hold a half-done exchange or a consumed reader; the next
    // run starts from scratch either way.
    lcdState = LcdState::Idle;
    requester.reset();
    lcdRx.clear();
}
