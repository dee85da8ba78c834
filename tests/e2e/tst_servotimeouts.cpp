// SPDX-License-Identifier: GPL-3.0-or-later
// Operations that get no usable answer end by their real timeout, counted in
// 10 ms ticks, with their box shown only after the window has settled; the
// window is usable straight afterwards. Each row waits 1 to 10 s, so CTest
// runs the rows in slices side by side.
#include "emulatedtestcase.h"

#include "servo/servolink.h"

#include <QRegularExpression>

using namespace Fixture;

namespace {
enum class Trouble { SilentConnect, Silent, Truncated };
} // namespace
Q_DECLARE_METATYPE(Trouble)

class TestServoTimeouts : public EmulatedTestCase
{
    Q_OBJECT
protected:
    void setUpDevice(DeviceEmulator &device) override;

private slots:
    void operationTimesOut_data();
    void operationTimesOut();
    void lateAnswerAfterTimeout();
};

void TestServoTimeouts::setUpDevice(DeviceEmulator &device)
{
    QByteArray block = stdFixtureBlock();
    putWord(block, 24, 4221); // a model with a default block
    device.servo().play(ServoFamily::Standard, block);
}

void TestServoTimeouts::operationTimesOut_data()
{
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<QString>("button"); // what starts the operation once connected
    QTest::addColumn<QString>("failure");
    QTest::addColumn<quint64>("ticks");
    QTest::addColumn<bool>("portOpen");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<QString>("progressVerb"); // empty: no progress line

    QTest::newRow("connect") << Trouble::SilentConnect << QString() << ProgramText::ConnectServoFail
                             << quint64(301) << false << ProgramText::ConnectButton
                             << QStringLiteral("connect");
    QTest::newRow("read") << Trouble::Silent << QStringLiteral("pushButton_readData")
                          << ProgramText::ReadDataFail << quint64(301) << true
                          << ProgramText::DisconnectButton << QStringLiteral("read");
    QTest::newRow("write") << Trouble::Silent << QStringLiteral("pushButton_writeData")
                           << ProgramText::WriteDataFail << quint64(1001) << true
                           << ProgramText::DisconnectButton << QStringLiteral("write");
    QTest::newRow("default") << Trouble::Silent << QStringLiteral("pushButton_Default")
                             << ProgramText::DefaultDataFail << quint64(1001) << true
                             << ProgramText::DisconnectButton << QStringLiteral("write");
    QTest::newRow("disconnect") << Trouble::Silent << QStringLiteral("pushButton_connect")
                                << ProgramText::DisconnectServoFail << quint64(101) << true
                                << ProgramText::DisconnectButton << QString();
    // 60 bytes and never the rest: they wait for it until the timeout.
    QTest::newRow("answer cut short")
        << Trouble::Truncated << QStringLiteral("pushButton_readData") << ProgramText::ReadDataFail
        << quint64(301) << true << ProgramText::DisconnectButton << QStringLiteral("read");
}

void TestServoTimeouts::operationTimesOut()
{
    QFETCH(Trouble, trouble);
    QFETCH(QString, button);
    QFETCH(QString, failure);
    QFETCH(quint64, ticks);
    QFETCH(bool, portOpen);
    QFETCH(QString, buttonText);
    QFETCH(QString, progressVerb);
    EmulatedWindow &s = *rig;

    ServoFaults faults;
    if (trouble == Trouble::Truncated) {
        faults.replacement = s.servo().answer(READ_ANSWER).left(60);
    } else {
        faults.silent = true;
    }
    if (trouble == Trouble::SilentConnect) {
        s.servo().setFaults(faults);
        s.form()->pushButton_connect->click();
    } else {
        QVERIFY(s.connectServo());
        s.servo().setFaults(faults);
        s.w().findChild<QPushButton *>(button)->click();
    }
    const quint64 start = MainWindowTestAccess::servoOpStart(s.w());
    QVERIFY(MainWindowTestAccess::servoOp(s.w()) != ServoOp::Idle);

    QTRY_VERIFY_WITH_TIMEOUT(!s.catcher.boxes().isEmpty(), int(ticks) * 10 * 3);
    QCOMPARE(s.catcher.boxTexts(), QStringList {failure});
    QCOMPARE(s.catcher.boxes().first().title, ProgramText::ErrorTitle);
    s.catcher.clear();

    // The state as the box appeared, not after it was closed.
    QCOMPARE(s.boxSnapshots().size(), 1);
    const BoxSnapshot seen = s.boxSnapshots().first();
    QCOMPARE(seen.tick - start, ticks);
    QCOMPARE(seen.op, ServoOp::Idle);
    QCOMPARE(seen.portOpen, portOpen);
    QCOMPARE(seen.buttonText, buttonText);
    QVERIFY(s.emulator().servoFrames().size() >= 1);

    // Progress lines: one a second, each with one dot more than the last.
    const QRegularExpression progress(
        QStringLiteral("^Please wait! It needs seconds to (\\w+)\\.(\\.+)<br/>$"));
    QVector<int> dots;
    for (const QString &line : s.log()) {
        const QRegularExpressionMatch match = progress.match(line);
        if (!match.hasMatch())
            continue;
        QCOMPARE(match.captured(1), progressVerb);
        dots.append(match.captured(2).size());
    }
    if (progressVerb.isEmpty()) {
        QVERIFY(dots.isEmpty());
    } else {
        QVERIFY2(dots.size() >= 2, qPrintable(s.log().join('\n')));
        for (int i = 1; i < dots.size(); ++i)
            QCOMPARE(dots.at(i), dots.at(i - 1) + 1);
    }

    // And the next operation simply works.
    s.servo().clearFaults();
    if (!portOpen)
        QVERIFY(s.connectServo());
    QVERIFY(s.readServo());
    QVERIFY(s.catcher.boxes().isEmpty());
}

void TestServoTimeouts::lateAnswerAfterTimeout()
{
    EmulatedWindow &s = *rig;
    QVERIFY(s.connectServo());
    ServoFaults late;
    late.delayMs = 3500;
    s.servo().setFaults(late);
    s.form()->pushButton_readData->click();

    // The read gives up; the answer that turns up afterwards is unasked and
    // taken as the servo leaving.
    QTRY_VERIFY_WITH_TIMEOUT(s.catcher.boxes().size() == 2, 8000);
    QCOMPARE(s.catcher.boxTexts(), (QStringList {ProgramText::ReadDataFail, ProgramText::ServoDisconnect}));
    s.catcher.clear();
    QVERIFY(!s.port()->isOpen());
    QCOMPARE(s.form()->pushButton_connect->text(), ProgramText::ConnectButton);

    s.servo().clearFaults();
    QVERIFY(s.connectServo());
    QVERIFY(s.readServo());
}

QTEST_MAIN(TestServoTimeouts)
#include "tst_servotimeouts.moc"
