// The upgrade sequence's decisions, tick by tick with a fake tick: the real
// request engine writes to a recording port, and a scripted card answers in
// lcdRx. No window, no event loop, no real time.

#include "debugoutput.h"
#include "fixtures.h"
#include "recordingport.h"

#include "lcd/lcdframe.h"
#include "lcd/lcdrequester.h"
#include "lcd/upgradesequence.h"

#include <QtTest>

using UpgradeSequence::Notice;

Q_DECLARE_METATYPE(UpgradeSequence::Notice)
Q_DECLARE_METATYPE(LcdState)

namespace {

// The upgrade fields, and what a shell's 1 ms tick does with them.
struct Run : UpgradeSequence::State {
    Run() { msTick = 12345; }

    LcdRequester engine;
    RecordingPort port;
    QByteArray lcdRx;

    // The card: commands it leaves unanswered for so many sends (a large
    // count: for ever), and the ticks it takes to answer.
    QMap<quint8, int> ignoredSends;
    quint64 answerDelay = 1;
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

    void begin(const QByteArray &image)
    {
        firmwareImage = image;
        UpgradeSequence::startRun(fields(), engine, lcdRx);
    }

    void apply(const UpgradeSequence::Actions &actions)
    {
        if (actions.wordFetched)
            progress.append(UpgradeSequence::progressPercent(programPos, firmwareImage.size()));
        for (Notice line : actions.lines)
            if (line != Notice::None)
                lines.append(line);
        if (actions.endRun != Notice::None) {
            QCOMPARE(endRun, Notice::None);
            endRun = actions.endRun;
            endTick = msTick;
        }
    }

    LcdResult exchange(quint8 command)
    {
        const int before = port.writes.size();
        const LcdResult result = engine.request(&port, lcdRx, msTick, command, lcdParam, lcdData);
        for (int i = before; i < port.writes.size(); ++i)
            card(port.writes.at(i));
        return result;
    }

    void card(const QByteArray &frame)
    {
        sent.append({msTick, frame});
        const quint8 command = quint8(frame.at(3));
        if (ignoredSends.value(command) > 0) {
            ignoredSends[command] -= 1;
            return;
        }
        QByteArray answer;
        LcdFrameCodec::buildFrame(answer, command, nullptr, nullptr);
        answersDue[msTick + answerDelay] += answer;
    }

    void tick()
    {
        ++msTick;
        lcdRx += answersDue.take(msTick);
        if (lcdState == LcdState::Idle)
            return;
        UpgradeSequence::runTick(
            fields(), engine, lcdRx, [this](quint8 command) { return exchange(command); },
            [this](const UpgradeSequence::Actions &actions) { apply(actions); });
        if (states.isEmpty() || states.last() != lcdState)
            states.append(lcdState);
    }

