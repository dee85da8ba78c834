// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/lcdframe.h"

#include "lcd/logging.h"

#include <array>
#include <cstring>

namespace {
// Turns upgrade commands into 13-byte frames and picks answers out of a receive buffer that grows
// between calls. The command builders all go through buildFrame, which seals the frame with
// lcdCrc16; readAnswer recomputes that sum over the same eight bytes. On the way in, findHeader
// moves readPos to a candidate, readAnswer consumes it, and discardConsumed later shortens the
// buffer and shifts the positions to match. imageCrc32 takes no part in framing.
constexpr char HeaderBytes[3] = {0x41, 0x42, 0x43};
constexpr int CrcOffset = 11;
constexpr int CoveredLength = 8; // command, param and data

constexpr quint32 Crc32Polynomial = 0x04C11DB7;

constexpr std::array<quint32, 256> makeCrc32Table()
{
    std::array<quint32, 256> table {};
    for (quint32 i = 0; i < 256; ++i) {
        // The index starts in the top byte because the register shifts left. For entry 1, seven
        // shifts bring 0x01000000 to 0x80000000, and the eighth drops that bit and leaves the
        // polynomial.
        quint32 value = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x80000000u) ? (value << 1) ^ Crc32Polynomial : value << 1;
        table[i] = value;
    }
    return table;
}

constexpr std::array<quint32, 256> Crc32Table = makeCrc32Table();
static_assert(Crc32Table[1] == Crc32Polynomial, "table entry 1 is the polynomial itself");
} // namespace

quint16 lcdCrc16(const quint8 *bytes, int length)
{
    quint16 crc = 0;
    for (int i = 0; i < length; ++i) {
        // Each byte enters at the top of the register: a lone 0x01 becomes 0x0100, reaches 0x8000
        // after seven shifts, and the eighth gives 0x1021.
        crc ^= quint16(bytes[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

quint32 imageCrc32(const quint32 *words, quint16 count)
{
    quint32 crc = 0xFFFFFFFFu;
    for (quint16 i = 0; i < count; ++i) {
        // The whole word goes in at once and its high byte is used first, so the result depends on
        // how the caller packed bytes into words.
        crc ^= words[i];
        for (int step = 0; step < 4; ++step)
            crc = (crc << 8) ^ Crc32Table[crc >> 24];
    }
    return crc;
}

void LcdFrameCodec::buildFrame(QByteArray &out, quint8 command, const quint8 *param, const quint8 *data)
{
    // Starting from zeros gives a missing param or data defined bytes, which the checksum covers
    // as well.
    quint8 frame[LcdFrameLength] = {};
    std::memcpy(frame, HeaderBytes, sizeof HeaderBytes);
    frame[3] = command;
    if (param)
        std::memcpy(frame + 4, param, LcdParamLength);
    if (data)
        std::memcpy(frame + 4 + LcdParamLength, data, LcdDataLength);
    const quint16 crc = lcdCrc16(frame + 3, CoveredLength);
    frame[CrcOffset] = quint8(crc & 0xFF);
    frame[CrcOffset + 1] = quint8(crc >> 8);
    out.append(reinterpret_cast<const char *>(frame), LcdFrameLength);
}

void LcdFrameCodec::buildRequest(QByteArray &out) const
{
    buildFrame(out, LCD_REQUEST_CMD, nullptr, nullptr);
}

void LcdFrameCodec::buildPoll(QByteArray &out) const
{
    buildFrame(out, LCD_POLL_CMD, nullptr, nullptr);
}

void LcdFrameCodec::buildOpenLock(QByteArray &out) const
{
    buildFrame(out, LCD_OPENLOCK_CMD, nullptr, nullptr);
}

void LcdFrameCodec::buildErase(QByteArray &out) const
{
    buildFrame(out, LCD_ERASE_CMD, nullptr, nullptr);
}

void LcdFrameCodec::buildUpdate(QByteArray &out, const quint8 *param, const quint8 *data) const
{
    buildFrame(out, LCD_UPDATE_CMD, param, data);
}

void LcdFrameCodec::buildFinish(QByteArray &out, const quint8 *param, const quint8 *data) const
{
    buildFrame(out, LCD_FINISH_CMD, param, data);
}

bool LcdFrameReader::findHeader(const QByteArray &rx)
{
    rxTotal = quint64(qint64(rx.size()));
    // Stops with fewer than 13 bytes left, so a header whose tail has not arrived stays unread for
    // a later call. The unsigned subtraction relies on readPos not exceeding rxTotal.
    while (rxTotal - readPos >= quint64(LcdFrameLength)) {
        const char *at = rx.constData() + readPos;
        if (at[0] == HeaderBytes[0] && at[1] == HeaderBytes[1] && at[2] == HeaderBytes[2])
            return true;
        ++readPos;
    }
    return false;
}

bool LcdFrameReader::readAnswer(const QByteArray &rx)
{
    // A buffer that shrank under us (emptied for a new run without a reset)
    // must not send the search past its end.
    if (readPos > quint64(qint64(rx.size())))
        readPos = quint64(qint64(rx.size()));
    if (!findHeader(rx))
        return false;

    quint8 frame[LcdFrameLength];
    std::memcpy(frame, rx.constData() + readPos, LcdFrameLength);
    // Consumed before the checksum is compared, so a bad frame is not met again; false therefore
    // means either no whole frame or a bad one.
    readPos += LcdFrameLength;

    const quint16 expected = quint16(frame[CrcOffset] | (frame[CrcOffset + 1] << 8));
    if (lcdCrc16(frame + 3, CoveredLength) != expected)
        return false;

    std::memcpy(lastAnswer, frame + 3, sizeof lastAnswer);
    ++framesAccepted;
    qCDebug(lcLcd) << "[Total]--" << rxTotal;
    qCDebug(lcLcd) << "[Check]--" << readPos;
    return true;
}

void LcdFrameReader::discardConsumed(QByteArray &rx)
{
    const quint64 consumed = qMin(readPos, quint64(qint64(rx.size())));
    if (consumed == 0)
        return;
    rx.remove(0, int(consumed));
    // With 30 bytes held and readPos at 13, rx shrinks to 17, readPos returns to 0 and rxTotal
    // becomes 17.
    readPos -= consumed;
    rxTotal = rxTotal > consumed ? rxTotal - consumed : 0;
}
