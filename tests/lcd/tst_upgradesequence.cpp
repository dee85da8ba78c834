// SPDX-License-Identifier: GPL-3.0-or-later
// The upgrade run and its sequence's decisions, tick by tick with a fake
// tick: the run's request engine writes to a recording port, and a scripted
// card answers into the run. No window, no event loop, no real time.

#include "debugoutput.h"
#include "fixtures.h"
#include "recordingport.h"

#include "lcd/lcdframe.h"
#include "lcd/lcdrequester.h"
#include "lcd/upgraderun.h"
#include "lcd/upgradesequence.h"

#include <QtTest>

using UpgradeSequence::Notice;

Q_DECLARE_METATYPE(UpgradeSequence::Notice)
Q_DECLARE_METATYPE(LcdState)

namespace {

// A run on a recording port, the scripted card at its far end, and what
// the run told its shell.
struct Rig {
    Rig() { run.msTick = 12345; }

    UpgradeRun run;
    RecordingPort port;

    // The card: commands it leaves unanswered for so many sends (a large
    // count: for ever), and the ticks it takes to answer.
    QMap<quint8, int> ignoredSends;
    quint64 answerDelay = 1;
    QMap<quint8, quint64> firstSendDelay; // commands whose first send is answered this late
    bool echoes = true;                   // answers carry the request's command code
    QMap<quint64, QByteArray> answersDue; // by tick

    // What the run did, tick by tick.
    struct Sent {
        quint64 tick;
        QByteArray frame;
    };
    QVector<Sent> sent;
    QVector<Notice> lines;
    Notice endRun = Notice::None;
    quint64 endTick = 0;
    QVector<int> progress;
    QVector<LcdState> states;

    void apply(const UpgradeSequence::Actions &actions)
    {
        if (actions.wordFetched)
            progress.append(UpgradeSequence::progressPercent(run.programPos, run.runImage.size()));
        for (Notice line : actions.lines)
            if (line != Notice::None)
                lines.append(line);
        if (actions.endRun != Notice::None) {
            QCOMPARE(endRun, Notice::None);
            endRun = actions.endRun;
            endTick = run.msTick;
            run.end();
        }
    }

    void card(const QByteArray &frame)
    {
        sent.append({run.msTick, frame});
        const quint8 command = quint8(frame.at(3));
        if (ignoredSends.value(command) > 0) {
            ignoredSends[command] -= 1;
            return;
        }
        QByteArray answer;
        LcdFrameCodec::buildFrame(answer, echoes ? command : quint8(0x00), nullptr, nullptr);
        const bool first = sendTicks(command).size() == 1;
        answersDue[run.msTick + (first ? firstSendDelay.value(command, answerDelay) : answerDelay)] += answer;
    }

    void tick()
    {
        run.receive(answersDue.take(run.msTick + 1));
        const int before = port.writes.size();
        if (!run.tick(&port, [this](const UpgradeSequence::Actions &actions) { apply(actions); }))
            return;
        for (int i = before; i < port.writes.size(); ++i)
            card(port.writes.at(i));
        if (states.isEmpty() || states.last() != run.lcdState)
            states.append(run.lcdState);
    }

    // Ticks until the run ends or `limit` ticks have passed.
    void runFor(quint64 limit)
    {
        const quint64 until = run.msTick + limit;
        while (run.underWay() && run.msTick < until)
            tick();
    }

    // Ticks until the run is in `state` and, with `waiting`, has a send out.
    void runUntil(LcdState state, bool waiting)
    {
        const quint64 until = run.msTick + 100000;
        while (run.underWay() && run.msTick < until &&
               (run.lcdState != state || run.requester.waiting != waiting))
            tick();
        QCOMPARE(run.lcdState, state);
    }

    // A new run on the same object, with its record started over.
    void restart(const QByteArray &image)
    {
        sent.clear();
        lines.clear();
        progress.clear();
        states.clear();
        answersDue.clear();
        endRun = Notice::None;
        run.start(image);
    }

