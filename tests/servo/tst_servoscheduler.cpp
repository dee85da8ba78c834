// SPDX-License-Identifier: GPL-3.0-or-later
// The servo session's decisions, tick by tick with a fake tick: no window,
// no port, no event loop.

#include "debugoutput.h"

#include "servo/answerassembly.h"
#include "servo/servoframes.h"
#include "servo/servolink.h"
#include "servo/servosession.h"

#include <QBuffer>
#include <QtTest>

using Actions = ServoSession::Actions;
using ButtonText = ServoSession::ButtonText;
using Notice = ServoSession::Notice;

Q_DECLARE_METATYPE(ServoOp)
Q_DECLARE_METATYPE(ServoSession::Notice)
Q_DECLARE_METATYPE(ServoSession::ButtonText)

namespace {

void ticks(ServoSession &s, int count)
{
    for (int t = 0; t < count; ++t)
        s.tick(true);
}

// A quiet second before the start, so the first progress line comes 101 ticks in.
void startQuiet(ServoSession &s, ServoOp op)
{
    s.servoTick = 5000;
    s.lastProgressTick = s.servoTick;
    s.start(op);
}

QByteArray answer(quint8 type = READ_ANSWER)
{
    return buildServoRequest(ServoFrame::StdFamily, type);
}

// 92 bytes with neither header nor sum: only a single read makes them an answer.
QByteArray uncheckedAnswer(quint8 type = READ_ANSWER)
{
    QByteArray frame = answer(type);
    frame[0] = char(0x33);
    return frame;
}

// A read answer carrying a block, with one payload byte spoiled after the sum
// was made (0: unspoiled).
QByteArray blockAnswer(int spoiled = 0)
{
    QByteArray block(ServoFrame::PayloadLength, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 3 + 1);
    QByteArray frame = buildServoRequest(ServoFrame::StdFamily, READ_ANSWER, block);
    if (spoiled > 0)
        frame[ServoFrame::PayloadOffset + spoiled] =
            char(frame.at(ServoFrame::PayloadOffset + spoiled) ^ 0x10);
    return frame;
}

// The answer of a servo that fills the checksum field its own way.
QByteArray ownSumAnswer()
{
    QByteArray frame = blockAnswer();
    frame[ServoFrame::ChecksumOffset] = 0;
    frame[ServoFrame::ChecksumOffset + 1] = 0;
    return frame;
}

bool nothingToDo(const Actions &a)
{
    return a.progressLine == Notice::None && !a.showServoBlock && a.button == ButtonText::Unchanged &&
           !a.closePort && a.logLine == Notice::None && !a.opEnded && !a.pauseTimer && !a.resend &&
           a.box == Notice::None && a.frame.isEmpty();
}

} // namespace

class TestServoSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugOutput::silence(); }

    void success_data();
    void success();
    void timeout_data();
    void timeout();
    void answerTypes_data();
    void answerTypes();
    void answerInPieces_data();
    void answerInPieces();
    void idleBytes_data();
    void idleBytes();
    void answerOnTheTimeoutTickIsADeparture();
    void restartTakesTheNewStart();
    void dotsCarryOverUntilAnIdleTick();
    void checksumRule_data();
    void checksumRule();
    void runTickAsksTheVerdictAfterTheTick_data();
    void runTickAsksTheVerdictAfterTheTick();
    void runTickResendsThroughTheLink();
    void connectionFollowsTheAnswers();
    void lostPortLeavesAFreshSession_data();
    void lostPortLeavesAFreshSession();
};

