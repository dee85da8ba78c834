// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/paramcodec.h"

#include "params/logging.h"
#include "params/paramblock.h"

#include <iterator>

namespace {

// Vor step tables, indexed by level - 1.
constexpr quint16 vorTurnBoostSteps[] = {1300, 1200, 1100, 1000, 900, 800, 700, 600, 500, 400};
// These two tables rise where the turn boost table falls, so the decoder looks for the first step
// at or above the word here and for the first at or below it there. A table must stay sorted for
// that search to work.
constexpr quint16 vorMaxTorqueSteps[] = {90, 100, 110, 120, 130, 155, 165, 175, 185, 220};
constexpr quint16 vorResponseSteps[] = {130, 200, 270};

// The table's size is deduced as N, so adding a step extends the accepted levels without another
// edit. On false `word` is left untouched.
template <std::size_t N>
bool stepForLevel(const quint16 (&steps)[N], qint16 level, quint16 &word)
{
    // This must come before the lookup: level 0, a fresh view's value, would index element -1.
    if (level < 1 || level > qint16(N))
        return false;
    word = steps[level - 1];
    return true;
}

// Blocks may have been replaced from outside (a file, a test); keep the
// word accessors inside a block of the family's length.
void fitBlock(QByteArray &block, int length)
{
    // Cutting and filling both happen at the tail, so the words already in the block keep their
    // offsets.
    if (block.size() > length)
        block.truncate(length);
    while (block.size() < length)
        block.append('\0');
}

// Reads the 16 bits as two's complement, so 0xFFFF gives -1 and not 65535.
qint16 signedWord(const QByteArray &block, int offset)
{
    return qint16(blockWord(block, offset));
}

} // namespace

