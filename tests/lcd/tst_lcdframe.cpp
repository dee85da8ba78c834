// SPDX-License-Identifier: GPL-3.0-or-later
// Upgrade frames, their CRCs, and finding answers in the receive buffer.
#include "lcd/lcdframe.h"

#include <QtTest>

#include <vector>

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

const quint8 *bytes(const QByteArray &array)
{
    return reinterpret_cast<const quint8 *>(array.constData());
}

// A valid card answer with the given command and payload.
QByteArray answer(quint8 command, const char *payloadHex = "00000000000000")
{
    const QByteArray payload = hex(payloadHex);
    QByteArray frame;
    LcdFrameCodec::buildFrame(frame, command, bytes(payload), bytes(payload) + LcdParamLength);
    return frame;
}

QByteArray withBadCrc(QByteArray frame)
{
    frame[11] = char(frame.at(11) ^ 0x01);
    return frame;
}
} // namespace

class TestLcdFrame : public QObject
{
    Q_OBJECT

private slots:
    void buildsFrames_data();
    void buildsFrames();
    void builderAppends();
    void crc16_data();
    void crc16();
    void crc32_data();
    void crc32();
    void readsAnswers_data();
    void readsAnswers();
    void discardingConsumedBytesKeepsReading();
};

void TestLcdFrame::buildsFrames_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");

    const LcdFrameCodec codec;
    QByteArray frame;
    codec.buildRequest(frame);
    QTest::newRow("request") << frame << hex("414243C100000000000000824C");
    frame.clear();
    codec.buildPoll(frame);
    QTest::newRow("poll") << frame << hex("414243B1000000000000008EFC");
    frame.clear();
    codec.buildOpenLock(frame);
    QTest::newRow("open lock") << frame << hex("414243C30000000000000024C3");
    frame.clear();
    codec.buildErase(frame);
    QTest::newRow("erase") << frame << hex("414243C9000000000000005852");

    // The 8-byte image 00 50 00 20 9D 01 00 08.
    const QByteArray param0 = hex("000000"), data0 = hex("00500020");
    const QByteArray param4 = hex("040000"), data4 = hex("9D010008");
    frame.clear();
    codec.buildUpdate(frame, bytes(param0), bytes(data0));
    QTest::newRow("update word 0") << frame << hex("414243C5000000005000204339");
    frame.clear();
    codec.buildUpdate(frame, bytes(param4), bytes(data4));
    QTest::newRow("update word 1") << frame << hex("414243C50400009D01000808CB");
    const QByteArray finishParam = hex("020000"), finishData = hex("66D4936F");
    frame.clear();
    codec.buildFinish(frame, bytes(finishParam), bytes(finishData));
    QTest::newRow("finish") << frame << hex("414243C702000066D4936F44BB");
}

void TestLcdFrame::buildsFrames()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    QCOMPARE(built.toHex(' '), expected.toHex(' '));
}

void TestLcdFrame::builderAppends()
{
    QByteArray out("xy");
    LcdFrameCodec().buildPoll(out);
    QCOMPARE(out.size(), 2 + LcdFrameLength);
    QCOMPARE(out.left(2), QByteArray("xy"));
    QCOMPARE(out.mid(2, 3), QByteArray("ABC"));
}

void TestLcdFrame::crc16_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<quint16>("expected");
    QTest::newRow("check string") << QByteArray("123456789") << quint16(0x31C3);
    QTest::newRow("zero bytes") << QByteArray(8, '\0') << quint16(0x0000);
    QTest::newRow("nothing") << QByteArray() << quint16(0x0000);
    QTest::newRow("request body") << hex("C100000000000000") << quint16(0x4C82);
}

void TestLcdFrame::crc16()
{
    QFETCH(QByteArray, input);
    QFETCH(quint16, expected);
    QCOMPARE(lcdCrc16(bytes(input), input.size()), expected);
}

