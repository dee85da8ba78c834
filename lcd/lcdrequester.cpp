// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/lcdrequester.h"

#include "lcd/logging.h"

#include <QIODevice>

// Carries one command through send, wait and resend, moving a step each time it is called with the
// current tick. A call that finds nothing in flight sends the frame; later calls read answers
// until credits accepts one or the wait ends, and MaxSends waits without an answer give Timeout.
// The arguments are read only when sending, so they must stay the same until the result is no
// longer Pending. An answer that follows an expired wait starts a drain, during which dropAnswers
// discards latecomers before the next send.
LcdResult LcdRequester::request(QIODevice *port, const QByteArray &rx, quint64 tick, quint8 command,
                                const quint8 *param, const quint8 *data)
{
    if (!waiting) {
        if (draining) {
            dropAnswers(rx);
            if (tick - drainStart < DrainTicks)
                return LcdResult::Pending;
            draining = false;
        }
        QByteArray frame;
        switch (command) {
        case LCD_UPDATE_CMD:
            codec.buildUpdate(frame, param, data);
            break;
        case LCD_FINISH_CMD:
            codec.buildFinish(frame, param, data);
            break;
        case LCD_POLL_CMD:
            codec.buildPoll(frame);
            break;
        case LCD_REQUEST_CMD:
            codec.buildRequest(frame);
            break;
        case LCD_OPENLOCK_CMD:
            codec.buildOpenLock(frame);
            break;
        case LCD_ERASE_CMD:
            codec.buildErase(frame);
            break;
        default:
            LcdFrameCodec::buildFrame(frame, command, nullptr, nullptr);
            break;
        }
        if (port)
            port->write(frame);
        sentCommand = command;
        // Taken from the built frame and not from param, which may be null; the frame then holds
        // zeros.
        for (int i = 0; i < LcdParamLength; ++i)
            sentParam[i] = quint8(frame.at(4 + i));
        ++attempts;
        sendTick = tick;
        waiting = true;
        qCDebug(lcLcd) << "Request_send_finish!";
        return LcdResult::Pending;
    }

    LcdResult result = LcdResult::Pending;
    // The order matters: credits judges lastAnswer, which is new only when readAnswer returned
    // true. A refused answer is already consumed, and the wait goes on.
    if (reader.readAnswer(rx) && credits()) {
        waiting = false;
        attempts = 0;
        qCDebug(lcLcd) << "Request_receieve_finish!";
        result = LcdResult::Answered;
        if (waitRanOut) {
            // An answer to a send whose wait ran out may still be on its way.
            waitRanOut = false;
            draining = true;
            drainStart = tick;
        }
    }
    if (tick - sendTick < AnswerWaitTicks)
        return result;

    // This send's wait is over. An answer in this very call still counts:
    // it has cleared attempts already.
    waiting = false;
    // Stays set across resends and a Timeout until an answer is credited, which then starts the
    // drain.
    if (result != LcdResult::Answered)
        waitRanOut = true;
    if (attempts < MaxSends)
        return result;
    attempts = 0;
    return LcdResult::Timeout;
}

// Learns whether answers repeat the sent value before insisting on it. One match could be chance,
// so Held needs matches for two different values: 0 answered by 0, then 4 by 4, after which a 4
// for a sent 8 is refused. A mismatch while still Unknown turns the check Off.
bool LcdRequester::Echo::admits(quint32 sent, quint32 answered)
{
    switch (state) {
    case Held:
        return answered == sent;
    case Off:
        return true;
    case Unknown:
        break;
    }
    if (answered != sent)
        state = Off;
    else if (seenOnce && seen != sent)
        state = Held;
    seenOnce = true;
    seen = sent;
    return true;
}

bool LcdRequester::credits()
{
    const quint8 *answer = reader.lastAnswer;
    // Checked before the offset, so an answer to another command cannot affect what offsetEcho
    // learns.
    if (!commandEcho.admits(sentCommand, answer[0])) {
        qCDebug(lcLcd) << "answer dropped: command" << Qt::hex << uint(answer[0]) << "for request"
                       << uint(sentCommand);
        return false;
    }
    if (sentCommand != LCD_UPDATE_CMD)
        return true;
    const auto offset = [](const quint8 *p) {
        // Low byte first: 0x10, 0x27, 0x00 give 0x2710, which is 10000.
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16;
    };
    if (!offsetEcho.admits(offset(sentParam), offset(answer + 1))) {
        qCDebug(lcLcd) << "answer dropped: word offset" << offset(answer + 1) << "for" << offset(sentParam);
        return false;
    }
    return true;
}

// Bypasses credits, so a late answer neither completes a request nor changes what the echoes have
// learned.
void LcdRequester::dropAnswers(const QByteArray &rx)
{
    while (reader.readAnswer(rx))
        qCDebug(lcLcd) << "answer dropped: it came after its command was answered";
}
