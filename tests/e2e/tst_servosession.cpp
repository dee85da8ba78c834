// SPDX-License-Identifier: GPL-3.0-or-later
// The window talking to an emulated servo over a real pseudo-terminal:
// connect, read, edit, write, reset-default, test positions, disconnect, and
// servos that misbehave.
#include "deliveryprofiles.h"
#include "emulatedtestcase.h"

#include "params/paramview.h"
#include "servo/servolink.h"

#include <QRandomGenerator>

using namespace Fixture;

// addColumn and QFETCH pass test data through Qt's metatype system, so an enum used as a column
// type has to be declared to it. The macro specialises a Qt template and therefore stands at
// global scope, ahead of the anonymous namespace and the first addColumn<ServoFamily>.
Q_DECLARE_METATYPE(ServoFamily)

namespace {
// Builds a 92-byte request with an empty block: 4 head bytes, 86 zero bytes and 2 tail bytes. The
// tail is the sum of the bytes before it, low byte first, and is not worked out here, so head and
// tail must be changed together. For connect, 5A + A5 + FE = 0x1FD, which gives "FD01".
QByteArray zeroFrame(const char *head, const char *tail)
{
    return QByteArray::fromHex(head) + QByteArray(86, '\0') + QByteArray::fromHex(tail);
}

// Ties a button's object name to the 8-byte frame it sends and the gauge value it sets. Bytes 4
// and 5 of the frame hold the pulse width, low byte first: p4 has 34 08, which is 0x0834 = 2100.
// The last two bytes are the sum of the first six, so a new width needs a new sum as well.
struct TestPosition {
    const char *button;
    const char *frame;
    int gauge;
};
// Broad Band p1..p5, then Narrow Band p6..p8, as a standard servo takes them.
constexpr TestPosition TestPositions[] = {
    {"pushButton_p1", "5AA50600F401FA01", -90}, {"pushButton_p2", "5AA5060084038C01", -60},
    {"pushButton_p3", "5AA50600DC05E601", 0},   {"pushButton_p4", "5AA5060034084101", 60},
    {"pushButton_p5", "5AA50600C409D201", 90},  {"pushButton_p6", "5AA50600F401FA01", -60},
    {"pushButton_p7", "5AA50600EE02F501", 0},   {"pushButton_p8", "5AA50600E803F001", 60},
};

// The vor family skips the outermost broad-band widths.
bool familyTakes(ServoFamily family, const TestPosition &position)
{
    // The choice goes by button name because the frame cannot decide it: p1 and p6 send the same
    // bytes (width 500), yet the vor family takes p6 and skips p1. Wrapping the pointer in
    // QLatin1String makes == compare the text instead of the address.
    const QLatin1String button(position.button);
    return family == ServoFamily::Standard ||
           (button != QLatin1String("pushButton_p1") && button != QLatin1String("pushButton_p5"));
}
} // namespace

// Every test drives the form as a user would and then checks both ends: the frames the servo
// received, and the window's log, form and pending operation. Checks on frame totals count from
// the first connect, so they rely on the rig starting a test with no frames recorded.
class TestServoSession : public EmulatedTestCase
{
    Q_OBJECT
private slots:
    // QTest pairs a slot with its rows by name: fullSession runs once for each row that
    // fullSession_data adds. Renaming one of the two without the other breaks the pairing.
    void fullSession_data();
    void fullSession();
    void commandsNeedAConnection_data();
    void commandsNeedAConnection();
    void connectErrorsShowThePortError();
    void resetDefault_data();
    void resetDefault();
    void testPositions_data();
    void testPositions();
    void testPositionsWithoutServo();
    void leavingTheTestTab();
    void unknownAnswerTypeIsIgnored();
    void otherFamilyByteMeansVor();
    void anyAcceptedAnswerEndsTheOperation();
    void unsolicitedFrameMeansTheServoLeft();
    void answeredTwice();
    void floodWhileWaiting();

private:
    // Returns a bool instead of checking inside, because a failed QVERIFY returns only from the
    // function it stands in. Callers wrap the call in QVERIFY so that a failed connect ends the
    // test itself.
    bool connectTo(ServoFamily family, const QByteArray &block);
};

bool TestServoSession::connectTo(ServoFamily family, const QByteArray &block)
{
    // The servo has to know its family and block before the connect, since the answer to the
    // connect is what fills the form.
    rig->servo().play(family, block);
    return rig->connectServo();
}