void TestServoSession::success_data()
{
    QTest::addColumn<ServoOp>("op");
    QTest::addColumn<Notice>("line");
    QTest::addColumn<bool>("showsBlock");
    QTest::addColumn<ButtonText>("button");
    QTest::addColumn<bool>("closesPort");

    QTest::newRow("read") << ServoOp::Read << Notice::ReadSuccess << true << ButtonText::Unchanged << false;
    QTest::newRow("write") << ServoOp::Write << Notice::WriteSuccess << false << ButtonText::Unchanged
                           << false;
    QTest::newRow("default") << ServoOp::Default << Notice::DefaultSuccess << false << ButtonText::Unchanged
                             << false;
    QTest::newRow("connect") << ServoOp::Connect << Notice::ConnectSuccess << true << ButtonText::Disconnect
                             << false;
    QTest::newRow("disconnect") << ServoOp::Disconnect << Notice::DisconnectSuccess << false
                                << ButtonText::Connect << true;
}

void TestServoSession::success()
{
    QFETCH(ServoOp, op);
    QFETCH(Notice, line);
    QFETCH(bool, showsBlock);
    QFETCH(ButtonText, button);
    QFETCH(bool, closesPort);

    ServoSession s;
    startQuiet(s, op);
    QCOMPARE(s.servoOp, op);
    QVERIFY(nothingToDo(s.tick(true)));
    s.receive(answer());
    const Actions tick = s.tick(true);
    QCOMPARE(tick.frame, answer());
    QVERIFY(tick.box == Notice::None);
    QVERIFY(s.servoRx.isEmpty());
    QCOMPARE(s.servoOp, op); // pending until the verdict

    const Actions done = s.answer(true);
    QCOMPARE(done.logLine, line);
    QCOMPARE(done.showServoBlock, showsBlock);
    QCOMPARE(done.button, button);
    QCOMPARE(done.closePort, closesPort);
    QVERIFY(done.opEnded);
    QVERIFY(done.box == Notice::None);
    QCOMPARE(s.servoOp, ServoOp::Idle);
    QVERIFY(nothingToDo(s.tick(true)));
}

void TestServoSession::timeout_data()
{
    QTest::addColumn<ServoOp>("op");
    QTest::addColumn<int>("failTick"); // ticks after the start
    QTest::addColumn<Notice>("box");
    QTest::addColumn<bool>("closesPort");
    QTest::addColumn<Notice>("progress");
    QTest::addColumn<int>("progressLines");

    QTest::newRow("read") << ServoOp::Read << 301 << Notice::ReadFail << false << Notice::ReadWait << 2;
    QTest::newRow("write") << ServoOp::Write << 1001 << Notice::WriteFail << false << Notice::WriteWait << 9;
    QTest::newRow("default") << ServoOp::Default << 1001 << Notice::DefaultFail << false << Notice::WriteWait
                             << 9;
    QTest::newRow("connect") << ServoOp::Connect << 301 << Notice::ConnectFail << true << Notice::ConnectWait
                             << 2;
    QTest::newRow("disconnect") << ServoOp::Disconnect << 101 << Notice::DisconnectFail << false
                                << Notice::None << 0;
}

// No answer: a progress line every 101 ticks, one dot more each time, then
// the box on exactly the tick after the timeout.
void TestServoSession::timeout()
{
    QFETCH(ServoOp, op);
    QFETCH(int, failTick);
    QFETCH(Notice, box);
    QFETCH(bool, closesPort);
    QFETCH(Notice, progress);
    QFETCH(int, progressLines);

    ServoSession s;
    startQuiet(s, op);
    int lines = 0;
    for (int t = 1; t < failTick; ++t) {
        const Actions a = s.tick(true);
        QVERIFY2(a.box == Notice::None, qPrintable(QString::number(t)));
        QCOMPARE(s.servoOp, op);
        if (t % 101 != 0) {
            QVERIFY2(a.progressLine == Notice::None, qPrintable(QString::number(t)));
            continue;
        }
        QCOMPARE(a.progressLine, progress);
        if (progress != Notice::None) {
            ++lines;
            QCOMPARE(int(s.progressDots), lines);
        }
    }
    QCOMPARE(lines, progressLines);

    const Actions failed = s.tick(true);
    QCOMPARE(failed.box, box);
    QCOMPARE(failed.closePort, closesPort);
    QVERIFY(failed.opEnded);
    QVERIFY(failed.progressLine == Notice::None);
    QVERIFY(failed.logLine == Notice::None);
    QCOMPARE(failed.button, ButtonText::Unchanged);
    QCOMPARE(s.servoOp, ServoOp::Idle);
    QVERIFY(nothingToDo(s.tick(true)));
}