namespace ParamCodec {

namespace {
// Undoes encodeStd. Words on a fractional scale go through nearestLevel because the encoder had
// rounded them, and the unscaled ones are copied.
void decodeStdLevels(const QByteArray &b, ParamView &view)
{
    using namespace ParamBlock;
    // Only the upper of the three center words is read, as encodeStd derives all three from one
    // level. 3184 gives 84 / 28 = 3; the division truncates toward zero, so 3073 gives 0.
    view.centerAdjust = qint16((int(signedWord(b, Std::CenterUpper)) - 3100) / 28);
    view.modelWord = signedWord(b, Std::ModelWord);
    // Level 4 is stored as 1016, which comes back as 288.3 / 72.2 = 3.99, hence the rounding.
    view.maxPower = nearestLevel((float(signedWord(b, Std::MaxPower)) - 727.7f) / 72.2f);
    view.turnBoost = nearestLevel((float(signedWord(b, Std::TurnBoost)) - 4.3f) / 5.6f);
    view.deadBand = signedWord(b, Std::DeadBand);
    view.responseLevel = signedWord(b, Std::ResponseLevel);
    view.maxTorque = signedWord(b, Std::MaxTorque);
    // The offset is added here because the encoder subtracts it: level 2 is 5.4, stored as 5, and
    // 8.2 / 4.3 = 1.91 leads back to 2.
    view.turnBrake = nearestLevel((float(signedWord(b, Std::TurnBrake)) + 3.2f) / 4.3f);
    view.softStart = signedWord(b, Std::SoftStart);
}

// Returns the soft start's word, which the vor debug lines show.
quint16 decodeVorLevels(const QByteArray &b, ParamView &view)
{
    using namespace ParamBlock;
    view.modelWord = qint16(blockWord(b, Vor::ModelWord));
    // 75 gives level 5. The subtraction is done in int, so a word below 50 gives a negative level
    // and does not wrap: 0 gives -10.
    view.maxPower = qint16((int(blockWord(b, Vor::MaxPower)) - 50) / 5);
    view.deadBand = qint16(blockWord(b, Vor::DeadBand));
    view.turnBrake = qint16((int(blockWord(b, Vor::TurnBrake)) - 20) / 10);
    // 2048 is the middle: 2132 gives 3 and 1964 gives -3.
    view.centerAdjust = qint16((int(blockWord(b, Vor::CenterAdjust)) - 2048) / 28);
    const quint16 softStartWord = blockWord(b, Vor::SoftStart);
    view.softStart = softStartWord != 0 ? 1 : 0;

    // The first step not below the word wins, so a word between two steps takes the higher one:
    // 140 is matched by 155, level 6. A word of 0 gives level 1.
    const quint16 maxTorqueWord = blockWord(b, Vor::MaxTorque);
    for (std::size_t i = 0; i < std::size(vorMaxTorqueSteps); ++i) {
        if (maxTorqueWord <= vorMaxTorqueSteps[i]) {
            view.maxTorque = qint16(i + 1);
            break;
        }
    }
    const quint16 responseWord = blockWord(b, Vor::ResponseLevel);
    for (std::size_t i = 0; i < std::size(vorResponseSteps); ++i) {
        if (responseWord <= vorResponseSteps[i]) {
            view.responseLevel = qint16(i + 1);
            break;
        }
    }
    // The steps fall as the level rises, so the comparison is turned round: 1250 misses 1300 and
    // is matched by 1200, level 2. Anything above 1300 is level 1.
    const quint16 turnBoostWord = blockWord(b, Vor::TurnBoost);
    for (std::size_t i = 0; i < std::size(vorTurnBoostSteps); ++i) {
        if (turnBoostWord >= vorTurnBoostSteps[i]) {
            view.turnBoost = qint16(i + 1);
            break;
        }
    }
    return softStartWord;
}
} // namespace

void decodeStdBlock(const QByteArray &b, ParamView &view, bool debugLines)
{
    decodeStdLevels(b, view);
    if (debugLines)
        qCDebug(lcParams) << "soft_start" << view.softStart;
}

void decodeVorBlock(const QByteArray &b, ParamView &view, bool debugLines)
{
    const quint16 softStartWord = decodeVorLevels(b, view);
    if (!debugLines)
        return;
    // The word comes first and the level after it: a stored 5 is logged as 5, then as 1.
    qCDebug(lcParams) << "soft_start" << softStartWord;
    qCDebug(lcParams) << "soft_start" << view.softStart;
}

void decode(const FamilyRow &family, const QByteArray &block, ParamView &view)
{
    family.decode(block, view, true);
}

// The unnamed last argument only selects this overload; its value is not read.
void decode(const FamilyRow &family, const QByteArray &block, ParamView &view, DebugLines)
{
    family.decode(block, view, false);
}

void encode(const FamilyRow &family, QByteArray &block, const ParamView &view)
{
    family.encode(block, view);
}

void encodeStd(QByteArray &b, const ParamView &view)
{
    using namespace ParamBlock;
    // The block must have its full length before the first word is set, as the offsets reach
    // across the whole of it.
    fitBlock(b, StdLength);
    // One level moves all three center words by the same amount: level 3 adds 84 and gives 3184,
    // 2132 and 1080.
    const int center = 28 * int(view.centerAdjust);
    setBlockWord(b, Std::CenterUpper, quint16(center + 3100));
    setBlockWord(b, Std::CenterMiddle, quint16(center + 2048));
    setBlockWord(b, Std::CenterLower, quint16(center + 996));
    setBlockWord(b, Std::ModelWord, quint16(view.modelWord));
    // Max Power is summed in double with the single-precision offset and
    // only then narrowed: the servo's tables were made that way (level 4
    // is 1016, not 1017).
    const float maxPower = float(double(view.maxPower) * 72.2 + double(727.7f));
    setBlockWord(b, Std::MaxPower, quint16(nearestLevel(maxPower)));
    // Level 3 gives 21.1, stored as 21; decoding finds 16.7 / 5.6 = 2.98 and rounds it back to 3.
    const float turnBoost = float(view.turnBoost) * 5.6f + 4.3f;
    setBlockWord(b, Std::TurnBoost, quint16(nearestLevel(turnBoost)));
    setBlockWord(b, Std::DeadBand, quint16(view.deadBand));
    setBlockWord(b, Std::ResponseLevel, quint16(view.responseLevel));
    setBlockWord(b, Std::MaxTorque, quint16(view.maxTorque));
    const float turnBrake = float(view.turnBrake) * 4.3f - 3.2f;
    setBlockWord(b, Std::TurnBrake, quint16(nearestLevel(turnBrake)));
    setBlockWord(b, Std::SoftStart, quint16(view.softStart));
}

// The linear words are always written, the three table words only when their level has a step.
void encodeVor(QByteArray &b, const ParamView &view)
{
    using namespace ParamBlock;
    fitBlock(b, VorLength);
    setBlockWord(b, Vor::MaxPower, quint16(5 * int(view.maxPower) + 50));
    setBlockWord(b, Vor::DeadBand, quint16(view.deadBand));
    setBlockWord(b, Vor::TurnBrake, quint16(10 * int(view.turnBrake) + 20));
    setBlockWord(b, Vor::CenterAdjust, quint16(28 * int(view.centerAdjust) + 2048));
    setBlockWord(b, Vor::SoftStart, view.softStart != 0 ? 1 : 0);
    // Shared by the three lookups below. Each word is written only after its own lookup succeeded,
    // so a step from the table before is not carried over.
    quint16 step = 0;
    if (stepForLevel(vorMaxTorqueSteps, view.maxTorque, step))
        setBlockWord(b, Vor::MaxTorque, step);
    if (stepForLevel(vorResponseSteps, view.responseLevel, step))
        setBlockWord(b, Vor::ResponseLevel, step);
    if (stepForLevel(vorTurnBoostSteps, view.turnBoost, step))
        setBlockWord(b, Vor::TurnBoost, step);
}

} // namespace ParamCodec