// One row per family and delivery profile, with the same expectations under each profile: how the
// bytes are cut up on the line must not change what the window sends or shows.
void TestServoSession::fullSession_data()
{
    QTest::addColumn<ServoFamily>("family");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QVector<int>>("shown"); // spin boxes 1..7, then the Soft Start index
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("softStartEdit");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("defaults");
    // The frame total is connect, read, write, reset and disconnect (5), the test positions taken,
    // and one width-0 frame on leaving the page. Standard takes 8 positions: 5 + 8 + 1 = 14. Vor
    // takes 6: 5 + 6 + 1 = 12.
    QTest::addColumn<qint16>("defaultsModelWord"); // the form's model word after the reset
    // Connect, read, write, reset-default, the test positions the family
    // takes, leaving the test page, disconnect.
    QTest::addColumn<int>("frameCount");

    // Unedited words are re-encoded from their levels; Dead Band and Soft
    // Start carry the edits.
    QByteArray stdWritten = stdFixtureBlockReencoded();
    // The second argument is a byte offset into the block, not a word number, so 12 is the seventh
    // 16-bit word. The values must match the edits made in fullSession: spin box 3 set to 5, and
    // the Soft Start index from the softStartEdit column, here 1.
    putWord(stdWritten, 12, 5);
    putWord(stdWritten, 32, 1);
    for (const DeliveryProfile &profile : tableProfiles()) {
        QTest::addRow("standard, %s", qPrintable(profile.name))
            << ServoFamily::Standard << profile.name << stdFixtureBlock()
            << QVector<int> {9, 1, 2, 1, 7, 7, -7, 0} << QStringLiteral("v1.1 H4512V1-05") << 1 << stdWritten
            << stdDefaultRow0(4221) << qint16(4221) << 14;
    }

    // Turn Brake 35 goes out as 30, Max Torque 160 as 165, Soft Start 5 as
    // the edit (off); model word and the two spare words stay.
    const QByteArray vorWritten = wordsToBlock({100, 1300, 5, 200, 165, 30, 2104, 0, 2005, 0x1234, 0xBEEF});
    // The vor block is 11 words, 22 bytes. Its model word is the ninth, at byte 16, and stays 2005
    // in the written block, whereas the reset-default block leaves the form's model word at 0.
    for (const DeliveryProfile &profile : tableProfiles()) {
        QTest::addRow("vor, %s", qPrintable(profile.name))
            << ServoFamily::Vor << profile.name << vorFixtureBlock() << QVector<int> {10, 1, 3, 2, 7, 1, 2, 1}
            << QStringLiteral("v1.1 N7730V1-05") << 0 << vorWritten << vorDefaultRow0() << qint16(0) << 12;
    }
}

