// SPDX-License-Identifier: GPL-3.0-or-later
// What the window keeps of the servo, against the emulator: the marks of
// values not written, the question a close asks about them, the undo of the
// last write and the backups of every block read.
#include "emulatedtestcase.h"
#include "pixels.h"

#include "app/translations.h"
#include "servo/servoframes.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTabBar>

using namespace Fixture;

namespace {
// A changed wording, colour or line break in the program shows up as a failure, because the
// expected texts here are spelled out in full, markup included.
const QString ChangedNotWritten = QStringLiteral("changed, not written");
// The undo lines are compared with whole entries of the log list, not searched for inside them, so
// the span and the trailing break belong to the expectation.
const QString UndoDone =
    QStringLiteral("<span style=' color:#0080ff;'>Undo: previous values written back</span><br/>");
const QString UndoFailed = QStringLiteral(
    "<span style=' color:#ff0000;'>Undo failed: the previous values were not written back</span><br/>");
const QString UndoPending =
    QStringLiteral("<span style=' color:#ff0000;'>Undo refused: the servo has not answered yet</span><br/>");
const QString UndoDuringRun =
    QStringLiteral("<span style=' color:#ff0000;'>Undo refused: an LCD card upgrade is running</span><br/>");
const QString UndoOtherServo = QStringLiteral(
    "<span style=' color:#ff0000;'>Undo refused: another servo is connected since the write</span><br/>");
const QString UndoPortChanged = QStringLiteral(
    "<span style=' color:#ff0000;'>Undo refused: the port changed since the write</span><br/>");
// Matched with startsWith, unlike the undo lines: the two cases that use it have different
// folders, so the rest of the line cannot be one constant.
const QString BackupFailedStart =
    QStringLiteral("<span style=' color:#ff0000;'>Backups cannot be written in ");

// Object names, looked up with findChild. markedFields() reports in this order, so an expected
// list of several fields must follow it too: spinBox_3 before comboBox_s8.
const QStringList FieldNames = {"spinBox_1", "spinBox_2", "spinBox_3", "spinBox_4",
                                "spinBox_5", "spinBox_6", "spinBox_7", "comboBox_s8"};

// A file that cannot be opened gives a marker instead of an empty array, so it is told apart from
// a file that exists and is empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Worked out afresh on each call, because AppDataLocation follows XDG_DATA_HOME and one test
// changes that variable while it runs.
QString backupFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("backups"));
}

// Backup names carry the model and then yyyyMMdd-HHmmss, so for one model the order by name is
// also the order by age, oldest first. A folder that does not exist gives an empty list.
QStringList backupFiles()
{
    QDir dir(backupFolder());
    return dir.entryList({QStringLiteral("*.bat")}, QDir::Files, QDir::Name);
}

// The directory each file dialog opened in.
class DialogFolders : public QObject
{
public:
    // A filter on the application sees the events of widgets created later as well, so the dialog
    // need not exist yet when this object is made.
    DialogFolders() { qApp->installEventFilter(this); }
    ~DialogFolders() override { qApp->removeEventFilter(this); }
    QStringList folders;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The directory is noted as the dialog is shown, before choosing a file can move it
        // elsewhere. The event itself is passed on untouched.
        if (event->type() == QEvent::Show)
            if (auto *dialog = qobject_cast<QFileDialog *>(watched))
                folders.append(dialog->directory().absolutePath());
        return false;
    }
};

// The ways the close question can go. UploadFails presses the same button as Upload but with a
// servo that does not answer; DuringRun expects the upgrade's question in place of this one.
enum class CloseAnswer { Cancel, Escape, Discard, Upload, UploadFails, AgainWhileOpen, DuringRun };
enum class UndoBy { CtrlZ, AltZInField, Button };
// What stands in the way at the moment undo is pressed. A write that could be undone has gone
// before in all four cases.
enum class Refusal { Pending, UpgradeRun, OtherServo, PortChanged };
} // namespace

// QTest::addColumn and QFETCH carry these enums through QVariant, which needs them declared as
// metatypes, outside the unnamed namespace.
Q_DECLARE_METATYPE(CloseAnswer)
Q_DECLARE_METATYPE(UndoBy)
Q_DECLARE_METATYPE(Refusal)

