// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LcdRequester: one upgrade command as a complete exchange. Called once per
// 1 ms tick with the same command until it answers Answered or Timeout: it
// sends, waits 2000 ticks for a valid answer in rx, resends, and gives up
// after the third send (Timeout on the 6002nd tick after the first send).

#include "lcd/lcdframe.h"

class QIODevice;

enum class LcdResult : quint8 {
    Timeout = 0,
    Pending = 1,
    Answered = 2,
};

class LcdRequester
{
public:
    static constexpr quint64 AnswerWaitTicks = 2000;
    static constexpr quint8 MaxSends = 3;

    // `param` (3 bytes) and `data` (4 bytes) are read at every send, so a
    // resend carries what the caller holds then. Only the update and finish
    // commands use them.
    LcdResult request(QIODevice *port, const QByteArray &rx, quint64 tick, quint8 command,
                      const quint8 *param, const quint8 *data);

    // Idle again, with a reader at position 0 (for a new run on an emptied rx).
    void reset() { *this = LcdRequester(); }

    LcdFrameCodec codec;
    LcdFrameReader reader;
    bool waiting = false;
    quint8 attempts = 0;
    quint64 sendTick = 0;
};