void TestServoSession::answerTypes_data()
{
    QTest::addColumn<ServoOp>("op");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("write, read answer") << ServoOp::Write << int(READ_ANSWER) << true;
    QTest::newRow("read, write answer") << ServoOp::Read << int(WRITE_ANSWER) << true;
    QTest::newRow("connect, disconnect answer") << ServoOp::Connect << int(DISCONNECT_ANSWER) << true;
    QTest::newRow("disconnect, connect answer") << ServoOp::Disconnect << int(CONNECT_ANSWER) << true;
    QTest::newRow("read, request echo") << ServoOp::Read << int(READ_CMD) << false;
    QTest::newRow("connect, type 0x00") << ServoOp::Connect << 0x00 << false;
}

// checkResponse's verdict, not the answer's type, ends the operation: an
// accepted answer completes whatever is pending; a refused one is dropped
// and the operation waits on for a later answer or its timeout.
void TestServoSession::answerTypes()
{
    QFETCH(ServoOp, op);
    QFETCH(int, type);
    QFETCH(bool, accepted);

    ServoLink link(nullptr);
    ServoSession s;
    startQuiet(s, op);
    s.receive(answer(quint8(type)));
    const Actions tick = s.tick(true);
    QVERIFY(!tick.frame.isEmpty());
    const bool verdict = link.checkResponse(tick.frame);
    QCOMPARE(verdict, accepted);
    const Actions done = s.answer(verdict);
    QCOMPARE(done.opEnded, accepted);
    QCOMPARE(done.logLine != Notice::None, accepted);
    QCOMPARE(s.servoOp, accepted ? ServoOp::Idle : op);
    if (accepted)
        return;

    QVERIFY(nothingToDo(done));
    s.receive(answer(WRITE_ANSWER));
    const Actions later = s.tick(true);
    QVERIFY(s.answer(link.checkResponse(later.frame)).opEnded);
    QCOMPARE(s.servoOp, ServoOp::Idle);
}

void TestServoSession::answerInPieces_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("cuts");   // piece sizes
    QTest::addColumn<QList<int>>("gaps");   // ticks after each piece
    QTest::addColumn<int>("answeredAfter"); // ticks after the first piece; -1: never

    const QByteArray checked = answer();
    const QByteArray unchecked = uncheckedAnswer();
    QTest::newRow("checked, one read") << checked << QList<int> {92} << QList<int> {1} << 1;
    QTest::newRow("unchecked, one read") << unchecked << QList<int> {92} << QList<int> {1} << -1;
    QTest::newRow("checked, two reads in a tick") << checked << QList<int> {62, 30} << QList<int> {0, 1} << 1;
    QTest::newRow("checked, across a tick") << checked << QList<int> {60, 32} << QList<int> {1, 1} << 2;
    QTest::newRow("checked, late pieces")
        << checked << QList<int> {32, 32, 28} << QList<int> {50, 100, 1} << 151;
    QTest::newRow("checked, behind noise")
        << QByteArray("\x01\x5A\x02", 3) + checked << QList<int> {64, 31} << QList<int> {1, 1} << 2;
    QTest::newRow("unchecked, two reads in a tick")
        << unchecked << QList<int> {62, 30} << QList<int> {0, 1} << -1;
    QTest::newRow("unchecked, across a tick") << unchecked << QList<int> {60, 32} << QList<int> {1, 1} << -1;
}