class TestEdits : public EmulatedTestCase
{
    Q_OBJECT

private slots:
    void marksWhatIsNotWritten();
    void openMarksWhereTheFileDiffers();
    void closeAsks_data();
    void closeAsks();
    void undoesTheLastWrite_data();
    void undoesTheLastWrite();
    void undoTheServoDoesNotKeep();
    void undoRefused_data();
    void undoRefused();
    void inTheLanguage_data();
    void inTheLanguage();
    void backupOfEveryBlockRead();
    void keepsTheNewestFiftyBackups();
    void backupFolderThatCannotBeWritten_data();
    void backupFolderThatCannotBeWritten();

protected:
    // Expected frames and stored blocks can be built from stdFixtureBlock() throughout, since this
    // is what the emulated servo holds at the start of each test.
    void setUpDevice(DeviceEmulator &device) override
    {
        device.servo().play(ServoFamily::Standard, stdFixtureBlock());
    }
    void setUpWindow() override
    {
        // Key shortcuts and keyboard focus depend on the window being the active one, so a test
        // that sends Ctrl+Z too early would fail for no fault of the program.
        rig->w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig->w()));
    }

private:
    QWidget *field(const QString &name) const { return rig->w().findChild<QWidget *>(name); }
    // The mark is a widget of its own, named after the field it belongs to: changeMark_spinBox_2
    // for spinBox_2. The result is null if there is none, which markedFields() allows for.
    QWidget *mark(const QString &name) const
    {
        return rig->w().findChild<QWidget *>(QStringLiteral("changeMark_") + name);
    }
    QPushButton *undoButton() const
    {
        return rig->w().findChild<QPushButton *>(QStringLiteral("pushButton_undo"));
    }
    QStringList markedFields() const;
    // Reads the text as assistive software would get it, through the accessibility interface. The
    // name must be that of an existing field, as the interface is used without a check.
    QString description(const QString &name) const
    {
        return QAccessible::queryAccessibleInterface(field(name))->text(QAccessible::Description);
    }
    bool writeAndWait();
};

QStringList TestEdits::markedFields() const
{
    QStringList marked;
    // isVisible() also asks that all parents are shown, so a mark on a tab page that is not in
    // front does not count.
    for (const QString &name : FieldNames)
        if (mark(name) && mark(name)->isVisible())
            marked.append(name);
    return marked;
}

bool TestEdits::writeAndWait()
{
    // Without the clearing, the line of an earlier write could pass for the success of this one.
    // The result is true when the operation ends within 12 seconds and its last line reports a
    // write.
    rig->clearLog();
    rig->form()->pushButton_writeData->click();
    return rig->waitIdle(12000) && rig->lastLog() == ProgramText::WriteServo;
}

