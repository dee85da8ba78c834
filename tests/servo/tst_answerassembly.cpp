// SPDX-License-Identifier: GPL-3.0-or-later
// Servo answers put together from the port's reads: which bytes count as a
// frame, what is kept, and when held bytes have gone stale.

#include "fixtures.h"

#include "servo/answerassembly.h"
#include "servo/servoframes.h"
#include "servo/servolink.h"

#include <QtTest>

using namespace ServoAnswer;

namespace {
// A read answer as the servo sends it; `seed` makes two answers differ.
QByteArray answer(quint8 seed = 1)
{
    return Fixture::request(Fixture::StdFamily, READ_ANSWER, Fixture::patternBlock(86, seed));
}

// Same length as a real answer, so only the rule for a lone read of that size can let it through.
QByteArray unchecked(quint8 seed = 1)
{
    QByteArray frame = answer(seed);
    frame[0] = char(0x33); // neither header nor sum check out now
    return frame;
}
} // namespace

class TestAnswerAssembly : public QObject
{
    Q_OBJECT

private slots:
    void takesAFrame_data();
    void takesAFrame();
    void oneReadSinceTheLookGoesUnchecked();
    void heldBytesKeepTheirBound();
    void emptyReadIsNoPiece();
    void goesStale_data();
    void goesStale();
};

// Each row lists reads that arrive before a single look. A lone 92-byte read is taken as it is;
// with any other split, the header and sum must be found in the joined bytes.
void TestAnswerAssembly::takesAFrame_data()
{
    QTest::addColumn<QVector<QByteArray>>("reads"); // between two looks
    QTest::addColumn<QByteArray>("frame");          // empty: none taken
    QTest::addColumn<QByteArray>("left");

    const QByteArray a = answer();
    const QByteArray junk = Fixture::fromHex("5A 00 13 77");
    QTest::newRow("whole read") << QVector<QByteArray> {a} << a << QByteArray();
    QTest::newRow("whole read, unchecked")
        << QVector<QByteArray> {unchecked()} << unchecked() << QByteArray();
    // 62 and 30 bytes make up the 92 of a frame.
    QTest::newRow("pieces") << QVector<QByteArray> {a.left(62), a.mid(62)} << a << QByteArray();
    // Again 92 bytes in all, but in two reads, so the broken header counts. Nothing is taken and
    // everything is kept for later reads to complete.
    QTest::newRow("pieces, unchecked")
        << QVector<QByteArray> {unchecked().left(30), unchecked().mid(30)} << QByteArray() << unchecked();
    // The frame starts at offset 4 of 96 bytes; the junk before it is dropped along with it, so
    // nothing is left.
    QTest::newRow("behind junk") << QVector<QByteArray> {junk + a.left(40), a.mid(40)} << a << QByteArray();
    // The second read holds the last 42 bytes of one answer and 10 of the next, and those 10 must
    // survive.
    QTest::newRow("the next answer's start stays")
        << QVector<QByteArray> {a.left(50), a.mid(50) + answer(2).left(10)} << a << answer(2).left(10);
    // The 92 bytes start with a proper header, so it takes the sum to tell that the halves do not
    // belong together.
    QTest::newRow("two halves of two answers") << QVector<QByteArray> {a.left(46), answer(2).mid(46)}
                                               << QByteArray() << a.left(46) + answer(2).mid(46);
    QByteArray badSum = a;
    badSum[ServoFrame::ChecksumOffset] = char(badSum.at(ServoFrame::ChecksumOffset) + 1);
    QTest::newRow("sum off by one, in pieces")
        << QVector<QByteArray> {badSum.left(10), badSum.mid(10)} << QByteArray() << badSum;
    // This is one read but 184 bytes long, so the lone-read rule does not apply. A look gives one
    // frame, and the second waits for the next look.
    QTest::newRow("first checked frame of two") << QVector<QByteArray> {a + answer(2)} << a << answer(2);
}

void TestAnswerAssembly::takesAFrame()
{
    QFETCH(QVector<QByteArray>, reads);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, left);
    QByteArray rx;
    Intake intake;
    for (const QByteArray &read : reads)
        appendPiece(rx, intake, read, 7);
    QCOMPARE(takeFrame(rx, intake), frame);
    QCOMPARE(rx, left);
    // After a look nothing counts as fresh: the mark sits at the end of what is left, where the
    // next read will begin, and the read count is back to zero.
    QCOMPARE(intake.freshFrom, int(left.size()));
    QCOMPARE(intake.freshReads, 0);
}

