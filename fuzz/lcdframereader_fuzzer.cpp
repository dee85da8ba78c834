// SPDX-License-Identifier: GPL-3.0-or-later
// The LCD-card answer reader over an arbitrary byte stream that grows the
// way lcdRx does: pieces of raw bytes and whole frames built by the codec,
// with the reader drained after every piece.
//
// Input: records of one control byte and what it names.
//   control bit 7 set:   a valid frame, command = control & 0x7F | 0x80,
//                        param and data from the next 7 bytes
//   control bit 7 clear: (control & 0x3F) + 1 raw bytes

#include "fuzzsupport.h"
#include "lcd/lcdframe.h"

#include <cstring>

namespace {

constexpr quint8 Header[3] = {0x41, 0x42, 0x43};

bool isValidFrameAt(const QByteArray &rx, quint64 pos)
{
    if (pos + LcdFrameLength > quint64(rx.size()))
        return false;
    const auto *frame = reinterpret_cast<const quint8 *>(rx.constData()) + pos;
    if (std::memcmp(frame, Header, 3) != 0)
        return false;
    return lcdCrc16(frame + 3, 8) == quint16(frame[11] | frame[12] << 8);
}

// Calls readAnswer until it neither accepts nor consumes, checking every
// promise of the reader on the way. Returns the answers accepted.
int drain(LcdFrameReader &reader, const QByteArray &rx)
{
    int accepted = 0;
    for (;;) {
        const quint64 before = reader.readPos;
        const quint64 framesBefore = reader.framesAccepted;
        const bool ok = reader.readAnswer(rx);

        FUZZ_CHECK(reader.readPos >= before);
        FUZZ_CHECK(reader.readPos <= quint64(rx.size()));
        FUZZ_CHECK(reader.rxTotal == quint64(rx.size()));
        if (ok) {
            FUZZ_CHECK(reader.framesAccepted == framesBefore + 1);
            FUZZ_CHECK(reader.readPos >= before + LcdFrameLength);
            const quint64 start = reader.readPos - LcdFrameLength;
            FUZZ_CHECK(isValidFrameAt(rx, start));
            FUZZ_CHECK(std::memcmp(reader.lastAnswer, rx.constData() + start + 3, 8) == 0);
            FUZZ_CHECK(reader.answerData() == reader.lastAnswer + 1);
            ++accepted;
            continue;
        }
        FUZZ_CHECK(reader.framesAccepted == framesBefore);
        if (reader.readPos == before)
            break;
    }
    // A failed search leaves less than one frame behind.
    FUZZ_CHECK(quint64(rx.size()) - reader.readPos < quint64(LcdFrameLength));
    return accepted;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    DebugOutput::silence(); // a debug line per frame would drown the findings
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const LcdFrameCodec codec;
    LcdFrameReader reader;
    QByteArray rx;
    size_t pos = 0;
    while (pos < size) {
        const quint8 control = data[pos++];
        if (control & 0x80) {
            quint8 payload[7] = {};
            const size_t take = qMin<size_t>(7, size - pos);
            std::memcpy(payload, data + pos, take);
            pos += take;
            const quint8 command = control | 0x80;

            // A frame that lands after bytes holding no 'A' cannot be hidden
            // by them: the reader must accept it, whole and unchanged.
            const QByteArray remainder = rx.mid(int(reader.readPos));
            const bool mustAccept = !remainder.contains(char(Header[0]));

            QByteArray frame;
            LcdFrameCodec::buildFrame(frame, command, payload, payload + 3);
            FUZZ_CHECK(frame.size() == LcdFrameLength);
            FUZZ_CHECK(isValidFrameAt(frame, 0));
            if (command == LCD_UPDATE_CMD) {
                QByteArray viaBuilder;
                codec.buildUpdate(viaBuilder, payload, payload + 3);
                FUZZ_CHECK(viaBuilder == frame);
            } else if (command == LCD_FINISH_CMD) {
                QByteArray viaBuilder;
                codec.buildFinish(viaBuilder, payload, payload + 3);
                FUZZ_CHECK(viaBuilder == frame);
            }

            rx.append(frame);
            const int accepted = drain(reader, rx);
            if (mustAccept) {
                FUZZ_CHECK(accepted == 1);
                FUZZ_CHECK(reader.readPos == quint64(rx.size()));
                FUZZ_CHECK(reader.lastAnswer[0] == command);
                FUZZ_CHECK(std::memcmp(reader.answerData(), payload, 7) == 0);
            }
            continue;
        }
        const size_t take = qMin<size_t>((control & 0x3F) + 1, size - pos);
        rx.append(reinterpret_cast<const char *>(data + pos), int(take));
        pos += take;
        drain(reader, rx);
    }
    return 0;
}