// Run at 1x and, as its own CTest entry, at 2x.
void TestEdits::marksWhatIsNotWritten()
{
    EmulatedWindow &r = *rig;
    QSpinBox *turnBoost = r.form()->spinBox_2;
    // Without a servo nothing is marked.
    turnBoost->setValue(turnBoost->value() + 1);
    QCOMPARE(markedFields(), QStringList());
    QVERIFY(!r.w().isWindowModified());

    RIG_CONNECT(r);
    QCOMPARE(markedFields(), QStringList());
    QCOMPARE(r.w().windowTitle(), QStringLiteral("Quillomar"));
    QWidget *page = r.form()->tab_2;
    // The baseline for two comparisons below: the contrast of the mark against what was there
    // before, and the page once the value is restored.
    const QImage unmarked = page->grab().toImage();

    const int held = turnBoost->value();
    // Moves by one without passing 10: 4 becomes 5, 10 becomes 9. A plain increment at a spin
    // box's maximum would be clamped and change nothing.
    turnBoost->setValue(held == 10 ? 9 : held + 1);
    QCOMPARE(markedFields(), QStringList {"spinBox_2"});
    // The note comes first, the field's help after it.
    QVERIFY(description(QStringLiteral("spinBox_2")).startsWith(ChangedNotWritten));
    QVERIFY(!description(QStringLiteral("spinBox_1")).contains(ChangedNotWritten));
    QVERIFY(r.w().isWindowModified());
    // windowTitle() returns the placeholder as it stands, where the title bar shows an asterisk.
    // The unmarked title is exactly the program's name, so the placeholder comes and goes with the
    // marks.
    QVERIFY(r.w().windowTitle().contains(QStringLiteral("[*]")));

    // The mark: a shape of its own in the plate's white, at 4.5:1 or more.
    const QImage marked = page->grab().toImage();
    // grab() delivers device pixels while widget positions are in logical ones. At a ratio of 2, a
    // mark at 10, 4 is found at 20, 8 in the image, and its size doubles likewise.
    const qreal ratio = marked.devicePixelRatio();
    const QRect area(QPointF(mark(QStringLiteral("spinBox_2"))->mapTo(page, QPoint(0, 0)) * ratio).toPoint(),
                     mark(QStringLiteral("spinBox_2"))->size() * ratio);
    // A disc 8 across covers about 50 pixels at 1x and 201 at 2x. The limit below is 30 and 120,
    // which leaves room for smoothed edges that miss the contrast.
    int markPixels = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb plate = unmarked.pixel(x, y);
            // The baseline must be plain white under the whole mark, which shows that the mark
            // covers no label or frame, and gives the contrast a known ground.
            QCOMPARE(QColor(plate), QColor(Qt::white));
            if (Pixels::contrast(marked.pixel(x, y), plate) >= 4.5)
                ++markPixels;
        }
    }
    // About a dot of 8 form pixels across, in device pixels.
    QVERIFY2(markPixels >= 30 * ratio * ratio, qPrintable(QString::number(markPixels)));

    // Back to the servo's value: nothing marked, the page as before.
    turnBoost->setValue(held);
    QCOMPARE(markedFields(), QStringList());
    QVERIFY(!description(QStringLiteral("spinBox_2")).contains(ChangedNotWritten));
    // The whole page is compared, so a leftover outside the mark's own rectangle would be noticed
    // too.
    QCOMPARE(page->grab().toImage(), unmarked);
    QCOMPARE(r.w().windowTitle(), QStringLiteral("Quillomar"));

    // Two fields changed, then written: every mark goes.
    turnBoost->setValue(held == 10 ? 9 : held + 1);
    // Flips between index 0 and 1, so the choice changes whichever of the two the servo had.
    r.form()->comboBox_s8->setCurrentIndex(1 - r.form()->comboBox_s8->currentIndex());
    QCOMPARE(markedFields(), (QStringList {"spinBox_2", "comboBox_s8"}));
    QVERIFY(writeAndWait());
    QCOMPARE(markedFields(), QStringList());
    // The box's description says its value, and no longer that it is changed.
    QVERIFY(description(QStringLiteral("comboBox_s8")).startsWith(r.form()->comboBox_s8->currentText()));
    QVERIFY(!description(QStringLiteral("comboBox_s8")).contains(ChangedNotWritten));
    QVERIFY(!r.w().isWindowModified());
    QCOMPARE(r.w().windowTitle(), QStringLiteral("Quillomar"));
}

void TestEdits::openMarksWhereTheFileDiffers()
{
    EmulatedWindow &r = *rig;
    RIG_CONNECT(r);
    // The servo's own block with Dead Band and Soft Start changed.
    QByteArray block = stdFixtureBlock();
    // Offsets are in bytes: 12 is word 6 and 32 is word 16. Both lines pick a value that differs
    // from the one held, so the two fields are bound to change.
    putWord(block, 12, wordAt(block, 12) == 5 ? 6 : 5);
    putWord(block, 32, wordAt(block, 32) == 0 ? 1 : 0);
    const QString path = r.writeFile(QStringLiteral("two.bat"), block);
    // The answer has to be queued before the click, since the file dialog is opened and answered
    // inside it. That is also why the log can be checked straight after, with no waiting.
    r.catcher.queueFileAnswer(path);
    r.form()->pushButton_open->click();
    QCOMPARE(r.lastLog(), ProgramText::OpenFileSuccess);
    QCOMPARE(markedFields(), (QStringList {"spinBox_3", "comboBox_s8"}));

    // The servo's own block again: nothing differs.
    r.catcher.queueFileAnswer(r.writeFile(QStringLiteral("same.bat"), stdFixtureBlock()));
    r.form()->pushButton_open->click();
    QCOMPARE(markedFields(), QStringList());
}

