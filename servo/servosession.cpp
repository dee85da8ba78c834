// SPDX-License-Identifier: GPL-3.0-or-later
#include "servo/servosession.h"

#include "servo/logging.h"
#include "servo/servoframes.h"
#include "servo/servolink.h"

namespace {
using Notice = ServoSession::Notice;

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

// In 10 ms ticks, so a Read may wait 3 s and a Write 10 s, resends included.
quint64 ServoSession::timeoutTicks(ServoOp op)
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

void ServoSession::start(ServoOp op)
{
    servoOpTimeout = timeoutTicks(op);
    servoOp = op;
    servoOpStart = servoTick;
    servoRx.clear();
    // The caller's own send counts as the first, which leaves MaxSends - 1 = 2 resends.
    servoSends = 1;
    resendDue = false;
    // A refused answer may vouch only within its own request, so the list starts empty for each
    // operation.
    refusedAnswers.clear();
    framesForSend = 0;
    vouched.clear();
}

void ServoSession::receive(const QByteArray &piece)
{
    // An empty read is no sign of life on the line and must not put off the quiet spell that
    // tick() waits for.
    if (!piece.isEmpty())
        lastHeardTick = servoTick;
    ServoAnswer::appendPiece(servoRx, servoRxIntake, piece, servoTick);
}

// True only means that checkResponse may judge the frame. Example: send 1 brings frame A with a
// wrong sum, so A is refused and the request goes out again. If send 2 brings the same A as its
// first frame, A is held in vouched, and tick() hands it out after the quiet spell. The same A
// coming twice for send 1 proves nothing, because the send numbers are equal.
bool ServoSession::admit(const QByteArray &frame)
{
    using namespace ServoFrame;
    const quint8 type = quint8(frame.at(TypeOffset));
    // Other types are refused by checkResponse whatever their sum: no answer to ask again for.
    if (ServoAnswer::findCheckedFrame(frame) == 0 || !isServoAnswerType(type))
        return true;
    for (const RefusedAnswer &refused : qAsConst(refusedAnswers)) {
        if (framesForSend == 1 && refused.send != servoSends && refused.frame == frame) {
            // A late copy of the other send's answer looks the same: wait for a quiet line.
            qCDebug(lcServo) << "answer vouched for: the same bytes answered send" << refused.send
                             << "and send" << servoSends;
            vouched = frame;
            return false;
        }
    }
    // The low byte comes first: bytes 34 12 (hex) are the sum 1234.
    const quint16 stored =
        quint16(quint8(frame.at(ChecksumOffset)) | quint8(frame.at(ChecksumOffset + 1)) << 8);
    if (quint8(frame.at(0)) != Header)
        qCDebug(lcServo) << "answer refused: header" << Qt::hex << uint(quint8(frame.at(0))) << "is not"
                         << uint(Header);
    else
        qCDebug(lcServo) << "answer refused: checksum" << Qt::hex << stored << "but the bytes sum to"
                         << servoChecksum(frame.constData(), ChecksumOffset);
    refuse(frame);
    return false;
}

void ServoSession::refuse(const QByteArray &frame)
{
    // One send can bring several bad frames, so the list is capped at 2 * 3 = 6 and loses its
    // oldest entry first.
    if (refusedAnswers.size() >= 2 * MaxSends)
        refusedAnswers.removeFirst();
    refusedAnswers.append({servoSends, frame});
    // After the third send no further one is scheduled: the operation waits for a frame that
    // admit() lets through or for its timeout.
    if (servoSends < MaxSends)
        resendDue = true;
}

// Keeps servoConnected in step with the button, which offers Disconnect just while a servo is
// connected. Passing Unchanged would clear the flag.
void ServoSession::showButton(ButtonText text, Actions &actions)
{
    actions.button = text;
    servoConnected = text == ButtonText::Disconnect;
}

// While something is pending, the order is timeout, vouched answer, resend, new frame. The first
// three return at once, so a tick brings at most one of them.
ServoSession::Actions ServoSession::tick(bool portOpen)
{
    Actions actions;
    ++servoTick;

    if (servoOp == ServoOp::Idle) {
        progressDots = 0;
        if (!ServoAnswer::takeFrame(servoRx, servoRxIntake).isEmpty()) {
            // Nothing was asked: a servo only speaks unasked when it goes away.
            servoRx.clear();
            showButton(ButtonText::Connect, actions);
            actions.closePort = true;
            actions.box = Notice::ServoDisconnect;
            return actions;
        }
        if (!portOpen) {
            servoRx.clear();
            actions.pauseTimer = true;
            return actions;
        }
        if (ServoAnswer::isStale(servoRx, servoRxIntake, servoTick))
            servoRx.clear();
        return actions;
    }

    // A resend leaves servoOpStart alone, so the limit covers all sends of the request together.
    if (servoTick - servoOpStart > servoOpTimeout) {
        qCDebug(lcServo) << "Recv data time out!";
        const ServoOp failed = servoOp;
        // resendDue and vouched may still be set here. Idle ticks return before reading them, and
        // start() clears them.
        servoOp = ServoOp::Idle;
        actions.opEnded = true;
        actions.closePort = failed == ServoOp::Connect;
        actions.box = failure(failed);
        return actions;
    }

    if (servoTick - lastProgressTick > ProgressInterval) {
        ++progressDots;
        lastProgressTick = servoTick;
        actions.progressLine = progressLine(servoOp);
    }

    // With the last bytes heard at tick 100, tick 120 is too early and tick 121 hands the answer
    // out.
    if (!vouched.isEmpty() && servoTick - lastHeardTick > ResendQuietTicks) {
        qCDebug(lcServo) << "answer taken: nothing else came for send" << servoSends;
        // Goes out without a second pass through admit(), which would hold it back again.
        actions.frame = vouched;
        vouched.clear();
        return actions;
    }

    if (resendDue && servoTick - lastHeardTick > ResendQuietTicks) {
        // What is held belongs to the sends before.
        resendDue = false;
        ++servoSends;
        framesForSend = 0;
        servoRx.clear();
        actions.resend = true;
        qCDebug(lcServo) << "request sent again, send" << servoSends;
        return actions;
    }

    // Pieces of an answer wait for the rest until the operation times out.
    QByteArray frame = ServoAnswer::takeFrame(servoRx, servoRxIntake);
    if (frame.isEmpty())
        return actions;
    // Counted before admit() runs, which vouches only while this is 1, that is, for the first
    // frame after a send.
    ++framesForSend;
    if (!vouched.isEmpty()) {
        // Two frames for one send: which answers it cannot be told.
        qCDebug(lcServo) << "answer refused: a second frame came for send" << servoSends;
        // The held answer goes back among the refused ones, which may schedule another send. The
        // new frame is then judged with framesForSend at 2 or more, so it passes on its own
        // checksum or type but can no longer be vouched for.
        refuse(vouched);
        vouched.clear();
    }
    if (admit(frame))
        actions.frame = frame;
    return actions;
}

ServoSession::Actions ServoSession::answer(bool accepted)
{
    Actions actions;
    if (!accepted) {
        qCDebug(lcServo) << "erro process data";
        return actions;
    }
    switch (servoOp) {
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
        showButton(ButtonText::Disconnect, actions);
        actions.logLine = Notice::ConnectSuccess;
        break;
    case ServoOp::Disconnect:
        showButton(ButtonText::Connect, actions);
        actions.closePort = true;
        actions.logLine = Notice::DisconnectSuccess;
        break;
    case ServoOp::Idle:
        break;
    }
    // What followed the answer stays: the next idle tick judges it.
    servoOp = ServoOp::Idle;
    actions.opEnded = true;
    return actions;
}

void ServoSession::runTick(bool portOpen, ServoLink &link, const Apply &apply)
{
    const Actions actions = tick(portOpen);
    if (actions.resend)
        link.resendRequest();
    apply(actions);
    if (actions.frame.isEmpty())
        return;
    // The verdict and answer() are complete before apply is called, so after an accepted frame the
    // shell already finds servoOp at Idle.
    apply(answer(link.checkResponse(actions.frame)));
}

bool ServoSession::losePort()
{
    // Has to be read before the lines below clear both of its sources.
    const bool inUse = servoConnected || servoOp != ServoOp::Idle;
    servoOp = ServoOp::Idle;
    servoRx.clear();
    progressDots = 0;
    servoConnected = false;
    resendDue = false;
    vouched.clear();
    return inUse;
}
