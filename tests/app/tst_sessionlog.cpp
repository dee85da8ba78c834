// SPDX-License-Identifier: GPL-3.0-or-later
// The whole log of a run: the messages as plain text with their times, the
// frames in hex with their direction, each kept within its bound by
// dropping the oldest, never the newest. Also prints what a log at both
// bounds weighs, the most a long run can hold.

#include "app/sessionlog.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QtTest>

// Exercises SessionLog only from outside: entries go in through addMessage and addFrame, and the
// report text, the counts and the dropped counters come out. One test compares a whole report
// literally, a table-driven one fills a log up to or past a bound and looks at the entries on
// either side of the cut, and the last overfills both kinds and prints the cost of a report. Each
// test and each row builds its own log, so they share no state and can run in any order.
class TestSessionLog : public QObject
{
    Q_OBJECT

private slots:
    void reportReadsAsText();
    void boundDropsTheOldest_data();
    void boundDropsTheOldest();
    void fullLogFigure();
};

namespace {
qint64 at(int hour, int minute, int second, int ms)
{
    // The time is built as local time, and the expected report shows the same hours, so the test
    // holds in whatever time zone it runs.
    return QDateTime(QDate(2027, 1, 4), QTime(hour, minute, second, ms)).toMSecsSinceEpoch();
}
} // namespace

void TestSessionLog::reportReadsAsText()
{
    SessionLog log;
    log.addMessage(QStringLiteral("<span style='color:#0080ff'>Connect servo success!</span> <br/>"),
                   at(9, 30, 1, 5));
    // The line break inside the markup must vanish with the tags, leaving the message on one
    // report line.
    log.addMessage(QStringLiteral("Connect.<pre>\r\n</pre>"), at(9, 30, 2, 0));
    // Entities have to be decoded after tags are stripped: the other way round, the decoded <b>
    // would be taken for a tag and lost.
    log.addMessage(QStringLiteral("Error: a &lt;b&gt; &amp; c"), at(9, 30, 3, 0));
    // This frame is earlier than every message, yet it is expected below them: the report keeps
    // two sections and does not merge them by time.
    log.addFrame(SessionLog::Direction::Sent, QByteArray::fromHex("5aa5fe00"), at(9, 30, 0, 999));
    log.addFrame(SessionLog::Direction::Received, QByteArray::fromHex("5aa5fd"), at(9, 30, 1, 0));
    QCOMPARE(log.report({QStringLiteral("Quillomar 1.0.0"), QStringLiteral("Port: ttyUSB0")}),
             QStringLiteral("Quillomar 1.0.0\n"
                            "Port: ttyUSB0\n"
                            "\nMessages:\n"
                            "09:30:01.005  Connect servo success!\n"
                            "09:30:02.000  Connect.\n"
                            "09:30:03.000  Error: a <b> & c\n"
                            "\nFrames:\n"
                            "09:30:00.999  sent      5A A5 FE 00\n"
                            "09:30:01.000  received  5A A5 FD\n"));
}

void TestSessionLog::boundDropsTheOldest_data()
{
    QTest::addColumn<bool>("frames");
    QTest::addColumn<int>("added");
    QTest::newRow("messages at the bound") << false << SessionLog::MaxMessages;
    QTest::newRow("messages past the bound") << false << SessionLog::MaxMessages + 17;
    QTest::newRow("frames at the bound") << true << SessionLog::MaxFrames;
    // Dropping has to go on working long after the bound is first reached: here 2 * MaxFrames + 1
    // frames go.
    QTest::newRow("frames past the bound") << true << SessionLog::MaxFrames * 3 + 1;
}

void TestSessionLog::boundDropsTheOldest()
{
    QFETCH(bool, frames);
    QFETCH(int, added);
    SessionLog log;
    for (int i = 0; i < added; ++i) {
        // The frame is the number's hex digits as text, so 26 becomes "001a", the bytes 30 30 31
        // 61.
        if (frames)
            log.addFrame(SessionLog::Direction::Sent, QByteArray::number(i, 16).rightJustified(4, '0'));
        else
            log.addMessage(QStringLiteral("message %1<br/>").arg(i));
    }
    const int bound = frames ? SessionLog::MaxFrames : SessionLog::MaxMessages;
    QCOMPARE(frames ? log.frameCount() : log.messageCount(), bound);
    QCOMPARE(frames ? log.droppedFrames() : log.droppedMessages(), qint64(added - bound));
    const QString report = log.report({});
    // The newest is there, the first kept one too, the one before it not.
    const auto entry = [frames](int i) {
        // The line end closes each pattern, so looking for "message 1" cannot match "message 17".
        return frames ? QStringLiteral("sent      ") +
                            QString::fromLatin1(
                                QByteArray::number(i, 16).rightJustified(4, '0').toHex(' ').toUpper()) +
                            QLatin1Char('\n')
                      : QStringLiteral("  message %1\n").arg(i);
    };
    QVERIFY(report.contains(entry(added - 1)));
    // Kept entries run from added - bound to added - 1. With 17 messages too many, number 17 is
    // the oldest kept and 16 the last one dropped.
    QVERIFY(report.contains(entry(added - bound)));
    // At the bound itself the entry before the first would be number -1, so there is nothing to
    // look for.
    if (added > bound) {
        QVERIFY(!report.contains(entry(added - bound - 1)));
        QVERIFY(report.contains(QStringLiteral(" (the first %1 dropped):\n").arg(added - bound)));
    }
}

void TestSessionLog::fullLogFigure()
{
    // A long run: an upgrade's 13-byte frames and a servo's 92-byte ones,
    // and more messages than are kept.
    SessionLog log;
    const QString message = QStringLiteral("<span style=' color:#0080ff;'>Please wait! It needs seconds to "
                                           "read.</span>..........<br/>");
    for (int i = 0; i < SessionLog::MaxMessages * 2; ++i)
        log.addMessage(message);
    // Directions alternate, and every third frame is a 92-byte one.
    for (int i = 0; i < SessionLog::MaxFrames * 5; ++i)
        log.addFrame(i % 2 ? SessionLog::Direction::Received : SessionLog::Direction::Sent,
                     QByteArray(i % 3 ? 13 : 92, char(i)));
    // Filling the log is left out of the time; making the report and its conversion to UTF-8 are
    // in it.
    QElapsedTimer timer;
    timer.start();
    const QByteArray report = log.report({QStringLiteral("Quillomar")}).toUtf8();
    // Size and time are printed, not checked, so a slow machine cannot fail the test.
    qInfo("full log: %d messages, %d frames, %lld bytes of text, made in %lld ms", log.messageCount(),
          log.frameCount(), qlonglong(report.size()), qlonglong(timer.elapsed()));
    QCOMPARE(log.messageCount(), SessionLog::MaxMessages);
    QCOMPARE(log.frameCount(), SessionLog::MaxFrames);
}

QTEST_MAIN(TestSessionLog)
#include "tst_sessionlog.moc"
