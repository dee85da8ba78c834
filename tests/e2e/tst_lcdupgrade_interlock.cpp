// SPDX-License-Identifier: GPL-3.0-or-later
// The card's run and the servo share one line, one user at a time: no servo
// frame goes out during a run, and no run starts under an awaited servo
// answer, whose timeout would close the port beneath it. A run also keeps
// the image it started with: Load firmware and the path are off until it
// ends. Every control that is off says why in its tooltip, and has its own
// tooltip back once it is on again.
#include "emulatedtestcase.h"

#include <QTabWidget>

using namespace Fixture;

namespace {
constexpr int ImageLength = 64;

// Servo frames on the line between the run's first and its last card frame.
int servoFramesWithinRun(const QVector<QByteArray> &frames)
{
    int first = -1;
    int last = -1;
    for (int i = 0; i < frames.size(); ++i) {
        if (frames.at(i).startsWith("ABC")) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    int servoFrames = 0;
    for (int i = first + 1; i < last; ++i)
        if (!frames.at(i).startsWith("ABC"))
            ++servoFrames;
    return servoFrames;
}

// How a run that is held at its third word ends.
enum class RunEnd { Success, CardFallsSilent, PortLost };

// A tooltip of the test's own, to show that a control gets back what it had.
const QString OwnTip = QStringLiteral("Choose a Quillomar.bin");
} // namespace

Q_DECLARE_METATYPE(RunEnd)

class TestLcdUpgradeInterlock : public EmulatedTestCase
{
    Q_OBJECT
protected:
    void setUpDevice(DeviceEmulator &device) override;

private slots:
    void noRunUnderAPendingConnect();
    void noServoFramesDuringARun();
    void runLocksItsControls_data();
    void runLocksItsControls();

private:
    void verifyCleanRun(const QByteArray &image);
    QList<QPushButton *> servoSendButtons() const;
    // Everything a run turns off: Connect, the servo's buttons, Load firmware and the path.
    QList<QWidget *> runControls() const;
    void verifyRunControls(bool on, const QStringList &tipsWhenOn);
};

void TestLcdUpgradeInterlock::setUpDevice(DeviceEmulator &device)
{
    device.servo().play(ServoFamily::Standard, stdFixtureBlock());
}

QList<QPushButton *> TestLcdUpgradeInterlock::servoSendButtons() const
{
    MainWindowForm *f = rig->form();
    return {f->pushButton_readData, f->pushButton_writeData, f->pushButton_Default, f->pushButton_p1,
            f->pushButton_p2,       f->pushButton_p3,        f->pushButton_p4,      f->pushButton_p5,
            f->pushButton_p6,       f->pushButton_p7,        f->pushButton_p8};
}

QList<QWidget *> TestLcdUpgradeInterlock::runControls() const
{
    QList<QWidget *> controls = {rig->form()->pushButton_connect};
    for (QPushButton *button : servoSendButtons())
        controls.append(button);
    controls << rig->form()->pushButton_lcdfirmware << rig->form()->lineEdit_lcdfirmware;
    return controls;
}

void TestLcdUpgradeInterlock::verifyRunControls(bool on, const QStringList &tipsWhenOn)
{
    const QList<QWidget *> controls = runControls();
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *control = controls.at(i);
        QVERIFY2(control->isEnabled() == on, qPrintable(control->objectName()));
        QCOMPARE(control->toolTip(), on ? tipsWhenOn.at(i) : ProgramText::RunUnderWayTip);
    }
}

void TestLcdUpgradeInterlock::verifyCleanRun(const QByteArray &image)
{
    EmulatedWindow &r = *rig;
    QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdSuccess, 15000));
    verifyWoundUp();
    QCOMPARE(toHex(r.emulator().cardFrames()), toHex(expectedRunFrames(image)));
    QCOMPARE(servoFramesWithinRun(r.emulator().frames()), 0);
    QCOMPARE(r.emulator().card().image(), image);
    QCOMPARE(r.emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
    for (QPushButton *button : servoSendButtons())
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QVERIFY(r.form()->pushButton_lcdupgrade->isEnabled());
}

void TestLcdUpgradeInterlock::noRunUnderAPendingConnect()
{
    EmulatedWindow &r = *rig;
    const QByteArray image = patternImage(ImageLength);
    QVERIFY(r.loadFirmware(image));

    // Only the card is attached: Connect waits in vain, and LCD Upgrade with it.
    ServoFaults silent;
    silent.silent = true;
    r.servo().setFaults(silent);
    QPushButton *upgrade = r.form()->pushButton_lcdupgrade;
    upgrade->setToolTip(OwnTip);
    r.click(r.form()->pushButton_connect);
    QCOMPARE(r.servoOp(), ServoOp::Connect);
    QVERIFY(!upgrade->isEnabled());
    QCOMPARE(upgrade->toolTip(), ProgramText::AwaitingServoTip);
    r.click(upgrade);
    EmulatedWindow::runFor(100);
    QCOMPARE(r.lcdState(), LcdState::Idle);
    QVERIFY(r.emulator().cardFrames().isEmpty());

    RIG_TRY_VERIFY(!r.catcher.boxes().isEmpty(), 5000);
    QCOMPARE(r.takeBoxTexts(), QStringList {ProgramText::ConnectServoFail});
    QVERIFY(!r.port()->isOpen());
    QVERIFY(upgrade->isEnabled());
    QCOMPARE(upgrade->toolTip(), OwnTip);

    // Once the connect is over, the run has the line to itself.
    r.clearLog();
    r.click(r.form()->pushButton_lcdupgrade);
    QCOMPARE(r.lcdState(), LcdState::Connect);
    verifyCleanRun(image);
    QCOMPARE(r.takeBoxTexts(), QStringList());
}