void TestLcdFrame::crc32_data()
{
    QTest::addColumn<QVector<quint32>>("words");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("no words") << QVector<quint32>() << quint32(0xFFFFFFFF);
    QTest::newRow("word 0x12345678") << QVector<quint32> {0x12345678} << quint32(0xDF8A8A2B);
    // The same bytes taken in file order must not give the same value.
    QTest::newRow("bytes in file order") << QVector<quint32> {0x78563412} << quint32(0xAD37D056);
    QTest::newRow("8-byte example image") << QVector<quint32> {0x20005000, 0x0800019D} << quint32(0x6F93D466);
}

void TestLcdFrame::crc32()
{
    QFETCH(QVector<quint32>, words);
    QFETCH(quint32, expected);
    QCOMPARE(imageCrc32(words.constData(), quint16(words.size())), expected);
}

void TestLcdFrame::readsAnswers_data()
{
    QTest::addColumn<QByteArray>("rx");
    QTest::addColumn<QVector<bool>>("accepted"); // result of each call, in order
    QTest::addColumn<quint64>("readPos");
    QTest::addColumn<QByteArray>("lastAnswer"); // bytes 3..10 of the last accepted frame

    const QByteArray first = answer(0x5A, "01020304050607");
    const QByteArray second = answer(0xA5, "11121314151617");
    QTest::newRow("one frame") << first << QVector<bool> {true, false} << quint64(13) << first.mid(3, 8);
    QTest::newRow("three stray bytes first")
        << QByteArray("xyz") + first << QVector<bool> {true} << quint64(16) << first.mid(3, 8);
    QTest::newRow("back-to-back frames")
        << first + second << QVector<bool> {true, true, false} << quint64(26) << second.mid(3, 8);
    QTest::newRow("12 bytes of a frame")
        << first.left(12) << QVector<bool> {false, false} << quint64(0) << QByteArray();
    QTest::newRow("12 bytes after stray bytes")
        << QByteArray(5, 'q') + first.left(12) << QVector<bool> {false} << quint64(5) << QByteArray();
    QTest::newRow("bad crc then good")
        << withBadCrc(first) + second << QVector<bool> {false, true} << quint64(26) << second.mid(3, 8);
    // A header inside a dropped frame goes with it.
    QTest::newRow("frame hidden in a bad one")
        << withBadCrc(first).left(5) + second << QVector<bool> {false, false} << quint64(13) << QByteArray();
    QTest::newRow("any command is an answer")
        << answer(0x00) << QVector<bool> {true} << quint64(13) << answer(0x00).mid(3, 8);
}

void TestLcdFrame::readsAnswers()
{
    QFETCH(QByteArray, rx);
    QFETCH(QVector<bool>, accepted);
    QFETCH(quint64, readPos);
    QFETCH(QByteArray, lastAnswer);

    LcdFrameReader reader;
    QVector<bool> results;
    for (int call = 0; call < accepted.size(); ++call)
        results.append(reader.readAnswer(rx));
    QCOMPARE(results, accepted);
    QCOMPARE(reader.readPos, readPos);
    QCOMPARE(reader.rxTotal, quint64(rx.size()));
    QCOMPARE(reader.framesAccepted, quint64(accepted.count(true)));
    if (!lastAnswer.isEmpty()) {
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(reader.lastAnswer), 8).toHex(),
                 lastAnswer.toHex());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(reader.answerData()), 7), lastAnswer.mid(1));
    }
}

void TestLcdFrame::discardingConsumedBytesKeepsReading()
{
    const QByteArray first = answer(0x5A, "01020304050607");
    const QByteArray second = answer(0xA5, "11121314151617");
    QByteArray rx = QByteArray("xyz") + first + second.left(6);
    LcdFrameReader reader;
    QVERIFY(reader.readAnswer(rx));

    reader.discardConsumed(rx);
    QCOMPARE(rx, second.left(6)); // the frame still arriving stays
    QCOMPARE(reader.readPos, quint64(0));
    QVERIFY(!reader.readAnswer(rx));

    rx += second.mid(6);
    QVERIFY(reader.readAnswer(rx));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(reader.lastAnswer), 8), second.mid(3, 8));
    reader.discardConsumed(rx);
    QVERIFY(rx.isEmpty());
}

QTEST_APPLESS_MAIN(TestLcdFrame)
#include "tst_lcdframe.moc"
