// SPDX-License-Identifier: GPL-3.0-or-later
// Soak run of the whole program against the device emulator: connect, read,
// write and disconnect cycles, with a small firmware upgrade every so often,
// and a few percent of the cycles carrying one injected fault. Every step
// has one expected outcome; anything else counts as unexpected. Prints the
// counts and the peak resident set size after warm-up and at the end.
//
// Exit status: 0 when nothing unexpected happened and memory stayed flat.

#include "debugoutput.h"
#include "emulatedwindow.h"
#include "programtexts.h"

#include "lcd/lcdframe.h"
#include "servo/servoframes.h"
#include "servo/servolink.h"
#include "tools/emulator/adapteroptions.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdio>
#include <sys/resource.h>

namespace {

using namespace ProgramText;

const QString ServoGone = QStringLiteral("Servo disconnect!");

constexpr int WarmUpCycles = 50;
constexpr int FirmwareLength = 64;

// Faults a cycle may carry. The cheap ones (no protocol timeout to wait out)
// come up far more often, so a default run stays within a few minutes.
enum class Fault {
    None,
    ReadAnsweredTwice, // read succeeds, the copy is taken as the servo leaving
    UnaskedFrame,      // a frame while idle: the servo left
    GarbageWhileIdle,  // dropped, nothing happens
    WriteBadChecksum,  // still accepted when it comes in one piece
    PortLost,          // the adapter is pulled while connected
    DisconnectSilent,  // "Disconnect servo fail!" after 1 s, still connected
    ReadSplit,         // the pieces are put together: the read succeeds
    ReadBehindStray,   // an old answer's tail and a stray byte first: the read succeeds
    CardDropsAnswer,   // the upgrade resends and succeeds
    CardStrayBytes,    // the upgrade succeeds
    CardAnswersTwice,  // the upgrade succeeds
    CardPortLost,      // "Connect LCD card fail!"
    CardSilentErase,   // "Upgrade LCD card fail!" after 6 s
};

struct Weighted {
    Fault fault;
    int weight;
    const char *name; // for the report
};
const Weighted ServoFaultMix[] = {
    {Fault::ReadAnsweredTwice, 6, "read answered twice"},
    {Fault::UnaskedFrame, 6, "unasked frame"},
    {Fault::GarbageWhileIdle, 6, "garbage while idle"},
    {Fault::WriteBadChecksum, 6, "write answer with a bad sum"},
    {Fault::PortLost, 4, "port lost"},
    {Fault::DisconnectSilent, 3, "silent disconnect"},
    {Fault::ReadSplit, 6, "read answer split"},
    {Fault::ReadBehindStray, 6, "read behind a tail and a stray byte"},
};
const Weighted CardFaultMix[] = {
    {Fault::CardStrayBytes, 4, "card: stray bytes"},   {Fault::CardAnswersTwice, 4, "card: answers twice"},
    {Fault::CardPortLost, 3, "card: port lost"},       {Fault::CardDropsAnswer, 2, "card: drops an answer"},
    {Fault::CardSilentErase, 1, "card: silent erase"},
};

long peakRssKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class Soak
{
public:
    Soak(quint64 seed, int faultPercent, int upgradeEvery, const AdapterChoice &adapter)
        : m_random(seed)
        , m_faultPercent(faultPercent)
        , m_upgradeEvery(upgradeEvery)
        , m_adapter(adapter)
    {
    }

    bool start(QString &error)
    {
        if (!m_rig.open()) {
            error = m_rig.errorString();
            return false;
        }
        applyAdapter();
        m_firmware = QByteArray(FirmwareLength, '\0');
        for (int i = 0; i < FirmwareLength; ++i)
            m_firmware[i] = char(i * 13 + 5);
        if (!m_rig.loadFirmware(m_firmware)) {
            error = QStringLiteral("the firmware did not load");
            return false;
        }
        return true;
    }

    void runCycle(int cycle)
    {
        ++m_cycles;
        m_rig.emulator().clearFrames(); // the emulator records every frame; only this cycle's matter
        m_lastFault = m_fault;
        if (m_upgradeEvery > 0 && cycle % m_upgradeEvery == 0) {
            m_fault = pickFault(CardFaultMix);
            upgrade(m_fault);
            return;
        }
        m_fault = pickFault(ServoFaultMix);
        servoSession(m_fault);
    }

    void report(long rssStartKb, long rssEndKb, qint64 elapsedMs) const
    {
        std::printf("cycles run:            %d (%d servo sessions, %d upgrades) in %.1f s\n", m_cycles,
                    m_sessions, m_upgrades, elapsedMs / 1000.0);
        std::printf("operations succeeded:  %d\n", m_successes);
        std::printf("faults injected:       %d\n", m_faultsInjected);
        for (auto it = m_faultsByKind.cbegin(); it != m_faultsByKind.cend(); ++it)
            std::printf("  %-34s %d\n", qPrintable(it.key()), it.value());
        std::printf("failures by kind:\n");
        if (m_failures.isEmpty())
            std::printf("  (none)\n");
        for (auto it = m_failures.cbegin(); it != m_failures.cend(); ++it)
            std::printf("  %-34s %d\n", qPrintable(it.key()), it.value());
        std::printf("upgrade resends:       %d\n", m_resends);
        std::printf("unexpected outcomes:   %d\n", m_unexpected);
        for (const QString &line : m_unexpectedLog)
            std::printf("  %s\n", qPrintable(line));
        // The whole log a user would copy now: within its bounds however long the run.
        const SessionLog &log = MainWindowTestAccess::sessionLog(m_rig.w());
        std::printf(
            "whole log at the end:  %d messages (%lld dropped), %d frames (%lld dropped), %lld bytes\n",
            log.messageCount(), qlonglong(log.droppedMessages()), log.frameCount(),
            qlonglong(log.droppedFrames()),
            qlonglong(MainWindowTestAccess::logReport(m_rig.w()).toUtf8().size()));
        std::printf("peak RSS after warm-up: %ld KiB\n", rssStartKb);
        std::printf("peak RSS at the end:    %ld KiB\n", rssEndKb);
    }

    int unexpected() const { return m_unexpected; }

private:
    MainWindowForm *form() const { return m_rig.form(); }
    QString buttonText() const { return m_rig.buttonText(); }

    template <std::size_t N>
    Fault pickFault(const Weighted (&mix)[N])
    {
        if (int(m_random.bounded(100)) >= m_faultPercent)
            return Fault::None;
        int total = 0;
        for (const Weighted &entry : mix)
            total += entry.weight;
        int pick = int(m_random.bounded(total));
        for (const Weighted &entry : mix) {
            if (pick < entry.weight) {
                ++m_faultsInjected;
                ++m_faultsByKind[QLatin1String(entry.name)];
                return entry.fault;
            }
            pick -= entry.weight;
        }
        return Fault::None;
    }

    void unexpectedOutcome(const QString &what)
    {
        ++m_unexpected;
        if (m_unexpectedLog.size() < 20)
            m_unexpectedLog.append(QStringLiteral("cycle %1 (fault %2, after %3): %4")
                                       .arg(m_cycles)
                                       .arg(int(m_fault))
                                       .arg(int(m_lastFault))
                                       .arg(what));
    }

    // Boxes the program showed since the last call, each counted by its text.
    QStringList takeBoxes()
    {
        QStringList texts;
        for (const CaughtBox &box : m_rig.catcher.takeBoxes()) {
            texts.append(box.text);
            ++m_failures[box.text];
        }
        return texts;
    }

    void expectBoxes(const QStringList &expected, const char *step)
    {
        // Boxes come from the next ticks; give them time to appear.
        EmulatedWindow::runUntil([&] { return m_rig.catcher.boxes().size() >= expected.size(); }, 6000);
        const QStringList seen = takeBoxes();
        if (seen != expected)
            unexpectedOutcome(QStringLiteral("%1: boxes [%2], expected [%3]")
                                  .arg(QLatin1String(step), seen.join(QStringLiteral(", ")),
                                       expected.join(QStringLiteral(", "))));
    }

    bool logged(const QString &line) const { return m_rig.log().contains(line); }
    void clearLog() { m_rig.clearLog(); }

    // Runs until the pending servo operation has ended.
    void awaitServoOp(const char *step)
    {
        if (!EmulatedWindow::runUntil([&] { return m_rig.servoOp() == ServoOp::Idle; }, 15000))
            unexpectedOutcome(QStringLiteral("%1: still pending after 15 s").arg(QLatin1String(step)));
    }

    bool connectServo()
    {
        form()->pushButton_connect->click();
        awaitServoOp("connect");
        expectBoxes({}, "connect");
        if (buttonText() != DisconnectButton) {
            unexpectedOutcome(QStringLiteral("connect: button reads %1").arg(buttonText()));
            return false;
        }
        ++m_successes;
        return true;
    }

    // Every new device is behind the same kind of adapter.
    void applyAdapter() { m_adapter.applyTo(m_rig.emulator()); }

    void plugBackIn()
    {
        m_rig.emulator().closeDevice();
        if (!m_rig.plugInNewDevice()) {
            unexpectedOutcome(QStringLiteral("the emulator did not reopen: %1").arg(m_rig.errorString()));
            return;
        }
        applyAdapter();
        m_rig.candidatePorts = QStringList {m_rig.emulator().slavePath()};
        // The port list follows within a second or so once the port is closed.
        if (!EmulatedWindow::runUntil(
                [&] { return form()->comboBox_com->currentText() == m_rig.emulator().slavePath(); }, 5000))
            unexpectedOutcome(QStringLiteral("the port list did not follow the new port"));
    }

    void servoSession(Fault fault)
    {
        ++m_sessions;
        m_rig.emulator().servo().clearFaults();
        if (!connectServo())
            return;

        switch (fault) {
        case Fault::UnaskedFrame:
            m_rig.emulator().send(m_rig.emulator().servo().answer(READ_ANSWER));
            expectBoxes({ServoGone}, "unasked frame");
            if (!connectServo())
                return;
            break;
        case Fault::GarbageWhileIdle:
            for (int i = 0; i < 10; ++i)
                m_rig.emulator().send(QByteArray(100, char(0xC3 + i)));
            // A paced line takes about 90 ms to carry it, and its rest is
            // dropped only after a silence; an answer straight behind noise
            // would be lost on a real line too.
            EmulatedWindow::runFor(250);
            expectBoxes({}, "garbage while idle");
            break;
        case Fault::PortLost:
            m_rig.emulator().closeDevice();
            expectBoxes({ServoGone}, "port lost");
            plugBackIn();
            if (!connectServo())
                return;
            break;
        default:
            break;
        }

        // Read.
        ServoFaults readFaults;
        if (fault == Fault::ReadAnsweredTwice) {
            // Apart by more than an adapter's latency timer: copies that run
            // together in one packet are dropped like noise instead.
            readFaults.copies = 2;
            readFaults.copyGapMs = 60;
        } else if (fault == Fault::ReadSplit) {
            readFaults.splitAt = 50;
            readFaults.splitGapMs = 25;
        } else if (fault == Fault::ReadBehindStray) {
            QByteArray oldTail = m_rig.emulator().servo().answer(WRITE_ANSWER).right(30);
            oldTail[2] = char(READ_ANSWER); // what a mixed frame would be taken for
            readFaults.delayMs = 50;
            readFaults.leadIn = {{oldTail, 30}, {QByteArray(1, char(ServoFrame::Header)), 10}};
        }
        m_rig.emulator().servo().setFaults(readFaults);
        clearLog();
        form()->pushButton_readData->click();
        awaitServoOp("read");
        if (fault == Fault::ReadAnsweredTwice) {
            expectBoxes({ServoGone}, "read answered twice");
            if (logged(ReadServo))
                ++m_successes;
            else
                unexpectedOutcome(QStringLiteral("read answered twice: no success line"));
            m_rig.emulator().servo().clearFaults();
            if (!connectServo())
                return;
        } else {
            expectBoxes({}, "read");
            if (!logged(ReadServo))
                unexpectedOutcome(QStringLiteral("read: no success line"));
            else if (m_rig.link()->blockOf(Families::Standard) != m_rig.emulator().servo().block())
                unexpectedOutcome(QStringLiteral("read: the block held is not the servo's"));
            else
                ++m_successes;
        }
        m_rig.emulator().servo().clearFaults();

        // Write what was read back.
        if (fault == Fault::WriteBadChecksum) {
            QByteArray answer = m_rig.emulator().servo().answer(WRITE_ANSWER);
            answer[ServoFrame::ChecksumOffset] = char(answer.at(ServoFrame::ChecksumOffset) ^ 0x55);
            ServoFaults writeFaults;
            writeFaults.replacement = answer;
            m_rig.emulator().servo().setFaults(writeFaults);
            // Only an answer in one piece goes unchecked.
            m_rig.emulator().setDelivery(DeviceEmulator::Delivery::Whole);
        }
        clearLog();
        const int writesBefore = m_rig.emulator().servo().writesStored();
        form()->pushButton_writeData->click();
        awaitServoOp("write");
        expectBoxes({}, "write");
        if (logged(WriteServo) && m_rig.emulator().servo().writesStored() == writesBefore + 1)
            ++m_successes;
        else
            unexpectedOutcome(QStringLiteral("write: no success line or nothing stored"));
        m_rig.emulator().servo().clearFaults();
        applyAdapter();

        // Disconnect.
        if (fault == Fault::DisconnectSilent) {
            ServoFaults silent;
            silent.silent = true;
            m_rig.emulator().servo().setFaults(silent);
            form()->pushButton_connect->click();
            awaitServoOp("silent disconnect");
            expectBoxes({QStringLiteral("Disconnect servo fail!")}, "silent disconnect");
            m_rig.emulator().servo().clearFaults();
        }
        clearLog();
        form()->pushButton_connect->click();
        awaitServoOp("disconnect");
        expectBoxes({}, "disconnect");
        if (logged(DisconnectServo) && buttonText() == ConnectButton && !m_rig.port()->isOpen())
            ++m_successes;
        else
            unexpectedOutcome(QStringLiteral("disconnect: not disconnected"));
    }

    void upgrade(Fault fault)
    {
        ++m_upgrades;
        LcdCardPersona &card = m_rig.emulator().card();
        card.clearFaults();
        card.resetCounters();
        switch (fault) {
        case Fault::CardDropsAnswer:
            card.addFault(
                {LcdCardFault::DropAnswer, LCD_UPDATE_CMD, 1 + int(m_random.bounded(FirmwareLength / 4))});
            break;
        case Fault::CardStrayBytes:
            card.addFault(
                {LcdCardFault::PrependStrayBytes, LcdCardFault::AnyCommand, LcdCardFault::EveryTime, 2});
            break;
        case Fault::CardAnswersTwice:
            card.addFault({LcdCardFault::AnswerTwice, LCD_UPDATE_CMD, LcdCardFault::EveryTime, 3});
            break;
        case Fault::CardSilentErase:
            card.addFault({LcdCardFault::StaySilent, LCD_ERASE_CMD, 1});
            break;
        default:
            break;
        }

        clearLog();
        form()->pushButton_lcdupgrade->click();
        if (fault == Fault::CardPortLost) {
            EmulatedWindow::runUntil([&] { return card.requestCount(LCD_UPDATE_CMD) >= 3; }, 5000);
            m_rig.emulator().closeDevice();
        }
        if (!EmulatedWindow::runUntil([&] { return m_rig.lcdState() == LcdState::Idle; }, 20000))
            unexpectedOutcome(QStringLiteral("upgrade: still running after 20 s"));
        expectBoxes({}, "upgrade");
        m_resends += qMax(0, card.requestCount(LCD_UPDATE_CMD) - FirmwareLength / 4);

        QString expected = UpgradeLcdSuccess;
        // A port lost after the card answered fails the upgrade, not the connect.
        if (fault == Fault::CardPortLost || fault == Fault::CardSilentErase)
            expected = UpgradeLcdFail;
        const bool freed = m_rig.buttonEnabled() && buttonText() == ConnectButton && !m_rig.port()->isOpen();
        if (!logged(expected) || !freed) {
            unexpectedOutcome(QStringLiteral("upgrade: expected %1").arg(expected));
        } else if (expected == UpgradeLcdSuccess) {
            if (card.image() == m_firmware && card.finishCheck() == LcdCardPersona::FinishCheck::Matched)
                ++m_successes;
            else
                unexpectedOutcome(QStringLiteral("upgrade: the card's image differs"));
        } else {
            ++m_failures[QString(expected).remove(QRegularExpression(QStringLiteral("<[^>]*>")))];
        }
        if (fault == Fault::CardPortLost)
            plugBackIn();
        // A card that answered twice may still be answering a request the run
        // no longer waits for; the servo is plugged in after that.
        EmulatedWindow::runFor(100);
    }

    EmulatedWindow m_rig;
    QByteArray m_firmware;
    QRandomGenerator m_random;
    int m_faultPercent;
    int m_upgradeEvery;
    AdapterChoice m_adapter;

    int m_cycles = 0;
    Fault m_fault = Fault::None;     // this cycle's, for the report
    Fault m_lastFault = Fault::None; // the cycle's before
    int m_sessions = 0;
    int m_upgrades = 0;
    int m_successes = 0;
    int m_faultsInjected = 0;
    QMap<QString, int> m_faultsByKind;
    int m_resends = 0;
    int m_unexpected = 0;
    QStringList m_unexpectedLog;
    QMap<QString, int> m_failures;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    // A debug line per frame would be millions of lines, and the offscreen
    // platform warns about every box it shows.
    DebugOutput::silence();
    DebugOutput::dropWarningsContaining(QStringLiteral("propagateSizeHints"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Soak run of Quillomar against the device emulator."));
    parser.addHelpOption();
    const QCommandLineOption cyclesOption(QStringLiteral("cycles"),
                                          QStringLiteral("Cycles to run (default 3000)."),
                                          QStringLiteral("n"), QStringLiteral("3000"));
    const QCommandLineOption faultOption(QStringLiteral("fault-percent"),
                                         QStringLiteral("Share of cycles carrying a fault (default 5)."),
                                         QStringLiteral("p"), QStringLiteral("5"));
    const QCommandLineOption upgradeOption(QStringLiteral("upgrade-every"),
                                           QStringLiteral("Every n-th cycle is an upgrade (default 20)."),
                                           QStringLiteral("n"), QStringLiteral("20"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Random seed (default 1)."),
                                        QStringLiteral("s"), QStringLiteral("1"));
    const QCommandLineOption rssOption(
        QStringLiteral("rss-growth-kib"),
        QStringLiteral("Allowed growth of the peak RSS after warm-up (default 8192)."), QStringLiteral("kib"),
        QStringLiteral("8192"));
    const AdapterOptions adapterOptions;
    parser.addOptions({cyclesOption, faultOption, upgradeOption, seedOption, rssOption});
    adapterOptions.addTo(parser);
    parser.process(app);
    const int cycles = qMax(1, parser.value(cyclesOption).toInt());
    const long allowedGrowthKb = parser.value(rssOption).toLong();
    AdapterChoice adapter;
    QString adapterError;
    if (!adapterOptions.read(parser, adapter, adapterError)) {
        std::fprintf(stderr, "soak: %s\n", qPrintable(adapterError));
        return 2;
    }
    Soak soak(parser.value(seedOption).toULongLong(), qBound(0, parser.value(faultOption).toInt(), 100),
              parser.value(upgradeOption).toInt(), adapter);
    QString error;
    if (!soak.start(error)) {
        std::fprintf(stderr, "soak: cannot start: %s\n", qPrintable(error));
        return 2;
    }

    QElapsedTimer clock;
    clock.start();
    long rssStartKb = peakRssKb();
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        soak.runCycle(cycle);
        if (cycle == qMin(WarmUpCycles, cycles))
            rssStartKb = peakRssKb();
        if (cycle % 250 == 0)
            std::fprintf(stderr, "soak: %d/%d cycles, %d unexpected, peak RSS %ld KiB\n", cycle, cycles,
                         soak.unexpected(), peakRssKb());
    }
    const long rssEndKb = peakRssKb();
    soak.report(rssStartKb, rssEndKb, clock.elapsed());

    const bool flat = rssEndKb - rssStartKb <= allowedGrowthKb;
    if (!flat)
        std::printf("peak RSS grew by %ld KiB, more than %ld KiB\n", rssEndKb - rssStartKb, allowedGrowthKb);
    return soak.unexpected() == 0 && flat ? 0 : 1;
}