void TestLcdUpgradeInterlock::noServoFramesDuringARun()
{
    EmulatedWindow &r = *rig;
    const QByteArray image = patternImage(ImageLength);
    QVERIFY(r.loadFirmware(image));
    RIG_CONNECT(r);
    r.form()->tabWidget->setCurrentIndex(1);

    r.click(r.form()->pushButton_lcdupgrade);
    QCOMPARE(r.lcdState(), LcdState::Connect);
    RIG_TRY_VERIFY(r.emulator().card().requestCount(LCD_UPDATE_CMD) >= 2, 10000);

    // Every servo button is off; pressing them and leaving the test page send nothing.
    verifyRunControls(false, {});
    for (QPushButton *button : servoSendButtons())
        r.click(button);
    QVERIFY(r.form()->pushButton_lcdupgrade->isEnabled()); // a run can always start over
    QCOMPARE(r.form()->pushButton_lcdupgrade->toolTip(), QString());
    r.form()->tabWidget->setCurrentIndex(0);
    QCOMPARE(r.servoOp(), ServoOp::Idle);

    verifyCleanRun(image);
    QCOMPARE(r.servoFrames().size(), 1); // the connect request alone
    QCOMPARE(r.takeBoxTexts(), QStringList());
}

void TestLcdUpgradeInterlock::runLocksItsControls_data()
{
    QTest::addColumn<RunEnd>("end");

    QTest::newRow("success") << RunEnd::Success;
    QTest::newRow("card falls silent") << RunEnd::CardFallsSilent;
    QTest::newRow("port lost") << RunEnd::PortLost;
}

void TestLcdUpgradeInterlock::runLocksItsControls()
{
    QFETCH(RunEnd, end);
    EmulatedWindow &r = *rig;
    const QByteArray image = patternImage(ImageLength);
    QVERIFY(r.loadFirmware(image));
    const QString firstPath = r.form()->lineEdit_lcdfirmware->text();
    r.form()->pushButton_lcdfirmware->setToolTip(OwnTip);
    QStringList tipsWhenOn;
    for (QWidget *control : runControls())
        tipsWhenOn.append(control->toolTip());
    QCOMPARE(tipsWhenOn.count(OwnTip), 1);

    // The run waits at its third word, long enough to look at the form.
    const LcdCardFault hold = end == RunEnd::CardFallsSilent
                                  ? LcdCardFault {LcdCardFault::StaySilent, LCD_UPDATE_CMD, 3}
                                  : LcdCardFault {LcdCardFault::AnswerLate, LCD_UPDATE_CMD, 3, 1200};
    r.emulator().card().addFault(hold);
    r.clearLog();
    r.startUpgrade();
    RIG_TRY_VERIFY(r.emulator().card().requestCount(LCD_UPDATE_CMD) >= 3, 10000);
    QCOMPARE(r.lcdState(), LcdState::Update);
    verifyRunControls(false, tipsWhenOn);
    // Off means off: no file dialog, and the path stays the run's.
    r.catcher.takeFileDialogs();
    r.click(r.form()->pushButton_lcdfirmware);
    EmulatedWindow::runFor(50);
    QCOMPARE(r.catcher.fileDialogs(), QStringList());
    QCOMPARE(r.form()->lineEdit_lcdfirmware->text(), firstPath);

    switch (end) {
    case RunEnd::Success:
        QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdSuccess, 15000));
        QCOMPARE(r.emulator().card().image(), image);
        break;
    case RunEnd::CardFallsSilent:
        QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdFail, 15000));
        break;
    case RunEnd::PortLost:
        r.emulator().closeDevice();
        r.candidatePorts.clear();
        RIG_TRY_COMPARE(r.lcdState(), LcdState::Idle, 3000);
        break;
    }
    RIG_TRY_VERIFY(!r.port()->isOpen(), 3000);
    verifyRunControls(true, tipsWhenOn);
    QVERIFY(r.form()->pushButton_lcdupgrade->isEnabled());
    QCOMPARE(r.form()->pushButton_lcdupgrade->toolTip(), QString());

    // Load firmware answers again: another image, from another folder.
    const QString secondPath = r.writeFile(QStringLiteral("second/Quillomar.bin"), patternImage(8));
    r.chooseFirmware(secondPath);
    QCOMPARE(r.form()->lineEdit_lcdfirmware->text(), secondPath);
    QCOMPARE(r.takeBoxTexts(), QStringList());
}

QTEST_MAIN(TestLcdUpgradeInterlock)
#include "tst_lcdupgrade_interlock.moc"
