// SPDX-License-Identifier: GPL-3.0-or-later
// Scenarios that run quillomar-cli as a process, as a script would, against
// emulated servos and an LCD card, each emulator on a thread of its own.
#include "bench/benchsupport.h"
#include "bench/emulatorthread.h"
#include "bench/scenarios.h"

#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
// An exitCode of -1 stands for a process that did not exit normally. Callers test finished as
// well, because a program that failed to start has no meaningful exit code.
struct CliRun {
    bool finished = false;
    int exitCode = -1;
    qint64 wallNs = 0; // process start to its end
    QByteArray out;
    QByteArray err;
};

// Starts the program, blocks until it ends or timeoutMs passes, and collects both output streams.
// The wall time includes process start-up, as a script calling the program would see it.
CliRun runCli(const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    CliRun run;
    const qint64 startNs = Bench::monotonicNs();
    process.start(QStringLiteral(QUILLOMAR_CLI_PATH), arguments);
    // The emulators answer on their own threads, so waiting here blocks
    // nobody, and the end is seen as soon as the process goes.
    run.finished = process.waitForFinished(timeoutMs);
    // Read before the kill below, so a run that timed out shows about timeoutMs and not the
    // clean-up as well.
    run.wallNs = Bench::monotonicNs() - startNs;
    if (!run.finished) {
        process.kill();
        // Waits for the killed process to be reaped, so that its exit status and remaining output
        // can be read.
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

bool cliBuilt()
{
    if (QFile::exists(QStringLiteral(QUILLOMAR_CLI_PATH)))
        return true;
    Bench::emitText(
        QStringLiteral("error"),
        QStringLiteral("quillomar-cli is not built (%1)").arg(QStringLiteral(QUILLOMAR_CLI_PATH)));
    return false;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too. The file closes when the function returns, which
    // flushes the bytes before the program opens the path.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    Bench::emitText(QStringLiteral("error"), QStringLiteral("cannot write ") + path);
    return false;
}

} // namespace

// quillomar-cli on options.ports servos at once, options.runs times, each
// run checked by its JSON: `write PORT... FILE` with verify (each servo
// taking options.storeMs to store the block), `test PORT... 1500 --hold 1`
// with its release, or `diff PORT... FILE` against the servo's own block.
int runCliServos(const ChildOptions &options, const QString &verb)
{
    if (!cliBuilt())
        return 1;
    // One emulator per port, in the same order as the ports list; they have to live until the last
    // run has been checked.
    std::vector<std::unique_ptr<EmulatorThread>> servos;
    QStringList ports;
    for (int i = 0; i < options.ports; ++i) {
        auto emulator = startEmulator(0, options);
        if (!emulator)
            return 1;
        emulator->call([&options](DeviceEmulator &device) {
            device.servo().play(ServoFamily::Standard, Fixture::stdFixtureBlock());
            ServoFaults faults;
            faults.storeMs = options.storeMs;
            device.servo().setFaults(faults);
        });
        ports << emulator->slavePath();
        servos.push_back(std::move(emulator));
    }
    // The folder and the file in it are deleted when this goes out of scope, so it has to outlive
    // the runs.
    QTemporaryDir folder;
    // The block the window would send for this servo: the same model, with
    // the words it shows as levels re-encoded.
    const QString file = QDir(folder.path()).filePath(QStringLiteral("setup.bat"));
    if (!writeFile(file, Fixture::stdFixtureBlockReencoded()))
        return 1;
    // Decides both which JSON field proves success and how many stored blocks to expect. A verb
    // other than write and test gets the file argument and is checked as diff.
    const bool writes = verb == QLatin1String("write");
    QStringList arguments = QStringList {verb} + ports;
    if (verb == QLatin1String("test"))
        arguments << QStringLiteral("1500") << QStringLiteral("--hold") << QStringLiteral("1");
    else
        arguments << file;
    // With two servos the command becomes "write P1 P2 setup.bat --json --quiet" or "test P1 P2
    // 1500 --hold 1 --json --quiet", with P1 and P2 for the port paths.
    arguments << QStringLiteral("--json") << QStringLiteral("--quiet");

    std::vector<qint64> wallNs;
    for (int run = 0; run < options.runs; ++run) {
        // The emulators count stored blocks across runs, so the counts before this run are kept,
        // one per servo in the order of servos, and subtracted afterwards. Reloading the fixture
        // block starts all runs from the same contents, whatever the run before wrote.
        std::vector<int> storedBefore;
        for (auto &servo : servos) {
            servo->call([&storedBefore](DeviceEmulator &device) {
                device.servo().play(ServoFamily::Standard, Fixture::stdFixtureBlock());
                storedBefore.push_back(device.servo().writesStored());
            });
        }
        const CliRun cli = runCli(arguments, 60000);
        int good = 0;
        // The program's output is read as one JSON object per line. An empty or unreadable line,
        // such as the one after the last newline, parses to an empty object, has no "ok" and is
        // skipped.
        for (const QByteArray &line : cli.out.split('\n')) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            if (!object.value(QStringLiteral("ok")).toBool())
                continue;
            if (writes                          ? object.value(QStringLiteral("verified")).toBool()
                : verb == QLatin1String("test") ? object.value(QStringLiteral("released")).toBool()
                                                : object.value(QStringLiteral("same")).toBool())
                ++good;
        }
        int stored = 0;
        for (std::size_t i = 0; i < servos.size(); ++i) {
            servos[i]->call(
                [&](DeviceEmulator &device) { stored += device.servo().writesStored() - storedBefore[i]; });
        }
        // With 4 ports, a write run needs 4 good lines and 4 newly stored blocks, while test and
        // diff need 4 good lines and 0 stored. Counting in the emulators checks the program's own
        // report against what reached the servos. The first run that misses ends the scenario
        // before any figure is printed.
        if (!cli.finished || cli.exitCode != 0 || good != options.ports ||
            stored != (writes ? options.ports : 0)) {
            Bench::emitText(QStringLiteral("error"),
                            QStringLiteral("run %1: exit %2, %3 of %4 done, %5 blocks stored: %6")
                                .arg(run)
                                .arg(cli.exitCode)
                                .arg(good)
                                .arg(options.ports)
                                .arg(stored)
                                .arg(QString::fromLocal8Bit(cli.err).trimmed()));
            return 1;
        }
        wallNs.push_back(cli.wallNs);
    }
    std::sort(wallNs.begin(), wallNs.end());
    Bench::emitFigure(QStringLiteral("ports"), options.ports);
    // Needs at least one run. Five runs give index 2, the middle one; four also give index 2, the
    // upper of the two in the middle.
    Bench::emitFigure(QStringLiteral("run_s.median"), double(wallNs[wallNs.size() / 2]) / 1e9);
    Bench::emitFigure(QStringLiteral("run_s.min"), double(wallNs.front()) / 1e9);
    Bench::emitFigure(QStringLiteral("run_s.max"), double(wallNs.back()) / 1e9);
    return 0;
}