// The steps build on one another: the read, write and reset need the connect, and the closing
// frame total holds only if no step sent an extra frame. A step added here also changes the
// frameCount column.
void TestServoSession::fullSession()
{
    QFETCH(ServoFamily, family);
    QFETCH(QByteArray, block);
    QFETCH(QVector<int>, shown);
    QFETCH(QString, version);
    QFETCH(int, softStartEdit);
    QFETCH(QByteArray, written);
    QFETCH(QString, profile);
    QFETCH(QByteArray, defaults);
    QFETCH(qint16, defaultsModelWord);
    QFETCH(int, frameCount);
    EmulatedWindow &s = *rig;
    const quint8 familyByte = family == ServoFamily::Vor ? VorFamily : StdFamily;
    // The profile is applied before the connect so that the first answer already arrives in the
    // pieces under test.
    QVERIFY(applyDeliveryProfile(s.emulator(), profile));

    QVERIFY(connectTo(family, block));
    QCOMPARE(s.servoFrames().last().toHex(), zeroFrame("5AA5FE00", "FD01").toHex());
    QCOMPARE(s.lastLog(), ProgramText::ConnectServo);
    QCOMPARE(formValues(s.form()), shown);
    QCOMPARE(s.form()->lineEdit->text(), version);
    QCOMPARE((s.link()->family == &Families::Vor), family == ServoFamily::Vor);
    QCOMPARE(MainWindowTestAccess::servoModelWord(s.w()),
             qint16(wordAt(block, family == ServoFamily::Vor ? 16 : 24)));

    // Let a second pass without a progress line, so the read posts one.
    MainWindowTestAccess::servoTick(s.w()) += 200;
    // Emptying the field first makes the later version check prove that the read filled it again;
    // otherwise the text left by the connect would pass.
    s.form()->lineEdit->clear();
    QVERIFY(s.readServo());
    QCOMPARE(s.servoFrames().last().toHex(), zeroFrame("5AA50200", "0101").toHex());
    // Only the last two log lines are compared, and in order: the progress line comes while the
    // read is pending, the result line when it ends.
    QCOMPARE(s.log().mid(s.log().size() - 2),
             (QStringList {QStringLiteral("Please wait! It needs seconds to read..<br/>"),
                           ProgramText::ReadServo}));
    QCOMPARE(s.form()->lineEdit->text(), version);

    // Dead Band becomes 5 and Soft Start takes the row's index. Both are already worked into the
    // expected block, so the frame comparison below covers the edited and the re-encoded words
    // together.
    s.form()->spinBox_3->setValue(5);
    s.form()->comboBox_s8->setCurrentIndex(softStartEdit);
    s.form()->pushButton_writeData->click();
    QVERIFY(s.waitIdle());
    QCOMPARE(s.lastLog(), ProgramText::WriteServo);
    QCOMPARE(s.servoFrames().last().toHex(), request(familyByte, 0x04, written).toHex());
    // The frame check shows what was sent; this one shows that the servo now holds it.
    QCOMPARE(s.servo().block().toHex(), written.toHex());
    QCOMPARE(formValues(s.form()).at(2), 5); // a write does not read back

    s.form()->pushButton_Default->click();
    QVERIFY(s.waitIdle());
    QCOMPARE(s.lastLog(), ProgramText::DefaultServo);
    QCOMPARE(s.servoFrames().last().toHex(), request(familyByte, 0x04, defaults).toHex());
    QCOMPARE(s.servo().block().toHex(), defaults.toHex());
    // This is the form's own model word, not the one learned at connect. After a vor reset it is
    // 0, which is what makes a second reset be refused in the resetDefault test.
    QCOMPARE(MainWindowTestAccess::paramView(s.w()).modelWord, defaultsModelWord);
    QCOMPARE(s.form()->lineEdit->text(), version);

    // Every test button from the Servo Test page; leaving the page sends width 0.
    s.form()->tabWidget->setCurrentIndex(1);
    // Resetting the gauge to 33 before each click tells "set to this value" from "left alone".
    // Without it a button that did nothing could pass, as p3 expects 0 and neighbours such as p5
    // and p6 differ only by what was set before.
    const int sentinel = 33; // a value no button sets
    const int framesBefore = s.servoFrames().size();
    QVector<quint16> widths;
    for (const TestPosition &position : TestPositions) {
        s.form()->gaugeCircle->setValue(sentinel);
        s.w().findChild<QPushButton *>(QLatin1String(position.button))->click();
        if (!familyTakes(family, position)) {
            // No wait here: if a skipped button did send a frame, the width list and the frame
            // total checked further down would no longer match.
            QCOMPARE(s.form()->gaugeCircle->value(), sentinel);
            continue;
        }
        const QByteArray frame = QByteArray::fromHex(position.frame);
        // The list serves twice. Its length says how many frames to wait for beyond framesBefore,
        // and its contents are compared with the widths the servo took.
        widths.append(wordAt(frame, 4));
        QVERIFY(s.waitForServoFrames(framesBefore + widths.size()));
        QCOMPARE(s.servoFrames().last().toHex(), frame.toHex());
        QCOMPARE(s.form()->gaugeCircle->value(), position.gauge);
        QCOMPARE(s.servoOp(), ServoOp::Idle); // nothing is awaited
    }
    s.form()->tabWidget->setCurrentIndex(0);
    // The closing 0 is appended before the wait so that the expected count includes it. For a
    // standard servo the full list is 500, 900, 1500, 2100, 2500, 500, 750, 1000, 0.
    widths.append(0);
    QVERIFY(s.waitForServoFrames(framesBefore + widths.size()));
    QCOMPARE(s.servoFrames().last().toHex(), QByteArray("5aa5060000000501"));
    QCOMPARE(s.servo().pulseWidths(), widths);

    // The same button connects and disconnects, depending on the state, so this click sends the
    // disconnect request. The port is checked only after waitIdle, once the operation has ended.
    s.form()->pushButton_connect->click();
    QVERIFY(s.waitIdle());
    QCOMPARE(s.servoFrames().last().toHex(), zeroFrame("5AA5FC00", "FB01").toHex());
    QCOMPARE(s.lastLog(), ProgramText::DisconnectServo);
    QCOMPARE(s.form()->pushButton_connect->text(), ProgramText::ConnectButton);
    QVERIFY(!s.port()->isOpen());
    QCOMPARE(s.servoFrames().size(), frameCount);
    QVERIFY(s.catcher.boxes().isEmpty());
}

