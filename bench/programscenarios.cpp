// SPDX-License-Identifier: GPL-3.0-or-later
// Scenarios that drive the real MainWindow: its footprint, the cost and
// fidelity of its ticks, the servo read loop and the firmware upgrade, the
// last two against the device emulator on a pseudo-terminal.
#include "bench/benchsupport.h"
#include "bench/emulatorthread.h"
#include "bench/scenarios.h"

#include "debugoutput.h"
#include "fixtures.h"
#include "mainwindowtestaccess.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>

using Access = MainWindowTestAccess;

namespace {
const QString ConnectText = QStringLiteral("Connect");
// A tick this soon after the previous one is Qt catching up on a late timer.
constexpr qint64 BackToBackNs = 200000;

QString lastLogLine(MainWindow &window)
{
    const QStringList &log = Access::messageLog(window);
    return log.isEmpty() ? QString() : log.last();
}

// Closes any modal box the program opens (a failed read, say) so that a
// scenario never hangs; a slow timer, so it costs the event loop nothing.
class BoxCloser : public QObject
{
public:
    explicit BoxCloser(QObject *parent)
        : QObject(parent)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                m_texts.append(box->text());
            modal->close();
        });
        m_timer.start(200);
    }
    const QStringList &texts() const { return m_texts; }

private:
    QTimer m_timer;
    QStringList m_texts;
};

bool showWindow(MainWindow &window, const Bench::ShownProbe &probe, const ChildOptions &options)
{
    window.show();
    if (!Bench::spin(10000, [&] { return probe.shown(); })) {
        Bench::emitText(QStringLiteral("error"), QStringLiteral("window never shown"));
        return false;
    }
    Bench::emitFigure(QStringLiteral("shown_s"), double(probe.shownNs() - options.startNs) / 1e9);
    return true;
}

// Connects the servo as the user does; false when it does not answer.
bool connectServo(MainWindow &window)
{
    Access::form(window)->pushButton_connect->click();
    return Bench::spin(4000, [&] { return Access::form(window)->pushButton_connect->text() != ConnectText; });
}

PortEnumerator onlyPort(const QString &path)
{
    return [path] { return QStringList {path}; };
}
} // namespace

std::unique_ptr<EmulatorThread> startEmulator(int lineRate, const ChildOptions &options)
{
    auto emulator = std::make_unique<EmulatorThread>();
    QString error;
    if (!emulator->start(lineRate, &error, DeviceEmulator::deliveryFromName(options.adapter),
                         options.ftdiLatencyMs)) {
        Bench::emitText(QStringLiteral("error"), QStringLiteral("emulator: ") + error);
        return nullptr;
    }
    return emulator;
}

bool cardHoldsImage(EmulatorThread &emulator, const QByteArray &image)
{
    bool holds = false;
    emulator.call([&](DeviceEmulator &device) {
        holds = device.card().image() == image &&
                device.card().finishCheck() == LcdCardPersona::FinishCheck::Matched;
        if (holds)
            return;
        const QByteArray &got = device.card().image();
        int at = 0;
        while (at < got.size() && at < image.size() && got.at(at) == image.at(at))
            ++at;
        Bench::emitText(QStringLiteral("mismatch"),
                        QStringLiteral("finish %1, card image %2 bytes of %3, first difference at byte %4, "
                                       "%5 resends")
                            .arg(int(device.card().finishCheck()))
                            .arg(got.size())
                            .arg(image.size())
                            .arg(at)
                            .arg(device.card().updateResends()));
        const QVector<QByteArray> want = Fixture::expectedRunFrames(image);
        const QVector<QByteArray> sent = device.cardFrames();
        int i = 0;
        while (i < want.size() && i < sent.size() && want[i] == sent[i])
            ++i;
        Bench::emitText(
            QStringLiteral("frames"),
            QStringLiteral("%1 sent, %2 expected, first difference at %3: sent %4 expected %5")
                .arg(sent.size())
                .arg(want.size())
                .arg(i)
                .arg(QString::fromLatin1(sent.value(i).toHex()), QString::fromLatin1(want.value(i).toHex())));
    });
    return holds;
}