// The second column is compared only for the rows that reach the end of the test: cancel, escape,
// discard and asked again. The upload rows and the upgrade row check the window in their own
// branches.
void TestEdits::closeAsks_data()
{
    QTest::addColumn<CloseAnswer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("cancel") << CloseAnswer::Cancel << false;
    QTest::newRow("escape") << CloseAnswer::Escape << false;
    QTest::newRow("discard") << CloseAnswer::Discard << true;
    QTest::newRow("upload data") << CloseAnswer::Upload << true;
    QTest::newRow("upload data fails") << CloseAnswer::UploadFails << false;
    QTest::newRow("asked again while open") << CloseAnswer::AgainWhileOpen << false;
    QTest::newRow("during an upgrade run") << CloseAnswer::DuringRun << true;
}

void TestEdits::closeAsks()
{
    QFETCH(CloseAnswer, answer);
    QFETCH(bool, closes);
    EmulatedWindow &r = *rig;
    RIG_CONNECT(r);
    QSpinBox *deadBand = r.form()->spinBox_3;
    deadBand->setValue(deadBand->value() == 5 ? 6 : 5);
    // An upload sends a block built anew from the form, so the expectation starts from the
    // re-encoded fixture. An undo, by contrast, is compared with the servo's original bytes.
    QByteArray expected = stdFixtureBlockReencoded();
    putWord(expected, 12, quint16(deadBand->value()));
    const int framesBefore = r.servoFrames().size();

    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    // Runs while the box is open and copies what is needed, as the box is gone once close()
    // returns. False means no message box is up yet and the answer must wait. The names are sorted
    // because the button order depends on the platform's layout.
    const auto readQuestion = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return false;
        buttons.clear();
        for (QAbstractButton *button : box->buttons())
            buttons.append(button->text());
        buttons.sort();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
        return true;
    };
    // Starts as true so that the check at the end fails if the second close event was never sent.
    bool secondAccepted = true;
    QByteArray image;
    switch (answer) {
    case CloseAnswer::Cancel:
        r.catcher.queueBoxAnswer(QStringLiteral("Cancel"), readQuestion);
        break;
    case CloseAnswer::Escape:
        // The condition is false every time, so Discard is never pressed and the Escape key alone
        // has to end the question. The unused answer stays queued and is counted below.
        r.catcher.queueBoxAnswer(QStringLiteral("Discard"), [&] {
            if (readQuestion())
                QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
            return false;
        });
        break;
    case CloseAnswer::Discard:
        r.catcher.queueBoxAnswer(QStringLiteral("Discard"), readQuestion);
        break;
    case CloseAnswer::UploadFails:
        // The fault is set after the connect, which needs an answering servo, so it is the upload
        // that goes unanswered.
        r.servo().setFaults([] {
            ServoFaults faults;
            faults.silent = true;
            return faults;
        }());
        // The same button is pressed as for a write that succeeds; the servo's silence is the
        // whole difference.
        Q_FALLTHROUGH();
    case CloseAnswer::Upload:
        r.catcher.queueBoxAnswer(QStringLiteral("Upload Data"), readQuestion);
        break;
    case CloseAnswer::AgainWhileOpen:
        r.catcher.queueBoxAnswer(QStringLiteral("Cancel"), [&] {
            if (!readQuestion())
                return false;
            // Both attempts are made inside the open question's event loop. A new QCloseEvent
            // starts out accepted, so finding it not accepted means that the window turned it
            // down.
            r.w().close();
            QCloseEvent event;
            QApplication::sendEvent(&r.w(), &event);
            secondAccepted = event.isAccepted();
            return true;
        });
        break;
    case CloseAnswer::DuringRun:
        // The run's own question, and no other.
        image = patternImage(200 * 4);
        QVERIFY(r.loadFirmware(image));
        r.startUpgrade();
        // Ten update requests show that programming is well under way. With 200 words of 4 bytes
        // in the image, plenty of the run is left when the close comes.
        RIG_TRY_VERIFY(r.emulator().card().requestCount(LCD_UPDATE_CMD) >= 10, 10000);
        // The edit is still unwritten here, so both questions would have a reason to appear; the
        // single box text checked after the close shows that one takes the other's place.
        QVERIFY(!markedFields().isEmpty());
        r.catcher.queueBoxAnswer(ProgramText::CloseAnyway);
        break;
    }

    // The result is not compared, because after Upload Data the window goes only later, when the
    // servo has answered.
    r.w().close();
    if (answer == CloseAnswer::DuringRun) {
        QCOMPARE(r.takeBoxTexts(), QStringList {ProgramText::CloseDuringRunText});
        QVERIFY(!r.w().isVisible());
        return;
    }
    QCOMPARE(buttons, (QStringList {"Cancel", "Discard", "Upload Data"}));
    QCOMPARE(defaultButton, QStringLiteral("Cancel"));
    QCOMPARE(escapeButton, QStringLiteral("Cancel"));
    // Escape leaves its queued button unpressed. For the other answers a leftover would mean that
    // the question was ended by something else.
    QCOMPARE(r.catcher.pendingBoxAnswers(), answer == CloseAnswer::Escape ? 1 : 0);
    QStringList boxes = r.takeBoxTexts();
    QCOMPARE(boxes.size(), 1); // one question, however many closes came

    switch (answer) {
    case CloseAnswer::Upload:
        // The write first, the close once the servo has answered it.
        RIG_TRY_VERIFY(!r.w().isVisible(), 5000);
        // One frame more than before the close: the write, with no read or repeat after it. The
        // contents are compared in hex so that a failure prints readably.
        QCOMPARE(r.servoFrames().size(), framesBefore + 1);
        QCOMPARE(r.servoFrames().last().toHex(), request(StdFamily, WRITE_CMD, expected).toHex());
        QCOMPARE(r.lastLog(), ProgramText::WriteServo);
        return;
    case CloseAnswer::UploadFails:
        // A silent servo gives no answer to react to, so the failure box appears after the
        // program's own waiting time, hence the long limit.
        RIG_TRY_VERIFY(!r.catcher.boxTexts().isEmpty(), 15000);
        QCOMPARE(r.takeBoxTexts(), QStringList {ProgramText::WriteDataFail});
        // Leaves time for a close that was wrongly still to come. The window must stay open with
        // the edit marked, as the servo never confirmed the value.
        EmulatedWindow::runFor(100);
        QVERIFY(r.w().isVisible());
        QCOMPARE(markedFields(), QStringList {"spinBox_3"});
        return;
    case CloseAnswer::AgainWhileOpen:
        QVERIFY(!secondAccepted);
        break;
    default:
        break;
    }
    QCOMPARE(r.w().isVisible(), !closes);
    // Gives a stray write time to reach the emulator before the frames are counted: neither
    // keeping the window open nor discarding may send anything.
    EmulatedWindow::runFor(50);
    QCOMPARE(r.servoFrames().size(), framesBefore);
}

