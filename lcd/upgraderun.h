// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UpgradeRun: one LCD card's upgrade as the window and the CLI hold it: the
// sequence's fields, the request engine, the bytes read from the card and
// the image the run sends. A shell opens the port, calls tick() every 1 ms
// with it, shows the actions and closes the port when told; the decisions
// are UpgradeSequence's. Not a QObject: actions come back to the caller, so
// nothing runs behind a box's nested event loop.

#include "lcd/firmwareimage.h"
#include "lcd/lcdrequester.h"
#include "lcd/lcdstate.h"
#include "lcd/upgradesequence.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>

class QIODevice;

class UpgradeRun
{
public:
    using Apply = std::function<void(const UpgradeSequence::Actions &actions)>;

    // A run of `image` (checked already) from its first step: the engine
    // idle, lcdRx empty. A start during a run starts it over.
    void start(const QByteArray &image);
    // Bytes read from the port.
    void receive(const QByteArray &bytes) { lcdRx.append(bytes); }
    bool underWay() const { return lcdState != LcdState::Idle; }

    // One 1 ms tick on `port`: msTick moves on, then the run's step, its
    // actions handed to `apply` before anything else happens, then the
    // poll. False between runs, when nothing needs the tick.
    bool tick(QIODevice *port, const Apply &apply);

    // What the user is told when the port goes away during the run.
    UpgradeSequence::Notice lostPortNotice() const { return UpgradeSequence::lostPortNotice(lcdState); }
    // The run is over (its end came, the port went away): idle, the engine
    // idle, lcdRx empty, as before any run. The counters of the last run
    // stay readable, and the tick count and the last poll go on.
    void end();
    // Stopped at once, before the sequence ended it; left as end() leaves it.
    void abandon() { end(); }

    LcdState lcdState = LcdState::Idle;
    quint64 msTick = 0;
    quint32 lastPollTick = 0; // low 32 bits of msTick at the last answered poll
    bool needNextWord = false;
    bool lastWordFetched = false; // the word just fetched was the image's last
    quint32 programPos = 0;
    quint16 wordCount = 0;
    quint8 lcdParam[LcdParamLength] = {};
    quint8 lcdData[LcdDataLength] = {};
    UpgradeSequence::SentWords sentWords = {};
    // imageCrc32 of the first sentWordsCrcCount entries of sentWords, kept
    // up as words are fetched so a finish tick need not run over them all
    quint32 sentWordsCrc = UpgradeSequence::NoWordsCrc;
    quint16 sentWordsCrcCount = 0;
    // Sends of the run's commands that repeated an unanswered one (polls,
    // which wait for the card, not counted); still readable after the end.
    quint32 resends = 0;

    LcdRequester requester;
    QByteArray lcdRx;
    // The image as it was at the run's start: nothing loaded meanwhile reaches the card.
    QByteArray runImage;
};