void TestServoSession::commandsNeedAConnection_data()
{
    // The three data commands and one test position, p3, which stands for the test buttons. The
    // strings must equal the form's object names, because findChild gives a null pointer for a
    // name it does not find.
    QTest::addColumn<QString>("button");
    for (const char *name :
         {"pushButton_readData", "pushButton_writeData", "pushButton_Default", "pushButton_p3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestServoSession::commandsNeedAConnection()
{
    QFETCH(QString, button);
    EmulatedWindow &s = *rig;
    s.w().findChild<QPushButton *>(button)->click();
    QTRY_COMPARE(s.catcher.boxTexts(), QStringList {ProgramText::PleaseConnect});
    QCOMPARE(s.catcher.takeBoxes().first().title, ProgramText::ErrorTitle);
    QCOMPARE(MainWindowTestAccess::servoOp(s.w()), ServoOp::Idle);
    QVERIFY(!s.port()->isOpen());
    // Absence cannot be waited for, so the test allows 50 ms for a stray frame to come through
    // before it checks that there is none.
    QTest::qWait(50);
    QVERIFY(s.servoFrames().isEmpty());
}

void TestServoSession::connectErrorsShowThePortError()
{
    EmulatedWindow &s = *rig;
    // A second click while the connect is pending: the port is already open.
    ServoFaults late;
    // The 400 ms delay keeps the first connect pending long enough for the second click to meet an
    // open port. The error must not disturb that connect: the button still turns to Disconnect,
    // and the servo has seen one frame, not two.
    late.delayMs = 400;
    s.servo().setFaults(late);
    s.form()->pushButton_connect->click();
    QVERIFY(s.port()->isOpen());
    s.form()->pushButton_connect->click();
    QTRY_COMPARE(s.catcher.boxes().size(), 1);
    QVERIFY(!s.catcher.takeBoxes().first().text.isEmpty());
    QTRY_COMPARE(s.form()->pushButton_connect->text(), ProgramText::DisconnectButton);
    QCOMPARE(s.servoFrames().size(), 1);

    // No port listed: the open of an empty name fails with the port's own words.
    MainWindow lonely(nullptr, [] { return QStringList(); });
    MainWindowForm *form = MainWindowTestAccess::form(lonely);
    QCOMPARE(form->comboBox_com->count(), 0);
    // The expected text comes from a second port failing in the same way, since the wording
    // belongs to Qt and the platform and should not be spelled out here.
    QSerialPort reference;
    reference.setPortName(QString());
    QVERIFY(!reference.open(QIODevice::ReadWrite));
    form->pushButton_connect->click();
    QTRY_COMPARE(s.catcher.boxTexts(), QStringList {reference.errorString()});
    s.catcher.clear();
    QCOMPARE(form->pushButton_connect->text(), ProgramText::ConnectButton);
    QCOMPARE(MainWindowTestAccess::servoOp(lonely), ServoOp::Idle);
}

// Whether a second reset is refused follows from two model words: the one learned at connect,
// which the reset leaves alone, and the one the reset puts in the form. With 4221 both are equal
// and the reset repeats. With 4225 the form gets 4221, the two differ, and it is refused. The vor
// defaults leave 0 in the form, so 2005 against 0 is refused too.
void TestServoSession::resetDefault_data()
{
    QTest::addColumn<ServoFamily>("family");
    QTest::addColumn<quint16>("modelWord");
    // An empty block makes the test return early, so viewModelWord and againRefused are not read
    // in those rows.
    QTest::addColumn<QByteArray>("written");   // empty: refused with "The servo not support!"
    QTest::addColumn<qint16>("viewModelWord"); // paramView value 0 afterwards
    QTest::addColumn<bool>("againRefused");    // a second reset meets "Different kinds of servo!"

    QByteArray row1 = stdDefaultRow0(4321);
    QTest::newRow("H4512V1 4221") << ServoFamily::Standard << quint16(4221) << stdDefaultRow0(4221)
                                  << qint16(4221) << false;
    QTest::newRow("H4512V2 4321") << ServoFamily::Standard << quint16(4321) << row1 << qint16(4321) << false;
    QTest::newRow("H4512P1 4421") << ServoFamily::Standard << quint16(4421) << stdDefaultRow2()
                                  << qint16(4421) << false;
    QTest::newRow("H4512V1 4225") << ServoFamily::Standard << quint16(4225) << stdDefaultRow0(4221)
                                  << qint16(4221) << true;
    QTest::newRow("N7730V1 2005") << ServoFamily::Vor << quint16(2005) << vorDefaultRow0() << qint16(0)
                                  << true;
    QTest::newRow("N7730P1 2199") << ServoFamily::Vor << quint16(2199)
                                  << wordsToBlock({95, 1100, 1, 130, 175, 35, 2048, 0, 0, 45, 0}) << qint16(0)
                                  << true;

    // Models without a default block for this servo: unknown, or in the
    // other family's table.
    QTest::newRow("standard model 45")
        << ServoFamily::Standard << quint16(4521) << QByteArray() << qint16(4521) << false;
    QTest::newRow("standard model 20")
        << ServoFamily::Standard << quint16(2005) << QByteArray() << qint16(2005) << false;
    QTest::newRow("standard model 21")
        << ServoFamily::Standard << quint16(2105) << QByteArray() << qint16(2105) << false;
    QTest::newRow("vor model 42") << ServoFamily::Vor << quint16(4221) << QByteArray() << qint16(4221)
                                  << false;
    QTest::newRow("vor model 43") << ServoFamily::Vor << quint16(4321) << QByteArray() << qint16(4321)
                                  << false;
    QTest::newRow("vor model 44") << ServoFamily::Vor << quint16(4421) << QByteArray() << qint16(4421)
                                  << false;
    QTest::newRow("vor model 45") << ServoFamily::Vor << quint16(4505) << QByteArray() << qint16(4505)
                                  << false;
}

void TestServoSession::resetDefault()
{
    QFETCH(ServoFamily, family);
    QFETCH(quint16, modelWord);
    QFETCH(QByteArray, written);
    QFETCH(qint16, viewModelWord);
    QFETCH(bool, againRefused);
    EmulatedWindow &s = *rig;
    const bool vor = family == ServoFamily::Vor;

    QByteArray block = vor ? vorFixtureBlock() : stdFixtureBlock();
    // The model word sits at byte 16 in a vor block and at byte 24 in a standard one. It has to be
    // set before connecting, because the window takes the model from the connect answer.
    putWord(block, vor ? 16 : 24, modelWord);
    QVERIFY(connectTo(family, block));
    const QString version = s.form()->lineEdit->text();
    const QVector<int> shown = formValues(s.form());
    // Copies taken before the click, so that a refused reset can be shown to leave both the held
    // block and the form as they were.
    const QByteArray heldBlock =
        vor ? s.link()->blockOf(Families::Vor) : s.link()->blockOf(Families::Standard);

    s.form()->pushButton_Default->click();
    if (written.isEmpty()) {
        QTRY_COMPARE(s.catcher.boxTexts(), QStringList {ProgramText::ServoNotSupported});
        s.catcher.clear();
        QTest::qWait(50);
        QCOMPARE(s.servoFrames().size(), 1); // the connect only
        QCOMPARE(vor ? s.link()->blockOf(Families::Vor) : s.link()->blockOf(Families::Standard), heldBlock);
        QCOMPARE(formValues(s.form()), shown);
        QCOMPARE(MainWindowTestAccess::servoOp(s.w()), ServoOp::Idle);
        return;
    }

    QVERIFY(s.waitIdle());
    QCOMPARE(s.lastLog(), ProgramText::DefaultServo);
    QCOMPARE(s.servoFrames().last().toHex(), request(vor ? VorFamily : StdFamily, 0x04, written).toHex());
    QCOMPARE(MainWindowTestAccess::paramView(s.w()).modelWord, viewModelWord);
    // The word from the connect survives the reset, even where the form now shows another one.
    QCOMPARE(MainWindowTestAccess::servoModelWord(s.w()), qint16(modelWord));
    QCOMPARE(s.form()->lineEdit->text(), version); // the version text stays
    QVERIFY(s.catcher.boxes().isEmpty());

    s.form()->pushButton_Default->click();
    if (againRefused) {
        QCOMPARE(s.lastLog(), ProgramText::DifferentServo);
        QTest::qWait(50);
        // Two frames are the connect and the first reset, so the refused one sent nothing. An
        // accepted second reset makes it three.
        QCOMPARE(s.servoFrames().size(), 2);
    } else {
        QVERIFY(s.waitIdle());
        QCOMPARE(s.servoFrames().size(), 3);
        QCOMPARE(s.lastLog(), ProgramText::DefaultServo);
    }
}

// The standard rows come straight from TestPositions, so a new entry there is covered here too.
// The vor rows are written out: the two buttons it skips, then one it takes from each band.
void TestServoSession::testPositions_data()
{
    QTest::addColumn<ServoFamily>("family");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("frame"); // empty: the button does nothing
    QTest::addColumn<int>("gauge");

    for (const TestPosition &p : TestPositions)
        QTest::newRow(qPrintable(QStringLiteral("standard %1").arg(QLatin1String(p.button))))
            << ServoFamily::Standard << QString::fromLatin1(p.button) << QByteArray::fromHex(p.frame)
            << p.gauge;
    // The vor family skips the outermost broad-band widths.
    QTest::newRow("vor pushButton_p1")
        << ServoFamily::Vor << QStringLiteral("pushButton_p1") << QByteArray() << 0;
    QTest::newRow("vor pushButton_p5")
        << ServoFamily::Vor << QStringLiteral("pushButton_p5") << QByteArray() << 0;
    QTest::newRow("vor pushButton_p2") << ServoFamily::Vor << QStringLiteral("pushButton_p2")
                                       << QByteArray::fromHex("5AA5060084038C01") << -60;
    QTest::newRow("vor pushButton_p6") << ServoFamily::Vor << QStringLiteral("pushButton_p6")
                                       << QByteArray::fromHex("5AA50600F401FA01") << -60;
}

void TestServoSession::testPositions()
{
    QFETCH(ServoFamily, family);
    QFETCH(QString, button);
    QFETCH(QByteArray, frame);
    QFETCH(int, gauge);
    EmulatedWindow &s = *rig;
    // Connecting sends the first frame, which is why the checks below expect 1 frame when the
    // button does nothing and 2 when it sends.
    QVERIFY(connectTo(family, family == ServoFamily::Vor ? vorFixtureBlock() : stdFixtureBlock()));
    const int sentinel = 33; // a value no button sets
    s.form()->gaugeCircle->setValue(sentinel);

    s.w().findChild<QPushButton *>(button)->click();
    if (frame.isEmpty()) {
        QTest::qWait(50);
        QCOMPARE(s.servoFrames().size(), 1);
        QCOMPARE(s.form()->gaugeCircle->value(), sentinel);
        return;
    }
    QVERIFY(s.waitForServoFrames(2));
    QCOMPARE(s.servoFrames().last().toHex(), frame.toHex());
    QCOMPARE(s.servo().pulseWidths().size(), 1);
    QCOMPARE(s.form()->gaugeCircle->value(), gauge);
    QCOMPARE(MainWindowTestAccess::servoOp(s.w()), ServoOp::Idle); // nothing is awaited
}

// The family check comes before the connection check: with vor set, p1 and p5 stay silent even
// without a servo, while p4, which vor takes, asks for a connection.
void TestServoSession::testPositionsWithoutServo()
{
    EmulatedWindow &s = *rig;
    // A vor servo was known once; nothing is connected now.
    s.link()->family = &Families::Vor;
    s.form()->pushButton_p1->click();
    s.form()->pushButton_p5->click();
    QTest::qWait(50);
    QVERIFY(s.catcher.boxes().isEmpty());
    s.form()->pushButton_p4->click();
    QTRY_COMPARE(s.catcher.boxTexts(), QStringList {ProgramText::PleaseConnect});
    s.catcher.clear();
    QVERIFY(s.servoFrames().isEmpty());

    // Without a servo no tab change sends or shows anything: 0 -> 2 (the
    // way to a firmware upgrade), 2 -> 1, and 1 -> 0 out of the test tab.
    for (int index : {2, 1, 0}) {
        // The order matters. Setting the index a tab widget already has emits no change, so
        // starting from 0 the sequence 2, 1, 0 makes each step a real one.
        s.form()->tabWidget->setCurrentIndex(index);
        QCOMPARE(s.form()->tabWidget->currentIndex(), index);
    }
    QTest::qWait(50);
    QVERIFY(s.catcher.boxes().isEmpty());
    QVERIFY(s.servoFrames().isEmpty());
}

void TestServoSession::leavingTheTestTab()
{
    // The frames add up as connect (1), p4 (2), tab 1 to 0 (3) and tab 0 to 2 (4). While a servo
    // is connected the width 0 goes out on a change to either other tab, not just on the way out
    // of the test tab, so the 0 to 2 step sends it again.
    EmulatedWindow &s = *rig;
    QVERIFY(connectTo(ServoFamily::Standard, stdFixtureBlock()));
    s.form()->tabWidget->setCurrentIndex(1);
    s.form()->pushButton_p4->click();
    QVERIFY(s.waitForServoFrames(2));
    QCOMPARE(s.form()->gaugeCircle->value(), 60);

    s.form()->tabWidget->setCurrentIndex(0);
    QVERIFY(s.waitForServoFrames(3));
    QCOMPARE(s.servoFrames().last().toHex(), QByteArray("5aa5060000000501"));
    // Width 0 goes to the servo only; the gauge keeps the last position.
    QCOMPARE(s.form()->gaugeCircle->value(), 60);
    s.form()->tabWidget->setCurrentIndex(2);
    QVERIFY(s.waitForServoFrames(4));
    QCOMPARE(s.servoFrames().last().toHex(), QByteArray("5aa5060000000501"));
    s.form()->tabWidget->setCurrentIndex(1); // entering the test tab sends nothing
    QTest::qWait(50);
    QCOMPARE(s.servoFrames().size(), 4);
    QCOMPARE(s.servo().pulseWidths(), (QVector<quint16> {2100, 0, 0}));

    // Once the servo is disconnected, leaving the test tab is silent again.
    s.form()->pushButton_connect->click();
    QVERIFY(s.waitIdle());
    QCOMPARE(s.form()->pushButton_connect->text(), ProgramText::ConnectButton);
    // The disconnect sent a frame of its own, so the baseline is taken after it.
    const int framesAfterDisconnect = s.servoFrames().size();
    s.form()->tabWidget->setCurrentIndex(2);
    QTest::qWait(50);
    QVERIFY(s.catcher.boxes().isEmpty());
    QCOMPARE(s.servoFrames().size(), framesAfterDisconnect);
}

void TestServoSession::unknownAnswerTypeIsIgnored()
{
    EmulatedWindow &s = *rig;
    QVERIFY(connectTo(ServoFamily::Standard, stdFixtureBlock()));
    ServoFaults faults;
    // 0x07 is not a type the window accepts as an answer. The frame is dropped and the read stays
    // pending, neither ended nor failed.
    faults.typeByte = 0x07;
    s.servo().setFaults(faults);
    const QVector<int> shown = formValues(s.form());
    // An unsaved edit acts as a marker: it must survive the dropped answer and then be overwritten
    // by the proper one, when the form matches the values shown after the connect again.
    s.form()->spinBox_1->setValue(3);

    s.form()->pushButton_readData->click();
    QVERIFY(s.waitForServoFrames(2));
    QTest::qWait(100); // the answer lands and is dropped
    QCOMPARE(MainWindowTestAccess::servoOp(s.w()), ServoOp::Read);
    QCOMPARE(s.form()->spinBox_1->value(), 3);

    // The read still takes a proper answer afterwards.
    s.emulator().send(s.servo().answer(0x01));
    QVERIFY(s.waitIdle());
    QCOMPARE(s.lastLog(), ProgramText::ReadServo);
    QCOMPARE(formValues(s.form()), shown);
    QVERIFY(s.catcher.boxes().isEmpty());
}

void TestServoSession::otherFamilyByteMeansVor()
{
    EmulatedWindow &s = *rig;
    ServoFaults faults;
    // The answer decides the family, not the servo being played. The standard block is then read
    // as a vor one: its first 22 bytes fill the vor block, and the standard block keeps its 86
    // zero bytes.
    faults.familyByte = 0x00;
    s.servo().setFaults(faults);
    QVERIFY(connectTo(ServoFamily::Standard, stdFixtureBlock()));
    QVERIFY(s.link()->family == &Families::Vor);
    QCOMPARE(s.link()->blockOf(Families::Vor), stdFixtureBlock().left(22));
    QCOMPARE(s.link()->blockOf(Families::Standard), QByteArray(86, '\0'));
}

void TestServoSession::anyAcceptedAnswerEndsTheOperation()
{
    EmulatedWindow &s = *rig;
    QVERIFY(connectTo(ServoFamily::Standard, stdFixtureBlock()));
    // A write answered as if it were a read: the write is done, and the
    // block that came with the answer is the one now held.
    QByteArray other = stdFixtureBlock();
    // One changed word makes this block differ from the one already held, so the comparison below
    // can tell which of the two was kept.
    putWord(other, 54, 900);
    ServoFaults faults;
    faults.replacement = request(StdFamily, 0x01, other);
    s.servo().setFaults(faults);
    s.form()->pushButton_writeData->click();
    QVERIFY(s.waitIdle());
    QCOMPARE(s.lastLog(), ProgramText::WriteServo);
    QCOMPARE(s.link()->blockOf(Families::Standard), other);
    QCOMPARE(s.form()->spinBox_1->value(), 9); // a write does not refresh the form
}

void TestServoSession::unsolicitedFrameMeansTheServoLeft()
{
    EmulatedWindow &s = *rig;
    QVERIFY(connectTo(ServoFamily::Standard, stdFixtureBlock()));
    // Whatever the bytes, when they come in one piece; pieces must make a real frame.
    s.emulator().setDelivery(DeviceEmulator::Delivery::Whole);
    s.emulator().send(QByteArray(92, '\x33'));
    QTRY_COMPARE(s.catcher.boxTexts(), QStringList {ProgramText::ServoDisconnect});
    s.catcher.clear();
    // The snapshot holds the window's state as the box came up. By then the port is closed, the
    // button is back to Connect and the receive buffer is empty.
    const BoxSnapshot seen = s.boxSnapshots().last();
    QVERIFY(!seen.portOpen);
    QCOMPARE(seen.buttonText, ProgramText::ConnectButton);
    QCOMPARE(seen.servoRxSize, 0);
    QCOMPARE(MainWindowTestAccess::progressDots(s.w()), quint8(0));

    // The user connects again and carries on.
    QVERIFY(s.connectServo());
    QVERIFY(s.readServo());
}

void TestServoSession::answeredTwice()
{
    EmulatedWindow &s = *rig;
    QVERIFY(connectTo(ServoFamily::Vor, vorFixtureBlock()));
    ServoFaults twice;
    twice.copies = 2;
    // The 60 ms gap lets the first copy end the read, so that the second arrives when nothing is
    // pending. The box for the servo leaving depends on that.
    twice.copyGapMs = 60;
    s.servo().setFaults(twice);
    s.form()->pushButton_readData->click();
    // The first copy ends the read; the second comes unasked and looks like
    // the servo leaving.
    QTRY_COMPARE(s.catcher.boxTexts(), QStringList {ProgramText::ServoDisconnect});
    s.catcher.clear();
    QVERIFY(s.log().contains(ProgramText::ReadServo));
    QVERIFY(!s.port()->isOpen());

    // The fault has to go before the next connect, or that answer would come twice as well and
    // look like another departure.
    s.servo().clearFaults();
    QVERIFY(s.connectServo());
    QVERIFY(s.readServo());
}

void TestServoSession::floodWhileWaiting()
{
    EmulatedWindow &s = *rig;
    QVERIFY(connectTo(ServoFamily::Standard, stdFixtureBlock()));
    ServoFaults silent;
    // With the servo silent the read stays pending, and the noise is all that arrives until the
    // test sends an answer itself.
    silent.silent = true;
    s.servo().setFaults(silent);
    s.form()->pushButton_readData->click();
    QVERIFY(s.waitForServoFrames(2));

    // 200 kB of noise in 1000-byte bursts, none of it a known answer type.
    // Behind an adapter the line carries about 11.5 kB a second, so there
    // the flood is what it carries well within the read's wait.
    const bool pacedLine =
        s.emulator().delivery() != DeviceEmulator::Delivery::Whole || s.emulator().lineRate() > 0;
    // At 11.5 kB a second, 10 bursts (10,000 bytes) take about 0.9 s, while 200 bursts would take
    // over 17 s and outlast the read.
    const int bursts = pacedLine ? 10 : 200;
    // Taken before the first burst, so that the later difference counts the noise and not the
    // connect answer.
    const qint64 sentBefore = s.emulator().bytesWritten();
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    const char answerTypes[] = {0x01, 0x03, char(0xFB), char(0xFD)};
    for (int burst = 0; burst < bursts; ++burst) {
        QByteArray noise(1000, '\0');
        for (char &byte : noise) {
            // Redraws until the byte is none of the four answer types. As this holds for every
            // byte, no position in the noise can pass for the type byte of an answer, wherever a
            // frame is taken to begin.
            do
                byte = char(random.bounded(256));
            while (std::find(std::begin(answerTypes), std::end(answerTypes), byte) != std::end(answerTypes));
        }
        s.emulator().send(noise, burst * 2);
    }
    const quint64 tickBefore = MainWindowTestAccess::servoTick(s.w());
    QTest::qWait(600);
    QVERIFY(MainWindowTestAccess::servoTick(s.w()) > tickBefore); // the ticks kept coming
    // After 600 ms of flood the read must still be waiting: the noise has neither completed it nor
    // been taken for the servo leaving.
    QCOMPARE(MainWindowTestAccess::servoOp(s.w()), ServoOp::Read);
    QVERIFY(s.catcher.boxes().isEmpty());

    // The answer comes once the noise is out and a silence has ended it.
    QVERIFY(s.runUntil([&] { return s.emulator().bytesWritten() - sentBefore >= bursts * 1000; }, 3000));
    // The answer is queued only once all the noise has been written; mixed in with it, it would
    // not stand apart as a frame.
    s.emulator().send(s.servo().answer(0x01), 100);
    QVERIFY(s.waitIdle());
    QCOMPARE(s.lastLog(), ProgramText::ReadServo);
    QVERIFY(s.port()->isOpen());
}

// The class is declared in a .cpp file, so the moc output its Q_OBJECT needs is included below,
// after the full class definition.
QTEST_MAIN(TestServoSession)
#include "tst_servosession.moc"
