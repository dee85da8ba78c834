#pragma once
// The whole program on a real pseudo-terminal: a real window and QSerialPort
// on one side, the emulated servo and LCD card on the other, real timers and
// real modal boxes (closed by ModalCatcher). Helpers drive it like a user.

#include "mainwindowtestaccess.h"
#include "modalcatcher.h"
#include "quillomartest.h"

#include "tools/emulator/deviceemulator.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace Reliability {

// The protocol code writes a debug line per frame; thousands of them would
// bury what a failing test says. Everything else still reaches QtTest.
inline void dropDebugLines()
{
    static QtMessageHandler testLog = nullptr;
    testLog =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type != QtDebugMsg && testLog)
                testLog(type, context, text);
        });
}

// Runs the event loop the way the program's own loop does until `done`
// holds or `timeoutMs` passes. QTest::qWait (behind QTRY_*) naps 10 ms
// between its turns, which would slow the 1 ms upgrade tick tenfold.
template <typename Predicate>
bool runUntil(Predicate done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Runs the event loop for `ms`, as the program would while the user waits.
inline void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

using Access = MainWindowTestAccess;

const QString ConnectText = QStringLiteral("Connect");
const QString DisconnectText = QStringLiteral("Disconnect");

const char ConnectLcdFail[] = "<span style=' color:#ff0000;'>Connect LCD card fail!</span><br/>";
const char UpgradeLcdFail[] = "<span style=' color:#ff0000;'>Upgrade LCD card fail!</span><br/>";
const char UpgradeLcdSuccess[] = "<span style=' color:#0080ff;'>Upgrade LCD card success!</span><br/>";
const char ReadSuccess[] = "<span style=' color:#0080ff;'>Read servo success!</span> <br/>";
const char WriteSuccess[] = "<span style=' color:#0080ff;'>Write servo success!</span> <br/>";
const char DefaultSuccess[] = "<span style=' color:#0080ff;'>Default servo  success!</span> <br/>";
const char ConnectSuccess[] = "<span style='color:#0080ff'>Connect servo success!</span> <br/>";
const char DisconnectSuccess[] = "<span style='color:#0080ff'>Disconnect servo success!</span> <br/>";

// A standard servo of model 4221, the first row of the default table.
inline QByteArray standardBlock()
{
    const quint16 words[] = {
        2100, 1500, 900, 3100, 2048, 996,  2,    0,    0, 1,  1, 1, 4221, 1, 21, 0, 0, 1500, 10, 1, 1, 10,
        1360, 100,  20,  1020, 900,  1350, 1500, 1500, 0, 50, 6, 3, 8,    8, 20, 1, 1, 1,    1,  1, 1};
    QByteArray block;
    for (quint16 word : words) {
        block.append(char(word & 0xFF));
        block.append(char(word >> 8));
    }
    return block;
}

// A firmware image whose words are all different, so a word sent twice or
// at the wrong offset shows in the card's copy.
inline QByteArray firmwareBytes(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char((i * 7 + i / 256) & 0xFF);
    return bytes;
}

class Rig
{
public:
    // Everything is torn down by the destructor in the right order.
    bool start()
    {
        emulator = std::make_unique<DeviceEmulator>();
        if (!emulator->open()) {
            qWarning() << "emulator:" << emulator->errorString();
            return false;
        }
        emulator->servo().play(ServoFamily::Standard, standardBlock());
        candidatePorts = QStringList {emulator->slavePath()};
        window = std::make_unique<MainWindow>(nullptr, [this] { return candidatePorts; });
        catcher = std::make_unique<ModalCatcher>();
        return Access::form(*window)->comboBox_com->currentText() == emulator->slavePath();
    }

    ~Rig()
    {
        window.reset(); // closes the port before its far end goes
        catcher.reset();
        emulator.reset();
    }

    // A new device on a new pseudo-terminal, as when an adapter is plugged
    // back in. Nothing the old one still had scheduled can reach the new line.
    bool plugInNewDevice()
    {
        emulator = std::make_unique<DeviceEmulator>();
        if (!emulator->open())
            return false;
        emulator->servo().play(ServoFamily::Standard, standardBlock());
        return true;
    }

    MainWindowForm *form() const { return Access::form(*window); }
    QSerialPort *port() const { return Access::port(*window); }
    ServoOp servoOp() const { return Access::servoOp(*window); }
    LcdState lcdState() const { return Access::lcdState(*window); }
    QString buttonText() const { return form()->pushButton_connect->text(); }
    bool buttonEnabled() const { return form()->pushButton_connect->isEnabled(); }
    int logCount(const char *line) const
    {
        return Access::messageLog(*window).count(QString::fromUtf8(line));
    }
    QStringList takeBoxTexts()
    {
        QStringList texts;
        for (const CaughtBox &box : catcher->takeBoxes())
            texts.append(box.text);
        return texts;
    }

    void click(QPushButton *button) { button->click(); }
    // The log keeps four lines only; clearing it first makes every count exact.
    void clearLog() { Access::messageLog(*window).clear(); }

    // Loads `bytes` as the firmware through the real file dialog.
    bool loadFirmware(const QByteArray &bytes)
    {
        if (!firmwareDir.isValid())
            return false;
        const QString path = firmwareDir.filePath(QStringLiteral("Quillomar.bin"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return false;
        file.close();
        catcher->queueFileAnswer(path);
        click(form()->pushButton_lcdfirmware);
        return form()->lineEdit_lcdfirmware->text() == path;
    }

    // What the system would list as serial ports. Tests change it as a user
    // would plug and unplug: pty numbers are reused by other processes at
    // once, so a gone port's name may well open again elsewhere.
    QStringList candidatePorts;
    std::unique_ptr<DeviceEmulator> emulator;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ModalCatcher> catcher;
    QTemporaryDir firmwareDir;
};

} // namespace Reliability

// Macros, so a failure points at the test's line and ends the test function.
#define RIG_TRY_VERIFY(expr, timeoutMs)                                      \
    do {                                                                     \
        if (!Reliability::runUntil([&] { return bool(expr); }, (timeoutMs))) \
            QVERIFY2(expr, "still not true after " #timeoutMs " ms");        \
    } while (false)

#define RIG_TRY_COMPARE(actual, expected, timeoutMs)                                \
    do {                                                                            \
        Reliability::runUntil([&] { return (actual) == (expected); }, (timeoutMs)); \
        QCOMPARE(actual, expected);                                                 \
    } while (false)

#define RIG_START(rig) QVERIFY2((rig).start(), "the emulator's pseudo-terminal did not open")

#define RIG_CONNECT(rig)                                                        \
    do {                                                                        \
        (rig).click((rig).form()->pushButton_connect);                          \
        RIG_TRY_COMPARE((rig).buttonText(), Reliability::DisconnectText, 5000); \
        RIG_TRY_COMPARE((rig).servoOp(), ServoOp::Idle, 5000);                  \
        QCOMPARE((rig).takeBoxTexts(), QStringList());                          \
    } while (false)

#define RIG_READ_OK(rig)                                       \
    do {                                                       \
        (rig).clearLog();                                      \
        (rig).click((rig).form()->pushButton_readData);        \
        RIG_TRY_COMPARE((rig).servoOp(), ServoOp::Idle, 5000); \
        QCOMPARE((rig).takeBoxTexts(), QStringList());         \
        QCOMPARE((rig).logCount(Reliability::ReadSuccess), 1); \
    } while (false)
