// The card's run and the servo share one line, one user at a time: no servo
// frame goes out during a run, and no run starts under an awaited servo
// answer, whose timeout would close the port beneath it.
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
} // namespace

class TestLcdUpgradeInterlock : public EmulatedTestCase
{
    Q_OBJECT
protected:
    void setUpDevice(DeviceEmulator &device) override;

private slots:
    void noRunUnderAPendingConnect();
    void noServoFramesDuringARun();

private:
    void verifyCleanRun(const QByteArray &image);
    QList<QPushButton *> servoSendButtons() const;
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
    r.click(r.form()->pushButton_connect);
    QCOMPARE(r.servoOp(), ServoOp::Connect);
    QVERIFY(!r.form()->pushButton_lcdupgrade->isEnabled());
    r.click(r.form()->pushButton_lcdupgrade);
    EmulatedWindow::runFor(100);
    QCOMPARE(r.lcdState(), LcdState::Idle);
    QVERIFY(r.emulator().cardFrames().isEmpty());

    RIG_TRY_VERIFY(!r.catcher.boxes().isEmpty(), 5000);
    QCOMPARE(r.takeBoxTexts(), QStringList {ProgramText::ConnectServoFail});
    QVERIFY(!r.port()->isOpen());
    QVERIFY(r.form()->pushButton_lcdupgrade->isEnabled());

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
    for (QPushButton *button : servoSendButtons()) {
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        r.click(button);
    }
    QVERIFY(!r.form()->pushButton_connect->isEnabled());
    QVERIFY(r.form()->pushButton_lcdupgrade->isEnabled()); // a run can always start over
    r.form()->tabWidget->setCurrentIndex(0);
    QCOMPARE(r.servoOp(), ServoOp::Idle);

    verifyCleanRun(image);
    QCOMPARE(r.servoFrames().size(), 1); // the connect request alone
    QCOMPARE(r.takeBoxTexts(), QStringList());
}

QTEST_MAIN(TestLcdUpgradeInterlock)
#include "tst_lcdupgrade_interlock.moc"
