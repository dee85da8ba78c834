// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"

#include "lcd/lcdframe.h"
#include "tools/emulator/lcdcardpersona.h"
#include "tools/emulator/servopersona.h"

namespace Fixture {

// Low byte first: 2100 is 0x0834 and becomes 34 08.
QByteArray wordsToBlock(std::initializer_list<quint16> words)
{
    QByteArray block;
    for (quint16 word : words) {
        block.append(char(word & 0xFF));
        block.append(char(word >> 8));
    }
    return block;
}

// The offset counts bytes, not words, and offset + 1 must still lie in the block. The quint8 casts
// stop a signed char such as 0xFF from spreading its sign over the high byte.
quint16 wordAt(const QByteArray &block, int offset)
{
    return quint16(quint8(block.at(offset)) | (quint8(block.at(offset + 1)) << 8));
}

void putWord(QByteArray &block, int offset, quint16 value)
{
    block[offset] = char(value & 0xFF);
    block[offset + 1] = char(value >> 8);
}

QByteArray fromHex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

// As 7 is odd, no value repeats within 256 bytes. Seed 3 gives 3, 10, 17 and so on.
QByteArray patternBlock(int length, int seed)
{
    QByteArray block(length, '\0');
    for (int i = 0; i < length; ++i)
        block[i] = char((i * 7 + seed) & 0xFF);
    return block;
}

QByteArray patternImage(int size)
{
    QByteArray image(size, '\0');
    // The multiple of 7 alone would repeat every 256 bytes. The added i / 251 breaks that: byte 0
    // is 0, but byte 256 is (1792 + 1) & 0xFF = 1, so data shifted by 256 bytes shows.
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 7 + i / 251) & 0xFF);
    return image;
}

QByteArray request(quint8 family, quint8 command, const QByteArray &payload)
{
    return ServoPersona::buildFrame(family, command, payload);
}

// 43 words, 86 bytes, like the other std blocks here. The model word is word 12, at byte offset
// 24.
QByteArray stdDefaultRow0(quint16 modelWord)
{
    return wordsToBlock({2100, 1500,      900, 3100, 2048, 996,  2,    0,    0, 1,  1,
                         1,    modelWord, 1,   21,   0,    0,    1500, 10,   1, 1,  10,
                         1360, 100,       20,  1020, 900,  1350, 1500, 1500, 0, 50, 6,
                         3,    8,         8,   20,   1,    1,    1,    1,    1, 1});
}

QByteArray stdDefaultRow2()
{
    return wordsToBlock({2100, 1500, 900,  2900, 2048, 1200, 2, 10,   0,   0,   0,  7,   4421, 0,   21,
                         0,    0,    1500, 10,   1,    1,    8, 1510, 100, 100, 10, 500, 1500, 800, 3000,
                         0,    10,   7,    1,    28,   2,    8, 1,    0,   2,   0,  0,   0});
}

// The vor blocks are 11 words, 22 bytes.
QByteArray vorDefaultRow0()
{
    return wordsToBlock({100, 800, 1, 270, 155, 120, 2048, 0, 0, 45, 0});
}

QByteArray vorDefaultRow1()
{
    return wordsToBlock({95, 1100, 1, 130, 175, 35, 2048, 0, 0, 45, 0});
}

// The repeated-digit and hex-word values stand out, so a word that is lost or moved is easy to
// spot in a comparison.
QByteArray stdFixtureBlock()
{
    return wordsToBlock({0x1111, 0x2222, 0x3333, 2900, 2048, 1200,   2,      0x4444, 0x5555, 0x6666, 0x7777,
                         0x8888, 4205,   0x9999, 21,   0,    0,      1500,   10,     1,      1,      8,
                         1510,   100,    100,    10,   500,  1350,   0xABCD, 3000,   0,      10,     7,
                         0xBEEF, 28,     2,      8,    1,    0xCAFE, 2,      0,      0,      0x0F0F});
}

QByteArray stdFixtureBlockReencoded()
{
    // Differs from stdFixtureBlock() in five words. The offsets are in bytes, twice the word
    // index: offset 6 is word 3, where 2900 becomes 2904, and offset 68 is word 34, where 28
    // becomes 27. A change to the word order there has to be followed here.
    QByteArray block = stdFixtureBlock();
    putWord(block, 6, 2904);
    putWord(block, 8, 1852);
    putWord(block, 10, 800);
    putWord(block, 54, 1377);
    putWord(block, 68, 27);
    return block;
}

QByteArray vorFixtureBlock()
{
    return wordsToBlock({100, 1300, 3, 200, 160, 35, 2104, 5, 2005, 0x1234, 0xBEEF});
}

QVector<QByteArray> expectedRunFrames(const QByteArray &image)
{
    // Built with the emulator's codec, not the program's.
    QVector<QByteArray> frames {
        LcdCardPersona::buildFrame(LCD_REQUEST_CMD, nullptr, nullptr),
        LcdCardPersona::buildFrame(LCD_POLL_CMD, nullptr, nullptr),
        LcdCardPersona::buildFrame(LCD_OPENLOCK_CMD, nullptr, nullptr),
        LcdCardPersona::buildFrame(LCD_ERASE_CMD, nullptr, nullptr),
    };
    QVector<quint32> words;
    // One update frame per four bytes, so the image length must be a multiple of four; a shorter
    // tail would be read past its end. An 8-byte image gives 4 opening frames, 2 updates and 1
    // finish.
    for (int offset = 0; offset < image.size(); offset += 4) {
        // The byte offset goes in low byte first: 0x0104 becomes 04 01 00.
        const quint8 param[3] = {quint8(offset), quint8(offset >> 8), quint8(offset >> 16)};
        const auto *data = reinterpret_cast<const quint8 *>(image.constData() + offset);
        words.append(quint32(data[0]) | quint32(data[1]) << 8 | quint32(data[2]) << 16 |
                     quint32(data[3]) << 24);
        frames.append(LcdCardPersona::buildFrame(LCD_UPDATE_CMD, param, data));
    }
    const quint32 crc = LcdCardPersona::imageCrc(words);
    // The finish frame carries the number of words, not bytes. Its third byte is fixed at 0, so
    // the count is complete only up to 65535 words.
    const quint8 param[3] = {quint8(words.size()), quint8(words.size() >> 8), 0};
    const quint8 data[4] = {quint8(crc), quint8(crc >> 8), quint8(crc >> 16), quint8(crc >> 24)};
    frames.append(LcdCardPersona::buildFrame(LCD_FINISH_CMD, param, data));
    return frames;
}

// One line per frame, so a failed list comparison can point at the frame that differs.
QStringList toHex(const QVector<QByteArray> &frames)
{
    QStringList lines;
    for (const QByteArray &frame : frames)
        lines.append(QString::fromLatin1(frame.toHex(' ')));
    return lines;
}

} // namespace Fixture
