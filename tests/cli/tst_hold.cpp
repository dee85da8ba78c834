// SPDX-License-Identifier: GPL-3.0-or-later
// A test position is always let go: Ctrl-C, SIGTERM or a lost port during
// the hold sends the release (0 us) and then Disconnect, on one servo or
// several, behind every adapter; a second signal ends at once. And the
// output of a run: each port's line as it finishes, each failure once.

#include "clirig.h"
#include "clitest.h"

#include "debugoutput.h"
#include "eventloop.h"
#include "tools/emulator/servopersona.h"

#include <QtTest>

#include <csignal>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

using namespace Fixture;

// Runs the command-line program as a separate process against emulated servos and checks the
// frames each servo received, the exit code and what was printed. A test opens a CliRig, gives
// each servo a block to play, starts the program and uses waitForFrames to learn that the run has
// reached the wanted step. Only then does it send a signal, set a fault or close a device, because
// the expected frames depend on that step. finish() or run() then yields the outcome to compare.
// Tests keep their rigs local, so nothing carries over from one to the next.
class TestCliHold : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugOutput::silence(); }
    void signalDuringHold_data();
    void signalDuringHold();
    void secondSignalEndsAtOnce();
    void lostPortDuringHold();
    void interruptedDryRunSendsNoWrite();
    void outputFollowsFinishing();
    void eachFailureOnce_data();
    void eachFailureOnce();
    void portInUseNamesItsHolder();
    void countdownOnATerminal();

private:
    static bool waitForFrames(CliRig &rig, int devices, int frames);
};

// The count is a minimum for every device, not a total: with frames 2, one servo at 5 and another
// at 1 still waits. Waiting runs the event loop, so timers and signals in this process are served
// meanwhile, and the result is false if the limit passes first.
bool TestCliHold::waitForFrames(CliRig &rig, int devices, int frames)
{
    return EventLoop::runUntil(
        [&rig, devices, frames]() {
            for (int i = 0; i < devices; ++i)
                if (rig.device(i).servoFrames().size() < frames)
                    return false;
            return true;
        },
        10000);
}

void TestCliHold::signalDuringHold_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("servos");
    for (const QString &profile : cliProfiles()) {
        // One servo and three servos, each with both signals, make four rows for each profile.
        for (int servos : {1, 3}) {
            // The exit codes follow the shell convention of 128 plus the signal number: SIGINT is
            // 2, giving 130, and SIGTERM is 15, giving 143.
            QTest::addRow("SIGINT, %d, %s", servos, qPrintable(profile))
                << profile << int(SIGINT) << 130 << servos;
            QTest::addRow("SIGTERM, %d, %s", servos, qPrintable(profile))
                << profile << int(SIGTERM) << 143 << servos;
        }
    }
}

void TestCliHold::signalDuringHold()
{
    QFETCH(QString, profile);
    QFETCH(int, signalNumber);
    QFETCH(int, exitCode);
    QFETCH(int, servos);
    CliRig rig;
    QVERIFY2(rig.open(servos, profile), qPrintable(rig.errorString()));
    // With three servos the middle one is of the other family, so the release is checked on a
    // mixed set; with one servo, index 1 is never reached.
    for (int i = 0; i < servos; ++i)
        rig.device(i).servo().play(i == 1 ? ServoFamily::Vor : ServoFamily::Standard,
                                   i == 1 ? vorFixtureBlock() : stdFixtureBlock());
    rig.start(QStringList {"test"} + rig.paths() + QStringList {"2000", "--hold", "60", "--json"});
    // The two frames are Connect and the position. A signal sent earlier would interrupt the run
    // before anything is held, and the frame list below would not match.
    QVERIFY(waitForFrames(rig, servos, 2));
    QCOMPARE(::kill(pid_t(rig.process().processId()), signalNumber), 0);
    // The hold is 60 s and this wait far shorter, so the run can only end in time if the signal
    // cut the hold short.
    const CliOutcome outcome = rig.finish(10000);
    QVERIFY(outcome.exited);
    QCOMPARE(outcome.exitCode, exitCode);
    using namespace CliFrames;
    // The whole list is compared, so a missing release, a repeated one or a Disconnect sent ahead
    // of it all fail.
    const QStringList frames = {connectFrame(), positionFrame(2000), positionFrame(0), disconnectFrame()};
    for (int i = 0; i < servos; ++i)
        QCOMPARE(rig.servoFrameHex(i), frames);
    const QVector<QJsonObject> objects = outcome.json();
    QCOMPARE(objects.size(), servos);
    // The width stays the requested 2000, although the last position sent was 0.
    for (const QJsonObject &object : objects)
        QCOMPARE(jsonMismatches(object, jsonObject(R"({"ok":false,"released":true,"width":2000,"hold":60,
            "error":"interrupted during the hold; the servo was released"})")),
                 QStringList());
    // With JSON output the interruption is told in each port's object, and stderr stays empty.
    QCOMPARE(outcome.err, QByteArray());
}

