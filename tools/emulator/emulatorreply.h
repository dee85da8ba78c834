// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QVector>

// One piece of an answer: bytes written to the line `delayMs` after the
// request was received. Several chunks let a persona split an answer
// across ticks, answer twice, answer late, or prepend stray bytes.
struct EmulatorChunk {
    QByteArray bytes;
    int delayMs = 0;
};
using EmulatorReply = QVector<EmulatorChunk>;
