// SPDX-License-Identifier: GPL-3.0-or-later
// The emulated servo on its own: what it answers, what it stores, how it
// misbehaves on request, and the command-line program around it.
#include "tools/emulator/servopersona.h"

#include <QProcess>
#include <QSerialPort>
#include <QtTest>

// Hands request frames straight to a ServoPersona and checks the reply chunks, their delays and
// what the persona has stored. Delays are only compared as numbers there, so a 500 ms fault costs
// no waiting. The last test starts the emulator program instead, learns the pty path from its
// first output line and talks to it through a serial port. The metatype declarations let families
// and fault sets be columns of test data.
Q_DECLARE_METATYPE(ServoFamily)
Q_DECLARE_METATYPE(ServoFaults)

namespace {
// The caller supplies the checksum, so these frames do not depend on buildFrame. It is the sum of
// the first 90 bytes, low byte first: 5A + A5 + FE + 00 = 01FD, written FD 01.
QByteArray hexFrame(const char *head, const char *tail)
{
    // 4 header bytes, 86 zero bytes, 2 checksum bytes.
    return QByteArray::fromHex(head) + QByteArray(86, '\0') + QByteArray::fromHex(tail);
}

// Seeds 1 and 40 give blocks that differ by 39 at every index (1, 8, 15 against 40, 47, 54), so an
// old block cannot pass for the written one.
QByteArray patterned(int length, char seed)
{
    QByteArray block(length, '\0');
    for (int i = 0; i < length; ++i)
        block[i] = char(seed + i * 7);
    return block;
}
} // namespace

class TestServoPersona : public QObject
{
    Q_OBJECT
private slots:
    void answersEachRequest_data();
    void answersEachRequest();
    void writeStoresTheBlock_data();
    void writeStoresTheBlock();
    void staysQuietForTestPositionsAndUnknownFrames();
    void faultsShapeTheAnswer_data();
    void faultsShapeTheAnswer();
    void commandLineProgramServesThePty();
};

// Each answer's command byte is the request's less one (FE to FD, FC to FB, 02 to 01), and the sum
// falls by one with it: 01FD becomes 01FC.
void TestServoPersona::answersEachRequest_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected");

    // A standard servo with an all-zero block: the worked frames of the link.
    QTest::newRow("connect") << hexFrame("5AA5FE00", "FD01") << hexFrame("5AA5FD00", "FC01");
    QTest::newRow("disconnect") << hexFrame("5AA5FC00", "FB01") << hexFrame("5AA5FB00", "FA01");
    QTest::newRow("read") << hexFrame("5AA50200", "0101") << hexFrame("5AA50100", "0001");
}

void TestServoPersona::answersEachRequest()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);
    ServoPersona servo;
    const EmulatorReply reply = servo.handleFrame(request);
    QCOMPARE(reply.size(), 1);
    QCOMPARE(reply.first().delayMs, 0);
    QCOMPARE(reply.first().bytes.toHex(), expected.toHex());
}

void TestServoPersona::writeStoresTheBlock_data()
{
    QTest::addColumn<ServoFamily>("family");
    QTest::addColumn<quint8>("familyByte");
    QTest::addColumn<int>("blockLength");
    QTest::addColumn<int>("storeMs");
    QTest::newRow("standard") << ServoFamily::Standard << quint8(0xA5) << 86 << 0;
    QTest::newRow("vor") << ServoFamily::Vor << quint8(0xA6) << 22 << 0;
    QTest::newRow("standard, 200 ms to store") << ServoFamily::Standard << quint8(0xA5) << 86 << 200;
}