void TestEdits::undoesTheLastWrite_data()
{
    QTest::addColumn<UndoBy>("by");
    QTest::newRow("Ctrl+Z") << UndoBy::CtrlZ;
    QTest::newRow("Alt+Z in a spin box") << UndoBy::AltZInField;
    QTest::newRow("the undo button") << UndoBy::Button;
}

void TestEdits::undoesTheLastWrite()
{
    QFETCH(UndoBy, by);
    EmulatedWindow &r = *rig;
    QVERIFY(!undoButton()->isVisible());
    RIG_CONNECT(r);
    const QVector<int> shown = formValues(r.form());

    // Default replaces the servo's whole block, so the undo has to bring back words that the form
    // does not show as well as the visible fields.
    r.form()->pushButton_Default->click();
    QVERIFY(r.waitIdle());
    QCOMPARE(r.lastLog(), ProgramText::DefaultServo);
    QCOMPARE(r.servo().block(), stdDefaultRow0(4221));
    QVERIFY(undoButton()->isVisible());
    QVERIFY(undoButton()->toolTip().contains(QStringLiteral("Ctrl+Z")));
    QVERIFY(undoButton()->toolTip().contains(QStringLiteral("Alt+Z")));
    const int framesBefore = r.servoFrames().size();

    // Wrapped in a lambda because the same gesture is made twice: once with a write to undo and
    // once with nothing left.
    const auto undo = [&] {
        switch (by) {
        case UndoBy::CtrlZ:
            // The focus is moved to the tab bar because a spin box's text editor takes Ctrl+Z for
            // its own undo. That is the reason for the Alt+Z case, which is sent with the focus in
            // a spin box.
            r.form()->tabWidget->tabBar()->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
            break;
        case UndoBy::AltZInField:
            r.form()->spinBox_1->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
            break;
        case UndoBy::Button:
            undoButton()->click();
            break;
        }
    };
    r.clearLog();
    undo();
    RIG_TRY_VERIFY(r.log().contains(UndoDone), 5000);
    // The block the servo held before, byte for byte, then read back.
    const QVector<QByteArray> frames = r.servoFrames().mid(framesBefore);
    // Both frames have gone by the time the success line appears: the line waits for the
    // read-back, not just for the write.
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames.at(0).toHex(), request(StdFamily, WRITE_CMD, stdFixtureBlock()).toHex());
    QCOMPARE(frames.at(1).toHex(), request(StdFamily, READ_CMD).toHex());
    QCOMPARE(r.servo().block(), stdFixtureBlock());
    QCOMPARE(formValues(r.form()), shown);
    QCOMPARE(markedFields(), QStringList());
    QVERIFY(!undoButton()->isVisible());

    // One level: nothing more until the next write.
    undo();
    // Time for a frame to arrive if the second undo had sent one. click() works on a hidden button
    // too, so the button case is a real attempt.
    EmulatedWindow::runFor(100);
    QCOMPARE(r.servoFrames().size(), framesBefore + 2);
}