// The servo stops answering while held: the Disconnect after the release
// would wait its second out, and a second Ctrl-C ends the run at once.
void TestCliHold::secondSignalEndsAtOnce()
{
    CliRig rig;
    QVERIFY2(rig.open(1), qPrintable(rig.errorString()));
    rig.device(0).servo().play(ServoFamily::Standard, stdFixtureBlock());
    rig.start({"test", rig.path(0), "1500", "--hold", "60", "--json"});
    QVERIFY(waitForFrames(rig, 1, 2));
    // The fault is set only after the position frame has arrived, since the servo has to answer
    // Connect for the hold to begin.
    ServoFaults silent;
    silent.silent = true;
    rig.device(0).servo().setFaults(silent);
    const pid_t pid = pid_t(rig.process().processId());
    QCOMPARE(::kill(pid, SIGINT), 0);
    // A silent servo still records what it receives. The fourth frame is the Disconnect, so the
    // second signal falls while its answer is awaited; sent sooner, it could interrupt the release
    // and change the error text.
    QVERIFY(waitForFrames(rig, 1, 4));
    QCOMPARE(::kill(pid, SIGINT), 0);
    const CliOutcome outcome = rig.finish(10000);
    QCOMPARE(outcome.exitCode, 130);
    using namespace CliFrames;
    QCOMPARE(rig.servoFrameHex(0),
             (QStringList {connectFrame(), positionFrame(1500), positionFrame(0), disconnectFrame()}));
    QCOMPARE(outcome.json().size(), 1);
    const QString error = outcome.json().first().value(QStringLiteral("error")).toString();
    QVERIFY2(error.endsWith(QLatin1String("released; interrupted again, not done: disconnect")),
             qPrintable(error));
}

// One adapter pulled during the hold fails its port; the other servo is
// held to the end and released as usual.
void TestCliHold::lostPortDuringHold()
{
    CliRig rig;
    QVERIFY2(rig.open(2), qPrintable(rig.errorString()));
    for (int i = 0; i < 2; ++i)
        rig.device(i).servo().play(ServoFamily::Standard, stdFixtureBlock());
    // The hold is short because the second servo has to run it to the end, yet it must outlast the
    // wait for frames and the closing of the first device.
    rig.start({"test", rig.path(0), rig.path(1), "900", "--hold", "0.5", "--json"});
    QVERIFY(waitForFrames(rig, 2, 2));
    rig.device(0).closeDevice();
    const CliOutcome outcome = rig.finish(10000);
    // One failed port is enough for exit code 1, even though the other succeeded.
    QCOMPARE(outcome.exitCode, 1);
    using namespace CliFrames;
    QCOMPARE(rig.servoFrameHex(1),
             (QStringList {connectFrame(), positionFrame(900), positionFrame(0), disconnectFrame()}));
    const QVector<QJsonObject> objects = outcome.json();
    QCOMPARE(objects.size(), 2);
    // The lost port is done first.
    QCOMPARE(objects.at(0).value(QStringLiteral("port")).toString(), rig.path(0));
    QVERIFY(objects.at(0).value(QStringLiteral("error")).toString().startsWith(QLatin1String("port lost")));
    QCOMPARE(jsonMismatches(objects.at(1), jsonObject(R"({"ok":true,"released":true})")), QStringList());
}

