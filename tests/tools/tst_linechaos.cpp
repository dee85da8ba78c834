// SPDX-License-Identifier: GPL-3.0-or-later
// The emulator's misbehaving line on its own: a plan is the same for the
// same seed, and each fault does to an answer what its name says, whatever
// its drawn detail; a servo that checks requests ignores a damaged one.
#include "tools/emulator/linechaos.h"
#include "tools/emulator/servopersona.h"

#include <QtTest>

// Exercises the emulator's fault logic as plain calls, with no serial line involved. Plans are
// drawn twice from each seed and compared; then each fault kind is applied to one known answer
// frame, and the resulting chunks, delays and pull time are checked. The last test hands a damaged
// read to a ServoPersona before and after request checking is switched on. The metatype
// declaration lets a fault kind be a column of test data.
Q_DECLARE_METATYPE(ChaosFault::Kind)

namespace {
constexpr int WaitMs = 3000;
constexpr quint8 ReadCommand = 0x02;

// The block bytes step by 11 and wrap at 256 (3, 14, 25, and 0 at index 23), so no two of its 86
// bytes are equal and a lost or changed one shows.
QByteArray answerFrame()
{
    QByteArray block(86, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 11 + 3);
    return ServoPersona::buildFrame(0xA5, 0x01, block);
}

QByteArray joined(const EmulatorReply &reply)
{
    QByteArray bytes;
    for (const EmulatorChunk &chunk : reply)
        bytes += chunk.bytes;
    return bytes;
}

// Walks the whole once and moves on in the part at each match, so bytes may be missing but not
// reordered or altered: "ac" fits "abc", "ca" does not. An empty part fits too.
bool isSubsequence(const QByteArray &part, const QByteArray &whole)
{
    int at = 0;
    for (char byte : whole)
        if (at < part.size() && part.at(at) == byte)
            ++at;
    return at == part.size();
}
} // namespace

class TestLineChaos : public QObject
{
    Q_OBJECT
private slots:
    void planIsDrawnFromItsSeed();
    void answerFaults_data();
    void answerFaults();
    void servoIgnoresADamagedRequest();
};

void TestLineChaos::planIsDrawnFromItsSeed()
{
    int faultless = 0;
    QSet<int> kinds;
    for (quint64 seed = 1; seed <= 500; ++seed) {
        const ChaosPlan plan = ChaosPlan::draw(seed, 4, 3);
        const ChaosPlan again = ChaosPlan::draw(seed, 4, 3);
        QCOMPARE(again.describe(), plan.describe());
        QVERIFY(plan.faults.size() <= 3);
        faultless += plan.faults.isEmpty() ? 1 : 0;
        for (int i = 0; i < plan.faults.size(); ++i) {
            const ChaosFault &fault = plan.faults.at(i);
            QVERIFY(fault.request >= 0 && fault.request < 4);
            if (i > 0)
                QVERIFY(plan.faults.at(i - 1).request < fault.request); // one a request, in order
            // Compares addresses: faultAt must point into the plan's own list, not at a copy.
            QCOMPARE(plan.faultAt(fault.request), &fault);
            QCOMPARE(again.faults.at(i).detail, fault.detail);
            kinds.insert(fault.kind);
        }
    }
    // About a fifth of the runs on a clean line, and every kind drawn.
    QVERIFY2(faultless > 60 && faultless < 140, qPrintable(QString::number(faultless)));
    QCOMPARE(kinds.size(), ChaosFault::KindCount);
    // With no requests there is nothing a fault could be tied to.
    QCOMPARE(ChaosPlan::draw(7, 0, 3).faults.size(), 0);
}

void TestLineChaos::answerFaults_data()
{
    QTest::addColumn<ChaosFault::Kind>("kind");
    for (int kind = 0; kind < ChaosFault::KindCount; ++kind)
        QTest::newRow(qPrintable(ChaosFault::kindName(ChaosFault::Kind(kind)))) << ChaosFault::Kind(kind);
}

