// SPDX-License-Identifier: GPL-3.0-or-later
// Request and test-position frames as they leave the port, byte for byte.

#include "debugoutput.h"
#include "fixtures.h"
#include "recordingport.h"

#include "params/paramblock.h"
#include "servo/servoframes.h"
#include "servo/servolink.h"

#include <QtTest>

#include <functional>

using namespace Fixture;

// The sending tests put a ServoLink on a RecordingPort, call a sender and compare the recorded
// write with the expected layout. A full frame is 92 bytes whatever the family: four header bytes,
// 86 payload bytes and a byte sum at offset 90, low byte first. A test-position frame has only
// eight bytes but ends in the same kind of sum.
class TestServoFrames : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the slot of the same name without _data once for each row added here.
    void fixedRequestsGoOutInOneWrite_data();
    void fixedRequestsGoOutInOneWrite();
    void testPositionFrame_data();
    void testPositionFrame();
    void standardWriteCarriesTheWholeBlock();
    void vorWriteFrameLayoutAndDump();
    void writePayloadIsCutOrFilledToTheFamilyLength_data();
    void writePayloadIsCutOrFilledToTheFamilyLength();
    void checksumOfAFullFrameDoesNotWrap();
    void sendersWithoutAPortDoNothing();
};

using Sender = std::function<void(ServoLink &)>;
// QtTest keeps column values as metatypes, so the function type has to be known as one before
// addColumn can use it.
Q_DECLARE_METATYPE(Sender)

void TestServoFrames::fixedRequestsGoOutInOneWrite_data()
{
    QTest::addColumn<Sender>("send");
    QTest::addColumn<QByteArray>("expected");

    // The sum includes the header: 0x5A + 0xA5 + 0xFE is 0x1FD, sent as FD 01. The lambda is
    // wrapped in Sender because a row value must have exactly the column's type.
    QTest::newRow("connect") << Sender([](ServoLink &l) { l.sendConnect(); })
                             << fromHex("5A A5 FE 00") + zeros(86) + fromHex("FD 01");
    QTest::newRow("disconnect") << Sender([](ServoLink &l) { l.sendDisconnect(); })
                                << fromHex("5A A5 FC 00") + zeros(86) + fromHex("FB 01");
    QTest::newRow("read") << Sender([](ServoLink &l) { l.sendRead(); })
                          << fromHex("5A A5 02 00") + zeros(86) + fromHex("01 01");
}

void TestServoFrames::fixedRequestsGoOutInOneWrite()
{
    QFETCH(Sender, send);
    QFETCH(QByteArray, expected);

    RecordingPort port;
    ServoLink link(&port);
    // Requests carry no block, whatever the link holds.
    link.blockOf(Families::Standard) = patternBlock(ParamBlock::StdLength, 3);
    link.blockOf(Families::Vor) = patternBlock(ParamBlock::VorLength, 5);
    // With vor current, a request that took its second byte from the link's family would start 5A
    // A6 and fail against the expected 5A A5.
    link.family = &Families::Vor;
    send(link);

    QCOMPARE(port.writes.size(), 1);
    QCOMPARE(port.writes.first().toHex(' '), expected.toHex(' '));
}

void TestServoFrames::testPositionFrame_data()
{
    QTest::addColumn<int>("pulseWidth");
    QTest::addColumn<QByteArray>("expected");

    // 1500 is 0x05DC and goes out low byte first as DC 05. The sum is 0x5A + 0xA5 + 0x06 + 0xDC +
    // 0x05 = 0x1E6, so the frame ends E6 01.
    QTest::newRow("1500us") << 1500 << fromHex("5A A5 06 00 DC 05 E6 01");
    QTest::newRow("0us") << 0 << fromHex("5A A5 06 00 00 00 05 01");
    QTest::newRow("2500us") << 2500 << fromHex("5A A5 06 00 C4 09 D2 01");
    QTest::newRow("500us") << 500 << fromHex("5A A5 06 00 F4 01 FA 01");
    // The largest value the 16-bit field holds; its sum, 0x303, needs both checksum bytes.
    QTest::newRow("65535us") << 65535 << fromHex("5A A5 06 00 FF FF 03 03");
}

void TestServoFrames::testPositionFrame()
{
    QFETCH(int, pulseWidth);
    QFETCH(QByteArray, expected);
    QCOMPARE(buildTestPositionFrame(quint16(pulseWidth)).toHex(' '), expected.toHex(' '));
}