// A 92-byte read is taken unchecked when it is the one read since the last
// look, whatever was held before that look; beside another read it needs
// its header and sum.
void TestAnswerAssembly::oneReadSinceTheLookGoesUnchecked()
{
    QByteArray rx;
    Intake intake;
    appendPiece(rx, intake, Fixture::fromHex("01 02 03"), 1);
    // Takes nothing, but the look resets the count, so the next read is again the only fresh one.
    // When that is taken, the three older bytes go too.
    QCOMPARE(takeFrame(rx, intake), QByteArray());
    appendPiece(rx, intake, unchecked(), 2);
    QCOMPARE(takeFrame(rx, intake), unchecked());
    QVERIFY(rx.isEmpty());

    appendPiece(rx, intake, Fixture::fromHex("01 02 03"), 3);
    appendPiece(rx, intake, unchecked(), 3);
    // Two reads came before this look, so the same 92 bytes are now refused.
    QCOMPARE(takeFrame(rx, intake), QByteArray());
    appendPiece(rx, intake, answer(), 4);
    QCOMPARE(takeFrame(rx, intake), answer());
}

void TestAnswerAssembly::heldBytesKeepTheirBound()
{
    QByteArray rx;
    Intake intake;
    appendPiece(rx, intake, Fixture::patternBlock(100, 3), 1);
    QCOMPARE(takeFrame(rx, intake), QByteArray());
    QCOMPARE(intake.freshFrom, 100);
    // 100 held bytes and 150 new ones exceed the limit, and the oldest are cut from the front.
    const QByteArray newest = Fixture::patternBlock(150, 9);
    appendPiece(rx, intake, newest, 2);
    QCOMPARE(rx.size(), HeldLimit);
    QCOMPARE(rx, Fixture::patternBlock(100, 3).right(HeldLimit - 150) + newest);
    // The mark moves back with the cut: from 100 by 250 - HeldLimit, which gives HeldLimit - 150,
    // the start of the newest read.
    QCOMPARE(intake.freshFrom, HeldLimit - 150);
    appendPiece(rx, intake, Fixture::patternBlock(HeldLimit, 5), 3);
    QCOMPARE(rx, Fixture::patternBlock(HeldLimit, 5));
    // A read as long as the limit pushes out everything older. Shifting the mark by the full cut
    // would give -150, so it has to stop at 0.
    QCOMPARE(intake.freshFrom, 0);
    // What is held still gives up its answer.
    appendPiece(rx, intake, answer(), 4);
    // This is the third read since the last look, so the answer is found by its header and sum,
    // behind bytes that are not part of it.
    QCOMPARE(takeFrame(rx, intake), answer());
}

// Counting an empty read would make two reads since the look, and the unchecked frame would be
// refused. Moving the tick from 5 to 9 would also make held bytes go stale later.
void TestAnswerAssembly::emptyReadIsNoPiece()
{
    QByteArray rx;
    Intake intake;
    appendPiece(rx, intake, unchecked(), 5);
    appendPiece(rx, intake, QByteArray(), 9);
    QCOMPARE(intake.freshReads, 1);
    QCOMPARE(intake.lastPieceTick, quint64(5));
    QCOMPARE(takeFrame(rx, intake), unchecked());
}

// Silence equal to the limit is still accepted; one tick more is stale. With nothing held there is
// nothing to go stale, however long the silence.
void TestAnswerAssembly::goesStale_data()
{
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<int>("ticksSincePiece");
    QTest::addColumn<bool>("stale");
    QTest::newRow("nothing held") << QByteArray() << 100 << false;
    QTest::newRow("at the limit") << Fixture::fromHex("5A A5") << int(SilenceTicks) << false;
    QTest::newRow("past the limit") << Fixture::fromHex("5A A5") << int(SilenceTicks) + 1 << true;
}

void TestAnswerAssembly::goesStale()
{
    QFETCH(QByteArray, held);
    QFETCH(int, ticksSincePiece);
    QFETCH(bool, stale);
    QByteArray rx;
    Intake intake;
    // For the empty row this records no piece at tick 40, so the answer there has to come from the
    // empty buffer.
    appendPiece(rx, intake, held, 40);
    QCOMPARE(isStale(rx, intake, 40 + quint64(ticksSincePiece)), stale);
}

QTEST_GUILESS_MAIN(TestAnswerAssembly)
#include "tst_answerassembly.moc"
