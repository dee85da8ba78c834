// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window, or ending the session, while an upgrade runs: the
// question comes first, in whose nested event loop the run goes on.
#include "emulatedtestcase.h"

#include <QApplication>
#include <QCloseEvent>

using namespace Fixture;
using Access = MainWindowTestAccess;

namespace {
enum class Answer {
    KeepRunning,
    CloseAnyway,
    Escape,
    RunEndsMeanwhile, // no answer: the run ends while the question is open
    AgainWhileOpen,   // a second close and a logout while it is open, then Keep running
};

struct Question {
    QString title;
    QString text;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
};

Question openQuestion()
{
    Question question;
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return question;
    question.title = box->windowTitle();
    question.text = box->text();
    const auto buttons = box->buttons();
    for (QAbstractButton *button : buttons)
        question.buttons.append(button->text());
    question.buttons.sort();
    if (box->defaultButton())
        question.defaultButton = box->defaultButton()->text();
    if (box->escapeButton())
        question.escapeButton = box->escapeButton()->text();
    return question;
}
} // namespace

Q_DECLARE_METATYPE(Answer)

class TestCloseDuringRun : public EmulatedTestCase
{
    Q_OBJECT

private slots:
    void closeWithoutRun_data();
    void closeWithoutRun();
    void closeDuringRun_data();
    void closeDuringRun();
    void sessionEndDuringRun_data();
    void sessionEndDuringRun();

protected:
    void setUpDevice(DeviceEmulator &device) override;

private:
    // A run of `words` words, programming by the time this returns.
    void startRun(int words);
    // Nothing more goes out on the line.
    void verifyLineQuiet();
    void verifyRunExact();

    QByteArray image;
};

void TestCloseDuringRun::setUpDevice(DeviceEmulator &device)
{
    device.servo().play(ServoFamily::Standard, stdFixtureBlock());
}

void TestCloseDuringRun::startRun(int words)
{
    image = patternImage(words * 4);
    QVERIFY(rig->loadFirmware(image));
    rig->posted.clear();
    rig->startUpgrade();
    RIG_TRY_VERIFY(rig->emulator().card().requestCount(LCD_UPDATE_CMD) >= 10, 10000);
}

void TestCloseDuringRun::verifyLineQuiet()
{
    // The request written just before the answer may still be on its way
    // to the emulator, which reads in this same event loop.
    const int atAnswer = rig->emulator().frames().size();
    EmulatedWindow::runFor(50);
    const int frames = rig->emulator().frames().size();
    QVERIFY(frames <= atAnswer + 1);
    EmulatedWindow::runFor(300);
    QCOMPARE(rig->emulator().frames().size(), frames);
}

void TestCloseDuringRun::verifyRunExact()
{
    QVERIFY(rig->runUntilPosted(ProgramText::UpgradeLcdSuccess, 20000));
    verifyWoundUp();
    QCOMPARE(rig->emulator().card().image(), image);
    QCOMPARE(rig->emulator().card().finishCheck(), LcdCardPersona::FinishCheck::Matched);
}

void TestCloseDuringRun::closeWithoutRun_data()
{
    QTest::addColumn<bool>("servoConnected");
    QTest::newRow("port closed") << false;
    QTest::newRow("servo connected") << true;
}

// As before: nothing asked, nothing sent.
void TestCloseDuringRun::closeWithoutRun()
{
    QFETCH(bool, servoConnected);
    if (servoConnected)
        RIG_CONNECT(*rig);
    const int frames = rig->emulator().frames().size();

    QVERIFY(rig->w().close());
    QVERIFY(!rig->w().isVisible());
    QCOMPARE(rig->takeBoxTexts(), QStringList());
    EmulatedWindow::runFor(100);
    QCOMPARE(rig->emulator().frames().size(), frames);
}

void TestCloseDuringRun::closeDuringRun_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("closes");

    QTest::newRow("keep running") << Answer::KeepRunning << false;
    QTest::newRow("escape") << Answer::Escape << false;
    QTest::newRow("close anyway") << Answer::CloseAnyway << true;
    QTest::newRow("run ends while asked") << Answer::RunEndsMeanwhile << true;
    QTest::newRow("asked again while open") << Answer::AgainWhileOpen << false;
}

