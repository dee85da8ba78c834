// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

// The servo operation that waits for an answer; the 10 ms scheduler ends it.
enum class ServoOp : qint16 {
    Idle = 0,
    Read = 1,
    Write = 2,
    Default = 3,
    Connect = 4,
    Disconnect = 5,
};