void TestServoFrames::standardWriteCarriesTheWholeBlock()
{
    RecordingPort port;
    ServoLink link(&port);
    const QByteArray block = patternBlock(ParamBlock::StdLength, 11);
    link.sendWrite(Families::Standard, block);

    QCOMPARE(port.writes.size(), 1);
    const QByteArray frame = port.writes.first();
    QCOMPARE(frame.size(), 92);
    QCOMPARE(frame.left(4).toHex(' '), fromHex("5A A5 04 00").toHex(' '));
    QCOMPARE(frame.mid(4, 86), block);
    // The sum runs over offsets 0 to 89, so it never includes itself. The header alone already
    // adds up to 0x103.
    const quint16 sum = servoChecksum(frame.constData(), 90);
    QCOMPARE(blockWord(frame, 90), sum);
    QVERIFY(sum > 0xFF); // the high byte is really used
}

void TestServoFrames::vorWriteFrameLayoutAndDump()
{
    RecordingPort port;
    ServoLink link(&port);
    QByteArray block = patternBlock(ParamBlock::VorLength, 200);
    block[0] = char(0xFF); // dumped as unsigned

    DebugCapture debug;
    // A vor write also prints its block as debug output, one decimal line for each byte, which the
    // capture above collects.
    link.sendWrite(Families::Vor, block);

    QCOMPARE(port.writes.size(), 1);
    const QByteArray frame = port.writes.first();
    QCOMPARE(frame.size(), 92);
    QCOMPARE(frame.left(4).toHex(' '), fromHex("5A A6 04 00").toHex(' '));
    QCOMPARE(frame.mid(4, 22), block);
    QCOMPARE(frame.mid(26, 64), zeros(64));

    // The byte sum of header and block alone: the zero tail adds nothing but
    // must still be counted up to offset 89.
    quint16 sum = 0x5A + 0xA6 + 0x04;
    for (char byte : block)
        sum = quint16(sum + quint8(byte));
    QCOMPARE(blockWord(frame, 90), sum);

    QStringList expectedDump;
    for (char byte : block)
        expectedDump << QString::number(quint8(byte));
    QCOMPARE(debug.lines, expectedDump);
}

void TestServoFrames::writePayloadIsCutOrFilledToTheFamilyLength_data()
{
    QTest::addColumn<bool>("vor");
    QTest::addColumn<int>("blockLength");

    QTest::newRow("standard, too long") << false << 100;
    QTest::newRow("standard, too short") << false << 10;
    QTest::newRow("standard, empty") << false << 0;
    // Only the first 22 bytes may go out here; the other 64 must be replaced by zeros, not sent on
    // as payload.
    QTest::newRow("vor, standard-sized block") << true << 86;
    QTest::newRow("vor, too short") << true << 5;
}

void TestServoFrames::writePayloadIsCutOrFilledToTheFamilyLength()
{
    QFETCH(bool, vor);
    QFETCH(int, blockLength);

    RecordingPort port;
    ServoLink link(&port);
    const QByteArray block = patternBlock(blockLength, 1);
    DebugCapture debug; // keeps the vor dump out of the test log
    if (vor)
        link.sendWrite(Families::Vor, block);
    else
        link.sendWrite(Families::Standard, block);

    QCOMPARE(port.writes.size(), 1);
    const QByteArray frame = port.writes.first();
    QCOMPARE(frame.size(), 92);
    // Ten standard bytes leave 76 zeros to check. With 100 bytes, 86 are carried and the zero
    // check compares two empty arrays.
    const int carried = qMin(blockLength, vor ? 22 : 86);
    QCOMPARE(frame.mid(4, carried), block.left(carried));
    QCOMPARE(frame.mid(4 + carried, 86 - carried), zeros(86 - carried));
    QCOMPARE(blockWord(frame, 90), servoChecksum(frame.constData(), 90));
}

void TestServoFrames::checksumOfAFullFrameDoesNotWrap()
{
    // The sum is 90 + 88 * 255 = 22530, or 0x5802, which fits 16 bits and appears low byte first
    // as 02 58.
    const QByteArray frame = buildServoRequest(0xFF, 0xFF, QByteArray(86, char(0xFF)));
    QCOMPARE(frame.size(), 92);
    // Offset 3 stays 0x00: 0x5A + 88 * 0xFF.
    QCOMPARE(frame.mid(90).toHex(' '), QByteArray("02 58"));
}

void TestServoFrames::sendersWithoutAPortDoNothing()
{
    ServoLink link(nullptr);
    // A fresh link's vor block has 22 bytes, and the standard write prints nothing, so the count
    // below comes from the vor write alone.
    DebugCapture debug;
    link.sendConnect();
    link.sendDisconnect();
    link.sendRead();
    link.sendWrite(Families::Standard, link.blockOf(Families::Standard));
    link.sendWrite(Families::Vor, link.blockOf(Families::Vor));
    QCOMPARE(debug.lines.size(), 22); // the vor dump still runs
}

QTEST_GUILESS_MAIN(TestServoFrames)
#include "tst_servoframes.moc"