    QVector<QByteArray> frames() const
    {
        QVector<QByteArray> out;
        for (const Sent &s : sent)
            out.append(s.frame);
        return out;
    }
    QVector<quint64> sendTicks(quint8 command) const
    {
        QVector<quint64> ticks;
        for (const Sent &s : sent)
            if (quint8(s.frame.at(3)) == command)
                ticks.append(s.tick);
        return ticks;
    }
};

const QVector<LcdState> WholeRun = {LcdState::Connect,  LcdState::Poll,  LcdState::Ready,
                                    LcdState::OpenLock, LcdState::Erase, LcdState::Update,
                                    LcdState::Finish,   LcdState::Done,  LcdState::Idle};

QByteArray twoWordImage()
{
    return Fixture::fromHex("00 50 00 20 9D 01 00 08");
}

} // namespace

class TestUpgradeSequence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugOutput::silence(); }

    void cleanRun_data();
    void cleanRun();
    void resend_data();
    void resend();
    void failure_data();
    void failure();
    void pollWithoutEnd();
    void pollPause_data();
    void pollPause();
    void secondRunStartsTheCrcOver();
    void lostPortNotice_data();
    void lostPortNotice();
    void overLeavesTheRunFresh_data();
    void overLeavesTheRunFresh();
    void startAndTickOnAChattyLine();
    void lateAnswersAreNotCredited_data();
    void lateAnswersAreNotCredited();
};

void TestUpgradeSequence::cleanRun_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QVector<int>>("progress");

    QTest::newRow("one word") << Fixture::fromHex("78 56 34 12") << QVector<int> {100};
    QTest::newRow("two words") << twoWordImage() << QVector<int> {50, 100};
    QTest::newRow("three words") << Fixture::patternImage(12) << QVector<int> {33, 66, 100};
}

// Every state in order, every frame as the card must see it, the finish
// frame with the word count and the CRC of the words, the bar at each word.
void TestUpgradeSequence::cleanRun()
{
    QFETCH(QByteArray, image);
    QFETCH(QVector<int>, progress);

    Rig rig;
    rig.run.start(image);
    rig.runFor(100000);
    QCOMPARE(rig.states, WholeRun);
    QCOMPARE(Fixture::toHex(rig.frames()), Fixture::toHex(Fixture::expectedRunFrames(image)));
    QCOMPARE(rig.progress, progress);
    QCOMPARE(rig.lines, (QVector<Notice> {Notice::ConnectLcdSuccess, Notice::BeginUpdateSuccess}));
    QCOMPARE(rig.endRun, Notice::UpgradeLcdSuccess);
    QCOMPARE(int(rig.run.wordCount), image.size() / 4);

    // The poll goes out on the tick the request is answered; the unlock two
    // ticks after the poll's answer (one tick in Ready).
    const quint64 answered = rig.sendTicks(LCD_REQUEST_CMD).first() + rig.answerDelay;
    QCOMPARE(rig.sendTicks(LCD_POLL_CMD), QVector<quint64> {answered});
    QCOMPARE(rig.sendTicks(LCD_OPENLOCK_CMD).first(), answered + rig.answerDelay + 2);
}

void TestUpgradeSequence::resend_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("ignored");

    QTest::newRow("request once") << int(LCD_REQUEST_CMD) << 1;
    QTest::newRow("request twice") << int(LCD_REQUEST_CMD) << 2;
    QTest::newRow("poll twice") << int(LCD_POLL_CMD) << 2;
    QTest::newRow("openlock once") << int(LCD_OPENLOCK_CMD) << 1;
    QTest::newRow("erase twice") << int(LCD_ERASE_CMD) << 2;
    QTest::newRow("update once") << int(LCD_UPDATE_CMD) << 1;
    QTest::newRow("update twice") << int(LCD_UPDATE_CMD) << 2;
    QTest::newRow("finish twice") << int(LCD_FINISH_CMD) << 2;
}

