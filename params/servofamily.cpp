// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/servofamily.h"

#include "params/defaultblocks.h"
#include "params/paramblock.h"
#include "params/paramcodec.h"
#include "servo/servoframes.h"
#include "servo/testposition.h"

#include <iterator>

// Holds the constant rows that describe the servo families and models, and the lookups over them.
// An answer's family byte or a file's length leads to a family row, and that row then supplies the
// codec, the block length and the default words. Model rows point at a family and at one of its
// default blocks. Rows are handed out by pointer and openParamFile compares them by address, so a
// copied row would count as another family.
const FamilyRow Families::Standard = {
    "standard",
    ServoFrame::StdFamily,
    ServoFrame::StdFamily,
    ParamBlock::StdLength,
    ParamBlock::Std::ModelWord,
    true,
    TestWidthMax,
    true,
    false,
    ParamCodec::decodeStdBlock,
    ParamCodec::encodeStd,
    &defaultStdBlocks[0][0],
    DefaultStdBlockCount,
};

const FamilyRow Families::Vor = {
    "vor",
    ServoFrame::VorFamily,
    AnyOtherAnswerByte,
    ParamBlock::VorLength,
    ParamBlock::Vor::ModelWord,
    false,
    2100, // its largest test width
    false,
    true,
    ParamCodec::decodeVorBlock,
    ParamCodec::encodeVor,
    &defaultVorBlocks[0][0],
    DefaultVorBlockCount,
};

namespace {
const FamilyRow *const familyRows[] = {&Families::Standard, &Families::Vor};

// The last number counts within the model's own family, so it starts again at 0 for the first vor
// model.
const ServoModel modelRows[] = {
    {42, "H4512V1", &Families::Standard, 0}, {43, "H4512V2", &Families::Standard, 1},
    {44, "H4512P1", &Families::Standard, 2}, {20, "N7730V1", &Families::Vor, 0},
    {21, "N7730P1", &Families::Vor, 1},
};
} // namespace

FamilyTable builtInFamilies()
{
    return {familyRows, int(std::size(familyRows))};
}

ModelTable builtInModels()
{
    return {modelRows, int(std::size(modelRows))};
}

// The catch-all row is only remembered during the loop, so a family that names the byte wins
// wherever it stands in the table. A byte widened to int is 0..255 and cannot equal the -1 marker.
const FamilyRow *familyOfAnswer(quint8 frameByte, FamilyTable families)
{
    const FamilyRow *anyOther = nullptr;
    for (const FamilyRow *family : families) {
        if (family->answerFrameByte == int(frameByte))
            return family;
        if (family->answerFrameByte == AnyOtherAnswerByte)
            anyOther = family;
    }
    return anyOther;
}

// The first match is returned, so two families in one table need different block lengths to be
// told apart.
const FamilyRow *familyOfFileLength(qint64 length, FamilyTable families)
{
    for (const FamilyRow *family : families)
        if (family->blockLength == length)
            return family;
    return nullptr;
}

QByteArray familyDefaultBlock(const FamilyRow &family, int index)
{
    if (index < 0 || index >= family.defaultCount)
        return QByteArray();
    // The default blocks lie end to end as 16-bit words, so block `index` starts `index * words`
    // words in.
    const int words = family.blockLength / 2;
    return blockFromWords(family.defaultWords + index * words, words);
}

int familyModelWord(const FamilyRow &family, const QByteArray &block)
{
    const quint16 word = blockWord(block, family.modelWordOffset);
    // For the bits 0xFFFE a signed family gives -2, an unsigned one 65534.
    return family.modelWordSigned ? int(qint16(word)) : int(word);
}
