// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/emulator/lcdcardpersona.h"

#include "lcd/lcdframe.h" // the command codes only

#include <QtEndian>

namespace {
// Plays the card's side of the LCD protocol and records what it was told, so that a program's
// image upload can be checked. handleFrame() is the way in: it refuses malformed frames, counts
// the request, updates the stored image on erase, update and finish commands, and echoes the
// request as its answer. The configured faults then drop, damage, delay or duplicate that answer.
// The image grows word by word in storeWord(), and checkFinish() compares it with the count and
// CRC the program announces.
const quint8 *bytesOf(const QByteArray &frame, int offset)
{
    return reinterpret_cast<const quint8 *>(frame.constData()) + offset;
}

// The bytes 04 01 00 give 0x000104, or 260. At most 24 bits are set, so the result also fits an
// int.
quint32 littleEndian24(const QByteArray &frame, int offset)
{
    const quint8 *at = bytesOf(frame, offset);
    return quint32(at[0]) | quint32(at[1]) << 8 | quint32(at[2]) << 16;
}

// The card's own frame codec, written apart from the program's
// (lcd/lcdframe.cpp) and bit by bit, as a shift register would: a mistake
// there must show as a refused frame here, not be agreed to.
constexpr int CardFrameLength = 13; // "ABC", command, 3 param, 4 data, CRC low, high

// CRC-16/XMODEM (polynomial 0x1021, register 0 at the start).
quint16 cardCrc16(const quint8 *bytes, int length)
{
    quint16 crc = 0;
    for (int i = 0; i < length; ++i) {
        for (int bit = 7; bit >= 0; --bit) {
            // Compares the register's top bit with the next message bit. For the single byte 0x01,
            // seven zero bits leave the register at 0 and the last bit brings in the polynomial,
            // giving 0x1021.
            const bool feedback = ((crc >> 15) ^ (bytes[i] >> bit)) & 1;
            // The shift is done in int, so the cast is what discards the bit pushed out at the
            // top.
            crc = quint16(crc << 1);
            if (feedback)
                crc ^= 0x1021;
        }
    }
    return crc;
}

bool cardCrcMatches(const QByteArray &frame)
{
    // Covers the command, parameters and data at index 3 to 10; the "ABC" prefix isn't part of the
    // sum.
    return cardCrc16(bytesOf(frame, 3), 8) == qFromLittleEndian<quint16>(bytesOf(frame, 11));
}

} // namespace

QByteArray LcdCardPersona::buildFrame(quint8 command, const quint8 *param, const quint8 *data)
{
    QByteArray frame("ABC", 3);
    frame.append(char(command));
    // A null `param` or `data` is sent as zeros, so the frame always has its full 13 bytes.
    frame.append(param ? QByteArray(reinterpret_cast<const char *>(param), 3) : QByteArray(3, '\0'));
    frame.append(data ? QByteArray(reinterpret_cast<const char *>(data), 4) : QByteArray(4, '\0'));
    const quint16 crc = cardCrc16(bytesOf(frame, 3), 8);
    frame.append(char(crc & 0xFF));
    frame.append(char(crc >> 8));
    return frame;
}

// The finish CRC: polynomial 0x04C11DB7 over whole 32-bit words, most
// significant bit first, register 0xFFFFFFFF at the start, nothing at the end.
quint32 LcdCardPersona::imageCrc(const QVector<quint32> &words)
{
    // An empty image gives this start value back.
    quint32 crc = 0xFFFFFFFFu;
    for (quint32 word : words) {
        for (int bit = 31; bit >= 0; --bit) {
            const bool feedback = ((crc >> 31) ^ (word >> bit)) & 1;
            crc <<= 1;
            if (feedback)
                crc ^= 0x04C11DB7u;
        }
    }
    return crc;
}

void LcdCardPersona::addFault(const LcdCardFault &fault)
{
    m_faults.append(fault);
}

// Also forgets the image and ends a lasting silence, but keeps the faults. As counting starts
// again, a fault tied to an occurrence can strike once more.
void LcdCardPersona::resetCounters()
{
    m_requestCounts.clear();
    m_totalRequests = 0;
    m_answersSent = 0;
    m_badRequests = 0;
    m_updateResends = 0;
    m_silent = false;
    m_image.clear();
    m_wordWritten.clear();
    m_commandsTaken.clear();
    m_updateOffsets.clear();
    m_finishCheck = FinishCheck::NotFinished;
    m_finishWordCount = 0;
    m_finishCrc = 0;
}

int LcdCardPersona::requestCount(quint8 command) const
{
    if (command == LcdCardFault::AnyCommand)
        return m_totalRequests;
    return m_requestCounts.value(command);
}

