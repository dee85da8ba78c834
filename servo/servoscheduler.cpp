/*
 * Turns passing ticks and the bytes in servoRx into Actions for one pending servo operation.
 * start() arms the operation with its time limit, tick() fails it on timeout or hands out a frame,
 * and answer() completes it once that frame was accepted; runTick() chains the last two. The
 * functions keep nothing between calls: all state sits in the caller's variables, which Fields
 * refers to. Timeout and completion both set servoOp back to Idle, and from then on tick() reads a
 * frame as the servo's departure.
 */
#include "servo/servoscheduler.h"

#include "servo/logging.h"
#include "servo/servolink.h"

namespace {
using ServoScheduler::Notice;

// Disconnect has no line of its own, so a progress tick during it only adds a dot.
Notice progressLine(ServoOp op)
{
    switch (op) {
    case ServoOp::Read:
        return Notice::ReadWait;
    case ServoOp::Write:
    case ServoOp::Default:
        return Notice::WriteWait;
    case ServoOp::Connect:
        return Notice::ConnectWait;
    case ServoOp::Idle:
    case ServoOp::Disconnect:
        break;
    }
    return Notice::None;
}

Notice failure(ServoOp op)
{
    switch (op) {
    case ServoOp::Read:
        return Notice::ReadFail;
    case ServoOp::Write:
        return Notice::WriteFail;
    case ServoOp::Default:
        return Notice::DefaultFail;
    case ServoOp::Connect:
        return Notice::ConnectFail;
    case ServoOp::Disconnect:
        return Notice::DisconnectFail;
    case ServoOp::Idle:
        break;
    }
    return Notice::None;
}
} // namespace

// At 10 ms a tick, 300 is 3 s, 1000 is 10 s and 100 is 1 s. Idle's 0 is not compared, since tick()
// returns earlier while idle.
quint64 ServoScheduler::timeoutTicks(ServoOp op)
{
    switch (op) {
    case ServoOp::Read:
    case ServoOp::Connect:
        return 300;
    case ServoOp::Write:
    case ServoOp::Default:
        return 1000;
    case ServoOp::Disconnect:
        return 100;
    case ServoOp::Idle:
        break;
    }
    return 0;
}

void ServoScheduler::start(const Fields &fields, ServoOp op)
{
    fields.servoOpTimeout = timeoutTicks(op);
    fields.servoOp = op;
    fields.servoOpStart = fields.servoTick;
    // Bytes from before the start must not pass for this operation's answer.
    fields.servoRx.clear();
}

ServoScheduler::Actions ServoScheduler::tick(const Fields &fields, bool portOpen)
{
    Actions actions;
    ++fields.servoTick;

    if (fields.servoOp == ServoOp::Idle) {
        fields.progressDots = 0;
        if (!ServoAnswer::takeFrame(fields.servoRx, fields.servoRxIntake).isEmpty()) {
            // Nothing was asked: a servo only speaks unasked when it goes away.
            fields.servoRx.clear();
            actions.button = ButtonText::Connect;
            actions.closePort = true;
            actions.box = Notice::ServoDisconnect;
            return actions;
        }
        // Tested after the frame, so a departure already held is still reported once the port is
        // shut.
        if (!portOpen) {
            fields.servoRx.clear();
            actions.pauseTimer = true;
            return actions;
        }
        if (ServoAnswer::isStale(fields.servoRx, fields.servoRxIntake, fields.servoTick))
            fields.servoRx.clear();
        return actions;
    }

    // A Read started at tick 50 still waits at 350 and fails at 351.
    if (fields.servoTick - fields.servoOpStart > fields.servoOpTimeout) {
        qCDebug(lcServo) << "Recv data time out!";
        // Kept because servoOp is cleared before closePort and box are chosen from it.
        const ServoOp failed = fields.servoOp;
        fields.servoOp = ServoOp::Idle;
        actions.opEnded = true;
        actions.closePort = failed == ServoOp::Connect;
        actions.box = failure(failed);
        return actions;
    }

    // start() leaves lastProgressTick alone, so an operation's first tick may already bring a
    // line.
    if (fields.servoTick - fields.lastProgressTick > ProgressInterval) {
        ++fields.progressDots;
        fields.lastProgressTick = fields.servoTick;
        actions.progressLine = progressLine(fields.servoOp);
    }

    // Pieces of an answer wait for the rest until the operation times out.
    actions.frame = ServoAnswer::takeFrame(fields.servoRx, fields.servoRxIntake);
    return actions;
}

ServoScheduler::Actions ServoScheduler::answer(const Fields &fields, bool accepted)
{
    Actions actions;
    // servoOpStart stays as it was, so a rejected frame does not lengthen the wait.
    if (!accepted) {
        qCDebug(lcServo) << "erro process data";
        return actions;
    }
    switch (fields.servoOp) {
    case ServoOp::Read:
        qCDebug(lcServo) << "READ_SERVO_DATA";
        actions.showServoBlock = true;
        actions.logLine = Notice::ReadSuccess;
        break;
    case ServoOp::Write:
        actions.logLine = Notice::WriteSuccess;
        break;
    case ServoOp::Default:
        actions.logLine = Notice::DefaultSuccess;
        break;
    case ServoOp::Connect:
        qCDebug(lcServo) << "CONNECT_SERVO_DATA";
        actions.showServoBlock = true;
        actions.button = ButtonText::Disconnect;
        actions.logLine = Notice::ConnectSuccess;
        break;
    case ServoOp::Disconnect:
        actions.button = ButtonText::Connect;
        actions.closePort = true;
        actions.logLine = Notice::DisconnectSuccess;
        break;
    case ServoOp::Idle:
        break;
    }
    // What followed the answer stays: the next idle tick judges it.
    fields.servoOp = ServoOp::Idle;
    actions.opEnded = true;
    return actions;
}

void ServoScheduler::runTick(const Fields &fields, bool portOpen, ServoLink &link, const Apply &apply)
{
    const Actions actions = tick(fields, portOpen);
    apply(actions);
    if (actions.frame.isEmpty())
        return;
    // at() needs an index inside the frame, so a frame must hold at least 22 bytes.
    qCDebug(lcServo) << actions.frame.at(20);
    qCDebug(lcServo) << actions.frame.at(21);
    apply(answer(fields, link.checkResponse(actions.frame)));
}
