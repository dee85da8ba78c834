// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the system awake while an LCD-card upgrade runs: a card left half
// written by a suspend or a shutdown needs another full run. The window
// takes the hold when a run starts and releases it when the run ends; tests
// hand in their own through MainWindowTestAccess.

#include <memory>

class SleepInhibitor
{
public:
    virtual ~SleepInhibitor() = default;

    // Both are cheap and never wait for the system: where it cannot keep
    // the machine awake they write a debug line and the run goes on. A
    // release without a hold does nothing.
    virtual void take() = 0;
    virtual void release() = 0;

    // This platform's: a logind block inhibitor on Linux, the thread's
    // execution state on Windows, nothing elsewhere.
    static std::unique_ptr<SleepInhibitor> forThisSystem();
};
