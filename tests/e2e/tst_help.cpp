// SPDX-License-Identifier: GPL-3.0-or-later
// The window explains itself, against the emulator: each parameter row's
// tooltip and description hold its range and, once a servo is connected,
// its model's default; a failed Connect says what to check, naming the
// program that holds the port; and the whole log, copied or saved, holds
// what a helper needs: the version, the port and the frames in hex.
#include "emulatedtestcase.h"

#include "app/translations.h"
#include "servo/servoframes.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>

#include <csignal>

using namespace Fixture;

namespace {

struct Row {
    const char *label;
    const char *field;
    const char *plate;
    const char *range;
};
// The form's rows in order, with the range each one's help names.
const Row Rows[] = {
    {"label_s1", "spinBox_1", "pushButton_s1", "Levels 1 to 10"},
    {"label_s2", "spinBox_2", "pushButton_s2", "Levels 1 to 10"},
    {"label_s3", "spinBox_3", "pushButton_s3", "Levels 1 to 10"},
    {"label_s4", "spinBox_4", "pushButton_s4", "Levels 1 to 3"},
    {"label_s5", "spinBox_5", "pushButton_s5", "Levels 1 to 10"},
    {"label_s6", "spinBox_6", "pushButton_s6", "Levels 1 to 10"},
    {"label_s7", "spinBox_7", "pushButton_s7", "Steps -10 to 10"},
    {"label_s8", "comboBox_s8", "pushButton_s8", "OFF or ON"},
};

const QString NotConnected = QStringLiteral("Connect a servo to see its model's default.");
const QString NoDefault = QStringLiteral("No default for this model.");

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace

class TestHelp : public EmulatedTestCase
{
    Q_OBJECT

private slots:
    void paramHelp_data();
    void paramHelp();
    void helpInTheUsersLanguage();
    void connectWithNoAnswer();
    void portHeldByAnotherProgram();
    void copyLogAfterConnect();
    void saveLog();
    void logPaneOffersTheLog();

private:
    // Every widget of every row says `line` (and its range) in its
    // description and tooltip; the first failure, or empty.
    QString rowsSay(const QStringList &lines);
    QString clipboardAfterCopy();
};

QString TestHelp::rowsSay(const QStringList &lines)
{
    for (int row = 0; row < int(std::size(Rows)); ++row) {
        for (const char *name : {Rows[row].label, Rows[row].field, Rows[row].plate}) {
            auto *widget = rig->w().findChild<QWidget *>(QLatin1String(name));
            if (!widget)
                return QStringLiteral("no %1").arg(QLatin1String(name));
            const QString description = widget->accessibleDescription();
            const QString tip = widget->toolTip();
            for (const QString &line : {QString::fromLatin1(Rows[row].range), lines.value(row)}) {
                if (!description.contains(line) || !tip.contains(line.toHtmlEscaped()))
                    return QStringLiteral("%1 lacks \"%2\": %3 | %4")
                        .arg(QLatin1String(name), line, description, tip);
            }
        }
    }
    return QString();
}

void TestHelp::paramHelp_data()
{
    QTest::addColumn<bool>("vor");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("defaults"); // as the rows show them; empty: the model has none

    QTest::newRow("standard model 42")
        << false << stdFixtureBlock() << QStringList {"9", "8", "2", "1", "6", "3", "0", "OFF"};
    QTest::newRow("vor model 20") << true << vorFixtureBlock()
                                  << QStringList {"10", "6", "1", "3", "6", "10", "0", "OFF"};
    QByteArray unknown = stdFixtureBlock();
    putWord(unknown, 24, 4521);
    QTest::newRow("standard model 45, no defaults") << false << unknown << QStringList();
    // A standard model's number on a vor servo: its row is in the other table.
    QByteArray crossed = vorFixtureBlock();
    putWord(crossed, 16, 4205);
    QTest::newRow("vor servo with a standard model") << true << crossed << QStringList();
}

void TestHelp::paramHelp()
{
    QFETCH(bool, vor);
    QFETCH(QByteArray, block);
    QFETCH(QStringList, defaults);
    QStringList notConnected;
    for (std::size_t row = 0; row < std::size(Rows); ++row)
        notConnected << NotConnected;
    QString failure = rowsSay(notConnected);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    rig->servo().play(vor ? ServoFamily::Vor : ServoFamily::Standard, block);
    RIG_CONNECT(*rig);
    QStringList expected;
    for (int row = 0; row < int(std::size(Rows)); ++row)
        expected << (defaults.isEmpty()
                         ? NoDefault
                         : QStringLiteral("Default for this model: %1.").arg(defaults.at(row)));
    failure = rowsSay(expected);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // A read of the same servo keeps them; a disconnect forgets them.
    RIG_READ_OK(*rig);
    failure = rowsSay(expected);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    rig->click(rig->form()->pushButton_connect);
    RIG_TRY_COMPARE(rig->buttonText(), ProgramText::ConnectButton, 3000);
    failure = rowsSay(notConnected);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestHelp::helpInTheUsersLanguage()
{
    // The help is made anew at each connect, in the language installed then.
    QCOMPARE(Translations::install({QStringLiteral("de")}), QStringLiteral("de"));
    struct English {
        ~English() { Translations::install({QStringLiteral("C")}); }
    } backToEnglish;
    rig->servo().play(ServoFamily::Standard, stdFixtureBlock());
    rig->click(rig->form()->pushButton_connect); // RIG_CONNECT reads the English button
    RIG_TRY_COMPARE(rig->buttonText(), QStringLiteral("Trennen"), 3000);
    QCOMPARE(rig->takeBoxTexts(), QStringList());
    const QString maxPower = rig->form()->spinBox_1->accessibleDescription();
    QVERIFY2(maxPower.contains(QStringLiteral("Stufen 1 bis 10")), qPrintable(maxPower));
    QVERIFY2(maxPower.contains(QStringLiteral("Werkseinstellung dieses Modells: 9.")), qPrintable(maxPower));
    const QString softStart = rig->form()->comboBox_s8->toolTip();
    QVERIFY2(softStart.contains(QStringLiteral("AUS oder EIN.")), qPrintable(softStart));
    QVERIFY2(softStart.contains(QStringLiteral("Werkseinstellung dieses Modells: AUS.")),
             qPrintable(softStart));
}

void TestHelp::connectWithNoAnswer()
{
    ServoFaults silent;
    silent.silent = true;
    rig->servo().setFaults(silent);
    rig->click(rig->form()->pushButton_connect);
    RIG_TRY_VERIFY(!rig->catcher.boxes().isEmpty(), 6000);
    const QVector<CaughtBox> boxes = rig->catcher.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, ProgramText::ErrorTitle);
    QCOMPARE(boxes.first().text, ProgramText::ConnectServoFail);
    for (const char *check : {"Is the servo powered? The adapter alone does not power it.",
                              "Is the servo's signal wire on the adapter's signal pin?", "Unplug the adapter",
                              "a kind Quillomar supports"})
        QVERIFY2(boxes.first().informativeText.contains(QLatin1String(check)),
                 qPrintable(boxes.first().informativeText));
    QCOMPARE(rig->buttonText(), ProgramText::ConnectButton);
}

void TestHelp::portHeldByAnotherProgram()
{
    // quillomar-cli holds a test width on the port, as a user's other
    // program would hold it.
    rig->servo().play(ServoFamily::Standard, stdFixtureBlock());
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QStringLiteral(QUILLOMAR_CLI),
                 {"test", rig->emulator().slavePath(), "1500", "--hold", "30"});
    QVERIFY2(holder.waitForStarted(), qPrintable(holder.errorString()));
    QVERIFY(rig->waitForServoFrames(2, 5000)); // connected, width sent: the port is held
    const qint64 pid = holder.processId();