// Over many drawn details, each fault shapes the answer to a read as it says.
void TestLineChaos::answerFaults()
{
    QFETCH(ChaosFault::Kind, kind);
    const QByteArray frame = answerFrame();
    // The undisturbed answer: one chunk, due after 5 ms.
    const EmulatorReply clean {{frame, 5}};
    const AnswerWaits waits {{ReadCommand, WaitMs}};
    for (quint32 detail = 0; detail < 200; ++detail) {
        // The odd multiplier wraps modulo 2^32, which spreads the small counter over the range and
        // keeps all 200 details distinct: 1 gives 2654435761, 2 gives 1013904226.
        const ChaosFault fault {kind, 0, detail * 2654435761u};
        // Neither a pull time nor the -1 expected when nothing is pulled, so a call that leaves it
        // unset fails the check below.
        int pullAfterMs = -2;
        const EmulatorReply reply = applyAnswerFault(fault, clean, ReadCommand, waits, pullAfterMs);
        const QByteArray bytes = joined(reply);
        const QByteArray context = QByteArray::number(detail);
        QVERIFY2(kind == ChaosFault::AdapterPulled ? pullAfterMs >= 0 : pullAfterMs == -1, context);
        // There is no default case: a kind added to the enum needs its own case here to have its
        // shape checked.
        switch (kind) {
        // These two concern the request, so the answer must pass through unchanged.
        case ChaosFault::RequestDropped:
        case ChaosFault::RequestCorrupted:
            QCOMPARE(reply.size(), 1);
            QCOMPARE(reply.first().bytes, frame);
            QCOMPARE(reply.first().delayMs, 5);
            break;
        case ChaosFault::AnswerBytesDropped:
            // One to three bytes are gone: 89 to 91 of the 92 remain, still in order.
            QVERIFY2(bytes.size() >= frame.size() - 3 && bytes.size() < frame.size(), context);
            QVERIFY2(isSubsequence(bytes, frame), context);
            break;
        case ChaosFault::AnswerCorrupted: {
            QCOMPARE(bytes.size(), frame.size());
            int differ = 0;
            for (int i = 0; i < frame.size(); ++i)
                differ += bytes.at(i) != frame.at(i) ? 1 : 0;
            QCOMPARE(differ, 1);
            break;
        }
        case ChaosFault::AnswerDoubled:
            QCOMPARE(reply.size(), 2);
            QCOMPARE(reply.at(0).bytes, frame);
            QCOMPARE(reply.at(1).bytes, frame);
            QVERIFY(reply.at(1).delayMs >= reply.at(0).delayMs);
            break;
        case ChaosFault::AnswerInPieces:
            QVERIFY2(reply.size() == 2 || reply.size() == 3, context);
            QCOMPARE(bytes, frame);
            for (int i = 1; i < reply.size(); ++i)
                QVERIFY(reply.at(i).delayMs > reply.at(i - 1).delayMs);
            break;
        case ChaosFault::AnswerLate:
            QCOMPARE(bytes, frame);
            // Later than the wait even when counted from the clean answer's 5 ms: 3006 ms or more.
            QVERIFY2(reply.first().delayMs > 5 + WaitMs, context);
            break;
        case ChaosFault::AnswerJustInTime:
            QCOMPARE(bytes, frame);
            // With a wait of 3000 ms this allows 2750 to 2999 ms.
            QVERIFY2(reply.first().delayMs < WaitMs && reply.first().delayMs >= WaitMs - 250, context);
            break;
        case ChaosFault::StrayBytesFirst:
            QCOMPARE(reply.size(), 2);
            QCOMPARE(reply.at(1).bytes, frame);
            QVERIFY(reply.at(0).bytes.size() >= 1 && reply.at(0).bytes.size() <= 12);
            QVERIFY(reply.at(0).delayMs <= reply.at(1).delayMs);
            break;
        case ChaosFault::AdapterPulled:
            // A strict prefix of the answer, which may be empty.
            QVERIFY2(bytes.size() < frame.size() && frame.startsWith(bytes), context);
            for (const EmulatorChunk &chunk : reply)
                QVERIFY2(chunk.delayMs < pullAfterMs, context); // out before the device goes
            break;
        }
    }
}

void TestLineChaos::servoIgnoresADamagedRequest()
{
    ServoPersona servo;
    const QByteArray read = ServoPersona::buildFrame(0xA5, ReadCommand, QByteArray());
    QByteArray damaged = read;
    // Byte 40 lies inside the block, so the header still names a read while the byte sum no longer
    // fits.
    damaged[40] = char(0x10);
    QCOMPARE(servo.handleFrame(damaged).size(), 1); // taken as it is unless told to check
    servo.setChecksRequests(true);
    QCOMPARE(servo.handleFrame(damaged).size(), 0);
    QCOMPARE(servo.badRequests(), 1);
    QCOMPARE(servo.handleFrame(read).size(), 1);
}

QTEST_GUILESS_MAIN(TestLineChaos)
#include "tst_linechaos.moc"
