// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Adapters deliver a servo answer in USB packets (62, 32 or 64 bytes, or
// byte by byte), often on both sides of a scheduler tick, and lines carry
// noise. A 92-byte read between two ticks is taken as a frame whatever it
// holds (the session then judges its sum: servo/servosession.h). Bytes that
// came in pieces must show where a frame is, a 0x5A header and a matching
// byte sum, before they count: a stray byte, an old answer's tail or two
// half frames then never pass for an answer.

#include "servo/servoframes.h"

#include <QByteArray>
#include <QtGlobal>

namespace ServoAnswer {
// While idle, held bytes that have had no company for more ticks than this are dropped.
constexpr quint64 SilenceTicks = 5;
// The newest bytes kept: room for an answer behind as much noise again.
constexpr int HeldLimit = 2 * ServoFrame::Length;

// What the scheduler knows of servoRx beyond its bytes. It describes a
// non-empty servoRx only, so emptying servoRx is all a reset needs.
struct Intake {
    int freshFrom = 0;         // where the bytes since the last look begin
    int freshReads = 0;        // reads since the last look
    quint64 lastPieceTick = 0; // tick at which the last piece came
};

// Appends one read of the port to `rx`, keeping the newest HeldLimit bytes.
void appendPiece(QByteArray &rx, Intake &intake, const QByteArray &piece, quint64 tick);

// The frame a tick takes from `rx`, or an empty array: the first frame
// whose header and sum check out, else the one 92-byte read since the last
// look, unchecked. What came before the frame goes and what follows stays.
// Either way every held byte counts as looked at afterwards.
QByteArray takeFrame(QByteArray &rx, Intake &intake);

// Position of the first frame in `bytes` with a 0x5A header and a matching
// sum, or -1.
int findCheckedFrame(const QByteArray &bytes);

// True when the bytes held while nothing is pending have been silent too long.
bool isStale(const QByteArray &rx, const Intake &intake, quint64 tick);
} // namespace ServoAnswer