// A pending read: a checked frame is taken whenever its last piece comes
// before the timeout; an unchecked one only in a single read.
void TestServoSession::answerInPieces()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, cuts);
    QFETCH(QList<int>, gaps);
    QFETCH(int, answeredAfter);

    ServoSession s;
    startQuiet(s, ServoOp::Read);
    int at = 0;
    int elapsed = 0;
    int answeredAt = -1;
    for (int i = 0; i < cuts.size(); ++i) {
        s.receive(bytes.mid(at, cuts.at(i)));
        at += cuts.at(i);
        for (int g = 0; g < gaps.at(i); ++g) {
            ++elapsed;
            const Actions a = s.tick(true);
            QVERIFY(a.box == Notice::None);
            if (a.frame.isEmpty())
                continue;
            QCOMPARE(answeredAt, -1);
            QCOMPARE(a.frame, bytes.right(ServoFrame::Length));
            answeredAt = elapsed;
            QVERIFY(s.answer(true).opEnded);
        }
    }
    QCOMPARE(answeredAt, answeredAfter);
    if (answeredAfter >= 0)
        return;
    while (s.servoOp != ServoOp::Idle) {
        const Actions a = s.tick(true);
        QVERIFY(a.frame.isEmpty());
        if (a.box != Notice::None)
            QCOMPARE(a.box, Notice::ReadFail);
    }
    QCOMPARE(s.servoTick - s.servoOpStart, quint64(301));
}

void TestServoSession::idleBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("cuts");
    QTest::addColumn<bool>("departs");

    QTest::newRow("unchecked, one read") << uncheckedAnswer() << QList<int> {92} << true;
    QTest::newRow("checked, one read") << answer() << QList<int> {92} << true;
    QTest::newRow("checked, in pieces") << answer() << QList<int> {32, 32, 28} << true;
    QTest::newRow("checked, behind an old tail")
        << answer().right(20) + answer() << QList<int> {62, 50} << true;
    QTest::newRow("unchecked, in pieces") << uncheckedAnswer() << QList<int> {62, 30} << false;
    QTest::newRow("noise") << QByteArray("\x5A\xA5\x01\x00 noise", 10) << QList<int> {3, 7} << false;
    QTest::newRow("91 bytes") << answer().left(91) << QList<int> {91} << false;
    QTest::newRow("93 bytes, unchecked") << uncheckedAnswer() + "x" << QList<int> {93} << false;
}

// While idle, a servo that speaks has gone away; noise is dropped after a
// silence and never taken for it. Each piece comes on its own tick.
void TestServoSession::idleBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, cuts);
    QFETCH(bool, departs);

    ServoSession s;
    s.servoTick = 700;
    s.progressDots = 7;
    int at = 0;
    int departures = 0;
    for (int i = 0; i < cuts.size() + int(ServoAnswer::SilenceTicks) + 1; ++i) {
        if (i < cuts.size()) {
            s.receive(bytes.mid(at, cuts.at(i)));
            at += cuts.at(i);
        }
        const Actions a = s.tick(true);
        QCOMPARE(int(s.progressDots), 0);
        QVERIFY(a.frame.isEmpty());
        QVERIFY(!a.pauseTimer);
        if (a.box == Notice::None) {
            QVERIFY(nothingToDo(a));
            continue;
        }
        ++departures;
        QCOMPARE(a.box, Notice::ServoDisconnect);
        QCOMPARE(a.button, ButtonText::Connect);
        QVERIFY(a.closePort);
        QVERIFY(s.servoRx.isEmpty());
    }
    QCOMPARE(departures, departs ? 1 : 0);
    QVERIFY(s.servoRx.isEmpty());

    // A shut port has nothing pending and nothing can come: the timer may sleep.
    s.receive("xy");
    const Actions shut = s.tick(false);
    QVERIFY(shut.pauseTimer);
    QVERIFY(shut.box == Notice::None);
    QVERIFY(s.servoRx.isEmpty());
}

// The tick that times out leaves servoRx alone; the next, idle, tick takes
// what came for a departure.
void TestServoSession::answerOnTheTimeoutTickIsADeparture()
{
    ServoSession s;
    startQuiet(s, ServoOp::Read);
    ticks(s, 300);
    s.receive(uncheckedAnswer());
    QCOMPARE(s.tick(true).box, Notice::ReadFail);
    QCOMPARE(s.servoRx.size(), ServoFrame::Length);
    QCOMPARE(s.tick(true).box, Notice::ServoDisconnect);
}

