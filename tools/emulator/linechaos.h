// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line that misbehaves on purpose, drawn from a seed: a few faults, each
// on one request the device receives (counted from 0, servo and card frames
// alike), on the way to the device or on the answer's way back. The same
// seed draws the same faults, so a run can be played again.

#include "tools/emulator/emulatorreply.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <QtGlobal>

struct ChaosFault {
    enum Kind {
        // On the way to the device
        RequestDropped,   // bytes of the request lost: the device never gets a whole frame
        RequestCorrupted, // one byte of the request changed
        // On the answer's way back
        AnswerBytesDropped, // one to three bytes of the answer lost
        AnswerCorrupted,    // one byte of the answer changed
        AnswerDoubled,      // the answer twice
        AnswerInPieces,     // two or three pieces with gaps between them
        AnswerLate,         // after the program's wait for it has run out
        AnswerJustInTime,   // a little before that wait runs out
        StrayBytesFirst,    // noise on the line ahead of the answer
        AdapterPulled,      // the device goes, before or in the middle of its answer
    };
    static constexpr int KindCount = AdapterPulled + 1;

    Kind kind = RequestDropped;
    int request = 0;    // the request it meets
    quint32 detail = 0; // drawn with the plan: which byte, which value, how long
    static QString kindName(Kind kind);
    QString describe() const; // "answer corrupted at request 2"
};

struct ChaosPlan {
    quint64 seed = 0;
    QVector<ChaosFault> faults; // at most one a request

    // Up to `maxFaults` faults (none for about a fifth of the seeds) on
    // requests 0 .. requests-1.
    static ChaosPlan draw(quint64 seed, int requests, int maxFaults);
    const ChaosFault *faultAt(int request) const;
    QString describe() const;
};

// How long the program waits for the answer to each command code, so a late
// answer is late and a just-in-time one is not. Codes not listed: 2000 ms.
using AnswerWaits = QHash<quint8, int>;

// What a fault on the answer makes of the reply to a request with
// `command`; `pullAfterMs` is set (>= 0) when the device is to go that long
// after the request. Request faults leave the reply alone.
EmulatorReply applyAnswerFault(const ChaosFault &fault, EmulatorReply reply, quint8 command,
                               const AnswerWaits &waits, int &pullAfterMs);