int runProgramIdle(const ChildOptions &options, bool portOpen)
{
    std::unique_ptr<EmulatorThread> emulator;
    PortEnumerator enumerator; // the system's ports, as the shipped program
    if (portOpen) {
        emulator = startEmulator(0, options);
        if (!emulator)
            return 1;
        enumerator = onlyPort(emulator->slavePath());
    }
    Bench::ShownProbe probe;
    MainWindow window(nullptr, enumerator);
    if (!showWindow(window, probe, options))
        return 1;
    if (portOpen) {
        if (connectServo(window)) {
            Bench::emitText(QStringLiteral("port_open_via"), QStringLiteral("servo connect"));
        } else {
            QSerialPort *port = Access::port(window);
            port->setPortName(emulator->slavePath());
            port->open(QIODevice::ReadWrite);
            Bench::emitText(QStringLiteral("port_open_via"), QStringLiteral("direct open"));
        }
        if (!Access::port(window)->isOpen()) {
            Bench::emitText(QStringLiteral("error"), QStringLiteral("port did not open"));
            return 1;
        }
    }
    if (options.idleSeconds > 0) {
        // The first probe tick asks the system for its ports, which is
        // start-up work: the idle window opens after it.
        Bench::TickTimer probeTicks(Access::comTimer(window));
        Bench::spin(3000, [&] { return probeTicks.ticks() > 0; });
        Bench::spin(200);
        const quint64 servo0 = Access::servoTick(window);
        probeTicks.setRecording(true);
        Bench::IntervalMeter meter;
        meter.start();
        Bench::spin(int(options.idleSeconds * 1000));
        meter.stop();
        Bench::emitStats(QStringLiteral("probe"), probeTicks.takeSamples());
        Bench::emitFigure(QStringLiteral("idle_cpu_pct"), meter.cpuPercent());
        Bench::emitFigure(QStringLiteral("wakeups_per_s"), meter.wakeupsPerSecond());
        // The 1 ms timer sleeps outside an upgrade run, and so does the
        // 10 ms one while the port is closed: only an open port has a rate.
        if (portOpen)
            Bench::emitFigure(QStringLiteral("tick10_rate"),
                              double(Access::servoTick(window) - servo0) / meter.seconds());
    }
    Bench::emitFigure(QStringLiteral("rss_mib"), Bench::peakRssMiB());
    return 0;
}

int runTickCost(const ChildOptions &options)
{
    auto emulator = startEmulator(0, options);
    if (!emulator)
        return 1;
    MainWindow window(nullptr, onlyPort(emulator->slavePath()));
    window.show();
    Bench::spin(1000);
    Bench::TickTimer systemTicks(Access::systemTimer(window));
    Bench::TickTimer lcdTicks(Access::lcdTimer(window));
    const int sampleMs = int(options.loopSeconds * 1000);

    // A run waiting for the card's answer to the finish frame of the largest
    // image: every tick recomputes what the finish frame carries. The port
    // is closed, so the frame goes nowhere and no answer ends the wait.
    // No run was started, so the sleeping 1 ms timer is woken here; it goes
    // back to sleep on its own once the state is Idle again.
    DebugOutput::setWarningsDropped(true); // writes to the closed port warn
    Access::firmwareImage(window) = QByteArray(MainWindow::MaxImageWords * 4, char(0x5A));
    Access::wordCount(window) = quint16(MainWindow::MaxImageWords);
    Access::lcdState(window) = LcdState::Finish;
    systemTicks.setRecording(true);
    Access::systemTimer(window)->start();
    // Stay within one answer wait (2000 ticks) so no resend lands in the sample.
    Bench::spin(qMin(sampleMs, 1500), [&] { return Access::lcdState(window) != LcdState::Finish; });
    systemTicks.setRecording(false);
    const bool stayed = Access::lcdState(window) == LcdState::Finish;
    Access::upgradeRun(window).end();
    Bench::spin(50, [&] { return !Access::systemTimer(window)->isActive(); });
    DebugOutput::setWarningsDropped(false);
    if (!stayed)
        Bench::emitText(QStringLiteral("warning"), QStringLiteral("finish state left early"));
    Bench::emitStats(QStringLiteral("finish60000_system"), systemTicks.takeSamples());

    // The 10 ms scheduler with the servo connected and nothing asked of it.
    if (!connectServo(window)) {
        Bench::emitText(QStringLiteral("error"), QStringLiteral("servo did not connect"));
        return 1;
    }
    Bench::spin(200);
    lcdTicks.setRecording(true);
    Bench::spin(sampleMs);
    lcdTicks.setRecording(false);
    Bench::emitStats(QStringLiteral("open_lcd"), lcdTicks.takeSamples());
    return 0;
}

