// SPDX-License-Identifier: GPL-3.0-or-later
#include "servo/answerassembly.h"

// Collects port reads of any size and cuts answer frames out of them. appendPiece adds each read
// and notes when it came, takeFrame looks for a frame at a tick and marks the rest as seen, and
// isStale tells when held bytes have waited too long. The caller owns `rx` and `intake` and must
// pass the same pair throughout, because the offsets in one refer to the other.
void ServoAnswer::appendPiece(QByteArray &rx, Intake &intake, const QByteArray &piece, quint64 tick)
{
    if (piece.isEmpty())
        return; // a read that brought nothing is no piece
    if (rx.isEmpty())
        intake = Intake();
    rx.append(piece);
    ++intake.freshReads;
    intake.lastPieceTick = tick;
    const int excess = rx.size() - HeldLimit;
    if (excess > 0) {
        rx.remove(0, excess);
        // Dropping old bytes shifts the rest forward, so the mark moves too: with 62 dropped, 150
        // becomes 88. It stops at 0 when fresh bytes were dropped as well.
        intake.freshFrom = qMax(0, intake.freshFrom - excess);
    }
}

int ServoAnswer::findCheckedFrame(const QByteArray &bytes)
{
    using namespace ServoFrame;
    // A failed candidate advances the scan by one byte only, since a real header may lie inside
    // the bytes just rejected.
    for (int at = 0; at + Length <= bytes.size(); ++at) {
        if (quint8(bytes.at(at)) != Header)
            continue;
        // The checksum is stored low byte first. The quint8 casts keep a byte of 0x80 or more from
        // being sign-extended into the other half.
        const quint16 stored =
            quint16(quint8(bytes.at(at + ChecksumOffset)) | quint8(bytes.at(at + ChecksumOffset + 1)) << 8);
        if (servoChecksum(bytes.constData() + at, ChecksumOffset) == stored)
            return at;
    }
    return -1;
}

QByteArray ServoAnswer::takeFrame(QByteArray &rx, Intake &intake)
{
    QByteArray frame;
    const int checked = findCheckedFrame(rx);
    if (checked >= 0) {
        frame = rx.mid(checked, ServoFrame::Length);
        // Noise before the frame goes with it; bytes behind it may begin the next answer.
        rx.remove(0, checked + ServoFrame::Length);
    } else if (intake.freshReads == 1 && rx.size() - intake.freshFrom == ServoFrame::Length) {
        frame = rx.mid(intake.freshFrom);
        rx.clear();
    }
    intake.freshFrom = rx.size();
    intake.freshReads = 0;
    return frame;
}

bool ServoAnswer::isStale(const QByteArray &rx, const Intake &intake, quint64 tick)
{
    return !rx.isEmpty() && tick - intake.lastPieceTick > SilenceTicks;
}