    rig->click(rig->form()->pushButton_connect);
    const QVector<CaughtBox> boxes = rig->catcher.takeBoxes();
    ::kill(pid_t(pid), SIGTERM);
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, ProgramText::ErrorTitle);
    QVERIFY(!boxes.first().text.isEmpty()); // the port's own error string, as before
    const QString named = QStringLiteral("The port is in use by PID %1 (quillomar-cli).").arg(pid);
    QVERIFY2(boxes.first().informativeText.contains(named), qPrintable(boxes.first().informativeText));
    QVERIFY(!rig->port()->isOpen());
}

QString TestHelp::clipboardAfterCopy()
{
    QGuiApplication::clipboard()->clear();
    rig->w().activateWindow();
    if (!QTest::qWaitForWindowActive(&rig->w()))
        return QString();
    QTest::keyClick(&rig->w(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    return QGuiApplication::clipboard()->text();
}

void TestHelp::copyLogAfterConnect()
{
    rig->servo().play(ServoFamily::Standard, stdFixtureBlock());
    RIG_CONNECT(*rig);
    const QString log = clipboardAfterCopy();
    QVERIFY2(log.startsWith(QStringLiteral("Quillomar ")), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("\nPort: ") + rig->emulator().slavePath() + QLatin1Char('\n')),
             qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("Servo: standard family, model H4512V1 (model word 4205), version "
                                         "v1.1 H4512V1-05")),
             qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("  sent      ") + hex(request(StdFamily, CONNECT_CMD))),
             qPrintable(log));
    // Received as the adapter delivered it, in one piece or several.
    QVERIFY2(log.contains(QStringLiteral("  received  5A")), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("  Connect servo success!\n")), qPrintable(log));
    // No markup, and the messages come before the frames.
    QVERIFY(!log.contains(QLatin1String("<span")));
    QVERIFY(log.indexOf(QLatin1String("\nMessages:\n")) < log.indexOf(QLatin1String("\nFrames:\n")));
}

