// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' own fixture blocks and byte patterns, written out here once and
// independently of the program's tables, so a slip in those tables shows.

#include <QByteArray>
#include <QStringList>
#include <QVector>

#include <initializer_list>

namespace Fixture {

// Little-endian words, as blocks and frames carry them.
QByteArray wordsToBlock(std::initializer_list<quint16> words);
quint16 wordAt(const QByteArray &block, int offset);
void putWord(QByteArray &block, int offset, quint16 value);

// "5A A5 FE 00" -> bytes; spaces are ignored.
QByteArray fromHex(const char *spaced);
QByteArray zeros(int count);
// A block of `length` bytes where byte i is (i * 7 + seed) & 0xFF: every
// byte different from its neighbours, so a misplaced copy shows.
QByteArray patternBlock(int length, int seed);
// A firmware image whose first sixty words all differ, so a word sent twice
// or at the wrong offset shows in the card's copy.
QByteArray patternImage(int size);

constexpr quint8 StdFamily = 0xA5;
constexpr quint8 VorFamily = 0xA6;
// A servo request as it must appear on the wire.
QByteArray request(quint8 family, quint8 command, const QByteArray &payload = QByteArray());

// Row 0 of the standard default table (models 42xx) with its model word;
// row 1 (43xx) is the same with 4321.
QByteArray stdDefaultRow0(quint16 modelWord = 4221);
// Row 2 of the standard default table (model 4421).
QByteArray stdDefaultRow2();
// Rows 3 and 4, the vor default table (models 20xx and 21xx; no model word).
QByteArray vorDefaultRow0();
QByteArray vorDefaultRow1();

// A standard servo, model word 4205 ("v1.1 H4512V1-05"): Max Power 1350
// (level 9), position words 2900/2048/1200 (level -7), Turn Brake 28
// (level 7), and recognisable values in the words the program must carry.
QByteArray stdFixtureBlock();
// stdFixtureBlock() as the window sends or saves it with nothing edited: the
// words it shows as levels are re-encoded from them (Max Power 1350 goes out
// as 1377, positions 2900/2048/1200 as 2904/1852/800, Turn Brake 28 as 27);
// the rest is carried.
QByteArray stdFixtureBlockReencoded();
// A vor servo, model word 2005 ("v1.1 N7730V1-05"): Max Power 100 (10),
// Turn Boost 1300 (1), Dead Band 3, Response 200 (2), Max Torque 160 (7),
// Turn Brake 35 (1), Center 2104 (2), Soft Start 5 (on), two carried words.
QByteArray vorFixtureBlock();

// The frames a clean upgrade run of `image` puts on the line, in order.
QVector<QByteArray> expectedRunFrames(const QByteArray &image);
QStringList toHex(const QVector<QByteArray> &frames);

} // namespace Fixture
