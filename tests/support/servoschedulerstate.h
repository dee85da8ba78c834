#pragma once
// The scheduler's fields as a test or a fuzzer holds them, to drive the
// scheduler core with a fake tick.

#include "servo/answerassembly.h"
#include "servo/servoscheduler.h"

struct ServoSchedulerState : ServoScheduler::State {
    // One read of the port, as receieve_bytes_update hands it on.
    void piece(const QByteArray &bytes)
    {
        ServoAnswer::appendPiece(servoRx, servoRxIntake, bytes, servoTick);
    }
};