    // Ticks until the run ends or `limit` ticks have passed.
    void runFor(quint64 limit)
    {
        const quint64 until = msTick + limit;
        while (lcdState != LcdState::Idle && msTick < until)
            tick();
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
    void startAndTickOnAChattyLine();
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

    Run run;
    run.begin(image);
    run.runFor(100000);
    QCOMPARE(run.states, WholeRun);
    QCOMPARE(Fixture::toHex(run.frames()), Fixture::toHex(Fixture::expectedRunFrames(image)));
    QCOMPARE(run.progress, progress);
    QCOMPARE(run.lines, (QVector<Notice> {Notice::ConnectLcdSuccess, Notice::BeginUpdateSuccess}));
    QCOMPARE(run.endRun, Notice::UpgradeLcdSuccess);
    QCOMPARE(int(run.wordCount), image.size() / 4);

    // The poll goes out on the tick the request is answered; the unlock two
    // ticks after the poll's answer (one tick in Ready).
    const quint64 answered = run.sendTicks(LCD_REQUEST_CMD).first() + run.answerDelay;
    QCOMPARE(run.sendTicks(LCD_POLL_CMD), QVector<quint64> {answered});
    QCOMPARE(run.sendTicks(LCD_OPENLOCK_CMD).first(), answered + run.answerDelay + 2);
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
    Run run;
    run.ignoredSends[quint8(command)] = ignored;
    run.begin(image);
    run.runFor(100000);
    QCOMPARE(run.endRun, Notice::UpgradeLcdSuccess);
    QCOMPARE(run.states, WholeRun);

    const QVector<quint64> ticks = run.sendTicks(quint8(command));
    const int expectedSends = command == LCD_UPDATE_CMD ? ignored + 2 : ignored + 1;
    QCOMPARE(ticks.size(), expectedSends);
    for (int i = 1; i <= ignored; ++i)
        QCOMPARE(ticks.at(i) - ticks.at(i - 1), quint64(LcdRequester::AnswerWaitTicks + 1));

    // The frames are the clean run's, each resent one repeated in place.
    QVector<QByteArray> frames = run.frames();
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

    Run run;
    run.ignoredSends[quint8(command)] = 1000;
    run.begin(Fixture::patternImage(8));
    run.runFor(100000);

    QCOMPARE(run.endRun, message);
    QCOMPARE(run.lcdState, LcdState::Idle);
    QCOMPARE(run.states.at(run.states.size() - 2), failsIn);
    const QVector<quint64> ticks = run.sendTicks(quint8(command));
    QCOMPARE(ticks.size(), int(LcdRequester::MaxSends));
    QCOMPARE(run.endTick - ticks.first(), quint64(6002));
    QCOMPARE(int(run.lines.count(Notice::ConnectLcdWait)), waitLines);
}

// A card silent to polls is polled for ever: a new poll the tick after
// each third send's wait, no end, no message.
void TestUpgradeSequence::pollWithoutEnd()
{
    Run run;
    run.ignoredSends[LCD_POLL_CMD] = 1000;
    run.begin(twoWordImage());
    run.runFor(30000);

    QCOMPARE(run.lcdState, LcdState::Poll);
    QCOMPARE(run.endRun, Notice::None);
    QCOMPARE(run.lines, (QVector<Notice> {Notice::ConnectLcdSuccess, Notice::BeginUpdateSuccess}));
    const QVector<quint64> ticks = run.sendTicks(LCD_POLL_CMD);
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

    Run run;
    if (answeredAgo >= 0)
        run.lastPollTick = quint32(run.msTick - quint64(answeredAgo));
    run.begin(twoWordImage());
    run.runFor(100000);
    QCOMPARE(run.endRun, Notice::UpgradeLcdSuccess);
    const quint64 answered = run.sendTicks(LCD_REQUEST_CMD).first() + run.answerDelay;
    QCOMPARE(run.sendTicks(LCD_POLL_CMD).first(), answered + quint64(firstPollAfter));
}

// The CRC kept over the words starts over with each run: a shorter second
// run's finish frame carries its own words only.
void TestUpgradeSequence::secondRunStartsTheCrcOver()
{
    Run run;
    run.begin(Fixture::patternImage(40));
    run.runFor(100000);
    QCOMPARE(run.endRun, Notice::UpgradeLcdSuccess);

    run.endRun = Notice::None;
    run.sent.clear();
    const QByteArray image = twoWordImage();
    run.begin(image);
    run.runFor(100000);
    QCOMPARE(run.endRun, Notice::UpgradeLcdSuccess);
    QCOMPARE(run.sent.last().frame.toHex(' '), Fixture::expectedRunFrames(image).last().toHex(' '));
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
    QCOMPARE(UpgradeSequence::lostPortNotice(state), notice);
}

void TestUpgradeSequence::startAndTickOnAChattyLine()
{
    Run run;
    run.lcdRx = QByteArray(100, 'x'); // a late answer of the last run
    run.engine.waiting = true;
    run.begin(twoWordImage());
    QVERIFY(run.lcdRx.isEmpty());
    QVERIFY(!run.engine.waiting);
    QCOMPARE(run.lcdState, LcdState::Connect);

    // A card that chatters without end while it is polled: what the reader
    // has been through is dropped, and the run still finishes.
    run.ignoredSends[LCD_POLL_CMD] = 2;
    run.runFor(10);
    QCOMPARE(run.lcdState, LcdState::Poll);
    run.lcdRx += QByteArray(int(UpgradeSequence::ConsumedRxLimit) + 10, 'x');
    run.runFor(LcdRequester::AnswerWaitTicks);
    QVERIFY2(run.lcdRx.size() < int(UpgradeSequence::ConsumedRxLimit),
             qPrintable(QString::number(run.lcdRx.size())));
    run.runFor(10 * LcdRequester::AnswerWaitTicks);
    QCOMPARE(run.endRun, Notice::UpgradeLcdSuccess);
}

QTEST_APPLESS_MAIN(TestUpgradeSequence)
#include "tst_upgradesequence.moc"
