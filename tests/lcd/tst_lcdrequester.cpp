// SPDX-License-Identifier: GPL-3.0-or-later
// The request engine's send, await, resend and give-up timing, one call per tick.
#include "lcd/lcdrequester.h"

#include <QBuffer>
#include <QtTest>

namespace {
const quint8 NoParam[3] = {};
const quint8 NoData[4] = {};

QByteArray cardAnswer()
{
    QByteArray frame;
    LcdFrameCodec::buildFrame(frame, 0x00, nullptr, nullptr);
    return frame;
}

// A card's answer with this command code and word offset in its param.
QByteArray answerWith(quint8 command, quint32 offset = 0)
{
    const quint8 param[3] = {quint8(offset), quint8(offset >> 8), quint8(offset >> 16)};
    QByteArray frame;
    LcdFrameCodec::buildFrame(frame, command, param, nullptr);
    return frame;
}

struct Trace {
    QVector<quint64> sendOffsets; // ticks after the first send at which a frame went out
    quint64 endOffset = 0;
    LcdResult endResult = LcdResult::Pending;
};

// Calls the engine once per tick from `start` until it answers or gives up.
// The card's answer is appended to rx just before the call at `answerOffset`
// (negative: never).
Trace runCommand(LcdRequester &engine, QBuffer &port, QByteArray &rx, quint64 start, qint64 answerOffset,
                 quint8 command = LCD_REQUEST_CMD)
{
    Trace trace;
    for (quint64 offset = 0; offset < 10000; ++offset) {
        if (qint64(offset) == answerOffset)
            rx.append(cardAnswer());
        const qint64 before = port.data().size();
        const LcdResult result = engine.request(&port, rx, start + offset, command, NoParam, NoData);
        if (port.data().size() != before)
            trace.sendOffsets.append(offset);
        if (result != LcdResult::Pending) {
            trace.endOffset = offset;
            trace.endResult = result;
            return trace;
        }
    }
    return trace;
}
} // namespace

Q_DECLARE_METATYPE(LcdResult)

class TestLcdRequester : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void timing_data();
    void timing();
    void resendCarriesCurrentPayload();
    void leftoverAnswerServesNextCommand();
    void timeoutLeavesEngineFresh();
    void resetGivesIdleEngineAtPositionZero();
    void lateAnswerAfterAResend_data();
    void lateAnswerAfterAResend();
    void heldEcho_data();
    void heldEcho();

private:
    QBuffer port;
    QByteArray rx;
    LcdRequester engine;
};

void TestLcdRequester::init()
{
    port.close();
    port.setData(QByteArray());
    QVERIFY(port.open(QIODevice::WriteOnly));
    rx.clear();
    engine.reset();
}

void TestLcdRequester::timing_data()
{
    QTest::addColumn<qint64>("answerOffset");
    QTest::addColumn<QVector<quint64>>("sendOffsets");
    QTest::addColumn<quint64>("endOffset");
    QTest::addColumn<LcdResult>("endResult");

    QTest::newRow("never answered") << qint64(-1) << QVector<quint64> {0, 2001, 4002} << quint64(6002)
                                    << LcdResult::Timeout;
    // The send call does not look at rx; the next call does.
    QTest::newRow("answer already waiting")
        << qint64(0) << QVector<quint64> {0} << quint64(1) << LcdResult::Answered;
    QTest::newRow("answer on the next tick")
        << qint64(1) << QVector<quint64> {0} << quint64(1) << LcdResult::Answered;
    QTest::newRow("answer on the last call of the first wait")
        << qint64(2000) << QVector<quint64> {0} << quint64(2000) << LcdResult::Answered;
    QTest::newRow("answer lands on the resend tick")
        << qint64(2001) << QVector<quint64> {0, 2001} << quint64(2002) << LcdResult::Answered;
    QTest::newRow("answer on the last call of the third wait")
        << qint64(6002) << QVector<quint64> {0, 2001, 4002} << quint64(6002) << LcdResult::Answered;
}