void TestCliHold::interruptedDryRunSendsNoWrite()
{
    CliRig rig;
    QVERIFY2(rig.open(1), qPrintable(rig.errorString()));
    rig.device(0).servo().play(ServoFamily::Standard, stdFixtureBlock());
    ServoFaults late;
    // The delay holds back each answer, leaving time for the signal to arrive while the Read is
    // still unanswered.
    late.delayMs = 400;
    rig.device(0).servo().setFaults(late);
    rig.start({"write", rig.path(0), "--set", "max_power=2", "--dry-run", "--json"});
    QVERIFY(waitForFrames(rig, 1, 2)); // Connect answered late, Read on its way
    QCOMPARE(::kill(pid_t(rig.process().processId()), SIGINT), 0);
    const CliOutcome outcome = rig.finish(10000);
    QCOMPARE(outcome.exitCode, 130);
    using namespace CliFrames;
    // Unlike an interrupted hold, this run ends with no Disconnect: the two frames are all the
    // servo gets.
    QCOMPARE(rig.servoFrameHex(0), (QStringList {connectFrame(), readFrame()}));
    QCOMPARE(rig.device(0).servo().writesStored(), 0);
}

// One servo takes its time to store a block: the other's line comes out
// while the program still runs.
void TestCliHold::outputFollowsFinishing()
{
    CliRig rig;
    QVERIFY2(rig.open(2), qPrintable(rig.errorString()));
    for (int i = 0; i < 2; ++i)
        rig.device(i).servo().play(ServoFamily::Standard, stdFixtureBlock());
    ServoFaults slow;
    slow.storeMs = 2000;
    // The slow servo is the first port on the command line, so output in argument order would fail
    // the check on the first line.
    rig.device(0).servo().setFaults(slow);
    rig.start({"write", rig.path(0), rig.path(1), "--set", "dead_band=4", "--json"});
    QProcess &process = rig.process();
    QByteArray first;
    // Output may come in pieces, so it is gathered until a newline. A program that ends early also
    // stops the wait, and the state check after it then fails without waiting out the limit.
    QVERIFY(EventLoop::runUntil(
        [&]() {
            first += process.readAllStandardOutput();
            return first.contains('\n') || process.state() == QProcess::NotRunning;
        },
        10000));
    QCOMPARE(process.state(), QProcess::Running);
    QCOMPARE(QJsonDocument::fromJson(first.left(first.indexOf('\n')))
                 .object()
                 .value(QStringLiteral("port"))
                 .toString(),
             rig.path(1));
    const CliOutcome outcome = rig.finish(10000);
    QCOMPARE(outcome.exitCode, 0);
    // The first line was already read above, so what is left must parse as a single JSON document,
    // that of the slow port.
    QCOMPARE(QJsonDocument::fromJson(outcome.out.trimmed()).object().value(QStringLiteral("port")).toString(),
             rig.path(0));
}

void TestCliHold::eachFailureOnce_data()
{
    QTest::addColumn<bool>("quiet");
    QTest::newRow("text") << false;
    QTest::newRow("text, quiet") << true;
}

// A port that would not open, a servo that does not answer and a port
// lost: one line each on stderr, with its port, and nothing else there;
// stdout has each port's line and the summary.
void TestCliHold::eachFailureOnce()
{
    QFETCH(bool, quiet);
    // The names serve as device indexes, and Devices, which is 3, as their count. The missing port
    // has no device, which is why the summary speaks of 4 ports.
    enum { Silent, Lost, Good, Devices };
    CliRig rig;
    QVERIFY2(rig.open(Devices), qPrintable(rig.errorString()));
    for (int i = 0; i < Devices; ++i)
        rig.device(i).servo().play(ServoFamily::Standard, stdFixtureBlock());
    ServoFaults silent;
    silent.silent = true;
    rig.device(Silent).servo().setFaults(silent);
    DeviceEmulator &lost = rig.device(Lost);
    // The port is lost as soon as a frame with third byte 0x02 arrives. The zero timer puts off
    // the closing until the emulator has finished emitting the signal, so the device is not closed
    // under its own handler.
    QObject::connect(&lost, &DeviceEmulator::frameReceived, &lost, [&lost](const QByteArray &frame) {
        if (frame.size() > 2 && quint8(frame.at(2)) == 0x02)
            QTimer::singleShot(0, &lost, [&lost]() { lost.closeDevice(); });
    });
    const QString missing = rig.filePath(QStringLiteral("ttyGone0"));
    QStringList arguments = {"read", rig.path(Silent), missing, rig.path(Lost), rig.path(Good)};
    if (quiet)
        arguments << QStringLiteral("-q");
    const CliOutcome outcome = rig.run(arguments);
    QCOMPARE(outcome.exitCode, 1);
    QStringList err = outcome.errLines();
    err.sort();
    const QStringList says = {rig.path(Silent) + QStringLiteral(": no answer to connect"),
                              missing +
                                  QStringLiteral(": no such port; `quillomar-cli ports` lists the ports"),
                              rig.path(Lost) + QStringLiteral(": port lost")};
    // Three lines in total and one match for each text leave no room for a repeated or extra line.
    // The match is on part of a line, so more words may follow the text.
    QCOMPARE(err.size(), says.size());
    for (const QString &text : says)
        QCOMPARE(err.filter(QStringLiteral("quillomar-cli: ") + text).size(), 1);
    const QString out = QString::fromUtf8(outcome.out);
    // The port and the ": " after it are cut off, so for the silent servo it is "no answer to
    // connect" that must not appear on stdout.
    for (const QString &text : says)
        QVERIFY2(!out.contains(text.mid(text.indexOf(QLatin1String(": ")) + 2)), qPrintable(out));
    QVERIFY2(out.endsWith(QLatin1String("4 ports: 1 ok, 3 failed\n")), qPrintable(out));
}