// An unanswered send goes out again, the same bytes, 2001 ticks after the
// last; the run then ends as a clean one, count and CRC unaffected.
void TestUpgradeSequence::resend()
{
    QFETCH(int, command);
    QFETCH(int, ignored);

    const QByteArray image = twoWordImage();
    Rig rig;
    rig.ignoredSends[quint8(command)] = ignored;
    rig.run.start(image);
    rig.runFor(100000);
    QCOMPARE(rig.endRun, Notice::UpgradeLcdSuccess);
    QCOMPARE(rig.states, WholeRun);

    const QVector<quint64> ticks = rig.sendTicks(quint8(command));
    const int expectedSends = command == LCD_UPDATE_CMD ? ignored + 2 : ignored + 1;
    QCOMPARE(ticks.size(), expectedSends);
    for (int i = 1; i <= ignored; ++i)
        QCOMPARE(ticks.at(i) - ticks.at(i - 1), quint64(LcdRequester::AnswerWaitTicks + 1));

    // The frames are the clean run's, each resent one repeated in place.
    QVector<QByteArray> frames = rig.frames();
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    QCOMPARE(Fixture::toHex(frames), Fixture::toHex(Fixture::expectedRunFrames(image)));
}

void TestUpgradeSequence::failure_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<LcdState>("failsIn");
    QTest::addColumn<Notice>("message");
    QTest::addColumn<int>("waitLines");

    // The run starts at tick 12345: 13000 .. 18000 fall in the connect wait.
    QTest::newRow("connect") << int(LCD_REQUEST_CMD) << LcdState::Connect << Notice::ConnectLcdFail << 6;
    QTest::newRow("openlock") << int(LCD_OPENLOCK_CMD) << LcdState::OpenLock << Notice::UpgradeLcdFail << 0;
    QTest::newRow("erase") << int(LCD_ERASE_CMD) << LcdState::Erase << Notice::UpgradeLcdFail << 0;
    QTest::newRow("update") << int(LCD_UPDATE_CMD) << LcdState::Update << Notice::UpgradeLcdFail << 0;
    QTest::newRow("finish") << int(LCD_FINISH_CMD) << LcdState::Finish << Notice::UpgradeLcdFail << 0;
}

// A silent card: three sends, then the run ends on the 6002nd tick after
// the first, with its message; while the request waits, a wait line each
// thousandth tick.
void TestUpgradeSequence::failure()
{
    QFETCH(int, command);
    QFETCH(LcdState, failsIn);
    QFETCH(Notice, message);
    QFETCH(int, waitLines);

    Rig rig;
    rig.ignoredSends[quint8(command)] = 1000;
    rig.run.start(Fixture::patternImage(8));
    rig.runFor(100000);

    QCOMPARE(rig.endRun, message);
    QCOMPARE(rig.run.lcdState, LcdState::Idle);
    QCOMPARE(rig.states.at(rig.states.size() - 2), failsIn);
    const QVector<quint64> ticks = rig.sendTicks(quint8(command));
    QCOMPARE(ticks.size(), int(LcdRequester::MaxSends));
    QCOMPARE(rig.endTick - ticks.first(), quint64(6002));
    QCOMPARE(int(rig.lines.count(Notice::ConnectLcdWait)), waitLines);
}

// A card silent to polls is polled for ever: a new poll the tick after
// each third send's wait, no end, no message.
void TestUpgradeSequence::pollWithoutEnd()
{
    Rig rig;
    rig.ignoredSends[LCD_POLL_CMD] = 1000;
    rig.run.start(twoWordImage());
    rig.runFor(30000);

    QCOMPARE(rig.run.lcdState, LcdState::Poll);
    QCOMPARE(rig.endRun, Notice::None);
    QCOMPARE(rig.lines, (QVector<Notice> {Notice::ConnectLcdSuccess, Notice::BeginUpdateSuccess}));
    const QVector<quint64> ticks = rig.sendTicks(LCD_POLL_CMD);
    QVERIFY(ticks.size() >= 14);
    for (int i = 1; i < ticks.size(); ++i)
        QCOMPARE(ticks.at(i) - ticks.at(i - 1), quint64(LcdRequester::AnswerWaitTicks + 1));
}

void TestUpgradeSequence::pollPause_data()
{
    QTest::addColumn<int>("answeredAgo");    // ticks before the start; -1: never
    QTest::addColumn<int>("firstPollAfter"); // ticks after the request's answer

    QTest::newRow("never polled") << -1 << 0;
    QTest::newRow("100 ticks ago") << 100 << 399;
    QTest::newRow("498 ticks ago") << 498 << 1;
    QTest::newRow("499 ticks ago") << 499 << 0;
}