void TestLcdRequester::timing()
{
    QFETCH(qint64, answerOffset);
    QFETCH(QVector<quint64>, sendOffsets);
    QFETCH(quint64, endOffset);
    QFETCH(LcdResult, endResult);

    // Start far from zero so the tick arithmetic is not accidentally relative.
    const Trace trace = runCommand(engine, port, rx, 123456789, answerOffset);
    QCOMPARE(trace.sendOffsets, sendOffsets);
    QCOMPARE(trace.endOffset, endOffset);
    QCOMPARE(trace.endResult, endResult);
    QVERIFY(!engine.waiting);
    QCOMPARE(engine.attempts, quint8(0));

    // Every send is the same request frame.
    QByteArray expected;
    for (int i = 0; i < sendOffsets.size(); ++i)
        LcdFrameCodec().buildRequest(expected);
    QCOMPARE(port.data().toHex(' '), expected.toHex(' '));
}

void TestLcdRequester::resendCarriesCurrentPayload()
{
    quint8 param[3] = {0x04, 0x00, 0x00};
    quint8 data[4] = {0x9D, 0x01, 0x00, 0x08};
    QCOMPARE(engine.request(&port, rx, 10, LCD_UPDATE_CMD, param, data), LcdResult::Pending);
    data[0] = 0xEE;
    for (quint64 tick = 11; tick <= 10 + 2001; ++tick)
        QCOMPARE(engine.request(&port, rx, tick, LCD_UPDATE_CMD, param, data), LcdResult::Pending);

    QByteArray expected;
    const quint8 changed[4] = {0xEE, 0x01, 0x00, 0x08};
    LcdFrameCodec().buildUpdate(expected, param, reinterpret_cast<const quint8 *>("\x9D\x01\x00\x08"));
    LcdFrameCodec().buildUpdate(expected, param, changed);
    QCOMPARE(port.data().toHex(' '), expected.toHex(' '));
    QCOMPARE(engine.attempts, quint8(2));

    // Answered after a resend: the next command again gets three sends.
    rx.append(cardAnswer());
    QCOMPARE(engine.request(&port, rx, 10 + 2002, LCD_UPDATE_CMD, param, data), LcdResult::Answered);
    QCOMPARE(engine.attempts, quint8(0));
    const Trace next = runCommand(engine, port, rx, 20000, -1, LCD_FINISH_CMD);
    QCOMPARE(next.sendOffsets, (QVector<quint64> {0, 2001, 4002}));
    QCOMPARE(next.endResult, LcdResult::Timeout);
}

void TestLcdRequester::leftoverAnswerServesNextCommand()
{
    // The card answered both a send and its resend: answers are not matched
    // to commands, so the second one acknowledges the next request.
    rx.append(cardAnswer());
    rx.append(cardAnswer());
    const Trace first = runCommand(engine, port, rx, 1, -1, LCD_OPENLOCK_CMD);
    QCOMPARE(first.endResult, LcdResult::Answered);
    const Trace second = runCommand(engine, port, rx, 100, -1, LCD_ERASE_CMD);
    QCOMPARE(second.endResult, LcdResult::Answered);
    QCOMPARE(second.endOffset, quint64(1));
    QCOMPARE(engine.reader.framesAccepted, quint64(2));
}

void TestLcdRequester::timeoutLeavesEngineFresh()
{
    // Polling goes on without end: after a timeout the same command starts over.
    const Trace first = runCommand(engine, port, rx, 0, -1, LCD_POLL_CMD);
    QCOMPARE(first.endResult, LcdResult::Timeout);
    const Trace second = runCommand(engine, port, rx, first.endOffset + 1, 4500, LCD_POLL_CMD);
    QCOMPARE(second.sendOffsets, (QVector<quint64> {0, 2001, 4002}));
    QCOMPARE(second.endResult, LcdResult::Answered);
    QCOMPARE(port.data().size(), 6 * LcdFrameLength);
}

