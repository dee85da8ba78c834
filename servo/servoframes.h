// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frames spoken to a servo: 92-byte requests and answers, and the 8-byte
// test-position frame. Every multi-byte number is little-endian; the only
// check value is a 16-bit byte sum.

#include <QByteArray>
#include <QtGlobal>

// Command codes (byte 2 of a request). A servo answers with code - 1.
constexpr quint8 CONNECT_CMD = 0xFE;
constexpr quint8 DISCONNECT_CMD = 0xFC;
constexpr quint8 READ_CMD = 0x02;
constexpr quint8 WRITE_CMD = 0x04;
constexpr quint8 POSITION_CMD = 0x06;

// Answer types (byte 2 of a servo's answer).
constexpr quint8 CONNECT_ANSWER = 0xFD;
constexpr quint8 DISCONNECT_ANSWER = 0xFB;
constexpr quint8 READ_ANSWER = 0x01;
constexpr quint8 WRITE_ANSWER = 0x03;

namespace ServoFrame {
constexpr quint8 Header = 0x5A;
constexpr quint8 StdFamily = 0xA5; // every request but the vor write
constexpr quint8 VorFamily = 0xA6; // the vor-family write request
constexpr int Length = 92;         // requests and answers
constexpr int PositionLength = 8;
constexpr int FamilyOffset = 1;
constexpr int TypeOffset = 2;
constexpr int PayloadOffset = 4;
constexpr int PayloadLength = 86;
constexpr int ChecksumOffset = 90;
} // namespace ServoFrame

// True for the four answer types a servo gives (read, write, connect, disconnect).
bool isServoAnswerType(quint8 type);

// Unsigned 16-bit sum of `length` bytes, each taken as 0..255 (0 for null).
quint16 servoChecksum(const char *bytes, int length);

// A 92-byte request: header, family, command, 0, payload (at most 86 bytes,
// zero-filled behind it; a longer payload is cut) and the checksum of bytes
// 0..89, low byte first. Connect: buildServoRequest(StdFamily, CONNECT_CMD)
// gives 5A A5 FE 00, 86 x 00, FD 01.
QByteArray buildServoRequest(quint8 family, quint8 command, const QByteArray &payload = QByteArray());

// The 8-byte test-position frame for a pulse width in microseconds, family
// 0xA5 for both families: 1500 us gives 5A A5 06 00 DC 05 E6 01.
QByteArray buildTestPositionFrame(quint16 pulseWidth);