// A run that starts soon after an earlier run's answered poll waits until
// more than 500 ticks have passed since it.
void TestUpgradeSequence::pollPause()
{
    QFETCH(int, answeredAgo);
    QFETCH(int, firstPollAfter);

    Rig rig;
    if (answeredAgo >= 0)
        rig.run.lastPollTick = quint32(rig.run.msTick - quint64(answeredAgo));
    rig.run.start(twoWordImage());
    rig.runFor(100000);
    QCOMPARE(rig.endRun, Notice::UpgradeLcdSuccess);
    const quint64 answered = rig.sendTicks(LCD_REQUEST_CMD).first() + rig.answerDelay;
    QCOMPARE(rig.sendTicks(LCD_POLL_CMD).first(), answered + quint64(firstPollAfter));
}

// The CRC kept over the words starts over with each run: a shorter second
// run's finish frame carries its own words only.
void TestUpgradeSequence::secondRunStartsTheCrcOver()
{
    Rig rig;
    rig.run.start(Fixture::patternImage(40));
    rig.runFor(100000);
    QCOMPARE(rig.endRun, Notice::UpgradeLcdSuccess);

    rig.endRun = Notice::None;
    rig.sent.clear();
    const QByteArray image = twoWordImage();
    rig.run.start(image);
    rig.runFor(100000);
    QCOMPARE(rig.endRun, Notice::UpgradeLcdSuccess);
    QCOMPARE(rig.sent.last().frame.toHex(' '), Fixture::expectedRunFrames(image).last().toHex(' '));
}

void TestUpgradeSequence::lostPortNotice_data()
{
    QTest::addColumn<LcdState>("state");
    QTest::addColumn<Notice>("notice");

    QTest::newRow("connect request awaited") << LcdState::Connect << Notice::ConnectLcdFail;
    // From the card's first answer on, the card holds part of a run.
    QTest::newRow("polling") << LcdState::Poll << Notice::UpgradeLcdFail;
    QTest::newRow("ready") << LcdState::Ready << Notice::UpgradeLcdFail;
    QTest::newRow("unlocking") << LcdState::OpenLock << Notice::UpgradeLcdFail;
    QTest::newRow("erasing") << LcdState::Erase << Notice::UpgradeLcdFail;
    QTest::newRow("programming") << LcdState::Update << Notice::UpgradeLcdFail;
    QTest::newRow("finishing") << LcdState::Finish << Notice::UpgradeLcdFail;
}

// What a port lost during a run in each step tells the user.
void TestUpgradeSequence::lostPortNotice()
{
    QFETCH(LcdState, state);
    QFETCH(Notice, notice);
    UpgradeRun run;
    run.lcdState = state;
    QCOMPARE(run.lostPortNotice(), notice);
}

void TestUpgradeSequence::overLeavesTheRunFresh_data()
{
    QTest::addColumn<LcdState>("in");
    QTest::addColumn<QString>("how");

    QTest::newRow("abandoned while connecting") << LcdState::Connect << "abandon";
    QTest::newRow("abandoned while programming") << LcdState::Update << "abandon";
    QTest::newRow("port lost while polling") << LcdState::Poll << "lost port";
    QTest::newRow("port lost while finishing") << LcdState::Finish << "lost port";
    QTest::newRow("timed out while erasing") << LcdState::Erase << "timeout";
}

