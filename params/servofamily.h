// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each servo family is, in one row: everything the program does that
// differs between families reads it from here. Adding a family is a new row
// in servofamily.cpp (with its codec and default blocks); adding a model is
// a new row of the model table there.

#include "params/paramview.h"

#include <QByteArray>
#include <QtGlobal>

struct FamilyRow {
    const char *name; // as the CLI and help name it: "standard", "vor"
    // The family byte of the write request for this family's block.
    quint8 writeFrameByte;
    // The family byte of the answers that carry this family's block, or
    // AnyOtherAnswerByte for the family that takes every byte no other
    // family claims.
    int answerFrameByte;
    int blockLength; // bytes; a parameter file of the family is exactly this long
    int modelWordOffset;
    bool modelWordSigned;
    quint16 testWidthMax; // the widest test position it takes
    // Whether the test tab's outermost broad-band buttons (500 and 2500 us) act.
    bool outerBroadButtons;
    // The legacy debug lines of the vor family: the write's payload bytes,
    // a version-text miss, the default block's index.
    bool verboseDebugLines;
    // The codec: the block into levels (debug lines on request) and back.
    void (*decode)(const QByteArray &block, ParamView &view, bool debugLines);
    void (*encode)(QByteArray &block, const ParamView &view);
    // Built-in default blocks: `defaultCount` blocks of blockLength / 2 words.
    const quint16 *defaultWords;
    int defaultCount;
};

constexpr int AnyOtherAnswerByte = -1;

namespace Families {
extern const FamilyRow Standard;
extern const FamilyRow Vor;
} // namespace Families

// A list of families (the built-in one, or a test's).
struct FamilyTable {
    const FamilyRow *const *rows;
    int count;
    const FamilyRow *const *begin() const { return rows; }
    const FamilyRow *const *end() const { return rows + count; }
};
FamilyTable builtInFamilies();

// The family whose block an answer with family byte `frameByte` carries:
// the family that names the byte, else the one taking any other byte.
// Null when neither exists.
const FamilyRow *familyOfAnswer(quint8 frameByte, FamilyTable families = builtInFamilies());
// The family whose parameter file is `length` bytes long, or null.
const FamilyRow *familyOfFileLength(qint64 length, FamilyTable families = builtInFamilies());

// Default block `index` of `family`, in wire order; empty outside 0..defaultCount-1.
QByteArray familyDefaultBlock(const FamilyRow &family, int index);
// The model word in a block of `family`, widened by the family's signedness.
int familyModelWord(const FamilyRow &family, const QByteArray &block);

// One supported model: its code (the model word's thousands and hundreds
// digits), name, family, and its default block in that family's table.
struct ServoModel {
    quint16 code;
    const char *name;
    const FamilyRow *family;
    int defaultIndex;
};

struct ModelTable {
    const ServoModel *rows;
    int count;
    const ServoModel *begin() const { return rows; }
    const ServoModel *end() const { return rows + count; }
};
ModelTable builtInModels();
