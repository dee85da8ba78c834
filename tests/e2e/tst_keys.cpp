// SPDX-License-Identifier: GPL-3.0-or-later
// The window by keyboard against the emulator: Return and Enter press the
// focused button, F5 reads, Ctrl+O and Ctrl+S open their dialogs, the tab
// keys switch the page from anywhere, and a key whose button is off does
// nothing. The log pane's text, as a screen reader reads it, holds the
// message a key brought.
#include "emulatedtestcase.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QTabBar>

using namespace Fixture;

namespace {
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

QString paneText(QTextEdit *pane)
{
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(pane)->textInterface();
    return text->text(0, text->characterCount());
}
} // namespace

class TestKeys : public EmulatedTestCase
{
    Q_OBJECT
protected:
    void setUpDevice(DeviceEmulator &device) override
    {
        device.servo().play(ServoFamily::Standard, stdFixtureBlock());
    }
    void setUpWindow() override;

private slots:
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void f5Reads();
    void fileKeysOpenTheirDialogs_data();
    void fileKeysOpenTheirDialogs();
    void tabKeysFromAnywhere_data();
    void tabKeysFromAnywhere();
    void keyOfAnOffButtonDoesNothing();
};

void TestKeys::setUpWindow()
{
    rig->w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig->w()));
}

void TestKeys::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestKeys::returnPressesTheFocusedButton()
{
    QFETCH(int, key);
    EmulatedWindow &r = *rig;
    r.form()->pushButton_connect->setFocus();
    QCOMPARE(QApplication::focusWidget(), r.form()->pushButton_connect);
    press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(r.runUntilPosted(ProgramText::ConnectServo, 5000));
    QVERIFY(r.waitIdle());
    QCOMPARE(r.buttonText(), ProgramText::DisconnectButton);
    QCOMPARE(r.takeBoxTexts(), QStringList());
    QVERIFY(paneText(r.form()->textEdit).contains(QStringLiteral("Connect servo success!")));
}

void TestKeys::f5Reads()
{
    EmulatedWindow &r = *rig;
    RIG_CONNECT(r);
    r.clearLog();
    const int frames = r.servoFrames().size();
    r.form()->spinBox_3->setFocus();
    press(Qt::Key_F5);
    QVERIFY(r.runUntilPosted(ProgramText::ReadServo, 5000));
    QVERIFY(r.waitIdle());
    QCOMPARE(r.servoFrames().size(), frames + 1);
    QCOMPARE(r.takeBoxTexts(), QStringList());
    QCOMPARE(r.form()->pushButton_readData->toolTip(), QStringLiteral("F5"));
}

void TestKeys::fileKeysOpenTheirDialogs_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << "pushButton_open";
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << "pushButton_save";
}

void TestKeys::fileKeysOpenTheirDialogs()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    EmulatedWindow &r = *rig;
    // Each key opens what a click opens, here closed unanswered.
    r.catcher.queueFileAnswer(QString());
    r.click(r.w().findChild<QPushButton *>(button));
    const QStringList clicked = r.catcher.takeFileDialogs();
    QCOMPARE(clicked.size(), 1);

    // The dialog took the window's activation with it.
    setUpWindow();
    r.form()->lineEdit->setFocus();
    QCOMPARE(QApplication::focusWidget(), r.form()->lineEdit);
    r.catcher.queueFileAnswer(QString());
    press(key, Qt::ControlModifier);
    QCOMPARE(r.catcher.takeFileDialogs(), clicked);
    QCOMPARE(r.w().findChild<QPushButton *>(button)->toolTip(),
             QKeySequence(QStringLiteral("Ctrl+") + QChar(key), QKeySequence::PortableText)
                 .toString(QKeySequence::NativeText));
}

void TestKeys::tabKeysFromAnywhere_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("tabs"); // after each press, from Settings

    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab in the Ver. field")
        << "lineEdit" << int(Qt::Key_Tab) << ctrl << QList<int> {1, 2, 0};
    QTest::newRow("Ctrl+Tab in a value") << "spinBox_1" << int(Qt::Key_Tab) << ctrl << QList<int> {1, 2, 0};
    QTest::newRow("Ctrl+PageDown in the log")
        << "textEdit" << int(Qt::Key_PageDown) << ctrl << QList<int> {1, 2, 0};
    QTest::newRow("Ctrl+Shift+Tab on Connect")
        << "pushButton_connect" << int(Qt::Key_Backtab) << ctrlShift << QList<int> {2, 1, 0};
    QTest::newRow("Ctrl+PageUp on the tabs")
        << "qt_tabwidget_tabbar" << int(Qt::Key_PageUp) << ctrl << QList<int> {2, 1, 0};
}

void TestKeys::tabKeysFromAnywhere()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, tabs);
    EmulatedWindow &r = *rig;
    RIG_CONNECT(r);
    QCOMPARE(r.form()->tabWidget->currentIndex(), 0);
    r.w().findChild<QWidget *>(focus)->setFocus();
    QList<int> seen;
    for (int i = 0; i < tabs.size(); ++i) {
        press(key, Qt::KeyboardModifiers(modifiers));
        seen.append(r.form()->tabWidget->currentIndex());
    }
    QCOMPARE(seen, tabs);
    // Leaving Servo Test sends its pulse width of 0, as a click on a tab does.
    QVERIFY(r.waitIdle());
    QCOMPARE(r.takeBoxTexts(), QStringList());
}

void TestKeys::keyOfAnOffButtonDoesNothing()
{
    // During an upgrade run Download Data is off: F5 sends nothing then,
    // and reads again once the run is over.
    EmulatedWindow &r = *rig;
    RIG_CONNECT(r);
    QVERIFY(r.loadFirmware(patternImage(64)));
    r.emulator().card().addFault({LcdCardFault::AnswerLate, LCD_UPDATE_CMD, 3, 1200});
    r.startUpgrade();
    RIG_TRY_VERIFY(r.emulator().card().requestCount(LCD_UPDATE_CMD) >= 3, 10000);
    QVERIFY(!r.form()->pushButton_readData->isEnabled());
    r.clearLog();
    const int frames = r.servoFrames().size();
    setUpWindow(); // after the firmware's file dialog
    r.form()->lineEdit->setFocus();
    QCOMPARE(QApplication::focusWidget(), r.form()->lineEdit);
    press(Qt::Key_F5);
    EmulatedWindow::runFor(100);
    QCOMPARE(r.servoFrames().size(), frames);
    QCOMPARE(r.log(), QStringList());
    QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdSuccess, 15000));
    verifyWoundUp();
    QCOMPARE(r.takeBoxTexts(), QStringList());
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
