// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parameter blocks as they travel on the wire: byte arrays of 16-bit
// little-endian words. No struct overlays, so host byte order never matters.

#include <QByteArray>
#include <QtGlobal>

namespace ParamBlock {
constexpr int StdLength = 86; // standard family, 43 words
constexpr int VorLength = 22; // vor family, 11 words

// Standard block offsets (bytes) of the words the program interprets.
namespace Std {
constexpr int CenterUpper = 6;
constexpr int CenterMiddle = 8;
constexpr int CenterLower = 10;
constexpr int DeadBand = 12;
constexpr int ModelWord = 24;
constexpr int SoftStart = 32;
constexpr int MaxPower = 54;
constexpr int TurnBoost = 62;
constexpr int MaxTorque = 64;
constexpr int TurnBrake = 68;
constexpr int ResponseLevel = 74;
} // namespace Std

// Vor block offsets (bytes).
namespace Vor {
constexpr int MaxPower = 0;
constexpr int TurnBoost = 2;
constexpr int DeadBand = 4;
constexpr int ResponseLevel = 6;
constexpr int MaxTorque = 8;
constexpr int TurnBrake = 10;
constexpr int CenterAdjust = 12;
constexpr int SoftStart = 14;
constexpr int ModelWord = 16;
} // namespace Vor
} // namespace ParamBlock

// Little-endian word at byte `offset`. A word that does not lie wholly inside
// the block reads as 0 and is not written.
quint16 blockWord(const QByteArray &block, int offset);
void setBlockWord(QByteArray &block, int offset, quint16 value);

// A block built from its words in order (the way the default tables are written).
QByteArray blockFromWords(const quint16 *words, int count);

// Nearest-integer rule of the standard family: truncate toward zero to a
// signed 16-bit t, then t + 1 when x > t + 0.5. Exact halves go down and
// negative values are truncated (R(2.5) = 2, R(-1.7) = -1).
qint16 nearestLevel(float x);

// The model code of a model word: its thousands and hundreds digits.
// Negative words give negative digits and so never match a model.
int modelCodeOf(int modelWord);