// A handler that starts again while an operation waits replaces it: the
// timeout counts from the new start, and bytes held are dropped.
void TestServoSession::restartTakesTheNewStart()
{
    ServoSession s;
    startQuiet(s, ServoOp::Write);
    ticks(s, 200);
    s.receive(answer().left(40));
    s.start(ServoOp::Read);
    QCOMPARE(s.servoOpTimeout, quint64(300));
    QVERIFY(s.servoRx.isEmpty());
    for (int t = 1; t < 301; ++t)
        QVERIFY(s.tick(true).box == Notice::None);
    QCOMPARE(s.tick(true).box, Notice::ReadFail);
}

// Only an idle tick puts the dots back to none: an operation started on the
// tick another ended goes on counting them.
void TestServoSession::dotsCarryOverUntilAnIdleTick()
{
    ServoSession s;
    startQuiet(s, ServoOp::Read);
    ticks(s, 250);
    QCOMPARE(int(s.progressDots), 2);
    s.receive(answer());
    QVERIFY(s.answer(!s.tick(true).frame.isEmpty()).opEnded);

    s.lastProgressTick = 0;
    s.start(ServoOp::Connect);
    const Actions next = s.tick(true);
    QCOMPARE(next.progressLine, Notice::ConnectWait);
    QCOMPARE(int(s.progressDots), 3);

    QVERIFY(s.answer(true).opEnded);
    s.tick(true);
    QCOMPARE(int(s.progressDots), 0);
}

using Replies = QVector<QVector<QByteArray>>; // per send, the reads the servo gives it
Q_DECLARE_METATYPE(Replies)

void TestServoSession::checksumRule_data()
{
    QTest::addColumn<Replies>("replies");
    QTest::addColumn<int>("sends");       // requests on the wire, the first included
    QTest::addColumn<int>("takenOnSend"); // the send whose answer was taken; 0: none

    const QByteArray good = blockAnswer();
    const QByteArray own = ownSumAnswer();
    QTest::newRow("refused, then nothing") << Replies {{blockAnswer(5)}} << 2 << 0;
    QTest::newRow("refused, then a right answer") << Replies {{blockAnswer(5)}, {good}} << 2 << 2;
    QTest::newRow("the same bytes for a second send") << Replies {{own}, {own}} << 2 << 2;
    QTest::newRow("the same bytes for the third send") << Replies {{own}, {blockAnswer(7)}, {own}} << 3 << 3;
    QTest::newRow("two that disagree") << Replies {{blockAnswer(5)}, {blockAnswer(6)}} << 3 << 0;
    QTest::newRow("only ever spoiled")
        << Replies {{blockAnswer(5)}, {blockAnswer(6)}, {blockAnswer(7)}} << 3 << 0;
    QTest::newRow("two copies for one send") << Replies {{own, own}} << 2 << 0;
    QTest::newRow("two copies, then the same for a second send") << Replies {{own, own}, {own}} << 2 << 2;
    // An empty read is 3 ticks of silence: the copy comes after the resend.
    QVector<QByteArray> lateCopy = {blockAnswer(5)};
    lateCopy << QVector<QByteArray>(8) << blockAnswer(5);
    QTest::newRow("a late copy beside the second send's answer")
        << Replies {lateCopy, {blockAnswer(6)}} << 3 << 0;
    QTest::newRow("the same bytes twice for the second send") << Replies {{own}, {own, own}} << 3 << 0;
}