void TestHelp::saveLog()
{
    rig->servo().play(ServoFamily::Standard, stdFixtureBlock());
    RIG_CONNECT(*rig);
    auto *save = rig->w().findChild<QAction *>(QStringLiteral("actionSaveLog"));
    QVERIFY(save);

    // A folder that is not there: said so, and the log is kept.
    const QString nowhere = rig->files.filePath(QStringLiteral("no-such-folder/log.txt"));
    rig->catcher.queueFileAnswer(nowhere);
    save->trigger();
    QCOMPARE(rig->catcher.takeFileDialogs().size(), 1);
    const QVector<CaughtBox> boxes = rig->catcher.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, QStringLiteral("The log could not be saved."));
    QVERIFY(boxes.first().informativeText.contains(QStringLiteral("no-such-folder")));
    QVERIFY(!QFile::exists(nowhere));

    const QString path = rig->files.filePath(QStringLiteral("log.txt"));
    rig->catcher.queueFileAnswer(path);
    save->trigger();
    QCOMPARE(rig->catcher.takeFileDialogs().size(), 1);
    QCOMPARE(rig->catcher.takeBoxes().size(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(file.readAll());
    QVERIFY2(saved.startsWith(QStringLiteral("Quillomar ")), qPrintable(saved));
    QVERIFY2(saved.contains(QStringLiteral("  Connect servo success!\n")), qPrintable(saved));
    // The failed save is in it, not the user's path.
    QVERIFY2(saved.contains(QStringLiteral("Error: The log could not be saved.")), qPrintable(saved));
    QVERIFY2(!saved.contains(rig->files.path()), qPrintable(saved));
}

void TestHelp::logPaneOffersTheLog()
{
    // A right click on the display-only pane, through the window system.
    QTextEdit *pane = rig->form()->textEdit;
    rig->w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig->w()));
    const QPoint at = pane->viewport()->mapTo(&rig->w(), pane->viewport()->rect().center());
    QTest::mouseClick(rig->w().windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    auto *menu = rig->w().findChild<QMenu *>(QStringLiteral("logMenu"));
    QVERIFY(menu);
    RIG_TRY_VERIFY(menu->isVisible(), 2000);
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text() + QLatin1Char('|') + action->shortcut().toString(QKeySequence::PortableText);
    QCOMPARE(texts, (QStringList {"Copy log|Ctrl+Shift+C", "Save log…|Ctrl+Shift+S"}));
    menu->close();
    RIG_TRY_VERIFY(!menu->isVisible(), 2000);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
