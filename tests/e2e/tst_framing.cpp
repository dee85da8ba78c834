// SPDX-License-Identifier: GPL-3.0-or-later
// Servo answers among stray bytes and in pieces, behind every adapter: a
// stray byte, an old answer's tail or both ahead of the answer, noise in
// pieces while idle, and rests that come late. An answer is taken whole or
// not at all, never as a frame made of two; and an answer whose sum is
// wrong is not taken, in one piece or in several.
#include "deliveryprofiles.h"
#include "emulatedtestcase.h"

#include "servo/servolink.h"

#include <QTimer>

using namespace Fixture;

namespace {
constexpr int AnswerDelayMs = 50; // room for lead-ins up to 40 ms ahead of it

const QByteArray StrayByte = QByteArray(1, char(0x5A)); // a header byte: the worst stray there is

// The last 30 bytes of another servo's read answer, with 0x01 where a
// frame's type would sit if the tail and the next answer's first USB
// packet were taken for one frame (a read answer of a vor servo).
QByteArray foreignTail()
{
    QByteArray tail = request(StdFamily, 0x01, patternBlock(86, 3)).right(30);
    tail[2] = char(0x01);
    return tail;
}

// 92 bytes of noise that start like a frame but do not check out.
QByteArray frameLikeNoise()
{
    QByteArray noise = patternBlock(92, 11);
    noise[0] = char(0x5A);
    noise[1] = char(0xA5);
    noise[2] = char(0x01);
    const QByteArray checked = request(StdFamily, 0x01, noise.mid(4, 86));
    noise[90] = char(checked.at(90) + 1);
    noise[91] = checked.at(91);
    return noise;
}
} // namespace

Q_DECLARE_METATYPE(EmulatorReply)

class TestFraming : public EmulatedTestCase
{
    Q_OBJECT
protected:
    void setUpDevice(DeviceEmulator &device) override;

private slots:
    void answerBehindStrayBytes_data();
    void answerBehindStrayBytes();
    void idleNoiseInPieces_data();
    void idleNoiseInPieces();
    void lateRest_data();
    void lateRest();
    void uncheckedOnlyInOnePiece_data();
    void uncheckedOnlyInOnePiece();
    void spoiledAnswerIsAskedForAgain();

private:
    void verifyServoOwnValues();
};

void TestFraming::setUpDevice(DeviceEmulator &device)
{
    device.servo().play(ServoFamily::Standard, stdFixtureBlock());
}

void TestFraming::verifyServoOwnValues()
{
    QCOMPARE(rig->link()->blockOf(Families::Standard).toHex(), stdFixtureBlock().toHex());
    QVERIFY(rig->link()->family != &Families::Vor);
    QCOMPARE(formValues(rig->form()), (QVector<int> {9, 1, 2, 1, 7, 7, -7, 0}));
}

void TestFraming::answerBehindStrayBytes_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<EmulatorReply>("leadIn");

    const struct {
        const char *name;
        EmulatorReply leadIn;
    } cases[] = {
        {"stray byte right before", {{StrayByte, 0}}},
        {"stray byte 20 ms before", {{StrayByte, 20}}},
        {"stray byte 40 ms before", {{StrayByte, 40}}},
        {"old answer's tail", {{foreignTail(), 20}}},
        {"old answer's tail and a stray byte", {{foreignTail(), 30}, {StrayByte, 10}}},
    };
    for (const DeliveryProfile &profile : tableProfiles())
        for (const auto &row : cases)
            QTest::addRow("%s, %s", row.name, qPrintable(profile.name)) << profile.name << row.leadIn;
}

void TestFraming::answerBehindStrayBytes()
{
    QFETCH(QString, profile);
    QFETCH(EmulatorReply, leadIn);
    EmulatedWindow &r = *rig;
    QVERIFY(applyDeliveryProfile(r.emulator(), profile));
    RIG_CONNECT(r);

    ServoFaults faults;
    faults.delayMs = AnswerDelayMs;
    faults.leadIn = leadIn;
    r.servo().setFaults(faults);
    RIG_READ_OK(r);
    verifyServoOwnValues();

    // What the next write sends is the servo's own block, not a mix.
    r.servo().clearFaults();
    r.click(r.form()->pushButton_writeData);
    RIG_TRY_COMPARE(r.servoOp(), ServoOp::Idle, 5000);
    QCOMPARE(r.takeBoxTexts(), QStringList());
    QCOMPARE(r.lastLog(), ProgramText::WriteServo);
    QCOMPARE(r.servoFrames().last().toHex(), request(StdFamily, 0x04, stdFixtureBlockReencoded()).toHex());
}

void TestFraming::idleNoiseInPieces_data()
{
    QTest::addColumn<QString>("profile");
    for (const DeliveryProfile &profile : tableProfiles())
        QTest::newRow(qPrintable(profile.name)) << profile.name;
}

void TestFraming::idleNoiseInPieces()
{
    QFETCH(QString, profile);
    EmulatedWindow &r = *rig;
    QVERIFY(applyDeliveryProfile(r.emulator(), profile));
    RIG_CONNECT(r);

    // 92 bytes in two pieces 30 ms apart: the length of a frame, not a frame.
    const QByteArray noise = frameLikeNoise();
    r.emulator().send(noise.left(46));
    r.emulator().send(noise.mid(46), 30);
    EmulatedWindow::runFor(300);
    QCOMPARE(r.takeBoxTexts(), QStringList());
    QVERIFY(r.port()->isOpen());
    QCOMPARE(r.buttonText(), ProgramText::DisconnectButton);
    RIG_READ_OK(r);
    verifyServoOwnValues();
}