// A pending read on a servo that answers each send with its reads, the
// first 2 ticks after the send, each 3 ticks after the one before: an
// answer with a wrong sum is never used unless another send's answer was
// the same and it came alone for its send; each refusal asks again once the
// line was quiet, at most twice; what is never taken ends as a silent
// servo's read does.
void TestServoSession::checksumRule()
{
    QFETCH(Replies, replies);
    QFETCH(int, sends);
    QFETCH(int, takenOnSend);

    ServoLink link(nullptr);
    ServoSession s;
    startQuiet(s, ServoOp::Read);
    QMap<quint64, QByteArray> due;
    const auto answerSend = [&](int send) {
        const QVector<QByteArray> reads = replies.value(send - 1);
        for (int i = 0; i < reads.size(); ++i)
            if (!reads.at(i).isEmpty())
                due[s.servoTick + 2 + quint64(3 * i)] += reads.at(i);
    };
    int sent = 1;
    answerSend(sent);
    int takenOn = 0;
    Notice box = Notice::None;
    DebugCapture debug;
    while (s.servoOp != ServoOp::Idle) {
        if (due.contains(s.servoTick))
            s.receive(due.take(s.servoTick));
        const Actions a = s.tick(true);
        box = a.box;
        if (a.resend) {
            QCOMPARE(s.servoTick - s.lastHeardTick, ServoSession::ResendQuietTicks + 1);
            answerSend(++sent);
        }
        if (a.frame.isEmpty())
            continue;
        QCOMPARE(takenOn, 0);
        takenOn = sent;
        QVERIFY(s.answer(link.checkResponse(a.frame)).opEnded);
        QCOMPARE(link.blockOf(Families::Standard),
                 a.frame.mid(ServoFrame::PayloadOffset, ServoFrame::PayloadLength));
    }
    QCOMPARE(sent, sends);
    QCOMPARE(takenOn, takenOnSend);
    if (takenOnSend > 0)
        return;
    QCOMPARE(box, Notice::ReadFail);
    QCOMPARE(s.servoTick - s.servoOpStart, quint64(301));
    QCOMPARE(link.blockOf(Families::Standard), QByteArray(ServoFrame::PayloadLength, '\0'));
    QVERIFY(debug.lines.filter(QStringLiteral("answer refused")).size() >= 1);
}

void TestServoSession::runTickAsksTheVerdictAfterTheTick_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("an answer") << true;
    QTest::newRow("nothing yet") << false;
}

void TestServoSession::runTickAsksTheVerdictAfterTheTick()
{
    QFETCH(bool, answered);
    ServoSession s;
    ServoLink link(nullptr);
    s.start(ServoOp::Connect);
    if (answered)
        s.receive(buildServoRequest(ServoFrame::VorFamily, CONNECT_ANSWER));

    QVector<Actions> applied;
    QVector<bool> vorWhenApplied;
    s.runTick(true, link, [&](const Actions &actions) {
        applied << actions;
        vorWhenApplied << (link.family == &Families::Vor);
    });
    QCOMPARE(applied.size(), answered ? 2 : 1);
    QCOMPARE(applied.first().frame.isEmpty(), !answered);
    // The link takes the answer only once the tick's actions are applied.
    QCOMPARE(vorWhenApplied.first(), false);
    QCOMPARE((link.family == &Families::Vor), answered);
    if (answered) {
        QCOMPARE(applied.last().logLine, Notice::ConnectSuccess);
        QCOMPARE(s.servoOp, ServoOp::Idle);
    } else {
        QCOMPARE(s.servoOp, ServoOp::Connect);
    }
}

// The resend a tick asks for reaches the port of the link the shell hands
// in: the last request, byte for byte.
void TestServoSession::runTickResendsThroughTheLink()
{
    QBuffer port;
    QVERIFY(port.open(QIODevice::WriteOnly));
    ServoLink link(&port);
    ServoSession s;
    s.start(ServoOp::Write);
    link.sendWrite(Families::Standard,
                   blockAnswer().mid(ServoFrame::PayloadOffset, ServoFrame::PayloadLength));
    link.sendTestPosition(1500); // no request: never sent again
    const QByteArray request = link.lastRequest;
    QCOMPARE(port.data(), request + buildTestPositionFrame(1500));
    s.receive(blockAnswer(3));

    int resends = 0;
    for (quint64 t = 0; t <= ServoSession::ResendQuietTicks + 1; ++t)
        s.runTick(true, link, [&](const Actions &actions) { resends += actions.resend ? 1 : 0; });
    QCOMPARE(resends, 1);
    QCOMPARE(port.data(), request + buildTestPositionFrame(1500) + request);
    QCOMPARE(s.servoOp, ServoOp::Write);
}

