// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

// Step of the upgrade sequence, advanced by the 1 ms tick.
enum class LcdState : quint8 {
    Idle = 0,
    Connect = 1,
    Ready = 2,
    OpenLock = 3,
    Erase = 4,
    Update = 5,
    Finish = 6,
    Done = 7,
    Poll = 10,
};
