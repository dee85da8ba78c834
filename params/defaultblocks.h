// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QtGlobal>

// Built-in default parameter blocks of each family (params/servofamily.h
// points at them); each model row names its block's position here.
constexpr int DefaultStdBlockCount = 3;
constexpr int DefaultVorBlockCount = 2;
constexpr int DefaultStdBlockWords = 43; // 86 bytes
constexpr int DefaultVorBlockWords = 11; // 22 bytes

// The tables themselves, as the block's 16-bit words in order. Word 12 of a
// standard block and word 8 of a vor block are the model word.
extern const quint16 defaultStdBlocks[DefaultStdBlockCount][DefaultStdBlockWords];
extern const quint16 defaultVorBlocks[DefaultVorBlockCount][DefaultVorBlockWords];

// The 86-byte default block at standard position `row` (0..2), in wire order.
// Any other row gives an empty array.
QByteArray defaultStdBlock(int row);
// The 22-byte default block at vor position `position` (0..1), in wire
// order. Any other position gives an empty array.
QByteArray defaultVorBlock(int position);
