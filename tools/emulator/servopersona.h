// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tools/emulator/emulatorreply.h"

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

// Which kind of servo the persona plays: the family byte of its answers and
// the length of its parameter block.
enum class ServoFamily {
    Standard, // family byte 0xA5, 86-byte block
    Vor,      // family byte 0xA6, 22-byte block
};

// Ways to misbehave, applied to every answer until changed. A default-built
// value is a well-behaved servo.
struct ServoFaults {
    bool silent = false;    // answer nothing at all
    QByteArray replacement; // when not empty: send these bytes instead of the answer
    int typeByte = -1;      // 0..255: answer with this type byte instead
    int familyByte = -1;    // 0..255: answer with this family byte instead
    int delayMs = 0;        // answer this late
    // Time the servo takes to store a written block: the answer to a write
    // comes this much later again; the other answers keep their timing.
    int storeMs = 0;
    // 0..85: a write stores its block with this byte inverted, as a servo
    // that keeps something else than it was sent; the answer is as usual.
    int corruptStoredByte = -1;
    int splitAt = 0; // 1..91: send the first splitAt bytes, the rest splitGapMs later
    int splitGapMs = 25;
    int copies = 1;     // how many times each answer goes out (2: answers twice)
    int copyGapMs = 30; // between two copies
    // Bytes on the line ahead of each answer, noise or an old answer's tail:
    // each chunk goes out its delayMs before the answer, earliest first.
    EmulatorReply leadIn;
};

// A servo of either family on the emulated line. It answers connect, read,
// write and disconnect with one 92-byte frame each, stores the block of a
// write, takes test positions without answering and ignores everything else.
class ServoPersona
{
public:
    static constexpr int FrameLength = 92;
    static constexpr int StdBlockLength = 86;
    static constexpr int VorBlockLength = 22;

    ServoPersona();

    // Becomes a servo of `family` holding `block` (86 or 22 bytes; shorter is
    // zero-filled, longer cut).
    void play(ServoFamily family, const QByteArray &block);
    ServoFamily family() const { return m_family; }
    QByteArray block() const { return m_block; }

    // A servo that ignores a 92-byte request whose byte sum is wrong, as one
    // must that cannot trust it. Off by default: any request is taken.
    void setChecksRequests(bool checks) { m_checksRequests = checks; }
    // Requests ignored for their byte sum.
    int badRequests() const { return m_badRequests; }

    void setFaults(const ServoFaults &faults) { m_faults = faults; }
    const ServoFaults &faults() const { return m_faults; }
    void clearFaults() { m_faults = ServoFaults(); }

    // Answer to one complete request (92 bytes, or the 8-byte test position).
    EmulatorReply handleFrame(const QByteArray &frame);

    // The answer frame a servo of this persona gives for `type` right now,
    // without faults: handy for sending it unasked.
    QByteArray answer(quint8 type) const;

    // Pulse widths of the test-position frames received, oldest first.
    const QVector<quint16> &pulseWidths() const { return m_pulseWidths; }
    // Number of write requests whose block was stored.
    int writesStored() const { return m_writesStored; }

    // A 92-byte frame, request or answer: 5A, family, type, 00, payload
    // (zero-filled behind it), byte sum of bytes 0..89.
    static QByteArray buildFrame(quint8 familyByte, quint8 type, const QByteArray &payload);

private:
    EmulatorReply withFaults(QByteArray frame, int extraDelayMs = 0) const;

    ServoFamily m_family = ServoFamily::Standard;
    QByteArray m_block;
    ServoFaults m_faults;
    QVector<quint16> m_pulseWidths;
    int m_writesStored = 0;
    bool m_checksRequests = false;
    int m_badRequests = 0;
};
