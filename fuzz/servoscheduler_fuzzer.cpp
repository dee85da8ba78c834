// The servo scheduler over any run of ticks, pieces, starts and port
// changes. Whatever comes: the buffer keeps its bound; a box comes only with
// every change made (nothing pending, a departure's buffer empty); an
// operation fails on exactly the tick after its timeout and never waits
// longer; progress lines come only for an operation that has one, at least
// 101 ticks apart with one dot more; a frame is only handed on while
// something is pending, and the verdict alone decides whether it ends.
//
// Input: a list of events, one byte each (low 3 bits the kind, the rest its
// argument), some followed by bytes of their own:
//   0 ticks: argument + 1       1 ticks: argument * 64
//   2 start operation argument % 6 (0: none)
//   3 a read: next byte % 93 is its length, the bytes follow
//   4 a checked answer of type next byte, in pieces of 1 + next byte % 64
//   5 a 92-byte unchecked answer in one read
//   6 the port opens or shuts     7 verdicts: checkResponse's or refuse all

#include "fuzzsupport.h"
#include "servo/answerassembly.h"
#include "servo/servoframes.h"
#include "servo/servolink.h"
#include "servo/servoscheduler.h"
#include "tests/support/servoschedulerstate.h"

namespace {
using ServoScheduler::Actions;
using ServoScheduler::ButtonText;
using ServoScheduler::Notice;

struct Scheduler : ServoSchedulerState {
    bool portOpen = true;
    bool refuseAll = false;
    ServoLink link {nullptr};

    void receive(const QByteArray &bytes)
    {
        piece(bytes);
        FUZZ_CHECK(servoRx.size() <= ServoAnswer::HeldLimit);
    }

    void tick()
    {
        const ServoOp pending = servoOp;
        const quint64 lastProgress = lastProgressTick;
        const quint8 dots = progressDots;
        const Actions a = ServoScheduler::tick(fields(), portOpen);
        FUZZ_CHECK(servoRx.size() <= ServoAnswer::HeldLimit);

        if (pending == ServoOp::Idle) {
            FUZZ_CHECK(progressDots == 0);
            FUZZ_CHECK(a.frame.isEmpty() && a.progressLine == Notice::None && !a.opEnded);
            if (a.box != Notice::None) {
                FUZZ_CHECK(a.box == Notice::ServoDisconnect);
                FUZZ_CHECK(a.closePort && a.button == ButtonText::Connect && servoRx.isEmpty());
            }
            if (a.pauseTimer)
                FUZZ_CHECK(!portOpen && servoRx.isEmpty());
            return;
        }

        FUZZ_CHECK(servoTick - servoOpStart <= servoOpTimeout + 1);
        if (a.box != Notice::None) {
            FUZZ_CHECK(servoTick - servoOpStart == servoOpTimeout + 1);
            FUZZ_CHECK(servoOp == ServoOp::Idle && a.opEnded);
            FUZZ_CHECK(a.closePort == (pending == ServoOp::Connect));
            FUZZ_CHECK(a.frame.isEmpty() && a.progressLine == Notice::None);
            return;
        }
        FUZZ_CHECK(servoOp == pending);
        if (lastProgressTick != lastProgress) {
            FUZZ_CHECK(servoTick - lastProgress > ServoScheduler::ProgressInterval);
            FUZZ_CHECK(progressDots == quint8(dots + 1));
            FUZZ_CHECK((a.progressLine == Notice::None) == (pending == ServoOp::Disconnect));
        } else {
            FUZZ_CHECK(a.progressLine == Notice::None && progressDots == dots);
        }
        if (a.frame.isEmpty())
            return;
        FUZZ_CHECK(a.frame.size() == ServoFrame::Length);
        const bool accepted = !refuseAll && link.checkResponse(a.frame);
        const Actions done = ServoScheduler::answer(fields(), accepted);
        FUZZ_CHECK(done.box == Notice::None && done.opEnded == accepted);
        FUZZ_CHECK(servoOp == (accepted ? ServoOp::Idle : pending));
        FUZZ_CHECK((done.logLine != Notice::None) == accepted);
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
    Scheduler s;
    size_t at = 0;
    const auto next = [&]() -> int { return at < size ? data[at++] : 0; };
    while (at < size) {
        const int event = next();
        const int argument = event >> 3;
        switch (event & 7) {
        case 0:
            s.ticks(argument + 1);
            break;
        case 1:
            s.ticks(argument * 64);
            break;
        case 2:
            if (argument % 6 != 0)
                ServoScheduler::start(s.fields(), ServoOp(argument % 6));
            break;
        case 3: {
            const int length = next() % (ServoFrame::Length + 1);
            const QByteArray bytes = FuzzSupport::bytesOf(data + at, qMin(size - at, size_t(length)));
            at += size_t(bytes.size());
            s.receive(bytes);
            break;
        }
        case 4: {
            const QByteArray answer = buildServoRequest(ServoFrame::StdFamily, quint8(next()));
            const int cut = 1 + next() % 64;
            for (int from = 0; from < answer.size(); from += cut)
                s.receive(answer.mid(from, cut));
            break;
        }
        case 5: {
            QByteArray answer = buildServoRequest(ServoFrame::StdFamily, quint8(argument));
            answer[0] = char(0x33);
            s.receive(answer);
            break;
        }
        case 6:
            s.portOpen = !s.portOpen;
            break;
        case 7:
            s.refuseAll = !s.refuseAll;
            break;
        }
    }
    // Every operation ends by its timeout at the latest, and an idle line
    // keeps nothing after a silence.
    s.ticks(int(ServoScheduler::timeoutTicks(ServoOp::Write)) + 2);
    FUZZ_CHECK(s.servoOp == ServoOp::Idle);
    s.ticks(int(ServoAnswer::SilenceTicks) + 1);
    FUZZ_CHECK(s.servoRx.isEmpty());
    return 0;
}