// However a run is over, mid-exchange with bytes still held, the object is
// left as a fresh one: idle, the engine idle at position 0, lcdRx empty,
// nothing sent between runs; the next run on it is a clean run.
void TestUpgradeSequence::overLeavesTheRunFresh()
{
    QFETCH(LcdState, in);
    QFETCH(QString, how);

    const QByteArray image = Fixture::patternImage(12);
    Rig rig;
    if (how == QLatin1String("timeout"))
        rig.ignoredSends[LCD_ERASE_CMD] = 1000;
    rig.run.start(image);
    rig.runUntil(in, true);
    rig.run.receive(QByteArray("\x55\xAA late", 7));
    if (how == QLatin1String("abandon")) {
        rig.run.abandon();
    } else if (how == QLatin1String("lost port")) {
        const Notice notice = rig.run.lostPortNotice();
        rig.run.end();
        QCOMPARE(notice, in == LcdState::Connect ? Notice::ConnectLcdFail : Notice::UpgradeLcdFail);
    } else {
        rig.runFor(100000);
        QCOMPARE(rig.endRun, Notice::UpgradeLcdFail);
    }

    QVERIFY(!rig.run.underWay());
    QVERIFY(!rig.run.requester.waiting);
    QCOMPARE(int(rig.run.requester.attempts), 0);
    QCOMPARE(rig.run.requester.reader.readPos, quint64(0));
    QVERIFY(rig.run.lcdRx.isEmpty());
    const int writes = rig.port.writes.size();
    rig.run.receive(QByteArray(20, 'x'));
    rig.tick();
    QCOMPARE(rig.port.writes.size(), writes);
    QVERIFY(rig.run.lcdRx.isEmpty());

    rig.ignoredSends.clear();
    rig.restart(image);
    rig.runFor(100000);
    QCOMPARE(rig.endRun, Notice::UpgradeLcdSuccess);
    QCOMPARE(rig.states, WholeRun);
    QCOMPARE(Fixture::toHex(rig.frames()), Fixture::toHex(Fixture::expectedRunFrames(image)));
}

void TestUpgradeSequence::startAndTickOnAChattyLine()
{
    Rig rig;
    rig.run.lcdRx = QByteArray(100, 'x'); // a late answer of the last run
    rig.run.requester.waiting = true;
    rig.run.start(twoWordImage());
    QVERIFY(rig.run.lcdRx.isEmpty());
    QVERIFY(!rig.run.requester.waiting);
    QCOMPARE(rig.run.lcdState, LcdState::Connect);

    // A card that chatters without end while it is polled: what the reader
    // has been through is dropped, and the run still finishes.
    rig.ignoredSends[LCD_POLL_CMD] = 2;
    rig.runFor(10);
    QCOMPARE(rig.run.lcdState, LcdState::Poll);
    rig.run.lcdRx += QByteArray(int(UpgradeSequence::ConsumedRxLimit) + 10, 'x');
    rig.runFor(LcdRequester::AnswerWaitTicks);
    QVERIFY2(rig.run.lcdRx.size() < int(UpgradeSequence::ConsumedRxLimit),
             qPrintable(QString::number(rig.run.lcdRx.size())));
    rig.runFor(10 * LcdRequester::AnswerWaitTicks);
    QCOMPARE(rig.endRun, Notice::UpgradeLcdSuccess);
}

void TestUpgradeSequence::lateAnswersAreNotCredited_data()
{
    QTest::addColumn<int>("late");    // the command whose first send is answered after its resend
    QTest::addColumn<bool>("echoes"); // the card's answers carry the command code
    for (const bool echoes : {false, true}) {
        const char *card = echoes ? "echoing card" : "card that echoes nothing";
        QTest::addRow("unlock, %s", card) << int(LCD_OPENLOCK_CMD) << echoes;
        QTest::addRow("first word, %s", card) << int(LCD_UPDATE_CMD) << echoes;
    }
}

// A command answered twice, once late after its resend, and later the
// finish request lost: the spare answer must not stand in for the finish's,
// so the run ends only once the card has answered a finish frame it got.
void TestUpgradeSequence::lateAnswersAreNotCredited()
{
    QFETCH(int, late);
    QFETCH(bool, echoes);

    const QByteArray image = Fixture::patternImage(12);
    Rig rig;
    rig.echoes = echoes;
    rig.firstSendDelay[quint8(late)] = LcdRequester::AnswerWaitTicks + 100;
    rig.ignoredSends[LCD_FINISH_CMD] = 1;
    rig.run.start(image);
    rig.runFor(100000);

    QCOMPARE(rig.endRun, Notice::UpgradeLcdSuccess);
    QCOMPARE(rig.states, WholeRun);
    const QVector<quint64> finishes = rig.sendTicks(LCD_FINISH_CMD);
    QCOMPARE(finishes.size(), 2);
    QVERIFY(rig.endTick > finishes.last());
    QCOMPARE(rig.run.resends, quint32(2));
    QVector<QByteArray> frames = rig.frames();
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    QCOMPARE(Fixture::toHex(frames), Fixture::toHex(Fixture::expectedRunFrames(image)));
}

QTEST_APPLESS_MAIN(TestUpgradeSequence)
#include "tst_upgradesequence.moc"