// A second run on a port that the first holds says who holds it.
void TestCliHold::portInUseNamesItsHolder()
{
    CliRig holder;
    QVERIFY2(holder.open(1), qPrintable(holder.errorString()));
    holder.device(0).servo().play(ServoFamily::Standard, stdFixtureBlock());
    holder.start({"test", holder.path(0), "1500", "--hold", "30"});
    // The first run must have the port open before the second starts; frames at the servo prove
    // it. Its 30 s hold then keeps the port taken.
    QVERIFY(waitForFrames(holder, 1, 2));
    CliRig second;
    // This rig opens no device of its own and serves only to run the program on the other rig's
    // port.
    QVERIFY2(second.open(0), qPrintable(second.errorString()));
    const CliOutcome outcome = second.run({"info", holder.path(0)});
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.errLines(),
             QStringList {
                 QStringLiteral("quillomar-cli: %1: the port is in use by PID %2 (quillomar-cli); close it "
                                "and try again")
                     .arg(holder.path(0))
                     .arg(holder.process().processId())});
    QCOMPARE(::kill(pid_t(holder.process().processId()), SIGTERM), 0);
    QCOMPARE(holder.finish(10000).exitCode, 143);
    // The first two frames, Connect and the position, are skipped. An exact match of the rest also
    // shows that the refused run sent nothing to the servo.
    QCOMPARE(holder.servoFrameHex(0).mid(2),
             (QStringList {CliFrames::positionFrame(0), CliFrames::disconnectFrame()}));
}

// stderr a terminal: the hold's seconds left, redrawn in place, and the
// line cleared at the end; the result stays on stdout.
void TestCliHold::countdownOnATerminal()
{
    int master = -1;
    int slave = -1;
    char name[128] = {};
    QCOMPARE(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    CliRig rig;
    QVERIFY2(rig.open(2), qPrintable(rig.errorString()));
    for (int i = 0; i < 2; ++i)
        rig.device(i).servo().play(ServoFamily::Standard, stdFixtureBlock());
    // The terminal is handed over by its path, so this process can close its own slave descriptor.
    rig.setStderrFile(QString::fromLocal8Bit(name));
    ::close(slave);
    const CliOutcome outcome = rig.run({"test", rig.path(0), rig.path(1), "2100", "--hold", "1.5"});
    QByteArray terminal;
    char buffer[4096];
    // The master was made nonblocking, so once the output is drained read returns an error instead
    // of waiting, and the loop ends.
    for (ssize_t got = 0; (got = ::read(master, buffer, sizeof buffer)) > 0;)
        terminal.append(buffer, int(got));
    ::close(master);
    QCOMPARE(outcome.exitCode, 0);
    // The time left is rounded up: a hold of 1.5 s starts at 2 and later shows 1. The leading
    // carriage return redraws over the same line.
    QVERIFY2(terminal.contains("\rholding 2100 us on 2 servos: 2 s left (Ctrl-C releases)"),
             terminal.constData());
    QVERIFY2(terminal.contains("1 s left"), terminal.constData());
    // A carriage return and the erase-to-end-of-line sequence come last, leaving no countdown text
    // on the terminal.
    QVERIFY2(terminal.endsWith("\r\033[K"), terminal.constData());
    // Two port lines and the summary.
    QCOMPARE(outcome.outLines().size(), 3);
}

// No GUI application is created, so the tests need no display. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCliHold)
#include "tst_hold.moc"
