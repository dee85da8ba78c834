// SPDX-License-Identifier: GPL-3.0-or-later
// The system is kept awake for exactly the length of an upgrade run: the
// hold is taken once when a run starts and released once when it ends,
// however it ends.
#include "debugoutput.h"
#include "emulatedtestcase.h"

#include <memory>

using namespace Fixture;
using Access = MainWindowTestAccess;

namespace {
// Shared between the test and the inhibitor, so the counts can still be read once the window is
// gone.
struct HoldLog {
    int taken = 0;
    int released = 0;
};

// Does nothing but count, so a doubled take or release shows up as 2 instead of passing unnoticed.
class CountingInhibitor final : public SleepInhibitor
{
public:
    explicit CountingInhibitor(std::shared_ptr<HoldLog> log)
        : m_log(std::move(log))
    {
    }
    void take() override { ++m_log->taken; }
    void release() override { ++m_log->released; }

private:
    std::shared_ptr<HoldLog> m_log;
};

enum class Ending {
    Success,
    StartedOverThenSuccess,
    CardFails,
    PortLost,
    CloseAnyway,
    WindowDestroyed,
};
} // namespace

// Lets QTest carry the enum through a data column and back out in QFETCH.
Q_DECLARE_METATYPE(Ending)

class TestSleepHold : public EmulatedTestCase
{
    Q_OBJECT

private slots:
    void holdLastsTheRun_data();
    void holdLastsTheRun();
    void runWithoutLogind();
};

void TestSleepHold::holdLastsTheRun_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::newRow("success") << Ending::Success;
    QTest::newRow("started over, then success") << Ending::StartedOverThenSuccess;
    QTest::newRow("card stops answering") << Ending::CardFails;
    QTest::newRow("port lost") << Ending::PortLost;
    QTest::newRow("close anyway") << Ending::CloseAnyway;
    QTest::newRow("window destroyed") << Ending::WindowDestroyed;
}

void TestSleepHold::holdLastsTheRun()
{
    QFETCH(Ending, ending);
    EmulatedWindow &r = *rig;
    auto log = std::make_shared<HoldLog>();
    Access::setSleepInhibitor(r.w(), std::make_unique<CountingInhibitor>(log));
    if (ending == Ending::CardFails)
        r.emulator().card().addFault({LcdCardFault::StaySilent, LCD_UPDATE_CMD, 30});

    // Refused starts take nothing.
    r.startUpgrade();
    QCOMPARE(r.takeBoxTexts(), QStringList {ProgramText::LoadFirmware});
    QVERIFY(r.loadFirmware(patternImage(800)));
    // Checked after both the refused start and the load, so neither of them may take the hold.
    QCOMPARE(log->taken, 0);

    r.startUpgrade();
    // Nothing waits between the start and this check: the hold has to be taken before
    // startUpgrade() returns.
    QCOMPARE(log->taken, 1);
    // Gets the run properly under way before it is ended. With four bytes to an update frame, 800
    // bytes need 200 updates, so at 20 most of the image is still to come.
    RIG_TRY_VERIFY(r.emulator().card().requestCount(LCD_UPDATE_CMD) >= 20, 10000);
    QCOMPARE(log->released, 0);

    switch (ending) {
    case Ending::StartedOverThenSuccess:
        // A second start in mid-run goes back to Connect and then runs to success. The counts
        // below must still be 1 and 1, so starting over neither takes a second hold nor drops the
        // first.
        r.startUpgrade();
        QCOMPARE(r.lcdState(), LcdState::Connect);
        Q_FALLTHROUGH();
    case Ending::Success:
        QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdSuccess, 20000));
        break;
    case Ending::CardFails:
        QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdFail, 20000));
        break;
    case Ending::PortLost:
        r.emulator().closeDevice();
        RIG_TRY_COMPARE(r.lcdState(), LcdState::Idle, 2000);
        break;
    case Ending::CloseAnyway:
        // Queued before close(), which asks its question before it returns.
        r.catcher.queueBoxAnswer(ProgramText::CloseAnyway);
        QVERIFY(r.w().close());
        QCOMPARE(r.takeBoxTexts(), QStringList {ProgramText::CloseDuringRunText});
        break;
    case Ending::WindowDestroyed: {
        const QStringList leftovers = r.close();
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral(" | "))));
        break;
    }
    }
    QCOMPARE(log->taken, 1);
    QCOMPARE(log->released, 1);
    // The window no longer exists here, so its state can't be asked; only the log outlives it.
    if (ending == Ending::WindowDestroyed)
        return;
    QCOMPARE(r.lcdState(), LcdState::Idle);
    // Gives a late second release time to show.
    EmulatedWindow::runFor(50);
    QCOMPARE(log->released, 1);
}

// The test machine has no system bus, and this test points the real
// inhibitor at a bus that is not there: one debug line, and the run goes on.
void TestSleepHold::runWithoutLogind()
{
    // Set up before the run starts, so that the line logged when the hold is tried is caught.
    DebugCapture capture;
    const QByteArray image = patternImage(64);
    QVERIFY(rig->loadFirmware(image));
    rig->startUpgrade();
    QVERIFY(rig->runUntilPosted(ProgramText::UpgradeLcdSuccess, 10000));
    verifyWoundUp();
    QCOMPARE(rig->emulator().card().image(), image);
    // Exactly one: the release at the end of the run must not log the line again.
    QCOMPARE(capture.lines.filter(QStringLiteral("sleep is not held off")).size(), 1);
}

QTEST_MAIN(TestSleepHold)
#include "tst_sleephold.moc"