void TestEdits::undoTheServoDoesNotKeep()
{
    EmulatedWindow &r = *rig;
    RIG_CONNECT(r);
    r.form()->pushButton_Default->click();
    QVERIFY(r.waitIdle());
    // A servo that stores something else than it is sent: the read-back tells.
    ServoFaults faults;
    // Set after Default has finished, so the write being undone was stored intact and the undo's
    // own write is the one that goes wrong.
    faults.corruptStoredByte = 40;
    r.servo().setFaults(faults);
    r.clearLog();
    undoButton()->click();
    RIG_TRY_VERIFY(r.log().contains(UndoFailed), 5000);
    QVERIFY(!r.log().contains(UndoDone));
    // A failed undo is told in the log alone; it opens no message box as a failed upload does.
    QCOMPARE(r.takeBoxTexts(), QStringList());
}

void TestEdits::undoRefused_data()
{
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("line");
    QTest::newRow("an operation pending") << Refusal::Pending << UndoPending;
    QTest::newRow("an upgrade run") << Refusal::UpgradeRun << UndoDuringRun;
    QTest::newRow("another servo since") << Refusal::OtherServo << UndoOtherServo;
    QTest::newRow("another port since") << Refusal::PortChanged << UndoPortChanged;
}

void TestEdits::undoRefused()
{
    QFETCH(Refusal, refusal);
    QFETCH(QString, line);
    EmulatedWindow &r = *rig;
    RIG_CONNECT(r);
    r.form()->spinBox_3->setValue(r.form()->spinBox_3->value() == 5 ? 6 : 5);
    // A completed write comes first, so that undo is on offer and the refusal is due to the
    // circumstance under test, not to having nothing to undo.
    QVERIFY(writeAndWait());
    QVERIFY(undoButton()->isVisible());

    const int framesBefore = r.servoFrames().size();
    // Declared outside the switch so that the second device outlives its case and stays alive
    // until the window has disconnected from it at the end.
    std::unique_ptr<DeviceEmulator> second;
    switch (refusal) {
    case Refusal::Pending:
        // The answer cannot have come in yet when undo is clicked: no event loop is run between
        // this click and that one.
        r.form()->pushButton_readData->click();
        break;
    case Refusal::UpgradeRun:
        QVERIFY(r.loadFirmware(patternImage(200 * 4)));
        r.startUpgrade();
        RIG_TRY_VERIFY(r.emulator().card().requestCount(LCD_UPDATE_CMD) >= 10, 10000);
        break;
    case Refusal::OtherServo: {
        r.form()->pushButton_connect->click(); // Disconnect
        QVERIFY(r.waitIdle());
        QByteArray other = stdFixtureBlock();
        // A different first word is enough to make it another servo, although the port stays the
        // same. The next case turns this round: the same block on a different port.
        putWord(other, 0, 0x1234);
        r.servo().play(ServoFamily::Standard, other);
        RIG_CONNECT(r);
        break;
    }
    case Refusal::PortChanged: {
        // The very block the write left, on another port.
        r.form()->pushButton_connect->click();
        QVERIFY(r.waitIdle());
        second = std::make_unique<DeviceEmulator>();
        QVERIFY(second->open());
        second->servo().play(ServoFamily::Standard, r.servo().block());
        r.candidatePorts.append(second->slavePath());
        // Runs the port detection by hand instead of waiting for its timer, so that the new port
        // gets into the list and can be chosen.
        MainWindowTestAccess::comDetectTimeout(r.w());
        RIG_TRY_COMPARE(r.form()->comboBox_com->findText(second->slavePath()) >= 0, true, 3000);
        r.form()->comboBox_com->setCurrentText(second->slavePath());
        RIG_CONNECT(r);
        break;
    }
    }
    r.clearLog();
    undoButton()->click();
    // The filter keeps the lines that mention undo at all, so this also rules out a success line
    // or a second refusal beside the expected one.
    QCOMPARE(r.log().filter(QStringLiteral("Undo")), QStringList {line});
    QVERIFY(r.waitIdle());
    EmulatedWindow::runFor(50);
    // No write went out: the read asked for, or nothing.
    const QVector<QByteArray> frames = r.servoFrames().mid(framesBefore);
    // The command is the third byte of a frame, at index 2. A shorter frame has none and is let
    // through.
    for (const QByteArray &frame : frames)
        QVERIFY(frame.size() < 3 || quint8(frame.at(2)) != WRITE_CMD);
    if (second) {
        // The loop above looks at the first emulator only; this count shows that the undo sent
        // nothing to the second one either.
        QCOMPARE(second->servoFrames().size(), 1); // the connect
        // Disconnects while the second device still exists, since it is destroyed when the test
        // function returns.
        r.form()->pushButton_connect->click();
        QVERIFY(r.waitIdle());
    }
}

