// SPDX-License-Identifier: GPL-3.0-or-later
// quillomar-emulator: serves an emulated servo (and LCD card) on a
// pseudo-terminal until interrupted, for trying the program by hand.
#include "params/defaultblocks.h"
#include "params/paramblock.h"
#include "tools/emulator/adapteroptions.h"
#include "tools/emulator/deviceemulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The handler writes to [1] and the notifier reads from [0]. It is global because a signal handler
// gets no argument that could carry it.
int signalPipe[2] = {-1, -1};

// The help text of --chaos names the first 20 requests too; change both together.
constexpr int ChaosRequests = 20;
constexpr int ChaosFaults = 4;
// How long the program waits for each answer: a late answer comes after it.
const AnswerWaits ProgramWaits = {{0xFE, 3000}, {0x02, 3000}, {0x04, 10000}, {0xFC, 1000}};

// Only async-signal-safe calls are allowed here. write() is one; QCoreApplication::quit() is not,
// so it is left to the event loop.
void onSignal(int)
{
    const char byte = 1;
    // The result is taken only to quiet the compiler's warning: a handler could do nothing useful
    // about a failed write.
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
}

// Ends the event loop on SIGINT or SIGTERM: the handler only writes to a
// socket pair, the loop does the rest.
bool quitOnSignals(QCoreApplication &app)
{
    // The sockets must exist before the handlers are installed, or an early signal would write to
    // descriptor -1.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    // Owned by the application object. A signal that comes before app.exec() isn't lost: its byte
    // waits in the socket and ends the loop once it runs.
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

// The block the servo starts with unless --block names a file.
QByteArray defaultBlock(ServoFamily family)
{
    if (family == ServoFamily::Standard)
        return defaultStdBlock(0);
    // The built-in vor blocks carry model word 0; give the emulated servo a
    // model the program knows.
    QByteArray block = defaultVorBlock(0);
    setBlockWord(block, ParamBlock::Vor::ModelWord, 2005);
    return block;
}
} // namespace

// All options are checked before the pseudo-terminal is opened, so a bad one leaves with status 2
// and no device. Status 1 means the pseudo-terminal itself failed. Messages go to stderr and the
// path alone to stdout, where a script can read it.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillomar-emulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plays a servo on a pseudo-terminal and prints the path to open."));
    parser.addHelpOption();
    const QCommandLineOption familyOption(QStringLiteral("family"),
                                          QStringLiteral("Servo family: std or vor (default std)."),
                                          QStringLiteral("family"), QStringLiteral("std"));
    const QCommandLineOption blockOption(
        QStringLiteral("block"), QStringLiteral("Parameter block file (86 bytes for std, 22 for vor)."),
        QStringLiteral("file"));
    const QCommandLineOption silentOption(QStringLiteral("silent"),
                                          QStringLiteral("Never answer the program."));
    const QCommandLineOption storeOption(QStringLiteral("store-ms"),
                                         QStringLiteral("Answer a write this many ms late, as a servo "
                                                        "that takes that long to store a block (default 0)."),
                                         QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption chaosOption(
        QStringLiteral("chaos"),
        QStringLiteral("A line that misbehaves, drawn from SEED: a few faults among the first 20 requests "
                       "(dropped or changed bytes either way, answers doubled, in pieces, late, behind "
                       "stray bytes, the adapter pulled)."),
        QStringLiteral("seed"));
    const AdapterOptions adapterOptions;
    parser.addOption(chaosOption);
    parser.addOption(familyOption);
    parser.addOption(blockOption);
    parser.addOption(silentOption);
    parser.addOption(storeOption);
    adapterOptions.addTo(parser);
    // Every option must be added by now: process() ends the program itself on --help and on an
    // option it doesn't know.
    parser.process(app);

    QTextStream err(stderr);
    const QString familyName = parser.value(familyOption);
    if (familyName != QLatin1String("std") && familyName != QLatin1String("vor")) {
        err << "unknown family: " << familyName << " (std or vor)\n";
        return 2;
    }
    AdapterChoice adapter;
    QString adapterError;
    if (!adapterOptions.read(parser, adapter, adapterError)) {
        err << adapterError << "\n";
        return 2;
    }
    bool storeMsOk = false;
    const int storeMs = parser.value(storeOption).toInt(&storeMsOk);
    // Both tests are needed: "abc" fails the conversion, while "-5" converts well and is caught by
    // the range.
    if (!storeMsOk || storeMs < 0) {
        err << "--store-ms takes a number of milliseconds, 0 or more: " << parser.value(storeOption) << "\n";
        return 2;
    }
    bool chaosSeedOk = !parser.isSet(chaosOption);
    const quint64 chaosSeed = parser.value(chaosOption).toULongLong(&chaosSeedOk);
    // Without --chaos the value is an empty string, which doesn't convert either, so the result
    // counts only when the option was given.
    if (parser.isSet(chaosOption) && !chaosSeedOk) {
        err << "--chaos takes a number: " << parser.value(chaosOption) << "\n";
        return 2;
    }
    const ServoFamily family = familyName == QLatin1String("vor") ? ServoFamily::Vor : ServoFamily::Standard;
    const int expectedLength =
        family == ServoFamily::Vor ? ServoPersona::VorBlockLength : ServoPersona::StdBlockLength;

    QByteArray block = defaultBlock(family);
    if (parser.isSet(blockOption)) {
        QFile file(parser.value(blockOption));
        if (!file.open(QIODevice::ReadOnly)) {
            err << "cannot open " << file.fileName() << ": " << file.errorString() << "\n";
            return 2;
        }
        block = file.readAll();
        // The length must match exactly, because play() would quietly fill up a short block with
        // zeros or cut a long one.
        if (block.size() != expectedLength) {
            err << file.fileName() << " holds " << block.size() << " bytes, a " << familyName << " block has "
                << expectedLength << "\n";
            return 2;
        }
    }

    DeviceEmulator emulator;
    if (!emulator.open()) {
        err << "cannot open a pseudo-terminal: " << emulator.errorString() << "\n";
        return 1;
    }
    emulator.servo().play(family, block);
    adapter.applyTo(emulator);
    // setFaults() replaces the whole set, so both options are gathered in one value first. Fields
    // not touched here keep the defaults of a well-behaved servo.
    ServoFaults faults;
    faults.silent = parser.isSet(silentOption);
    faults.storeMs = storeMs;
    emulator.servo().setFaults(faults);
    if (parser.isSet(chaosOption)) {
        const ChaosPlan plan = ChaosPlan::draw(chaosSeed, ChaosRequests, ChaosFaults);
        // Without this check the servo would take a request changed on the line as a good one, and
        // could store a damaged block. With it, such a 92-byte request gets no answer.
        emulator.servo().setChecksRequests(true);
        emulator.setChaos(plan, ProgramWaits);
        err << "chaos: " << plan.describe() << "\n";
        // The stream is buffered and main() stays in the event loop from here on, so the plan
        // would otherwise not show until the end.
        err.flush();
    }
    // Done before the path is printed: whoever reads the path can already stop the emulator with a
    // signal. A failure here isn't fatal, the emulator still serves.
    if (!quitOnSignals(app))
        err << "signals not caught; stop with kill -9\n";

    QTextStream out(stdout);
    // endl also flushes, so a reader behind a pipe gets the path before exec() blocks.
    out << emulator.slavePath() << Qt::endl;
    return app.exec();
}
