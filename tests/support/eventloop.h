// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real event loop for tests, at the pace the program sees it. QTest::qWait
// (behind QTRY_*) sleeps 10 ms between its turns, which would slow the 1 ms
// upgrade tick tenfold and let the pieces of an answer pile up. No QtTest and
// no widgets in here.

#include <functional>

namespace EventLoop {
// Runs the event loop until `done` holds or `timeoutMs` have passed, looking
// every millisecond. Returns whether it holds.
bool runUntil(const std::function<bool()> &done, int timeoutMs);
// Runs the event loop for `ms`, as the program would while the user waits.
void runFor(int ms);
} // namespace EventLoop