void TestServoPersona::writeStoresTheBlock()
{
    QFETCH(ServoFamily, family);
    QFETCH(quint8, familyByte);
    QFETCH(int, blockLength);
    QFETCH(int, storeMs);
    ServoPersona servo;
    // Starts from a different block, so that the write has something to change.
    servo.play(family, patterned(blockLength, 1));
    ServoFaults faults;
    faults.storeMs = storeMs;
    servo.setFaults(faults);

    const QByteArray written = patterned(blockLength, 40);
    const EmulatorReply reply = servo.handleFrame(ServoPersona::buildFrame(familyByte, 0x04, written));
    QCOMPARE(servo.block(), written);
    QCOMPARE(servo.writesStored(), 1);
    QCOMPARE(reply.size(), 1);
    QCOMPARE(reply.first().delayMs, storeMs);
    const QByteArray answer = reply.first().bytes;
    // The answer has the full frame length for the 22-byte vor block too.
    QCOMPARE(answer.size(), 92);
    QCOMPARE(quint8(answer.at(1)), familyByte);
    QCOMPARE(quint8(answer.at(2)), quint8(0x03));

    // A read afterwards hands the written block back, at once: storing
    // delays only the write's own answer.
    const EmulatorReply readReply = servo.handleFrame(hexFrame("5AA50200", "0101"));
    // The read carries 0xA5 in the vor row as well, and the persona still answers with its own
    // block.
    QCOMPARE(readReply.size(), 1);
    QCOMPARE(readReply.first().delayMs, 0);
    const QByteArray readAnswer = readReply.first().bytes;
    QCOMPARE(readAnswer.mid(4, blockLength), written);
    // The rest of the data area is zero: 64 bytes for vor, none for a standard servo.
    QCOMPARE(readAnswer.mid(4 + blockLength, 86 - blockLength), QByteArray(86 - blockLength, '\0'));
}

void TestServoPersona::staysQuietForTestPositionsAndUnknownFrames()
{
    ServoPersona servo;
    // An 8-byte frame with the pulse width low byte first: DC 05 is 0x05DC, 1500. The sum covers
    // the six bytes before it, 0x01E6.
    QVERIFY(servo.handleFrame(QByteArray::fromHex("5AA50600DC05E601")).isEmpty());
    QVERIFY(servo.handleFrame(QByteArray::fromHex("5AA5060000000501")).isEmpty());
    // Both positions are recorded in order, though neither is answered.
    QCOMPARE(servo.pulseWidths(), (QVector<quint16> {1500, 0}));

    QVERIFY(servo.handleFrame(hexFrame("5AA50800", "0701")).isEmpty()); // no such command
    // A read cut short after 60 of its 92 bytes.
    QVERIFY(servo.handleFrame(hexFrame("5AA50200", "0101").left(60)).isEmpty());
    QCOMPARE(servo.writesStored(), 0);
}

void TestServoPersona::faultsShapeTheAnswer_data()
{
    QTest::addColumn<ServoFaults>("faults");
    QTest::addColumn<QVector<int>>("chunkSizes");
    QTest::addColumn<QVector<int>>("delays");
    QTest::addColumn<int>("typeByte");   // of the first chunk, -1: not checked
    QTest::addColumn<int>("familyByte"); // of the first chunk, -1: not checked

    ServoFaults silent;
    silent.silent = true;
    QTest::newRow("silent") << silent << QVector<int> {} << QVector<int> {} << -1 << -1;

    ServoFaults split;
    // The gap is left at its default, which the row expects to be 25 ms.
    split.splitAt = 60;
    QTest::newRow("split 60+32") << split << QVector<int> {60, 32} << QVector<int> {0, 25} << 0x01 << 0xA5;

    ServoFaults otherType;
    otherType.typeByte = 0x07;
    QTest::newRow("other type") << otherType << QVector<int> {92} << QVector<int> {0} << 0x07 << 0xA5;

    ServoFaults otherFamily;
    // Zero is a real override here, not a sign that the field is unset.
    otherFamily.familyByte = 0x00;
    QTest::newRow("other family") << otherFamily << QVector<int> {92} << QVector<int> {0} << 0x01 << 0x00;

    ServoFaults twice;
    // Counts the answers in total, not the extra ones.
    twice.copies = 2;
    twice.copyGapMs = 40;
    QTest::newRow("twice") << twice << QVector<int> {92, 92} << QVector<int> {0, 40} << 0x01 << 0xA5;

    ServoFaults late;
    // The delay moves both pieces: the first is due at 500 ms, the second at 500 + 5 = 505 ms with
    // the remaining 92 - 50 = 42 bytes.
    late.delayMs = 500;
    late.splitAt = 50;
    late.splitGapMs = 5;
    QTest::newRow("late and split") << late << QVector<int> {50, 42} << QVector<int> {500, 505} << 0x01
                                    << 0xA5;

    ServoFaults garbage;
    // Replaces the frame altogether, so the bytes at the type and family positions are plain 'x'
    // too.
    garbage.replacement = QByteArray(17, 'x');
    QTest::newRow("garbage") << garbage << QVector<int> {17} << QVector<int> {0} << int('x') << int('x');
}