// The lists are in the order of QStringList's sort, by character code, which puts "Übertragen"
// after "Verwerfen". The first entry must be the cancel button, because the test presses it and
// expects the window to stay.
void TestEdits::inTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("described");
    QTest::addColumn<QStringList>("buttons"); // the close question's, sorted
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("geändert, nicht übertragen")
                        << QStringList {"Abbrechen", "Verwerfen", "Übertragen"};
    QTest::newRow("ja") << QStringLiteral("ja") << QStringLiteral("変更済み、未書込")
                        << QStringList {"キャンセル", "データ書込", "破棄"};
}

void TestEdits::inTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, described);
    QFETCH(QStringList, buttons);
    EmulatedWindow &r = *rig;
    RIG_CONNECT(r);
    // The texts are looked up when they are shown.
    QCOMPARE(Translations::install({language}), language);
    struct English {
        // A failing QVERIFY or QCOMPARE returns from the function early. The destructor runs even
        // then, so the tests that follow get their English texts back.
        ~English() { Translations::install({QStringLiteral("C")}); }
    } english;
    r.form()->spinBox_4->setValue(r.form()->spinBox_4->value() == 1 ? 2 : 1);
    const QString said = description(QStringLiteral("spinBox_4"));
    QVERIFY2(said.startsWith(described), qPrintable(said));

    QStringList asked;
    r.catcher.queueBoxAnswer(buttons.first(), [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        for (QAbstractButton *button : box->buttons())
            asked.append(button->text());
        asked.sort();
        return true;
    });
    QVERIFY(!r.w().close());
    QCOMPARE(asked, buttons);
    QCOMPARE(r.takeBoxTexts().size(), 1);
}

