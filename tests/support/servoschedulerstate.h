#pragma once
// The window's scheduler fields as a test or a fuzzer holds them, to drive
// the scheduler core with a fake tick.

#include "servo/answerassembly.h"
#include "servo/servoscheduler.h"

struct ServoSchedulerState {
    ServoOp servoOp = ServoOp::Idle;
    QByteArray servoRx;
    ServoAnswer::Intake servoRxIntake;
    quint64 servoTick = 0;
    quint64 servoOpStart = 0;
    quint64 servoOpTimeout = 100;
    quint64 lastProgressTick = 0;
    quint8 progressDots = 0;

    ServoScheduler::Fields fields()
    {
        return {servoOp,      servoRx,        servoRxIntake,    servoTick,
                servoOpStart, servoOpTimeout, lastProgressTick, progressDots};
    }
    // One read of the port, as receieve_bytes_update hands it on.
    void piece(const QByteArray &bytes)
    {
        ServoAnswer::appendPiece(servoRx, servoRxIntake, bytes, servoTick);
    }
};