EmulatorReply LcdCardPersona::handleFrame(const QByteArray &frame)
{
    // These frames are ignored without being counted as bad; m_badRequests is for a wrong CRC or a
    // misaligned offset.
    if (frame.size() != CardFrameLength || !frame.startsWith("ABC"))
        return {};
    if (!cardCrcMatches(frame)) {
        ++m_badRequests; // a real card ignores what it cannot trust
        return {};
    }

    const quint8 command = quint8(frame.at(3));
    // Counts from 1, so a fault with occurrence 1 hits the first request of its command.
    const int occurrence = ++m_requestCounts[command];
    ++m_totalRequests;
    m_commandsTaken.append(command);

    switch (command) {
    case LCD_ERASE_CMD:
        m_image.clear();
        m_wordWritten.clear();
        m_updateOffsets.clear();
        m_finishCheck = FinishCheck::NotFinished;
        break;
    case LCD_UPDATE_CMD:
        storeWord(frame);
        break;
    case LCD_FINISH_CMD:
        checkFinish(frame);
        break;
    default:
        break;
    }

    EmulatorReply reply {{buildFrame(command, bytesOf(frame, 4), bytesOf(frame, 7)), 0}};
    // Checked after the command has taken effect: a silent card still stores words and counts
    // requests.
    if (m_silent)
        return {};

    // Faults apply in the order they were added, each to the reply the previous one left. After
    // DropAnswer, AnswerTwice has nothing to repeat.
    for (const LcdCardFault &fault : qAsConst(m_faults)) {
        if (fault.command != LcdCardFault::AnyCommand && fault.command != command)
            continue;
        // A fault for any command compares with the overall count: occurrence 3 is then the third
        // accepted request, whatever it asks for.
        const int seen = fault.command == LcdCardFault::AnyCommand ? m_totalRequests : occurrence;
        if (fault.occurrence != LcdCardFault::EveryTime && fault.occurrence != seen)
            continue;
        switch (fault.kind) {
        case LcdCardFault::DropAnswer:
            reply.clear();
            break;
        case LcdCardFault::StaySilent:
            m_silent = true;
            reply.clear();
            break;
        case LcdCardFault::CorruptCrc:
            for (EmulatorChunk &chunk : reply)
                chunk.bytes[11] = char(chunk.bytes.at(11) ^ 0x5A);
            break;
        case LcdCardFault::PrependStrayBytes:
            // The real answer moves back by the delay while the stray bytes go out at 0 ms, ahead
            // of it.
            for (EmulatorChunk &chunk : reply)
                chunk.delayMs += fault.delayMs;
            reply.prepend({QByteArray(fault.strayCount, char(0xA5)), 0});
            break;
        case LcdCardFault::AnswerTwice:
            if (!reply.isEmpty())
                reply.append({reply.last().bytes, reply.last().delayMs + fault.delayMs});
            break;
        case LcdCardFault::AnswerLate:
            for (EmulatorChunk &chunk : reply)
                chunk.delayMs += fault.delayMs;
            break;
        }
    }
    // Counts by size, so an answer sent twice adds two.
    for (const EmulatorChunk &chunk : qAsConst(reply))
        if (chunk.bytes.size() == CardFrameLength)
            ++m_answersSent;
    return reply;
}

void LcdCardPersona::storeWord(const QByteArray &frame)
{
    const quint32 offset = littleEndian24(frame, 4);
    const int wordIndex = int(offset / 4);
    // A misaligned word isn't stored, but handleFrame() still answers the request.
    if (offset % 4 != 0) {
        ++m_badRequests;
        return;
    }
    // Gaps are filled as well: offset 8 on an empty image makes it 12 bytes long, with words 0 and
    // 1 reading 0xFF and marked as not written.
    if (m_image.size() < int(offset) + 4) {
        m_image.append(int(offset) + 4 - m_image.size(), char(0xFF)); // erased flash reads 0xFF
        m_wordWritten.resize(wordIndex + 1);
    }
    // The repeated word is counted and still replaces the earlier one.
    if (m_wordWritten.at(wordIndex))
        ++m_updateResends;
    m_updateOffsets.append(offset);
    m_wordWritten[wordIndex] = true;
    m_image.replace(int(offset), 4, frame.mid(7, 4));
}

void LcdCardPersona::checkFinish(const QByteArray &frame)
{
    m_finishWordCount = qFromLittleEndian<quint16>(bytesOf(frame, 4));
    m_finishCrc = qFromLittleEndian<quint32>(bytesOf(frame, 7));

    const int storedWords = m_image.size() / 4;
    // Both tests are needed to notice gaps. With words at offsets 0 and 8 only, three are stored
    // but two written, so even an announced count of 3 fails.
    if (m_finishWordCount != storedWords || m_wordWritten.count(true) != storedWords) {
        m_finishCheck = FinishCheck::WrongCount;
        return;
    }
    QVector<quint32> words(storedWords);
    // The bytes 11 22 33 44 become 0x44332211, so imageCrc() takes in the last byte of each word
    // first.
    for (int i = 0; i < storedWords; ++i)
        words[i] = qFromLittleEndian<quint32>(bytesOf(m_image, i * 4));
    m_finishCheck = imageCrc(words) == m_finishCrc ? FinishCheck::Matched : FinishCheck::WrongCrc;
}