void TestFraming::lateRest_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("gapMs");
    for (const DeliveryProfile &profile : tableProfiles())
        for (int gap : {64, 120})
            QTest::addRow("rest %d ms late, %s", gap, qPrintable(profile.name)) << profile.name << gap;
}

void TestFraming::lateRest()
{
    QFETCH(QString, profile);
    QFETCH(int, gapMs);
    EmulatedWindow &r = *rig;
    QVERIFY(applyDeliveryProfile(r.emulator(), profile));

    // Every answer: one full USB packet, then the rest well after it.
    ServoFaults faults;
    faults.splitAt = 62;
    faults.splitGapMs = gapMs;
    r.servo().setFaults(faults);
    RIG_CONNECT(r);
    RIG_READ_OK(r);
    RIG_READ_OK(r);
    verifyServoOwnValues();
}

void TestFraming::uncheckedOnlyInOnePiece_data()
{
    QTest::addColumn<QList<int>>("pieces"); // piece lengths; 0 stands for a tick between
    QTest::addColumn<bool>("taken");

    QTest::newRow("one piece between two ticks") << QList<int> {92} << false;
    QTest::newRow("two pieces within a tick") << QList<int> {46, 46} << false;
    QTest::newRow("two pieces across a tick") << QList<int> {46, 0, 46} << false;
}

void TestFraming::uncheckedOnlyInOnePiece()
{
    QFETCH(QList<int>, pieces);
    QFETCH(bool, taken);
    EmulatedWindow &r = *rig;
    // The test cuts the pieces itself; the line must carry each one whole.
    r.emulator().setDelivery(DeviceEmulator::Delivery::Whole);
    RIG_CONNECT(r);

    // The ticks are the test's from here, so it knows what falls between them.
    MainWindowTestAccess::lcdTimer(r.w())->stop();
    ServoFaults silent;
    silent.silent = true;
    r.servo().setFaults(silent);
    r.clearLog();
    r.click(r.form()->pushButton_readData);
    QVERIFY(r.waitForServoFrames(2)); // connect, read

    // A read answer of a known type whose sum is wrong.
    QByteArray answer = request(StdFamily, 0x01, patternBlock(86, 5));
    answer[91] = char(answer.at(91) ^ 0x40);
    const QByteArray &servoRx = MainWindowTestAccess::servoRx(r.w());
    int sent = 0;
    for (int length : pieces) {
        if (length == 0) {
            MainWindowTestAccess::lcdTicks(r.w());
            continue;
        }
        r.emulator().send(answer.mid(sent, length));
        sent += length;
        RIG_TRY_COMPARE(int(servoRx.size()), sent, 2000);
    }
    MainWindowTestAccess::lcdTicks(r.w());

    if (taken) {
        QCOMPARE(r.servoOp(), ServoOp::Idle);
        QCOMPARE(r.logCount(ProgramText::ReadServo), 1);
        QCOMPARE(r.link()->blockOf(Families::Standard).toHex(), patternBlock(86, 5).toHex());
        return;
    }
    QCOMPARE(r.servoOp(), ServoOp::Read);
    QCOMPARE(r.logCount(ProgramText::ReadServo), 0);
    verifyServoOwnValues();

    // The read still takes a real answer behind the pieces.
    const int held = servoRx.size();
    r.emulator().send(r.servo().answer(0x01));
    RIG_TRY_COMPARE(int(servoRx.size()), held + ServoPersona::FrameLength, 2000);
    MainWindowTestAccess::lcdTicks(r.w());
    QCOMPARE(r.servoOp(), ServoOp::Idle);
    QCOMPARE(r.logCount(ProgramText::ReadServo), 1);
    verifyServoOwnValues();
    QCOMPARE(r.takeBoxTexts(), QStringList());
}

// A read answer spoiled on the line: not used, and once the line has been
// quiet the read goes out again, on the wire, and its answer is taken.
void TestFraming::spoiledAnswerIsAskedForAgain()
{
    EmulatedWindow &r = *rig;
    r.emulator().setDelivery(DeviceEmulator::Delivery::Whole);
    RIG_CONNECT(r);
    MainWindowTestAccess::lcdTimer(r.w())->stop();
    ServoFaults silent;
    silent.silent = true;
    r.servo().setFaults(silent);
    r.clearLog();
    r.click(r.form()->pushButton_readData);
    QVERIFY(r.waitForServoFrames(2)); // connect, read

    QByteArray spoiled = r.servo().answer(0x01);
    spoiled[30] = char(spoiled.at(30) ^ 0x04);
    const QByteArray &servoRx = MainWindowTestAccess::servoRx(r.w());
    r.emulator().send(spoiled);
    RIG_TRY_COMPARE(int(servoRx.size()), ServoPersona::FrameLength, 2000);
    for (quint64 t = 0; t <= ServoSession::ResendQuietTicks; ++t)
        MainWindowTestAccess::lcdTicks(r.w());
    QCOMPARE(r.servoOp(), ServoOp::Read);
    QCOMPARE(r.servoFrames().size(), 2);
    MainWindowTestAccess::lcdTicks(r.w());
    QVERIFY(r.waitForServoFrames(3));
    QCOMPARE(r.servoFrames().last().toHex(' '), request(StdFamily, 0x02).toHex(' '));

    r.emulator().send(r.servo().answer(0x01));
    RIG_TRY_COMPARE(int(servoRx.size()), ServoPersona::FrameLength, 2000);
    MainWindowTestAccess::lcdTicks(r.w());
    QCOMPARE(r.servoOp(), ServoOp::Idle);
    QCOMPARE(r.logCount(ProgramText::ReadServo), 1);
    verifyServoOwnValues();
    QCOMPARE(r.takeBoxTexts(), QStringList());
}

QTEST_MAIN(TestFraming)
#include "tst_framing.moc"
