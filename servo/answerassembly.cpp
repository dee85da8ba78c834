#include "servo/answerassembly.h"

#include "servo/servoframes.h"

void ServoAnswer::appendPiece(QByteArray &rx, const QByteArray &piece)
{
    rx.append(piece);
    if (rx.size() > ServoFrame::Length)
        rx.truncate(ServoFrame::Length + 1);
}

bool ServoAnswer::isAbandoned(const QByteArray &rx, quint64 tick, quint64 lastPieceTick)
{
    return rx.size() > ServoFrame::Length || tick - lastPieceTick > SilenceTicks;
}
