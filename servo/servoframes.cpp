// SPDX-License-Identifier: GPL-3.0-or-later
#include "servo/servoframes.h"

// Builds the two kinds of frame sent to a servo and tells which answer types count. Both builders
// start from a zero-filled array, so bytes they do not set stay 0, and call storeChecksum last,
// because the sum covers everything before its own offset.
bool isServoAnswerType(quint8 type)
{
    return type == READ_ANSWER || type == WRITE_ANSWER || type == CONNECT_ANSWER || type == DISCONNECT_ANSWER;
}

quint16 servoChecksum(const char *bytes, int length)
{
    quint16 sum = 0;
    if (!bytes)
        return sum;
    // Plain char may be signed; without the quint8 cast 0xFF would add -1 instead of 255. The sum
    // wraps at 65536.
    for (int i = 0; i < length; ++i)
        sum = quint16(sum + quint8(bytes[i]));
    return sum;
}

// `offset` is both the number of bytes summed and the place of the sum, so the frame needs two
// more bytes from there on.
static void storeChecksum(QByteArray &frame, int offset)
{
    const quint16 sum = servoChecksum(frame.constData(), offset);
    frame[offset] = char(sum & 0xFF);
    frame[offset + 1] = char(sum >> 8);
}

QByteArray buildServoRequest(quint8 family, quint8 command, const QByteArray &payload)
{
    QByteArray frame(ServoFrame::Length, '\0');
    frame[0] = char(ServoFrame::Header);
    frame[ServoFrame::FamilyOffset] = char(family);
    frame[ServoFrame::TypeOffset] = char(command);
    const int copied = qMin(payload.size(), ServoFrame::PayloadLength);
    for (int i = 0; i < copied; ++i)
        frame[ServoFrame::PayloadOffset + i] = payload.at(i);
    storeChecksum(frame, ServoFrame::ChecksumOffset);
    return frame;
}

QByteArray buildTestPositionFrame(quint16 pulseWidth)
{
    QByteArray frame(ServoFrame::PositionLength, '\0');
    frame[0] = char(ServoFrame::Header);
    frame[ServoFrame::FamilyOffset] = char(ServoFrame::StdFamily);
    frame[ServoFrame::TypeOffset] = char(POSITION_CMD);
    // 1500 is 0x05DC, so DC goes first and 05 second.
    frame[4] = char(pulseWidth & 0xFF);
    frame[5] = char(pulseWidth >> 8);
    storeChecksum(frame, 6);
    return frame;
}
