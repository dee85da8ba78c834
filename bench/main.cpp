// SPDX-License-Identifier: GPL-3.0-or-later
// quillomar_bench: footprint, tick and upgrade figures of the program, each
// against a baseline measured in the same run. See --help.
#include "bench/benchsupport.h"
#include "bench/report.h"
#include "bench/scenarios.h"
#include "debugoutput.h"

#include "tools/emulator/deviceemulator.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {
// Plays one of two roles. With --child among its arguments the process runs a single named
// scenario and exits with its code; otherwise it hands the arguments to runReport(), which starts
// such children. The arguments are parsed before an application object exists, because a child
// needs a QApplication with its platform already chosen, while the report gets by with a
// QCoreApplication.
bool parseChild(int argc, char *argv[], ChildOptions &options)
{
    bool child = false;
    // Steps over key and value pairs, so a flag without a value would shift the pairs after it.
    // Unknown keys are passed over with their value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const char *key = argv[i];
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (std::strcmp(key, "--child") == 0) {
            child = true;
            options.mode = value;
        } else if (std::strcmp(key, "--t0") == 0) {
            options.startNs = value.toLongLong();
        } else if (std::strcmp(key, "--idle") == 0) {
            options.idleSeconds = value.toDouble();
        } else if (std::strcmp(key, "--loop") == 0) {
            options.loopSeconds = value.toDouble();
        } else if (std::strcmp(key, "--words") == 0) {
            options.words = value.toInt();
        } else if (std::strcmp(key, "--line-rate") == 0) {
            options.lineRate = value.toInt();
        } else if (std::strcmp(key, "--adapter") == 0) {
            options.adapter = value;
        } else if (std::strcmp(key, "--ftdi-latency") == 0) {
            options.ftdiLatencyMs = value.toInt();
        } else if (std::strcmp(key, "--ports") == 0) {
            options.ports = value.toInt();
        } else if (std::strcmp(key, "--store-ms") == 0) {
            options.storeMs = value.toInt();
        } else if (std::strcmp(key, "--runs") == 0) {
            // Text that is no number converts to 0 and so becomes one run.
            options.runs = qMax(1, value.toInt());
        }
    }
    return child;
}

int runChild(int argc, char *argv[], const ChildOptions &options)
{
    // With --t0 the start is the parent's clock reading from just before the launch, so start-up
    // includes creating the process.
    if (options.startNs == 0) {
        // Started by hand: count start-up from here.
        const_cast<ChildOptions &>(options).startNs = Bench::monotonicNs();
    }
    // Rejected here once, so the scenarios can convert the name again without checking it.
    bool known = false;
    DeviceEmulator::deliveryFromName(options.adapter, &known);
    if (!known) {
        std::fprintf(stderr, "unknown adapter %s (%s)\n", qPrintable(options.adapter),
                     qPrintable(DeviceEmulator::deliveryNames().join(QStringLiteral(", "))));
        return 2;
    }
    // Has to precede the QApplication, which picks its platform plugin when constructed. A
    // platform set by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    DebugOutput::silence();
    QApplication app(argc, argv);
    const QString &mode = options.mode;
    if (mode == QLatin1String("bare"))
        return runBareWindow(options);
    if (mode == QLatin1String("floor"))
        return runTimerFloor(options);
    if (mode == QLatin1String("program"))
        return runProgramIdle(options, false);
    if (mode == QLatin1String("program-open"))
        return runProgramIdle(options, true);
    if (mode == QLatin1String("ticks"))
        return runTickCost(options);
    if (mode == QLatin1String("servo"))
        return runServoLoop(options);
    if (mode == QLatin1String("upgrade"))
        return runUpgrade(options);
    // Matches cli-write, cli-test and cli-diff and passes the bare verb on; cli-upgrade has a
    // scenario of its own below.
    for (const char *verb : {"write", "test", "diff"}) {
        if (mode == QLatin1String("cli-") + QLatin1String(verb))
            return runCliServos(options, QLatin1String(verb));
    }
    if (mode == QLatin1String("cli-upgrade"))
        return runCliUpgrade(options);
    std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode));
    return 2;
}
} // namespace

int main(int argc, char *argv[])
{
    ChildOptions options;
    if (parseChild(argc, argv, options))
        return runChild(argc, argv, options);
    QCoreApplication app(argc, argv);
    return runReport(QCoreApplication::arguments().mid(1));
}
