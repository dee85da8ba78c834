// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/emulator/servopersona.h"

// The persona builds its frames itself rather than through the program's
// protocol code, so a fault there cannot hide behind a matching fault here.
namespace {
constexpr quint8 Header = 0x5A;
constexpr quint8 StdFamilyByte = 0xA5;
constexpr quint8 VorFamilyByte = 0xA6;
constexpr int PayloadOffset = 4;
constexpr int PayloadLength = 86;
// Right behind the payload: 4 + 86 = 90. With the two checksum bytes the frame comes to 92.
constexpr int ChecksumOffset = 90;
constexpr int PositionFrameLength = 8;

constexpr quint8 ConnectCommand = 0xFE;
constexpr quint8 DisconnectCommand = 0xFC;
constexpr quint8 ReadCommand = 0x02;
constexpr quint8 WriteCommand = 0x04;
constexpr quint8 PositionCommand = 0x06;

// Sums bytes 0 to 89, header and padding included; the frame must hold at least that many. 90
// bytes of 255 make 22950, so 16 bits don't overflow. The cast to quint8 matters where char is
// signed: 0xA5 would otherwise count as negative.
quint16 byteSum(const QByteArray &frame)
{
    quint16 sum = 0;
    for (int i = 0; i < ChecksumOffset; ++i)
        sum = quint16(sum + quint8(frame.at(i)));
    return sum;
}

// Has to follow the last change to bytes 0 to 89, or the frame goes out with a stale sum. The low
// byte comes first: 0x1234 is stored as 34 12.
void storeChecksum(QByteArray &frame)
{
    const quint16 sum = byteSum(frame);
    frame[ChecksumOffset] = char(sum & 0xFF);
    frame[ChecksumOffset + 1] = char(sum >> 8);
}

// Reads bytes 90 and 91, so the caller checks the length first.
bool checksumMatches(const QByteArray &frame)
{
    const quint16 sum = byteSum(frame);
    return quint8(frame.at(ChecksumOffset)) == (sum & 0xFF) &&
           quint8(frame.at(ChecksumOffset + 1)) == (sum >> 8);
}

int blockLength(ServoFamily family)
{
    return family == ServoFamily::Vor ? ServoPersona::VorBlockLength : ServoPersona::StdBlockLength;
}
} // namespace

ServoPersona::ServoPersona()
    : m_block(StdBlockLength, '\0')
{
}

void ServoPersona::play(ServoFamily family, const QByteArray &block)
{
    m_family = family;
    // Cutting first keeps the fill length below from going negative. For a Vor servo, 10 bytes get
    // 12 zeros, and 30 are cut to 22 and get none.
    m_block = block.left(blockLength(family));
    m_block.append(QByteArray(blockLength(family) - m_block.size(), '\0'));
}

QByteArray ServoPersona::buildFrame(quint8 familyByte, quint8 type, const QByteArray &payload)
{
    QByteArray frame(FrameLength, '\0');
    frame[0] = char(Header);
    frame[1] = char(familyByte);
    frame[2] = char(type);
    // Replaces as many bytes as it puts in, so the frame keeps its 92 bytes. A 22-byte block fills
    // bytes 4 to 25, and 26 to 89 stay zero.
    frame.replace(PayloadOffset, qMin(payload.size(), PayloadLength), payload.left(PayloadLength));
    storeChecksum(frame);
    return frame;
}

// The current block goes into every answer, whatever the type.
QByteArray ServoPersona::answer(quint8 type) const
{
    const quint8 family = m_family == ServoFamily::Vor ? VorFamilyByte : StdFamilyByte;
    return buildFrame(family, type, m_block);
}

EmulatorReply ServoPersona::handleFrame(const QByteArray &frame)
{
    // Three bytes are the least that hold the command at index 2.
    if (frame.size() < 3 || quint8(frame.at(0)) != Header)
        return {};
    const quint8 command = quint8(frame.at(2));

    // Taken before the length and checksum tests, which apply to 92-byte requests only. The width
    // is low byte first: DC 05 gives 0x05DC, 1500.
    if (command == PositionCommand) {
        if (frame.size() >= PositionFrameLength)
            m_pulseWidths.append(quint16(quint8(frame.at(4)) | (quint8(frame.at(5)) << 8)));
        return {}; // a test position is never answered
    }
    if (frame.size() != FrameLength)
        return {};
    if (m_checksRequests && !checksumMatches(frame)) {
        ++m_badRequests;
        return {};
    }

    int storeDelayMs = 0;
    switch (command) {
    case ConnectCommand:
    case DisconnectCommand:
    case ReadCommand:
        break;
    case WriteCommand:
        m_block = frame.mid(PayloadOffset, blockLength(m_family));
        // Checked against the family's block length: index 40 does nothing on a 22-byte Vor block,
        // and -1 turns the fault off.
        if (m_faults.corruptStoredByte >= 0 && m_faults.corruptStoredByte < m_block.size())
            m_block[m_faults.corruptStoredByte] = char(~quint8(m_block.at(m_faults.corruptStoredByte)));
        ++m_writesStored;
        storeDelayMs = m_faults.storeMs;
        break;
    default:
        return {}; // not a request this servo knows
    }
    // The answer's type is the command less one, so 0x04 is answered with 0x03. It is built after
    // the switch, so a write is answered from the block just stored.
    return withFaults(answer(quint8(command - 1)), storeDelayMs);
}

EmulatorReply ServoPersona::withFaults(QByteArray frame, int extraDelayMs) const
{
    if (m_faults.silent)
        return {};
    if (m_faults.typeByte >= 0 || m_faults.familyByte >= 0) {
        if (m_faults.typeByte >= 0)
            frame[2] = char(m_faults.typeByte);
        if (m_faults.familyByte >= 0)
            frame[1] = char(m_faults.familyByte);
        // The sum is renewed so that the changed frame is still valid and only its type or family
        // is off.
        storeChecksum(frame);
    }
    // Comes last and so overrides the two bytes above. The bytes go out as given, without a new
    // checksum, but are still delayed, split and copied like an answer.
    if (!m_faults.replacement.isEmpty())
        frame = m_faults.replacement;

    const int delayMs = m_faults.delayMs + qMax(0, extraDelayMs);
    EmulatorReply reply;
    // A chunk set 30 ms ahead of an answer at 50 ms goes out at 20. If the answer is earlier than
    // the lead, the time stops at 0 and the list order alone keeps the chunk in front.
    for (const EmulatorChunk &lead : m_faults.leadIn)
        reply.append({lead.bytes, qMax(0, delayMs - lead.delayMs)});
    // A split at 0 or at or past the end would leave an empty part, so the frame then goes out
    // whole.
    const bool split = m_faults.splitAt > 0 && m_faults.splitAt < frame.size();
    // A count of 0 or less still sends one answer; silence has its own flag. Two copies 30 ms
    // apart after a delay of 10 go out at 10 and 40, and each one is split the same way.
    for (int copy = 0; copy < qMax(1, m_faults.copies); ++copy) {
        const int at = delayMs + copy * m_faults.copyGapMs;
        if (!split) {
            reply.append({frame, at});
            continue;
        }
        reply.append({frame.left(m_faults.splitAt), at});
        reply.append({frame.mid(m_faults.splitAt), at + m_faults.splitGapMs});
    }
    return reply;
}
