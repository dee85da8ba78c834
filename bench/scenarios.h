// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each scenario runs in a child process of its own (a fresh process for
// fair start-up, RSS and CPU figures) and prints "@key=value" lines.

#include <QByteArray>
#include <QString>

#include <memory>

class EmulatorThread;

struct ChildOptions {
    QString mode;
    qint64 startNs = 0;                        // monotonic clock just before the parent started us
    double idleSeconds = 30;                   // length of the idle window (0: start-up figures only)
    double loopSeconds = 5;                    // length of a servo read loop or a tick sample
    int words = 4096;                          // image size of an upgrade
    int lineRate = 0;                          // emulator line pacing in baud, 0 for none
    QString adapter = QStringLiteral("whole"); // the emulator's delivery profile
    int ftdiLatencyMs = 16;                    // its latency timer, for "ftdi"
    int ports = 1;                             // servos a quillomar-cli run goes to
    int storeMs = 200;                         // time each of them takes to store a block
    int runs = 5;                              // repetitions of a quillomar-cli run
};

// The emulator on its own thread, pacing and delivering as `options` say;
// null, with an error line printed, when it would not start.
std::unique_ptr<EmulatorThread> startEmulator(int lineRate, const ChildOptions &options);
// True when the emulated card holds `image` and its finish check matched;
// otherwise says where the card and its frames part from what was sent.
bool cardHoldsImage(EmulatorThread &emulator, const QByteArray &image);

int runBareWindow(const ChildOptions &options);
int runTimerFloor(const ChildOptions &options);
int runProgramIdle(const ChildOptions &options, bool portOpen);
int runTickCost(const ChildOptions &options);
int runServoLoop(const ChildOptions &options);
int runUpgrade(const ChildOptions &options);
// quillomar-cli as a process (cliscenarios.cpp).
// `verb` is write, test or diff.
int runCliServos(const ChildOptions &options, const QString &verb);
int runCliUpgrade(const ChildOptions &options);
