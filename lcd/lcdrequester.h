// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LcdRequester: one upgrade command as a complete exchange. Called once per
// 1 ms tick with the same command until it answers Answered or Timeout: it
// sends, waits 2000 ticks for a valid answer in rx, resends, and gives up
// after the third send (Timeout on the 6002nd tick after the first send).
//
// An answer is credited only to the send it answers, without reading what
// it must hold: once a send's wait has run out, the answer to it may still
// come after another was taken, so the command after the next answered one
// first waits one answer wait and drops what arrives. And once the card's
// answers have shown they carry the request's command code (to two
// commands) or an update's word offset (to two words), an answer that does
// not is dropped for the rest of the run. A card that echoes nothing is
// served as before, and a clean run's frames and ticks do not change.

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
    static constexpr quint64 DrainTicks = AnswerWaitTicks;

    // Whether the card's answers carry a value of the request: not known
    // yet, shown by two answers to different requests (then held), or not.
    struct Echo {
        enum State : quint8 { Unknown, Held, Off };
        State state = Unknown;
        bool seenOnce = false;
        quint32 seen = 0; // the value of the one answer that carried it, while Unknown
        // False for an answer that breaks a held echo; learns from the others.
        bool admits(quint32 sent, quint32 answered);
    };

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

    bool waitRanOut = false; // a send went unanswered, and no drain has followed since
    bool draining = false;   // no send before drainStart + DrainTicks; what arrives is dropped
    quint64 drainStart = 0;
    quint8 sentCommand = 0;
    quint8 sentParam[LcdParamLength] = {};
    Echo commandEcho;
    Echo offsetEcho; // of update answers

private:
    // Whether the answer just read may be taken for the send out.
    bool credits();
    void dropAnswers(const QByteArray &rx);
};