int runServoLoop(const ChildOptions &options)
{
    auto emulator = startEmulator(options.lineRate, options);
    if (!emulator)
        return 1;
    MainWindow window(nullptr, onlyPort(emulator->slavePath()));
    BoxCloser closer(&window);
    window.show();
    Bench::spin(500);
    if (!connectServo(window)) {
        Bench::emitText(QStringLiteral("error"), QStringLiteral("servo did not connect"));
        return 1;
    }
    Bench::spin(200);

    Bench::TickTimer lcdTicks(Access::lcdTimer(window));
    std::vector<qint64> roundTripNs;
    std::vector<qint64> roundTripTicks;
    bool awaiting = false;
    bool running = true;
    qint64 arrivalNs = 0;
    quint64 arrivalTick = 0;
    int operations = 0;
    auto *readButton = Access::form(window)->pushButton_readData;

    auto issueRead = [&] {
        if (!running)
            return;
        arrivalNs = 0;
        awaiting = true;
        readButton->click();
    };
    // Connected after the window's own slot, so the bytes are in servoRx.
    QObject::connect(Access::port(window), &QSerialPort::readyRead, &window, [&] {
        if (awaiting && arrivalNs == 0 && Access::servoRx(window).size() == 92) {
            arrivalNs = Bench::monotonicNs();
            arrivalTick = Access::servoTick(window);
        }
    });
    QObject::connect(Access::form(window)->textEdit, &QTextEdit::textChanged, &window, [&] {
        if (!awaiting || !lastLogLine(window).contains(QLatin1String("Read servo success!")))
            return;
        awaiting = false;
        ++operations;
        if (arrivalNs != 0) {
            roundTripNs.push_back(Bench::monotonicNs() - arrivalNs);
            roundTripTicks.push_back(qint64(Access::servoTick(window) - arrivalTick));
        }
        // The tick that posted the line still has to return to Idle; the
        // next read goes out on the next turn of the event loop.
        QTimer::singleShot(0, &window, issueRead);
    });

    lcdTicks.setRecording(true);
    const quint64 servo0 = Access::servoTick(window);
    Bench::IntervalMeter meter;
    meter.start();
    issueRead();
    Bench::spin(int(options.loopSeconds * 1000));
    meter.stop();
    running = false;

    Bench::emitFigure(QStringLiteral("ops_per_s"), operations / meter.seconds());
    Bench::emitFigure(QStringLiteral("tick10_rate"),
                      double(Access::servoTick(window) - servo0) / meter.seconds());
    Bench::emitFigure(QStringLiteral("failures"), closer.texts().size());
    std::sort(roundTripTicks.begin(), roundTripTicks.end());
    if (!roundTripTicks.empty()) {
        Bench::emitFigure(QStringLiteral("roundtrip_ticks.median"),
                          double(roundTripTicks[roundTripTicks.size() / 2]));
        Bench::emitFigure(QStringLiteral("roundtrip_ticks.max"), double(roundTripTicks.back()));
    }
    Bench::emitStats(QStringLiteral("roundtrip"), roundTripNs);
    Bench::emitStats(QStringLiteral("loop_lcd"), lcdTicks.takeSamples());
    return 0;
}