void TestEdits::backupOfEveryBlockRead()
{
    EmulatedWindow &r = *rig;
    RIG_CONNECT(r);
    QStringList files = backupFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().startsWith(QStringLiteral("H4512V1_")), qPrintable(files.first()));
    const QString first = QDir(backupFolder()).filePath(files.first());
    QCOMPARE(fileBytes(first), stdFixtureBlock());

    // The same servo again, by Connect and by Download Data: no copy.
    r.form()->pushButton_connect->click();
    QVERIFY(r.waitIdle());
    RIG_CONNECT(r);
    RIG_READ_OK(r);
    // The lists must be equal, so the two further reads neither added a file nor replaced the
    // first under a newer name.
    QCOMPARE(backupFiles(), files);

    // Ctrl+Shift+O opens the file dialog there, and the backup as Open does.
    DialogFolders dialogs;
    // The field is moved away first, so the backup has something to put right; without this,
    // finding no marks afterwards would prove nothing.
    r.form()->spinBox_1->setValue(r.form()->spinBox_1->value() == 1 ? 2 : 1);
    r.catcher.queueFileAnswer(first);
    QTest::keyClick(&r.w(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(dialogs.folders, QStringList {QDir(backupFolder()).absolutePath()});
    QCOMPARE(r.lastLog(), ProgramText::OpenFileSuccess);
    QCOMPARE(markedFields(), QStringList());

    // A backup cut short is refused as any such file is.
    const QString cut = QDir(backupFolder()).filePath(QStringLiteral("H4512V1_20270101-000000.bat"));
    QFile file(cut);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The name has the form of a real backup and the bytes are a true beginning, 50 of them, so
    // the length is what is wrong with the file.
    file.write(stdFixtureBlock().left(50));
    file.close();
    r.catcher.queueFileAnswer(cut);
    r.w().activateWindow(); // the dialog had it
    QVERIFY(QTest::qWaitForWindowActive(&r.w()));
    QTest::keyClick(&r.w(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(r.lastLog(), ProgramText::OpenFileFail);
    // Two dialogs show that the second shortcut did arrive and that the failure came from the file
    // it was given.
    QCOMPARE(r.catcher.takeFileDialogs().size(), 2);
}

void TestEdits::keepsTheNewestFiftyBackups()
{
    // Fifty older backups of this model, a day apart.
    QVERIFY(QDir().mkpath(backupFolder()));
    // The dates run from 100 to 51 days ago, so the backup made by the connect is the newest by
    // name and sorts last.
    const QDateTime start = QDateTime::currentDateTime().addDays(-100);
    for (int day = 0; day < 50; ++day) {
        QFile file(QDir(backupFolder())
                       .filePath(QStringLiteral("H4512V1_%1.bat")
                                     .arg(start.addDays(day).toString(QStringLiteral("yyyyMMdd-HHmmss")))));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(patternBlock(86, day));
    }
    const QStringList before = backupFiles();
    RIG_CONNECT(*rig);
    const QStringList after = backupFiles();
    QCOMPARE(after.size(), 50);
    // Fifty files and one new one make 51, so the oldest has to go: the old entries 1 to 49 must
    // now stand at 0 to 48, with the new backup at 49.
    QCOMPARE(after.mid(0, 49), before.mid(1));
    QCOMPARE(fileBytes(QDir(backupFolder()).filePath(after.last())), stdFixtureBlock());
}

void TestEdits::backupFolderThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a file in place of the folder") << QStringLiteral("file");
    QTest::newRow("a read-only file system") << QStringLiteral("/proc/quillomar-test");
}

void TestEdits::backupFolderThatCannotBeWritten()
{
    QFETCH(QString, where);
    EmulatedWindow &r = *rig;
    if (where == QLatin1String("file")) {
        // The parent folder must exist for a plain file to be created under the backup folder's
        // own name, where it then keeps that folder from being made.
        QVERIFY(QDir().mkpath(QFileInfo(backupFolder()).absolutePath()));
        QFile file(backupFolder());
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        // Nothing can be created under /proc, whatever the user's rights. The variable is set
        // before the connect because the first block read already tries to save a backup.
        qputenv("XDG_DATA_HOME", where.toUtf8());
    }
    // One line a run; the servo's operations go on.
    RIG_CONNECT(r);
    RIG_READ_OK(r);
    // Connect and Download Data each read a block and so each have a reason to complain; a count
    // of one shows that the second stays quiet.
    int failures = 0;
    for (const QString &text : r.messageTexts())
        failures += text.startsWith(BackupFailedStart) ? 1 : 0;
    QCOMPARE(failures, 1);
    QVERIFY(r.messageTexts().contains(ProgramText::ConnectServo));
    QCOMPARE(r.lastLog(), ProgramText::ReadServo);
}

QTEST_MAIN(TestEdits)
#include "tst_edits.moc"
