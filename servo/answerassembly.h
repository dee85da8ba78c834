#pragma once
// Adapters deliver a servo answer in USB packets (62, 32 or 64 bytes, or
// byte by byte), often on both sides of a scheduler tick. Answers carry no
// length and no header the program trusts, so the pieces are kept until
// they make one answer, and silence ends what never did.

#include <QByteArray>
#include <QtGlobal>

namespace ServoAnswer {
// A partial answer that has had no byte for more ticks than this is dropped.
constexpr quint64 SilenceTicks = 5;

// Appends a received piece to `rx`. Anything past one answer is dropped as
// a whole anyway, so `rx` never holds more than 93 bytes.
void appendPiece(QByteArray &rx, const QByteArray &piece);

// True when `rx` can no longer become one answer at `tick`: it went past
// 92 bytes, or its last piece came more than SilenceTicks before.
bool isAbandoned(const QByteArray &rx, quint64 tick, quint64 lastPieceTick);
} // namespace ServoAnswer