// Connected from Connect's answer until Disconnect's answer, a departure, a
// lost port or the line taken for something else; a timeout changes nothing.
void TestServoSession::connectionFollowsTheAnswers()
{
    const auto answered = [](ServoSession &s, ServoOp op) {
        s.start(op);
        s.receive(answer(CONNECT_ANSWER));
        QVERIFY(!s.tick(true).frame.isEmpty());
        QVERIFY(s.answer(true).opEnded);
    };
    ServoSession s;
    QVERIFY(!s.connected());
    answered(s, ServoOp::Connect);
    QVERIFY(s.connected());
    answered(s, ServoOp::Read);
    QVERIFY(s.connected());

    s.start(ServoOp::Disconnect);
    ticks(s, 100);
    QCOMPARE(s.tick(true).box, Notice::DisconnectFail);
    QVERIFY(s.connected()); // the button still offers Disconnect
    answered(s, ServoOp::Disconnect);
    QVERIFY(!s.connected());

    answered(s, ServoOp::Connect);
    ticks(s, 10);
    s.receive(uncheckedAnswer());
    QCOMPARE(s.tick(true).box, Notice::ServoDisconnect);
    QVERIFY(!s.connected());

    answered(s, ServoOp::Connect);
    s.forgetServo();
    QVERIFY(!s.connected());
    QCOMPARE(s.pending(), ServoOp::Idle);
}

void TestServoSession::lostPortLeavesAFreshSession_data()
{
    QTest::addColumn<ServoOp>("pending");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("inUse");

    QTest::newRow("nothing") << ServoOp::Idle << false << false;
    QTest::newRow("a connected servo") << ServoOp::Idle << true << true;
    QTest::newRow("a connect") << ServoOp::Connect << false << true;
    QTest::newRow("a write to a connected servo") << ServoOp::Write << true << true;
}

// Nothing pending, held, dotted or connected is left; the tick count goes
// on, and the next operation runs as in a session never used.
void TestServoSession::lostPortLeavesAFreshSession()
{
    QFETCH(ServoOp, pending);
    QFETCH(bool, connected);
    QFETCH(bool, inUse);

    ServoSession s;
    if (connected) {
        s.start(ServoOp::Connect);
        s.receive(answer(CONNECT_ANSWER));
        QVERIFY(s.answer(!s.tick(true).frame.isEmpty()).opEnded);
    }
    if (pending != ServoOp::Idle) {
        startQuiet(s, pending);
        ticks(s, 250);
        QCOMPARE(s.dots(), quint8(2));
        s.receive(answer().left(40));
    }
    const quint64 tick = s.servoTick;
    QCOMPARE(s.losePort(), inUse);
    QCOMPARE(s.pending(), ServoOp::Idle);
    QVERIFY(!s.connected());
    QVERIFY(s.servoRx.isEmpty());
    QCOMPARE(s.dots(), quint8(0));
    QCOMPARE(s.servoTick, tick);
    QVERIFY(!s.losePort()); // a second loss finds nothing in use

    ServoSession fresh;
    fresh.servoTick = s.servoTick;
    fresh.lastProgressTick = s.lastProgressTick;
    s.start(ServoOp::Read);
    fresh.start(ServoOp::Read);
    for (int t = 0; t < 302; ++t) {
        const Actions a = s.tick(true);
        const Actions b = fresh.tick(true);
        QCOMPARE(a.box, b.box);
        QCOMPARE(a.progressLine, b.progressLine);
        QCOMPARE(s.dots(), fresh.dots());
    }
    QCOMPARE(s.pending(), ServoOp::Idle);
}

QTEST_APPLESS_MAIN(TestServoSession)
#include "tst_servoscheduler.moc"
