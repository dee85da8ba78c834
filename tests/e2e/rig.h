#pragma once
// The reliability tests' rig: the shared emulated window with a standard
// servo on the line, and the fixture every reliability test starts from.

#include "emulatedwindowtest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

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

using Access = MainWindowTestAccess;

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

class Rig : public EmulatedWindow
{
public:
    bool start()
    {
        if (!open())
            return false;
        emulator().servo().play(ServoFamily::Standard, standardBlock());
        return true;
    }

    // The new device carries the same servo.
    bool plugInNewDevice()
    {
        if (!EmulatedWindow::plugInNewDevice())
            return false;
        emulator().servo().play(ServoFamily::Standard, standardBlock());
        return true;
    }

    void click(QPushButton *button) { button->click(); }
};

} // namespace Reliability

#define RIG_START(rig) QVERIFY2((rig).start(), qPrintable((rig).errorString()))

#define RIG_CONNECT(rig)                                                          \
    do {                                                                          \
        (rig).click((rig).form()->pushButton_connect);                            \
        RIG_TRY_COMPARE((rig).buttonText(), ProgramText::DisconnectButton, 5000); \
        RIG_TRY_COMPARE((rig).servoOp(), ServoOp::Idle, 5000);                    \
        QCOMPARE((rig).takeBoxTexts(), QStringList());                            \
    } while (false)

#define RIG_READ_OK(rig)                                       \
    do {                                                       \
        (rig).clearLog();                                      \
        (rig).click((rig).form()->pushButton_readData);        \
        RIG_TRY_COMPARE((rig).servoOp(), ServoOp::Idle, 5000); \
        QCOMPARE((rig).takeBoxTexts(), QStringList());         \
        QCOMPARE((rig).logCount(ProgramText::ReadServo), 1);   \
    } while (false)

// Every reliability test: a fresh rig per test function, torn down clean.
class ReliabilityTestCase : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase()
    {
        QuillomarTest::initApplication();
        Reliability::dropDebugLines();
    }
    void init()
    {
        rig = std::make_unique<Reliability::Rig>();
        RIG_START(*rig);
    }
    void cleanup()
    {
        if (rig)
            EMULATED_CLOSE(*rig);
        rig.reset();
    }

protected:
    std::unique_ptr<Reliability::Rig> rig;
};
