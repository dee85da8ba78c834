// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/paramblock.h"

#include <cmath>
#include <limits>

static bool wordInside(const QByteArray &block, int offset)
{
    return offset >= 0 && offset + 1 < block.size();
}

quint16 blockWord(const QByteArray &block, int offset)
{
    if (!wordInside(block, offset))
        return 0;
    return quint16(quint8(block.at(offset)) | (quint8(block.at(offset + 1)) << 8));
}

void setBlockWord(QByteArray &block, int offset, quint16 value)
{
    if (!wordInside(block, offset))
        return;
    block[offset] = char(value & 0xFF);
    block[offset + 1] = char(value >> 8);
}

QByteArray blockFromWords(const quint16 *words, int count)
{
    if (!words || count <= 0)
        return QByteArray();
    QByteArray block(count * 2, '\0');
    for (int i = 0; i < count; ++i)
        setBlockWord(block, i * 2, words[i]);
    return block;
}

qint16 nearestLevel(float x)
{
    // Converting a float outside the int range is undefined; the levels and
    // words that reach here are far inside it, so clamping changes nothing real.
    if (std::isnan(x))
        return 0;
    constexpr float intLimit = 2147483520.0f; // largest float below 2^31
    if (x > intLimit)
        x = intLimit;
    if (x < -intLimit)
        x = -intLimit;
    const auto t = qint16(int(x)); // truncates toward zero, then 16-bit like the servo's own arithmetic
    return x > float(t) + 0.5f ? qint16(t + 1) : t;
}

int modelCodeOf(int modelWord)
{
    return ((modelWord / 1000) % 10) * 10 + ((modelWord / 100) % 10);
}
