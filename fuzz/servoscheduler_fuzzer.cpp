// SPDX-License-Identifier: GPL-3.0-or-later
// The servo session over any run of ticks, pieces, starts and port
// changes. Whatever comes: the buffer keeps its bound; a box comes only with
// every change made (nothing pending, a departure's buffer empty); an
// operation fails on exactly the tick after its timeout and never waits
// longer; progress lines come only for an operation that has one, at least
// 101 ticks apart with one dot more; a frame is only handed on while
// something is pending, and the verdict alone decides whether it ends; an
// answer with a wrong sum is handed on only after a resend, and a request
// goes out at most three times; a lost port leaves nothing pending, held or
// connected.
//
// Input: a list of events, one byte each (low 3 bits the kind, the rest its
// argument), some followed by bytes of their own:
//   0 ticks: argument + 1       1 ticks: argument * 64
//   2 start operation argument % 6 (0: none)
//   3 a read: next byte % 93 is its length, the bytes follow
//   4 a checked answer of type next byte, in pieces of 1 + next byte % 64
//   5 a 92-byte unchecked answer in one read
//   6 the port opens or shuts, and with an odd argument is lost
//   7 verdicts: checkResponse's or refuse all

#include "fuzzsupport.h"
#include "servo/answerassembly.h"
#include "servo/servoframes.h"
#include "servo/servolink.h"
#include "servo/servosession.h"

namespace {
using Actions = ServoSession::Actions;
using ButtonText = ServoSession::ButtonText;
using Notice = ServoSession::Notice;

// One session, and what the fuzzer plays of the port and the link.
struct Run {
    ServoSession s;
    bool portOpen = true;
    bool refuseAll = false;
    ServoLink link {nullptr};

    void receive(const QByteArray &bytes)
    {
        s.receive(bytes);
        FUZZ_CHECK(s.servoRx.size() <= ServoAnswer::HeldLimit);
    }

    void tick()
    {
        const ServoOp pending = s.servoOp;
        const quint64 lastProgress = s.lastProgressTick;
        const quint8 dots = s.progressDots;
        const Actions a = s.tick(portOpen);
        FUZZ_CHECK(s.servoRx.size() <= ServoAnswer::HeldLimit);

        if (pending == ServoOp::Idle) {
            FUZZ_CHECK(s.progressDots == 0);
            FUZZ_CHECK(a.frame.isEmpty() && a.progressLine == Notice::None && !a.opEnded && !a.resend);
            if (a.box != Notice::None) {
                FUZZ_CHECK(a.box == Notice::ServoDisconnect);
                FUZZ_CHECK(a.closePort && a.button == ButtonText::Connect && s.servoRx.isEmpty());
            }
            if (a.pauseTimer)
                FUZZ_CHECK(!portOpen && s.servoRx.isEmpty());
            return;
        }

        FUZZ_CHECK(s.servoTick - s.servoOpStart <= s.servoOpTimeout + 1);
        if (a.box != Notice::None) {
            FUZZ_CHECK(s.servoTick - s.servoOpStart == s.servoOpTimeout + 1);
            FUZZ_CHECK(s.servoOp == ServoOp::Idle && a.opEnded);
            FUZZ_CHECK(a.closePort == (pending == ServoOp::Connect));
            FUZZ_CHECK(a.frame.isEmpty() && a.progressLine == Notice::None);
            return;
        }
        FUZZ_CHECK(s.servoOp == pending);
        if (s.lastProgressTick != lastProgress) {
            FUZZ_CHECK(s.servoTick - lastProgress > ServoSession::ProgressInterval);
            FUZZ_CHECK(s.progressDots == quint8(dots + 1));
            FUZZ_CHECK((a.progressLine == Notice::None) == (pending == ServoOp::Disconnect));
        } else {
            FUZZ_CHECK(a.progressLine == Notice::None && s.progressDots == dots);
        }
        // A resend asks again at most twice; an answer whose sum is wrong is
        // only handed on once another send's answer could vouch for it.
        FUZZ_CHECK(s.servoSends >= 1 && s.servoSends <= ServoSession::MaxSends);
        if (a.resend)
            FUZZ_CHECK(a.frame.isEmpty());
        if (a.frame.isEmpty())
            return;
        FUZZ_CHECK(a.frame.size() == ServoFrame::Length);
        if (ServoAnswer::findCheckedFrame(a.frame) != 0 &&
            isServoAnswerType(quint8(a.frame.at(ServoFrame::TypeOffset))))
            FUZZ_CHECK(s.servoSends > 1);
        const bool accepted = !refuseAll && link.checkResponse(a.frame);
        const Actions done = s.answer(accepted);
        FUZZ_CHECK(done.box == Notice::None && done.opEnded == accepted);
        FUZZ_CHECK(s.servoOp == (accepted ? ServoOp::Idle : pending));
        FUZZ_CHECK((done.logLine != Notice::None) == accepted);
    }

    // Nothing pending, held, dotted or connected is left; the clock goes on.
    void losePort()
    {
        const quint64 tick = s.servoTick;
        s.losePort();
        FUZZ_CHECK(s.pending() == ServoOp::Idle && s.servoRx.isEmpty() && s.dots() == 0 && !s.connected());
        FUZZ_CHECK(s.servoTick == tick);
    }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            tick();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Run r;
    size_t at = 0;
    const auto next = [&]() -> int { return at < size ? data[at++] : 0; };
    while (at < size) {
        const int event = next();
        const int argument = event >> 3;
        switch (event & 7) {
        case 0:
            r.ticks(argument + 1);
            break;
        case 1:
            r.ticks(argument * 64);
            break;
        case 2:
            if (argument % 6 != 0)
                r.s.start(ServoOp(argument % 6));
            break;
        case 3: {
            const int length = next() % (ServoFrame::Length + 1);
            const QByteArray bytes = FuzzSupport::bytesOf(data + at, qMin(size - at, size_t(length)));
            at += size_t(bytes.size());
            r.receive(bytes);
            break;
        }
        case 4: {
            const QByteArray answer = buildServoRequest(ServoFrame::StdFamily, quint8(next()));
            const int cut = 1 + next() % 64;
            for (int from = 0; from < answer.size(); from += cut)
                r.receive(answer.mid(from, cut));
            break;
        }
        case 5: {
            QByteArray answer = buildServoRequest(ServoFrame::StdFamily, quint8(argument));
            answer[0] = char(0x33);
            r.receive(answer);
            break;
        }
        case 6:
            r.portOpen = !r.portOpen;
            if (argument & 1)
                r.losePort();
            break;
        case 7:
            r.refuseAll = !r.refuseAll;
            break;
        }
    }
    // Every operation ends by its timeout at the latest, and an idle line
    // keeps nothing after a silence.
    r.ticks(int(ServoSession::timeoutTicks(ServoOp::Write)) + 2);
    FUZZ_CHECK(r.s.servoOp == ServoOp::Idle);
    r.ticks(int(ServoAnswer::SilenceTicks) + 1);
    FUZZ_CHECK(r.s.servoRx.isEmpty());
    return 0;
}
