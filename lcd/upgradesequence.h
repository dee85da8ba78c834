// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the 1 ms upgrade sequence decides, apart from the shells: which
// exchange each step hands to the request engine, what the engine's result
// means for the run, when the card is polled, and the words and CRC the
// finish frame carries. UpgradeRun holds the fields and runs these on its
// port; the shells alone know the texts.

#include "lcd/firmwareimage.h"
#include "lcd/lcdrequester.h"
#include "lcd/lcdstate.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>

class QIODevice;
class UpgradeRun;

namespace UpgradeSequence {
constexpr quint64 ConsumedRxLimit = 64 * 1024; // bytes read before lcdRx is trimmed
constexpr quint32 NoWordsCrc = 0xFFFFFFFF;     // sentWordsCrc before any word was kept
constexpr quint64 PollPauseTicks = 500;        // after an answered poll, before the next
constexpr quint64 ConnectDotTicks = 1000;      // between two wait lines while the card is silent

using SentWords = std::array<quint32, MaxFirmwareWords>;

// What the user is told, by meaning.
enum class Notice : quint8 {
    None,
    ConnectLcdSuccess,
    BeginUpdateSuccess,
    ConnectLcdWait,
    ConnectLcdFail,
    UpgradeLcdFail,
    UpgradeLcdSuccess,
};

// What the shell does, in this order.
struct Actions {
    bool wordFetched = false; // programPos moved on: the progress bar follows
    Notice lines[2] = {};     // to post, in order
    // The run is over: close the port, posting this while it is still open.
    Notice endRun = Notice::None;
};

// What the user is told when the port goes away during a run in `state`:
// before the card answered the first request it never connected; after,
// the upgrade itself failed.
Notice lostPortNotice(LcdState state);

// The fields of a run's start (UpgradeRun::start also resets the engine).
void begin(UpgradeRun &run);

// The step of lcdState on a tick, its exchange with the card on `port` included.
Actions step(UpgradeRun &run, QIODevice *port);

// The poll, run after the step on every tick of a run: the tick that
// enters Poll polls at once unless the last answered poll is too recent.
// Polling has no end of its own; it goes on while the card is silent.
void poll(UpgradeRun &run, QIODevice *port);

// The image word at `pos`, little-endian; bytes past the end read 0.
quint32 imageWordAt(const QByteArray &image, quint32 pos);
// Moves the word at programPos into lcdData and its offset into lcdParam,
// and steps programPos on. True when it was the image's last word.
bool fetchNextWord(UpgradeRun &run, quint32 word);
// Appends `word` to sentWords and the CRC kept over them.
void keepSentWord(UpgradeRun &run, quint32 word);
// The finish frame's CRC over the words sent.
quint32 sentWordsCrc32(UpgradeRun &run);
// The progress bar's value once programPos bytes of the image are sent.
int progressPercent(quint32 programPos, int imageSize);
} // namespace UpgradeSequence
