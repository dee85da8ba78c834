// SPDX-License-Identifier: GPL-3.0-or-later
// Servo answers put together from adapter pieces. Whatever the pieces and
// pauses: the buffer stays within its bound, and a frame is taken only when
// its header and sum check out or when it was the one 92-byte read between
// two ticks. A checked answer behind junk, cut into USB-sized pieces with
// any pauses while it is awaited, is taken exactly once and whole. The loop
// below plays the scheduler's part: one tick, then the reads that came
// before the next.
//
// Input: byte 0 chooses the mode (bit 0: 1 = an answer behind junk; 0 =
// arbitrary reads).
//   answer:    byte 1 is the junk length (mod 64), then 86 payload bytes,
//              then the junk, then pairs (read length, pause in ticks).
//   arbitrary: triples (read length, pause in ticks, 1 = an operation pending).

#include "fuzzsupport.h"
#include "servo/answerassembly.h"
#include "servo/servoframes.h"

#include <QVector>

namespace {

constexpr int MaxUsbPacket = 64;

struct Line {
    QByteArray rx;
    ServoAnswer::Intake intake;
    quint64 tick = 0;
    bool pending = true;
    QVector<QByteArray> readsSinceTick;
    QVector<QByteArray> taken;

    void receive(const QByteArray &piece)
    {
        ServoAnswer::appendPiece(rx, intake, piece, tick);
        if (!piece.isEmpty())
            readsSinceTick.append(piece);
        FUZZ_CHECK(rx.size() <= ServoAnswer::HeldLimit);
    }

    void runTicks(int count)
    {
        for (int i = 0; i < count; ++i) {
            ++tick;
            const QByteArray frame = ServoAnswer::takeFrame(rx, intake);
            if (!frame.isEmpty()) {
                FUZZ_CHECK(frame.size() == ServoFrame::Length);
                const bool checked = ServoAnswer::findCheckedFrame(frame) == 0;
                const bool oneRead = readsSinceTick.size() == 1 && readsSinceTick.first() == frame;
                FUZZ_CHECK(checked || oneRead);
                taken.append(frame);
            } else if (!pending && ServoAnswer::isStale(rx, intake, tick)) {
                rx.clear();
            }
            FUZZ_CHECK(rx.size() <= ServoAnswer::HeldLimit);
            readsSinceTick.clear();
        }
    }
};

void answerBehindJunk(const uint8_t *data, size_t size)
{
    if (size == 0)
        return;
    const int junkLength = data[0] % MaxUsbPacket;
    size_t at = 1;
    const QByteArray payload = FuzzSupport::bytesOf(data + at, qMin<size_t>(size - at, 86));
    at += size_t(payload.size());
    const QByteArray answer = buildServoRequest(ServoFrame::StdFamily, READ_ANSWER, payload);
    // No header byte in the junk, so nothing in it can check out.
    QByteArray junk = FuzzSupport::bytesOf(data + at, qMin<size_t>(size - at, size_t(junkLength)));
    at += size_t(junk.size());
    junk.replace(char(ServoFrame::Header), char(ServoFrame::Header + 1));
    const QByteArray stream = junk + answer;

    Line line;
    int sent = 0;
    while (sent < stream.size()) {
        const int left = stream.size() - sent;
        int length = qMin(left, MaxUsbPacket);
        int pause = 1;
        if (at + 1 < size) {
            length = qBound(1, int(data[at]) % (MaxUsbPacket + 1), qMin(left, MaxUsbPacket));
            pause = data[at + 1] % 13; // an awaited answer's pieces wait for its rest
            at += 2;
        }
        line.receive(stream.mid(sent, length));
        sent += length;
        line.runTicks(pause);
    }
    line.runTicks(1);
    FUZZ_CHECK(line.taken.size() == 1);
    FUZZ_CHECK(line.taken.first() == answer);
    FUZZ_CHECK(line.rx.isEmpty());
}

void arbitraryReads(const uint8_t *data, size_t size)
{
    Line line;
    QByteArray filler(256, '\x5A');
    for (size_t at = 0; at + 2 < size; at += 3) {
        const int length = data[at];
        for (int i = 0; i < length; ++i)
            filler[i] = char(data[at] ^ (i * 31));
        line.pending = data[at + 2] & 1;
        line.receive(filler.left(length));
        line.runTicks(data[at + 1] % 8);
    }
    line.pending = false;
    line.runTicks(int(ServoAnswer::SilenceTicks) + 1);
    FUZZ_CHECK(line.rx.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] & 1)
        answerBehindJunk(data + 1, size - 1);
    else
        arbitraryReads(data + 1, size - 1);
    return 0;
}
