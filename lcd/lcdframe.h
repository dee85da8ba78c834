// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 13-byte frames of the LCD card upgrade, both directions:
//   0..2 "ABC" header, 3 command, 4..6 param, 7..10 data,
//   11..12 lcdCrc16 of bytes 3..10, low byte first.

#include <QByteArray>
#include <QtGlobal>

constexpr quint8 LCD_REQUEST_CMD = 0xC1;
constexpr quint8 LCD_POLL_CMD = 0xB1;
constexpr quint8 LCD_OPENLOCK_CMD = 0xC3;
constexpr quint8 LCD_ERASE_CMD = 0xC9;
constexpr quint8 LCD_UPDATE_CMD = 0xC5;
constexpr quint8 LCD_FINISH_CMD = 0xC7;

constexpr int LcdFrameLength = 13;
constexpr int LcdParamLength = 3;
constexpr int LcdDataLength = 4;

// CRC-16/XMODEM: poly 0x1021, init 0, MSB first, no reflection, no final XOR.
quint16 lcdCrc16(const quint8 *bytes, int length);

// CRC over 32-bit words: init 0xFFFFFFFF, poly 0x04C11DB7 MSB first, table
// driven (the table is built at compile time), no reflection, no final XOR.
// A count of 0 gives 0xFFFFFFFF.
quint32 imageCrc32(const quint32 *words, quint16 count);

// Stateless frame builder; each call appends exactly 13 bytes to `out`.
class LcdFrameCodec
{
public:
    void buildRequest(QByteArray &out) const;
    void buildPoll(QByteArray &out) const;
    void buildOpenLock(QByteArray &out) const;
    void buildErase(QByteArray &out) const;
    // `param` points to 3 bytes and `data` to 4; copied as they are.
    void buildUpdate(QByteArray &out, const quint8 *param, const quint8 *data) const;
    void buildFinish(QByteArray &out, const quint8 *param, const quint8 *data) const;

    // Any command with its payload (null pointers give zeros).
    static void buildFrame(QByteArray &out, quint8 command, const quint8 *param, const quint8 *data);
};

// Finds answers in the upgrade receive buffer. It never removes bytes; it
// only advances readPos, and bytes before readPos are never looked at again.
class LcdFrameReader
{
public:
    // Accepts at most one answer per call: the next "ABC" header with 13
    // bytes behind it whose CRC matches. A bad CRC drops those 13 bytes.
    bool readAnswer(const QByteArray &rx);
    // The 7 param and data bytes of the last accepted answer.
    const quint8 *answerData() const { return lastAnswer + 1; }
    // Removes the consumed bytes from the front of rx and moves the
    // positions with them, so a long run does not keep what it has read.
    void discardConsumed(QByteArray &rx);

    quint64 framesAccepted = 0;
    quint64 rxTotal = 0; // length of rx at the last header search
    quint64 readPos = 0; // first byte of rx not yet consumed
    quint8 lastAnswer[8] = {};

private:
    bool findHeader(const QByteArray &rx);
};
