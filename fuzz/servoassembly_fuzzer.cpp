// Servo answers put together from adapter pieces: any pieces with any
// pauses never make the buffer hold more than one answer and a byte, and an
// answer cut anywhere, with pauses up to two ticks, is seen exactly once
// and whole. The loop below plays the scheduler's part: one tick, then the
// pieces that came before the next.
//
// Input: byte 0 chooses the mode (bit 0: 1 = cut a 92-byte answer taken
// from bytes 1..92; 0 = arbitrary pieces). The rest is read as pairs
// (piece length, pause in ticks).

#include "fuzzsupport.h"
#include "servo/answerassembly.h"
#include "servo/servoframes.h"

#include <QVector>

namespace {

struct Line {
    QByteArray rx;
    quint64 tick = 0;
    quint64 lastPieceTick = 0;
    QVector<QByteArray> answers;

    void receive(const QByteArray &piece)
    {
        ServoAnswer::appendPiece(rx, piece);
        lastPieceTick = tick;
        FUZZ_CHECK(rx.size() <= ServoFrame::Length + 1);
    }

    void runTicks(int count)
    {
        for (int i = 0; i < count; ++i) {
            ++tick;
            if (rx.size() == ServoFrame::Length) {
                answers.append(rx);
                rx.clear();
            } else if (ServoAnswer::isAbandoned(rx, tick, lastPieceTick)) {
                rx.clear();
            }
        }
    }
};

void cutAnswer(const uint8_t *data, size_t size)
{
    QByteArray answer = FuzzSupport::bytesOf(data, qMin<size_t>(size, ServoFrame::Length));
    answer.append(QByteArray(ServoFrame::Length - answer.size(), '\0'));
    Line line;
    size_t at = ServoFrame::Length;
    int sent = 0;
    while (sent < ServoFrame::Length) {
        const int left = ServoFrame::Length - sent;
        int length = left;
        int pause = 1;
        if (at + 1 < size) {
            length = qBound(1, int(data[at]) % 65, left); // USB packets carry at most 64 bytes
            pause = data[at + 1] % 3;                     // up to two ticks, 20 to 30 ms
            at += 2;
        }
        line.receive(answer.mid(sent, length));
        sent += length;
        line.runTicks(pause);
    }
    line.runTicks(int(ServoAnswer::SilenceTicks) + 1);
    FUZZ_CHECK(line.answers.size() == 1);
    FUZZ_CHECK(line.answers.first() == answer);
    FUZZ_CHECK(line.rx.isEmpty());
}

void arbitraryPieces(const uint8_t *data, size_t size)
{
    Line line;
    QByteArray filler(256, '\x5A');
    for (size_t at = 0; at + 1 < size; at += 2) {
        const int length = data[at];
        for (int i = 0; i < length; ++i)
            filler[i] = char(data[at] ^ i);
        line.receive(filler.left(length));
        line.runTicks(data[at + 1] % 8);
    }
    line.runTicks(int(ServoAnswer::SilenceTicks) + 1);
    for (const QByteArray &answer : line.answers)
        FUZZ_CHECK(answer.size() == ServoFrame::Length);
    FUZZ_CHECK(line.rx.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] & 1)
        cutAnswer(data + 1, size - 1);
    else
        arbitraryPieces(data + 1, size - 1);
    return 0;
}
