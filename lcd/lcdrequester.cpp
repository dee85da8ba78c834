// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/lcdrequester.h"

#include "lcd/logging.h"

#include <QIODevice>

LcdResult LcdRequester::request(QIODevice *port, const QByteArray &rx, quint64 tick, quint8 command,
                                const quint8 *param, const quint8 *data)
{
    if (!waiting) {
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
        ++attempts;
        sendTick = tick;
        waiting = true;
        qCDebug(lcLcd) << "Request_send_finish!";
        return LcdResult::Pending;
    }

    LcdResult result = LcdResult::Pending;
    if (reader.readAnswer(rx)) {
        waiting = false;
        attempts = 0;
        qCDebug(lcLcd) << "Request_receieve_finish!";
        result = LcdResult::Answered;
    }
    if (tick - sendTick < AnswerWaitTicks)
        return result;

    // This send's wait is over. An answer in this very call still counts:
    // it has cleared attempts already.
    waiting = false;
    if (attempts < MaxSends)
        return result;
    attempts = 0;
    return LcdResult::Timeout;
}