// `upgrade PORT FILE` of the image the window's upgrade scenario sends.
int runCliUpgrade(const ChildOptions &options)
{
    if (!cliBuilt())
        return 1;
    auto emulator = startEmulator(options.lineRate, options);
    if (!emulator)
        return 1;
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Quillomar.bin"));
    const QByteArray image = Bench::upgradeImage(options.words);
    if (!writeFile(path, image))
        return 1;

    // Set up before the program starts and stopped before the card's contents are checked, so the
    // span covers the upgrade alone.
    EmulatorFrameClock frames(*emulator);
    const bool ftdi = DeviceEmulator::deliveryFromName(options.adapter) == DeviceEmulator::Delivery::Ftdi;
    // Allows 20 ms a word plus 20 s, and for the FTDI delivery its latency on top for each word:
    // 1000 words get 40000 ms, or 56000 ms with a latency of 16.
    const int limitMs = options.words * (20 + (ftdi ? options.ftdiLatencyMs : 0)) + 20000;
    const CliRun cli =
        runCli({QStringLiteral("upgrade"), emulator->slavePath(), path, QStringLiteral("--quiet")}, limitMs);
    frames.stop();
    if (!cli.finished || cli.exitCode != 0) {
        Bench::emitText(
            QStringLiteral("error"),
            QStringLiteral("exit %1: %2").arg(cli.exitCode).arg(QString::fromLocal8Bit(cli.err).trimmed()));
        return 1;
    }
    // A card that holds something else does not fail the scenario: image_ok becomes 0 and the
    // times are still printed. Only a timeout or a bad exit code returns 1 at this stage.
    const bool imageOk = cardHoldsImage(*emulator, image);
    Bench::emitFigure(QStringLiteral("words"), options.words);
    // run_s covers the whole process including its start-up, frames_s only what the emulator's
    // frame clock spanned; the two are not interchangeable.
    Bench::emitFigure(QStringLiteral("run_s"), double(cli.wallNs) / 1e9);
    Bench::emitFigure(QStringLiteral("frames_s"), frames.spanSeconds());
    Bench::emitFigure(QStringLiteral("image_ok"), imageOk ? 1 : 0);
    return 0;
}