void TestServoPersona::faultsShapeTheAnswer()
{
    QFETCH(ServoFaults, faults);
    QFETCH(QVector<int>, chunkSizes);
    QFETCH(QVector<int>, delays);
    QFETCH(int, typeByte);
    QFETCH(int, familyByte);

    ServoPersona servo;
    servo.setFaults(faults);
    const EmulatorReply reply = servo.handleFrame(hexFrame("5AA50200", "0101"));
    QVector<int> sizes;
    QVector<int> at;
    QByteArray joined;
    for (const EmulatorChunk &chunk : reply) {
        sizes.append(chunk.bytes.size());
        at.append(chunk.delayMs);
        joined.append(chunk.bytes);
    }
    QCOMPARE(sizes, chunkSizes);
    QCOMPARE(at, delays);
    // The silent row has no bytes to index, which is why it passes -1 for both.
    if (typeByte >= 0)
        QCOMPARE(int(quint8(joined.at(2))), typeByte);
    if (familyByte >= 0)
        QCOMPARE(int(quint8(joined.at(1))), familyByte);
    if (joined.size() >= 92 && faults.replacement.isEmpty()) {
        // A changed header still carries a matching byte sum.
        quint16 sum = 0;
        // With two copies this covers the first only. For the other type the sum is 5A + A5 + 07 =
        // 0106, so bytes 90 and 91 are 06 and 01.
        for (int i = 0; i < 90; ++i)
            sum = quint16(sum + quint8(joined.at(i)));
        QCOMPARE(quint8(joined.at(90)), quint8(sum & 0xFF));
        QCOMPARE(quint8(joined.at(91)), quint8(sum >> 8));
    }

    servo.clearFaults();
    QCOMPARE(servo.handleFrame(hexFrame("5AA50200", "0101")).size(), 1);
}

void TestServoPersona::commandLineProgramServesThePty()
{
    QProcess program;
    program.start(QStringLiteral(QUILLOMAR_EMULATOR_PATH),
                  {QStringLiteral("--family"), QStringLiteral("vor")});
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));
    // readLine does not wait for output, so the path line must have arrived first.
    QVERIFY(program.waitForReadyRead(5000));
    const QString slavePath = QString::fromLocal8Bit(program.readLine()).trimmed();
    QVERIFY2(slavePath.startsWith(QLatin1String("/dev/")), qPrintable(slavePath));

    QSerialPort port;
    port.setPortName(slavePath);
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    port.write(hexFrame("5AA5FE00", "FD01"));
    QByteArray answer;
    // The answer may come in several reads, and the port needs the event loop that qWaitFor keeps
    // running. Stopping at 92 or more lets the exact comparison below catch surplus bytes.
    QVERIFY(QTest::qWaitFor(
        [&] {
            answer.append(port.readAll());
            return answer.size() >= 92;
        },
        5000));
    QCOMPARE(answer.size(), 92);
    // The program answers in the family it plays, although the request carried 0xA5.
    QCOMPARE(quint8(answer.at(1)), quint8(0xA6));
    QCOMPARE(quint8(answer.at(2)), quint8(0xFD));
    // The vor servo it plays carries a model the program knows (2005).
    QCOMPARE(quint8(answer.at(20)) | (quint8(answer.at(21)) << 8), 2005);
    port.close();

    program.terminate(); // SIGTERM: a clean stop
    QVERIFY(program.waitForFinished(5000));
    // A process killed by the signal itself would report CrashExit, so this shows that the program
    // handles SIGTERM and returns.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    QProcess refused;
    refused.start(QStringLiteral(QUILLOMAR_EMULATOR_PATH),
                  {QStringLiteral("--family"), QStringLiteral("xyz")});
    // An unknown family must end the program by itself, with no signal sent.
    QVERIFY(refused.waitForFinished(5000));
    QCOMPARE(refused.exitCode(), 2);
}

// Runs on a QCoreApplication: an event loop for the port and the process, but no display needed.
QTEST_GUILESS_MAIN(TestServoPersona)
#include "tst_servopersona.moc"