void TestCloseDuringRun::closeDuringRun()
{
    QFETCH(Answer, answer);
    QFETCH(bool, closes);
    EmulatedWindow &r = *rig;
    // The answer comes 30 words in, long before the end.
    startRun(200);

    Question question;
    int updatesWhileOpen = -1;
    bool secondClose = true;
    bool sessionEnds = true;
    const int updatesBefore = r.emulator().card().requestCount(LCD_UPDATE_CMD);
    const auto whileOpen = [&] {
        question = openQuestion();
        // The run goes on under the question.
        updatesWhileOpen = r.emulator().card().requestCount(LCD_UPDATE_CMD) - updatesBefore;
        return updatesWhileOpen >= 20;
    };
    switch (answer) {
    case Answer::KeepRunning:
        r.catcher.queueBoxAnswer(ProgramText::KeepRunning, whileOpen);
        break;
    case Answer::CloseAnyway:
        r.catcher.queueBoxAnswer(ProgramText::CloseAnyway, whileOpen);
        break;
    case Answer::Escape:
        r.catcher.queueBoxAnswer(ProgramText::CloseAnyway, [&] {
            if (!whileOpen())
                return false;
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
            return false;
        });
        break;
    case Answer::RunEndsMeanwhile:
        r.catcher.queueBoxAnswer(ProgramText::KeepRunning, [&] {
            whileOpen();
            return false;
        });
        break;
    case Answer::AgainWhileOpen:
        r.catcher.queueBoxAnswer(ProgramText::KeepRunning, [&] {
            if (!whileOpen())
                return false;
            // A second click goes through Qt's close (a no-op while one is
            // under way); a close event that reaches the window anyway is
            // turned down.
            r.w().close();
            QCloseEvent event;
            QApplication::sendEvent(&r.w(), &event);
            secondClose = event.isAccepted();
            sessionEnds = Access::sessionMayEnd(r.w(), true);
            return true;
        });
        break;
    }

    QCOMPARE(r.w().close(), closes);
    QCOMPARE(r.w().isVisible(), !closes);
    QCOMPARE(question.title, ProgramText::CloseDuringRunTitle);
    QCOMPARE(question.text, ProgramText::CloseDuringRunText);
    QCOMPARE(question.buttons, (QStringList {ProgramText::CloseAnyway, ProgramText::KeepRunning}));
    QCOMPARE(question.defaultButton, ProgramText::KeepRunning);
    QCOMPARE(question.escapeButton, ProgramText::KeepRunning);
    QVERIFY(updatesWhileOpen >= 1);
    // One question, however many requests came while it was open.
    const QVector<CaughtBox> boxes = r.catcher.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, ProgramText::CloseDuringRunText);
    const bool answerLeft = answer == Answer::Escape || answer == Answer::RunEndsMeanwhile;
    QCOMPARE(r.catcher.pendingBoxAnswers(), answerLeft ? 1 : 0);

    switch (answer) {
    case Answer::CloseAnyway:
        // At once: the run is over, the port shut, nothing more goes out.
        QCOMPARE(r.lcdState(), LcdState::Idle);
        QVERIFY(!r.port()->isOpen());
        verifyLineQuiet();
        QVERIFY(r.emulator().card().image().size() < image.size());
        QCOMPARE(r.emulator().card().finishCheck(), LcdCardPersona::FinishCheck::NotFinished);
        QCOMPARE(r.messageTexts().count(ProgramText::UpgradeLcdSuccess), 0);
        break;
    case Answer::RunEndsMeanwhile:
        QCOMPARE(r.messageTexts().count(ProgramText::UpgradeLcdSuccess), 1);
        verifyRunExact();
        break;
    case Answer::AgainWhileOpen:
        QVERIFY(!secondClose);
        QVERIFY(!sessionEnds);
        verifyRunExact();
        break;
    case Answer::KeepRunning:
    case Answer::Escape:
        verifyRunExact();
        break;
    }
    QCOMPARE(r.takeBoxTexts(), QStringList());
}

void TestCloseDuringRun::sessionEndDuringRun_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("mayAsk"); // the session manager lets the program ask
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ends");

    QTest::newRow("no run") << false << true << QString() << true;
    QTest::newRow("keep running") << true << true << ProgramText::KeepRunning << false;
    QTest::newRow("close anyway") << true << true << ProgramText::CloseAnyway << true;
    // Unasked, the question's default holds.
    QTest::newRow("may not ask") << true << false << QString() << false;
}

void TestCloseDuringRun::sessionEndDuringRun()
{
    QFETCH(bool, running);
    QFETCH(bool, mayAsk);
    QFETCH(QString, answer);
    QFETCH(bool, ends);
    EmulatedWindow &r = *rig;
    if (running)
        startRun(200);
    if (!answer.isEmpty())
        r.catcher.queueBoxAnswer(answer);

    QCOMPARE(Access::sessionMayEnd(r.w(), mayAsk), ends);
    QCOMPARE(r.takeBoxTexts(),
             answer.isEmpty() ? QStringList() : QStringList {ProgramText::CloseDuringRunText});
    if (!running)
        return;
    QCOMPARE(r.w().isVisible(), !ends);
    if (ends) {
        QCOMPARE(r.lcdState(), LcdState::Idle);
        QVERIFY(!r.port()->isOpen());
        verifyLineQuiet();
    } else {
        verifyRunExact();
    }
}

QTEST_MAIN(TestCloseDuringRun)
#include "tst_closeduringrun.moc"