void TestLcdRequester::resetGivesIdleEngineAtPositionZero()
{
    rx = QByteArray("junk") + cardAnswer();
    runCommand(engine, port, rx, 0, -1, LCD_REQUEST_CMD);
    QCOMPARE(engine.request(&port, rx, 50, LCD_POLL_CMD, NoParam, NoData), LcdResult::Pending);
    QVERIFY(engine.waiting);
    QVERIFY(engine.reader.readPos > 0);

    engine.reset();
    QVERIFY(!engine.waiting);
    QCOMPARE(engine.attempts, quint8(0));
    QCOMPARE(engine.reader.readPos, quint64(0));
    QCOMPARE(engine.reader.framesAccepted, quint64(0));

    // A new run on an emptied buffer finds its first answer at once.
    rx = cardAnswer();
    const Trace fresh = runCommand(engine, port, rx, 60, -1, LCD_REQUEST_CMD);
    QCOMPARE(fresh.endResult, LcdResult::Answered);
    QCOMPARE(fresh.endOffset, quint64(1));
}

void TestLcdRequester::lateAnswerAfterAResend_data()
{
    QTest::addColumn<bool>("echoes");
    QTest::newRow("a card that echoes nothing") << false;
    QTest::newRow("a card that echoes the command") << true;
}

// The answer to the first send comes after the resend went out, and the
// resend's answer after it: the next command waits one answer wait, drops
// what came meanwhile and is answered only by an answer to its own send.
// Without a resend nothing waits (the answer-on-the-next-tick row above).
void TestLcdRequester::lateAnswerAfterAResend()
{
    QFETCH(bool, echoes);
    const auto answer = [echoes](quint8 command) { return answerWith(echoes ? command : 0x00); };

    quint64 tick = 1000;
    QCOMPARE(engine.request(&port, rx, tick, LCD_OPENLOCK_CMD, NoParam, NoData), LcdResult::Pending);
    while (port.data().size() < 2 * LcdFrameLength)
        QCOMPARE(engine.request(&port, rx, ++tick, LCD_OPENLOCK_CMD, NoParam, NoData), LcdResult::Pending);
    rx.append(answer(LCD_OPENLOCK_CMD)); // the first send's, late
    QCOMPARE(engine.request(&port, rx, ++tick, LCD_OPENLOCK_CMD, NoParam, NoData), LcdResult::Answered);
    const quint64 answeredAt = tick;

    rx.append(answer(LCD_OPENLOCK_CMD)); // the resend's
    for (++tick; tick < answeredAt + LcdRequester::DrainTicks; ++tick) {
        QCOMPARE(engine.request(&port, rx, tick, LCD_ERASE_CMD, NoParam, NoData), LcdResult::Pending);
        if (tick == answeredAt + 700)
            rx.append(answer(LCD_OPENLOCK_CMD)); // and another, later still
    }
    QCOMPARE(port.data().size(), 2 * LcdFrameLength); // nothing sent while draining
    QCOMPARE(engine.request(&port, rx, tick, LCD_ERASE_CMD, NoParam, NoData), LcdResult::Pending);
    QCOMPARE(port.data().size(), 3 * LcdFrameLength);
    QCOMPARE(quint8(port.data().at(2 * LcdFrameLength + 3)), LCD_ERASE_CMD);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(engine.request(&port, rx, ++tick, LCD_ERASE_CMD, NoParam, NoData), LcdResult::Pending);
    rx.append(answer(LCD_ERASE_CMD));
    QCOMPARE(engine.request(&port, rx, ++tick, LCD_ERASE_CMD, NoParam, NoData), LcdResult::Answered);

    // That answer needed no resend: the next command goes out at once.
    QCOMPARE(engine.request(&port, rx, ++tick, LCD_UPDATE_CMD, NoParam, NoData), LcdResult::Pending);
    QCOMPARE(port.data().size(), 4 * LcdFrameLength);
}

using Exchanges = QVector<QPair<QByteArray, QByteArray>>; // request, the card's answer
Q_DECLARE_METATYPE(Exchanges)

