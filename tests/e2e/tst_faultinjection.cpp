// SPDX-License-Identifier: GPL-3.0-or-later
// A device that misbehaves in every way the line allows, end to end: each
// row injects one fault, states the outcome the program must give (success,
// the named failure, or a resend), and then shows the program is still good
// for the next operation.
//
// The rows are one table; CTest runs it in slices side by side.

#include "emulatedtestcase.h"

#include "lcd/lcdframe.h"
#include "servo/servoframes.h"

#include <functional>

using namespace Fixture;
using namespace ProgramText;

namespace {

constexpr int LineRate = 115200;
constexpr int FirmwareLength = 64; // 16 words: quick, yet several update exchanges

enum class Action {
    Connect,
    Read,
    Write,
    Default,
    Disconnect,
    StayIdle, // connected, nothing pending
    Upgrade,
};

struct FaultCase {
    Action action = Action::Read;
    std::function<void(EmulatedWindow &)> inject;    // before the action
    std::function<void(EmulatedWindow &)> alongside; // right after the action starts
    QStringList boxes;                               // every box it gives, in order
    QString logLine;                                 // the line it must post, if any
    bool connectedAfter = true;                      // servo side: still connected
    int settleMs = 300;                              // watched for further outcomes
    quint8 resentCommand = 0;                        // upgrade: the command that must be sent twice
    bool stuckPolling = false;                       // upgrade: the run must stay in Poll
};

QByteArray garbage(int length, quint8 seed)
{
    // No 'A', so no piece can pass for an LCD-card header.
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(0x80 | ((seed + i * 37) & 0x7F));
    return bytes;
}

// `pieces` writes of `size` bytes back to back at line rate.
void garbageBurst(EmulatedWindow &rig, int pieces, int size)
{
    for (int i = 0; i < pieces; ++i)
        rig.emulator().send(garbage(size, quint8(i)));
}

ServoFaults servoFaults(const std::function<void(ServoFaults &)> &set)
{
    ServoFaults faults;
    set(faults);
    return faults;
}

std::function<void(EmulatedWindow &)> servo(const std::function<void(ServoFaults &)> &set)
{
    return [set](EmulatedWindow &rig) { rig.emulator().servo().setFaults(servoFaults(set)); };
}

std::function<void(EmulatedWindow &)> card(LcdCardFault::Kind kind, quint8 command, int occurrence,
                                           int delayMs = 0)
{
    return [=](EmulatedWindow &rig) {
        LcdCardFault fault;
        fault.kind = kind;
        fault.command = command;
        fault.occurrence = occurrence;
        fault.delayMs = delayMs;
        rig.emulator().card().addFault(fault);
    };
}

QPushButton *buttonFor(EmulatedWindow &rig, Action action)
{
    switch (action) {
    case Action::Connect:
    case Action::Disconnect:
        return rig.form()->pushButton_connect;
    case Action::Read:
        return rig.form()->pushButton_readData;
    case Action::Write:
        return rig.form()->pushButton_writeData;
    case Action::Default:
        return rig.form()->pushButton_Default;
    case Action::Upgrade:
        return rig.form()->pushButton_lcdupgrade;
    case Action::StayIdle:
        break;
    }
    return nullptr;
}

QList<std::pair<const char *, FaultCase>> faultTable()
{
    QList<std::pair<const char *, FaultCase>> rows;
    const auto add = [&rows](const char *name, FaultCase row) { rows.append({name, std::move(row)}); };

    FaultCase row;

    // The servo side: one 92-byte answer per tick, or nothing at all.
    row = {};
    row.action = Action::Read;
    row.inject = [](EmulatedWindow &rig) {
        rig.emulator().servo().setFaults(servoFaults(
            [&](ServoFaults &f) { f.replacement = rig.emulator().servo().answer(READ_ANSWER).left(88); }));
    };
    row.boxes = QStringList {ReadDataFail};
    add("servo drops bytes of the read answer", row);

    // Adapters deliver answers in pieces; pauses up to a few ticks join them.
    row = {};
    row.action = Action::Read;
    row.inject = servo([](ServoFaults &f) {
        f.splitAt = 60;
        f.splitGapMs = 25;
    });
    row.logLine = ReadServo;
    add("servo read answer split across ticks is put together", row);

    row = {};
    row.action = Action::Connect;
    row.inject = servo([](ServoFaults &f) {
        f.splitAt = 40;
        f.splitGapMs = 25;
    });
    row.logLine = ConnectServo;
    add("servo connect answer split across ticks is put together", row);

    // An awaited answer's pieces wait for its rest until the timeout.
    row = {};
    row.action = Action::Read;
    row.inject = servo([](ServoFaults &f) {
        f.splitAt = 60;
        f.splitGapMs = 120;
    });
    row.logLine = ReadServo;
    add("servo read answer split by a long pause is put together", row);

    row = {};
    row.action = Action::Read;
    row.inject = [](EmulatedWindow &rig) {
        rig.emulator().send(rig.emulator().servo().answer(READ_ANSWER).left(40));
        EmulatedWindow::runFor(100);
    };
    row.logLine = ReadServo;
    add("servo sends part of a frame, then falls silent", row);

    row = {};
    row.action = Action::Write;
    row.inject = [](EmulatedWindow &rig) {
        QByteArray answer = rig.emulator().servo().answer(WRITE_ANSWER);
        answer[ServoFrame::ChecksumOffset] = char(answer.at(ServoFrame::ChecksumOffset) ^ 0xFF);
        answer[0] = char(0x00);
        rig.emulator().servo().setFaults(servoFaults([&](ServoFaults &f) { f.replacement = answer; }));
        // Only an answer in one piece goes unchecked; pieces are the framing table's.
        rig.emulator().setDelivery(DeviceEmulator::Delivery::Whole);
    };
    row.logLine = WriteServo; // header and checksum are not tested, only the type
    add("servo write answer with bad checksum and header", row);

    row = {};
    row.action = Action::Read;
    row.inject = servo([](ServoFaults &f) { f.typeByte = 0x02; });
    row.boxes = QStringList {ReadDataFail};
    add("servo echoes the read request", row);

    row = {};
    row.action = Action::Write;
    row.inject = servo([](ServoFaults &f) { f.typeByte = READ_ANSWER; });
    row.logLine = WriteServo; // any accepted type completes what is pending
    add("servo answers a write with a read answer", row);

    row = {};
    row.action = Action::Read;
    row.inject = servo([](ServoFaults &f) {
        f.copies = 2;
        // Far enough apart that no adapter's packets and no late tick on a
        // loaded machine put the copies together.
        f.copyGapMs = 200;
    });
    row.logLine = ReadServo;
    row.boxes = QStringList {ServoDisconnect}; // the copy comes while nothing is pending
    row.connectedAfter = false;
    add("servo answers a read twice", row);

    // Two answers in one piece: the first is the answer, the second comes
    // while nothing is pending.
    row = {};
    row.action = Action::Read;
    row.inject = [](EmulatedWindow &rig) {
        const QByteArray answer = rig.emulator().servo().answer(READ_ANSWER);
        rig.emulator().servo().setFaults(
            servoFaults([&](ServoFaults &f) { f.replacement = answer + answer; }));
    };
    row.logLine = ReadServo;
    row.boxes = QStringList {ServoDisconnect};
    row.connectedAfter = false;
    add("servo answers a read twice in one piece", row);

    row = {};
    row.action = Action::Read;
    row.inject = servo([](ServoFaults &f) { f.delayMs = 1500; });
    row.logLine = ReadServo;
    add("servo read answer late but in time", row);

    row = {};
    row.action = Action::Read;
    row.inject = servo([](ServoFaults &f) { f.delayMs = 3400; });
    row.boxes = QStringList {ReadDataFail, ServoDisconnect};
    row.connectedAfter = false;
    row.settleMs = 800;
    add("servo read answer after the timeout", row);

    row = {};
    row.action = Action::StayIdle;
    row.alongside = [](EmulatedWindow &rig) { garbageBurst(rig, 30, 100); };
    row.settleMs = 600;
    add("garbage burst at line rate while connected", row);

    row = {};
    row.action = Action::Read;
    row.inject = servo([](ServoFaults &f) { f.delayMs = 400; });
    row.alongside = [](EmulatedWindow &rig) { garbageBurst(rig, 20, 100); };
    row.logLine = ReadServo; // bytes that never make 92 in a tick are dropped
    add("garbage burst at line rate during a read", row);

    row = {};
    row.action = Action::StayIdle;
    row.alongside = [](EmulatedWindow &rig) {
        rig.emulator().send(rig.emulator().servo().answer(READ_ANSWER));
    };
    row.boxes = QStringList {ServoDisconnect};
    row.connectedAfter = false;
    add("servo frame nobody asked for", row);

    // A silent servo: the operation times out, and only a failed connect
    // leaves the servo side unconnected (a failed disconnect keeps the port).
    const struct {
        const char *name;
        Action action;
        QString box;
    } silentOperations[] = {
        {"servo silent on connect", Action::Connect, ConnectServoFail},
        {"servo silent on read", Action::Read, ReadDataFail},
        {"servo silent on write", Action::Write, WriteDataFail},
        {"servo silent on reset default", Action::Default, DefaultDataFail},
        {"servo silent on disconnect", Action::Disconnect, DisconnectServoFail},
    };
    for (const auto &operation : silentOperations) {
        row = {};
        row.action = operation.action;
        row.inject = servo([](ServoFaults &f) { f.silent = true; });
        row.boxes = QStringList {operation.box};
        row.connectedAfter = operation.action != Action::Connect;
        add(operation.name, row);
    }

    // The LCD card: every lost answer is resent, three sends per command.
    const struct {
        const char *name;
        LcdCardFault::Kind kind;
        quint8 command;
        int occurrence;
        int delayMs;
        quint8 resentCommand;
    } cardFaults[] = {
        {"card drops the connect answer", LcdCardFault::DropAnswer, LCD_REQUEST_CMD, 1, 0, LCD_REQUEST_CMD},
        {"card drops an update answer", LcdCardFault::DropAnswer, LCD_UPDATE_CMD, 3, 0, LCD_UPDATE_CMD},
        {"card corrupts the CRC of the erase answer", LcdCardFault::CorruptCrc, LCD_ERASE_CMD, 1, 0,
         LCD_ERASE_CMD},
        {"card corrupts the CRC of the finish answer", LcdCardFault::CorruptCrc, LCD_FINISH_CMD, 1, 0,
         LCD_FINISH_CMD},
        {"card answers the unlock twice", LcdCardFault::AnswerTwice, LCD_OPENLOCK_CMD, 1, 5, 0},
        {"card answers every update twice", LcdCardFault::AnswerTwice, LCD_UPDATE_CMD,
         LcdCardFault::EveryTime, 3, 0},
        {"card answers the finish late", LcdCardFault::AnswerLate, LCD_FINISH_CMD, 1, 2500, LCD_FINISH_CMD},
        {"card sends stray bytes before every update answer", LcdCardFault::PrependStrayBytes, LCD_UPDATE_CMD,
         LcdCardFault::EveryTime, 2, 0},
    };
    for (const auto &fault : cardFaults) {
        row = {};
        row.action = Action::Upgrade;
        row.inject = card(fault.kind, fault.command, fault.occurrence, fault.delayMs);
        row.logLine = UpgradeLcdSuccess;
        row.resentCommand = fault.resentCommand;
        add(fault.name, row);
    }

    row = {};
    row.action = Action::Upgrade;
    row.alongside = [](EmulatedWindow &rig) { garbageBurst(rig, 40, 13); }; // 13-byte pieces reach lcdRx
    row.logLine = UpgradeLcdSuccess;
    add("garbage burst at line rate during an upgrade", row);

    row = {};
    row.action = Action::Upgrade;
    row.inject = card(LcdCardFault::StaySilent, LCD_REQUEST_CMD, 1);
    row.logLine = ConnectLcdFail;
    add("card silent from the connect request", row);

    row = {};
    row.action = Action::Upgrade;
    row.inject = card(LcdCardFault::StaySilent, LCD_POLL_CMD, 1);
    row.stuckPolling = true; // polls on without a message until a new start
    add("card silent while polled", row);

    const std::pair<const char *, quint8> silentSteps[] = {
        {"card silent in unlock", LCD_OPENLOCK_CMD},
        {"card silent in erase", LCD_ERASE_CMD},
        {"card silent in programming", LCD_UPDATE_CMD},
        {"card silent at finish", LCD_FINISH_CMD},
    };
    for (const auto &step : silentSteps) {
        row = {};
        row.action = Action::Upgrade;
        row.inject = card(LcdCardFault::StaySilent, step.second, step.second == LCD_UPDATE_CMD ? 5 : 1);
        row.logLine = UpgradeLcdFail;
        add(step.first, row);
    }
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(FaultCase)

class TestFaultInjection : public EmulatedTestCase
{
    Q_OBJECT

protected:
    void setUpDevice(DeviceEmulator &device) override;

private slots:
    void faultOutcome_data();
    void faultOutcome();

private:
    void runServoCase(const FaultCase &row);
    void runUpgradeCase(const FaultCase &row, const QByteArray &firmware);
    void checkStillUsable(const QByteArray &firmware, bool upgradeToo);
};

void TestFaultInjection::setUpDevice(DeviceEmulator &device)
{
    device.setLineRate(LineRate);
    device.servo().play(ServoFamily::Standard, stdDefaultRow0());
}

void TestFaultInjection::faultOutcome_data()
{
    QTest::addColumn<FaultCase>("row");
    const auto rows = faultTable();
    for (const auto &row : rows)
        QTest::newRow(row.first) << row.second;
}

void TestFaultInjection::faultOutcome()
{
    QFETCH(FaultCase, row);
    const QByteArray firmware = patternImage(FirmwareLength);
    if (row.action == Action::Upgrade) {
        runUpgradeCase(row, firmware);
        if (QTest::currentTestFailed())
            return;
        checkStillUsable(firmware, true);
        return;
    }
    runServoCase(row);
    if (QTest::currentTestFailed())
        return;
    checkStillUsable(firmware, false);
}

void TestFaultInjection::runServoCase(const FaultCase &row)
{
    EmulatedWindow &r = *rig;
    if (row.action != Action::Connect)
        RIG_CONNECT(r);
    if (row.inject)
        row.inject(r);
    r.clearLog();
    if (QPushButton *button = buttonFor(r, row.action)) {
        r.click(button);
        QVERIFY(r.servoOp() != ServoOp::Idle);
    }
    if (row.alongside)
        row.alongside(r);

    RIG_TRY_COMPARE(r.servoOp(), ServoOp::Idle, 15000);
    RIG_TRY_VERIFY(r.catcher.boxes().size() >= row.boxes.size(), 15000);
    EmulatedWindow::runFor(row.settleMs);

    QCOMPARE(r.takeBoxTexts(), row.boxes);
    if (!row.logLine.isEmpty())
        QCOMPARE(r.logCount(row.logLine), 1);
    QCOMPARE(r.buttonText(), row.connectedAfter ? DisconnectButton : ConnectButton);
    QCOMPARE(r.port()->isOpen(), row.connectedAfter);
    QCOMPARE(r.servoOp(), ServoOp::Idle);
}

void TestFaultInjection::runUpgradeCase(const FaultCase &row, const QByteArray &firmware)
{
    EmulatedWindow &r = *rig;
    QVERIFY(r.loadFirmware(firmware));
    if (row.inject)
        row.inject(r);
    r.clearLog();
    r.click(r.form()->pushButton_lcdupgrade);
    QCOMPARE(r.lcdState(), LcdState::Connect);
    if (row.alongside)
        row.alongside(r);

    if (row.stuckPolling) {
        // Three unanswered polls take 6 s; the run must poll on after them.
        RIG_TRY_VERIFY(r.emulator().card().requestCount(LCD_POLL_CMD) >= 4, 10000);
        QCOMPARE(r.lcdState(), LcdState::Poll);
        QVERIFY(!r.buttonEnabled());
        QVERIFY(r.port()->isOpen());
        QCOMPARE(r.logCount(ConnectLcdFail) + r.logCount(UpgradeLcdFail), 0);
        QCOMPARE(r.takeBoxTexts(), QStringList());
        return;
    }

    RIG_TRY_COMPARE(r.lcdState(), LcdState::Idle, 15000);
    EmulatedWindow::runFor(row.settleMs);
    QCOMPARE(r.takeBoxTexts(), row.boxes);
    QCOMPARE(r.logCount(row.logLine), 1);
    // Success or failure, the run hands the port back.
    verifyWoundUp();
    if (QTest::currentTestFailed())
        return;
    if (row.logLine == UpgradeLcdSuccess) {
        QCOMPARE(r.emulator().card().image(), firmware);
        QCOMPARE(r.emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
    }
    if (row.resentCommand) {
        // A resend carries the same frame as the send it repeats.
        QVERIFY(r.emulator().card().requestCount(row.resentCommand) >= 2);
        QVector<QByteArray> frames;
        for (const QByteArray &frame : r.emulator().cardFrames())
            if (quint8(frame.at(3)) == row.resentCommand)
                frames.append(frame);
        bool repeated = false;
        for (int i = 1; i < frames.size(); ++i)
            repeated = repeated || frames[i] == frames[i - 1];
        QVERIFY2(repeated, "no frame of the command went out twice in a row");
    }
}

void TestFaultInjection::checkStillUsable(const QByteArray &firmware, bool upgradeToo)
{
    EmulatedWindow &r = *rig;
    r.emulator().servo().clearFaults();
    r.emulator().card().clearFaults();
    r.emulator().card().resetCounters();
    r.emulator().clearFrames();

    if (upgradeToo) {
        r.clearLog();
        r.click(r.form()->pushButton_lcdupgrade);
        RIG_TRY_COMPARE(r.logCount(UpgradeLcdSuccess), 1, 15000);
        QCOMPARE(r.emulator().card().image(), firmware);
        QCOMPARE(r.emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
        QCOMPARE(r.takeBoxTexts(), QStringList());
        QVERIFY(r.buttonEnabled());
    }
    if (r.buttonText() == ConnectButton)
        RIG_CONNECT(r);
    RIG_READ_OK(r);
}

QTEST_MAIN(TestFaultInjection)
#include "tst_faultinjection.moc"