int runUpgrade(const ChildOptions &options)
{
    auto emulator = startEmulator(options.lineRate, options);
    if (!emulator)
        return 1;
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Quillomar.bin"));
    const QByteArray image = Bench::upgradeImage(options.words);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size()) {
            Bench::emitText(QStringLiteral("error"), QStringLiteral("cannot write ") + path);
            return 1;
        }
    }

    MainWindow window(nullptr, onlyPort(emulator->slavePath()));
    BoxCloser closer(&window);
    // The loading is not what is measured: hand over what loading the file yields.
    Access::firmwareImage(window) = image;
    Access::form(window)->lineEdit_lcdfirmware->setText(path);
    window.show();
    Bench::spin(1000); // past the first 500 ticks, so polling starts at once

    Bench::TickTimer systemTicks(Access::systemTimer(window));
    Bench::TickTimer lcdTicks(Access::lcdTimer(window));
    std::map<LcdState, std::vector<qint64>> costByState;
    LcdState before = LcdState::Idle;
    bool started = false;
    qint64 updateStartNs = 0;
    qint64 updateEndNs = 0;
    quint64 updateStartMs = 0;
    quint64 updateEndMs = 0;
    quint64 updateStartServo = 0;
    quint64 updateEndServo = 0;
    systemTicks.setBeforeTick([&] {
        before = Access::lcdState(window);
        if (!started)
            return;
        if (before == LcdState::Update && updateStartNs == 0) {
            updateStartNs = Bench::monotonicNs();
            updateStartMs = Access::msTick(window);
            updateStartServo = Access::servoTick(window);
        } else if (before != LcdState::Update && updateStartNs != 0 && updateEndNs == 0) {
            updateEndNs = Bench::monotonicNs();
            updateEndMs = Access::msTick(window);
            updateEndServo = Access::servoTick(window);
        }
    });
    // Where the third tick of a word comes from: the time from the end of
    // the tick that sent a request to the answer's arrival, against the gap
    // to the next tick.
    std::vector<qint64> answerLatencyNs;
    std::vector<qint64> tickGapNs;
    qint64 sentAtNs = 0;
    qint64 lastTickEndNs = 0;
    int earlyTicks = 0;      // Update ticks that came before the answer
    int backToBackTicks = 0; // of those, ticks right behind the sending one
    systemTicks.setAfterTick([&](qint64 cost) {
        if (!started)
            return;
        costByState[before].push_back(cost);
        const qint64 now = Bench::monotonicNs();
        const qint64 tickStart = now - cost;
        if (before == LcdState::Update) {
            if (lastTickEndNs != 0)
                tickGapNs.push_back(tickStart - lastTickEndNs);
            if (sentAtNs != 0 && tickStart > sentAtNs) {
                ++earlyTicks;
                if (tickStart - sentAtNs < BackToBackNs)
                    ++backToBackTicks;
            }
            if (Access::upgradeRun(window).requester.waiting && sentAtNs == 0)
                sentAtNs = now;
        }
        lastTickEndNs = now;
    });
    QObject::connect(Access::port(window), &QSerialPort::readyRead, &window, [&] {
        if (sentAtNs != 0) {
            answerLatencyNs.push_back(Bench::monotonicNs() - sentAtNs);
            sentAtNs = 0;
        }
    });
    lcdTicks.setRecording(true);

    qint64 doneNs = 0;
    QString failure;
    QObject::connect(Access::form(window)->textEdit, &QTextEdit::textChanged, &window, [&] {
        const QString line = lastLogLine(window);
        if (line.contains(QLatin1String("Upgrade LCD card success!")))
            doneNs = Bench::monotonicNs();
        else if (line.contains(QLatin1String("fail!")))
            failure = line;
    });

    EmulatorFrameClock frames(*emulator);
    started = true;
    const qint64 startNs = Bench::monotonicNs();
    Access::form(window)->pushButton_lcdupgrade->click();
    // Generous: 20 ms a word (and an ftdi latency timer) plus the connect and poll waits.
    const bool ftdi = DeviceEmulator::deliveryFromName(options.adapter) == DeviceEmulator::Delivery::Ftdi;
    const int limitMs = options.words * (20 + (ftdi ? options.ftdiLatencyMs : 0)) + 20000;
    Bench::spin(limitMs, [&] { return doneNs != 0 || !failure.isEmpty() || !closer.texts().isEmpty(); });
    started = false;
    frames.stop();
    if (doneNs == 0) {
        QString why = failure;
        if (why.isEmpty())
            why = closer.texts().join(QLatin1String("; "));
        if (why.isEmpty())
            why = QStringLiteral("no success within %1 ms, state %2, word %3")
                      .arg(limitMs)
                      .arg(int(Access::lcdState(window)))
                      .arg(Access::wordCount(window));
        Bench::emitText(QStringLiteral("error"), why);
        return 1;
    }

    const bool imageOk = cardHoldsImage(*emulator, image);
    const double updateSeconds = double(updateEndNs - updateStartNs) / 1e9;
    Bench::emitFigure(QStringLiteral("words"), options.words);
    Bench::emitFigure(QStringLiteral("run_s"), double(doneNs - startNs) / 1e9);
    Bench::emitFigure(QStringLiteral("frames_s"), frames.spanSeconds());
    Bench::emitFigure(QStringLiteral("update_s"), updateSeconds);
    Bench::emitFigure(QStringLiteral("update_ticks"), double(costByState[LcdState::Update].size()));
    Bench::emitFigure(QStringLiteral("finish_ticks"), double(costByState[LcdState::Finish].size()));
    Bench::emitFigure(QStringLiteral("tick1_rate"), double(updateEndMs - updateStartMs) / updateSeconds);
    Bench::emitFigure(QStringLiteral("tick10_rate"),
                      double(updateEndServo - updateStartServo) / updateSeconds);
    Bench::emitFigure(QStringLiteral("image_ok"), imageOk ? 1 : 0);
    Bench::emitStats(QStringLiteral("update_system"), costByState[LcdState::Update]);
    Bench::emitStats(QStringLiteral("finish_system"), costByState[LcdState::Finish]);
    Bench::emitStats(QStringLiteral("upgrade_lcd"), lcdTicks.takeSamples());
    Bench::emitStats(QStringLiteral("answer_latency"), answerLatencyNs);
    Bench::emitStats(QStringLiteral("tick_gap"), tickGapNs);
    Bench::emitFigure(QStringLiteral("early_ticks"), earlyTicks);
    Bench::emitFigure(QStringLiteral("back_to_back_ticks"), backToBackTicks);
    return 0;
}