void TestLcdRequester::heldEcho_data()
{
    QTest::addColumn<Exchanges>("before"); // each answered
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("credited");

    const auto req = [](quint8 command, quint32 offset = 0) { return answerWith(command, offset); };
    const Exchanges echoedTwo = {{req(LCD_REQUEST_CMD), req(LCD_REQUEST_CMD)},
                                 {req(LCD_POLL_CMD), req(LCD_POLL_CMD)}};
    QTest::newRow("echoes nothing") << Exchanges {{req(LCD_REQUEST_CMD), req(0x00)},
                                                  {req(LCD_POLL_CMD), req(0x00)}}
                                    << req(LCD_OPENLOCK_CMD) << req(LCD_REQUEST_CMD) << true;
    QTest::newRow("echoed one command, then not") << Exchanges {{req(LCD_REQUEST_CMD), req(LCD_REQUEST_CMD)}}
                                                  << req(LCD_OPENLOCK_CMD) << req(LCD_REQUEST_CMD) << true;
    QTest::newRow("echoed the same command twice, then not")
        << Exchanges {{req(LCD_POLL_CMD), req(LCD_POLL_CMD)}, {req(LCD_POLL_CMD), req(LCD_POLL_CMD)}}
        << req(LCD_OPENLOCK_CMD) << req(LCD_POLL_CMD) << true;
    QTest::newRow("echoed two commands, then broke it")
        << echoedTwo << req(LCD_OPENLOCK_CMD) << req(LCD_POLL_CMD) << false;
    QTest::newRow("echoed two commands, and keeps it")
        << echoedTwo << req(LCD_OPENLOCK_CMD) << req(LCD_OPENLOCK_CMD) << true;
    const Exchanges twoWords = {{req(LCD_UPDATE_CMD, 0), req(LCD_UPDATE_CMD, 0)},
                                {req(LCD_UPDATE_CMD, 4), req(LCD_UPDATE_CMD, 4)}};
    QTest::newRow("echoed two word offsets, then another word's")
        << twoWords << req(LCD_UPDATE_CMD, 8) << req(LCD_UPDATE_CMD, 4) << false;
    QTest::newRow("echoed two word offsets, and this one's")
        << twoWords << req(LCD_UPDATE_CMD, 8) << req(LCD_UPDATE_CMD, 8) << true;
    QTest::newRow("word offsets all zero") << Exchanges {{req(LCD_UPDATE_CMD, 0), req(LCD_UPDATE_CMD, 0)},
                                                         {req(LCD_UPDATE_CMD, 4), req(LCD_UPDATE_CMD, 0)}}
                                           << req(LCD_UPDATE_CMD, 8) << req(LCD_UPDATE_CMD, 4) << true;
}

// Once two answers to different requests carried the request's command
// code (or an update's word offset), an answer that does not is dropped
// and the command waits on for one that does; until then, and for a card
// that has broken it once, any valid answer is credited.
void TestLcdRequester::heldEcho()
{
    QFETCH(Exchanges, before);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QFETCH(bool, credited);

    quint64 tick = 100;
    const auto send = [&](const QByteArray &frame) {
        const quint8 command = quint8(frame.at(3));
        const auto *param = reinterpret_cast<const quint8 *>(frame.constData() + 4);
        QCOMPARE(engine.request(&port, rx, ++tick, command, param, NoData), LcdResult::Pending);
    };
    const auto await = [&](const QByteArray &frame) {
        const quint8 command = quint8(frame.at(3));
        const auto *param = reinterpret_cast<const quint8 *>(frame.constData() + 4);
        return engine.request(&port, rx, ++tick, command, param, NoData);
    };
    for (const auto &exchange : before) {
        send(exchange.first);
        rx.append(exchange.second);
        QCOMPARE(await(exchange.first), LcdResult::Answered);
    }
    send(request);
    rx.append(answer);
    QCOMPARE(await(request), credited ? LcdResult::Answered : LcdResult::Pending);
    if (credited)
        return;
    QVERIFY(engine.waiting);
    rx.append(request); // the card's own echo of it
    QCOMPARE(await(request), LcdResult::Answered);
    QCOMPARE(port.data().size(), (before.size() + 1) * LcdFrameLength);
}

QTEST_APPLESS_MAIN(TestLcdRequester)
#include "tst_lcdrequester.moc"
