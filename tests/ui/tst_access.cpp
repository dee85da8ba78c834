// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader and a keyboard user meet it, in process
// through QAccessible: every control named after what the screen shows
// beside it, in English and in German; the plates and headings no Tab stops
// and no buttons; Tab and Shift+Tab through each page in screen order; the
// gauge's value and its change event.

#include "virtualdisplay.h"
#include "windowtestcase.h"

#include "app/translations.h"
#include "ui/gaugecircle.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QComboBox>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <cstdio>

namespace {

// Drives the main window through Qt's accessibility interfaces and simulated keys, comparing what
// it finds with tables of expected names, roles and focus order. main builds the surroundings
// first: a display, a session bus and two D-Bus adaptors. Only then does it hand TestAccess to Qt
// Test. A test slot with a matching _data slot runs once per row, finding widgets by object name
// in the window that setUp creates. The small helpers turn a widget into its accessible interface
// or its spoken name. gaugeValue also shares the list of caught events with the handler it
// installs for a while.
QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// The texts of the labels that name `widget` ("labelled by").
QStringList labelledBy(QWidget *widget)
{
    QStringList texts;
    // The flag picks the relations in which the other object is the label of this widget, so the
    // first member of each pair is the label's interface.
    const auto relations = accessible(widget)->relations(QAccessible::Label);
    for (const auto &relation : relations)
        texts.append(relation.first->text(QAccessible::Name));
    return texts;
}

// What a screen reader calls it: its name, or for a combo box (named by its
// current item on Linux's Qt 5) the label that names it.
QString spokenName(QWidget *widget)
{
    // With no label at all, value(0) gives an empty string, so the test fails on a comparison
    // instead of reading past the end of the list.
    if (qobject_cast<QComboBox *>(widget))
        return labelledBy(widget).value(0);
    return accessible(widget)->text(QAccessible::Name);
}

// Owns the copies that catchEvent makes. It is filled only while that handler is installed, and
// gaugeValue deletes them at its end.
QList<QAccessibleEvent *> caught;
void catchEvent(QAccessibleEvent *event)
{
    // The event belongs to whoever sends it and need not outlive this call, so its object and
    // value go into a new event. Checking the type first is what makes the downcast valid.
    if (event->type() == QAccessible::ValueChanged)
        caught.append(new QAccessibleValueChangeEvent(
            event->object(), static_cast<QAccessibleValueChangeEvent *>(event)->value()));
}

} // namespace

// Stands in for the desktop's accessibility bus launcher on the private
// session bus: accessibility is on, and its bus is `address`.
class A11yBusAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Bus")
public:
    // The parent is the object that main registers on the bus; an adaptor is exported through its
    // parent and deleted along with it.
    A11yBusAdaptor(QObject *parent, const QString &address)
        : QDBusAbstractAdaptor(parent)
        , m_address(address)
    {
    }
public slots:
    // It has to be a slot, since Qt exports an adaptor's public slots as D-Bus methods, under the
    // very name written here.
    QString GetAddress() const { return m_address; }

private:
    QString m_address;
};

// Sits on the same parent object as A11yBusAdaptor, so a single registered path answers for both
// interfaces.
class A11yStatusAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Status")
    Q_PROPERTY(bool IsEnabled READ isEnabled)
    Q_PROPERTY(bool ScreenReaderEnabled READ isEnabled)
public:
    explicit A11yStatusAdaptor(QObject *parent)
        : QDBusAbstractAdaptor(parent)
    {
    }
    // One getter serves both properties, and neither has a setter, so they read true for as long
    // as the adaptor lives.
    bool isEnabled() const { return true; }
};

class TestAccess : public WindowTestCase
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void backdropsAreNoControls_data();
    void backdropsAreNoControls();
    void namesInGerman();
    void readOnlyFieldsShowTheirText();
    void tabOrder_data();
    void tabOrder();
    void gaugeValue();
    void logReadByLine();
    void hiddenListHasNoItems();

private:
    void setUp() override { createWindow(); }
    // Without this, the German that namesInGerman installs would still be in force for the tests
    // after it.
    void tearDown() override { Translations::install({QStringLiteral("C")}); }
    void showActive(int tab);
};

// Focus tests need more than a visible window: QApplication::focusWidget() is null until a window
// of the program is active. The page is chosen before the window is shown, so it is the first one
// seen.
void TestAccess::showActive(int tab)
{
    MainWindowTestAccess::form(*window)->tabWidget->setCurrentIndex(tab);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestAccess::names_data()
{
    // The column names have to match the QFETCH calls in names(), and the values of a row follow
    // in this order.
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    // The role column is declared as int, so enum values are converted before they go into a row.
    const int spin = QAccessible::SpinBox;
    QTest::newRow("Max Power") << "spinBox_1"
                               << "Max Power" << spin;
    QTest::newRow("Turn Boost") << "spinBox_2"
                                << "Turn Boost" << spin;
    QTest::newRow("Dead Band") << "spinBox_3"
                               << "Dead Band" << spin;
    QTest::newRow("Response Level") << "spinBox_4"
                                    << "Response Level" << spin;
    QTest::newRow("Max Torque") << "spinBox_5"
                                << "Max Torque" << spin;
    QTest::newRow("Turn Brake") << "spinBox_6"
                                << "Turn Brake" << spin;
    QTest::newRow("Center Adjustment") << "spinBox_7"
                                       << "Center Adjustment" << spin;
    QTest::newRow("Soft Start") << "comboBox_s8"
                                << "Soft Start" << int(QAccessible::ComboBox);
    QTest::newRow("port box") << "comboBox_com"
                              << "Port" << int(QAccessible::ComboBox);
    QTest::newRow("Ver. field") << "lineEdit"
                                << "Servo version" << int(QAccessible::EditableText);
    QTest::newRow("log pane") << "textEdit"
                              << "Messages" << int(QAccessible::EditableText);
    QTest::newRow("firmware path") << "lineEdit_lcdfirmware"
                                   << "Firmware file" << int(QAccessible::EditableText);
    QTest::newRow("gauge") << "gaugeCircle"
                           << "Commanded angle" << int(QAccessible::Dial);
    // Both bands have a 500us button, so the expected names carry the band as well: pushButton_p1
    // is the broad one and pushButton_p6 the narrow one.
    QTest::newRow("broad 500us") << "pushButton_p1"
                                 << "Broad Band 500us" << int(QAccessible::Button);
    QTest::newRow("broad 2500us") << "pushButton_p5"
                                  << "Broad Band 2500us" << int(QAccessible::Button);
    QTest::newRow("narrow 500us") << "pushButton_p6"
                                  << "Narrow Band 500us" << int(QAccessible::Button);
    QTest::newRow("narrow 1000us") << "pushButton_p8"
                                   << "Narrow Band 1000us" << int(QAccessible::Button);
    QTest::newRow("Connect") << "pushButton_connect"
                             << "Connect" << int(QAccessible::Button);
}

void TestAccess::names()
{
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(int, role);

    QWidget *widget = window->findChild<QWidget *>(object);
    QVERIFY(widget);
    // Goes through spokenName, so a combo box is compared by its label and not by its current
    // item.
    QCOMPARE(spokenName(widget), name);
    QCOMPARE(int(accessible(widget)->role()), role);
    // Tests a single bit, so Qt::StrongFocus and Qt::WheelFocus pass too, as they include Tab
    // focus. Qt::ClickFocus or Qt::NoFocus fails.
    QVERIFY(widget->focusPolicy() & Qt::TabFocus);
}

void TestAccess::backdropsAreNoControls_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    const int group = QAccessible::Grouping;
    // The plates share their names with the controls checked in names(): "Max Power" is expected
    // of pushButton_s1 here and of spinBox_1 there. Only the role and the focus policy tell them
    // apart.
    QTest::newRow("first plate") << "pushButton_s1"
                                 << "Max Power" << group;
    QTest::newRow("last plate") << "pushButton_s8"
                                << "Soft Start" << group;
    QTest::newRow("Broad Band heading") << "pushButton_3"
                                        << "Broad Band" << int(QAccessible::StaticText);
    QTest::newRow("Broad Band plate") << "pushButton_4"
                                      << "Broad Band" << group;
    QTest::newRow("Narrow Band heading") << "pushButton_5"
                                         << "Narrow Band" << int(QAccessible::StaticText);
    QTest::newRow("Narrow Band plate") << "pushButton_6"
                                       << "Narrow Band" << group;
}

void TestAccess::backdropsAreNoControls()
{
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(int, role);

    QWidget *widget = window->findChild<QWidget *>(object);
    QVERIFY(widget);
    // Stricter than the bit test in names(): a backdrop may not take the focus by a click either.
    QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface *face = accessible(widget);
    QCOMPARE(int(face->role()), role);
    QCOMPARE(face->text(QAccessible::Name), name);
    // Passes with no action interface or with one that lists no actions. The null check has to
    // come first.
    QVERIFY(!face->actionInterface() || face->actionInterface()->actionNames().isEmpty());
}

void TestAccess::namesInGerman()
{
    // The regional tag de-DE is expected to resolve to the plain language de.
    QCOMPARE(Translations::install({QStringLiteral("de-DE")}), QStringLiteral("de"));
    // setUp has already made a window before German was installed, so another is created now. The
    // form pointer is fetched after that, because it must belong to the new window.
    createWindow();
    MainWindowForm *ui = MainWindowTestAccess::form(*window);
    QCOMPARE(spokenName(ui->spinBox_1), QStringLiteral("Max. Leistung"));
    QCOMPARE(spokenName(ui->textEdit), QStringLiteral("Meldungen"));
    QCOMPARE(spokenName(ui->comboBox_com), QStringLiteral("Anschluss"));
    QCOMPARE(spokenName(ui->pushButton_p1), QStringLiteral("Breitband 500us"));
}

void TestAccess::readOnlyFieldsShowTheirText()
{
    // The Ver. field and the log pane keep their text and give it to a
    // screen reader; neither takes typing.
    MainWindowForm *ui = MainWindowTestAccess::form(*window);
    ui->lineEdit->setText(QStringLiteral("v1.1 H4512V1-00"));
    QAccessibleInterface *field = accessible(ui->lineEdit);
    QVERIFY(field->state().readOnly);
    // Reads from 0 to the character count, so the whole text is compared and a cut-off version
    // would fail.
    QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()),
             QStringLiteral("v1.1 H4512V1-00"));

    ui->textEdit->setHtml(
        window->appendLog("<span style='color:#0080ff'>Connect servo success!</span> <br/>"));
    QAccessibleInterface *pane = accessible(ui->textEdit);
    QVERIFY(pane->state().readOnly);
    // Read-only alone would not be enough: a disabled pane could not take the focus, and nobody
    // could reach its text by keyboard.
    QVERIFY(!pane->state().disabled);
    QVERIFY(pane->state().focusable);
    QVERIFY(pane->textInterface()
                ->text(0, pane->textInterface()->characterCount())
                .contains("Connect servo success!"));

    showActive(0);
    // The key below has to meet a field that really holds the focus, or unchanged text would prove
    // little.
    ui->lineEdit->setFocus();
    QTest::keyClicks(ui->lineEdit, QStringLiteral("x"));
    QCOMPARE(ui->lineEdit->text(), QStringLiteral("v1.1 H4512V1-00"));
}

void TestAccess::tabOrder_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("cycle"); // from the tab bar on

    // These six follow the bottom buttons on all three pages. A cycle is the tab bar, the page's
    // own controls, bottom, then top; for Settings that makes 1 + 8 + 3 + 6 = 18 stops.
    const QStringList top = {"lineEdit",        "comboBox_com",    "pushButton_connect",
                             "pushButton_open", "pushButton_save", "textEdit"};
    const QStringList bottom = {"pushButton_readData", "pushButton_writeData", "pushButton_Default"};
    // The object name Qt itself gives to the tab bar inside a QTabWidget.
    const QString bar = QStringLiteral("qt_tabwidget_tabbar");
    // The numbers alternate between 1 to 4 and 5 to 8, so the order expected here is not the
    // numeric order of the object names.
    QTest::newRow("Settings") << 0
                              << QStringList {bar,         "spinBox_1", "spinBox_5",
                                              "spinBox_2", "spinBox_6", "spinBox_3",
                                              "spinBox_7", "spinBox_4", "comboBox_s8"} +
                                     bottom + top;
    QTest::newRow("Servo Test") << 1
                                << QStringList {bar,
                                                "pushButton_p1",
                                                "pushButton_p2",
                                                "pushButton_p3",
                                                "pushButton_p4",
                                                "pushButton_p5",
                                                "pushButton_p6",
                                                "pushButton_p7",
                                                "pushButton_p8",
                                                "gaugeCircle"} +
                                       bottom + top;
    QTest::newRow("Information") << 2
                                 << QStringList {bar, "pushButton_lcdfirmware", "lineEdit_lcdfirmware",
                                                 "pushButton_lcdupgrade"} +
                                        bottom + top;
}

void TestAccess::tabOrder()
{
    QFETCH(int, tab);
    QFETCH(QStringList, cycle);

    showActive(tab);
    // The window opens on the tab bar.
    QCOMPARE(QApplication::focusWidget(), MainWindowTestAccess::form(*window)->tabWidget->tabBar());

    QStringList forward;
    for (int i = 0; i < cycle.size(); ++i) {
        // The name is noted before the key is pressed, so the list starts with the tab bar. After
        // as many Tabs as there are stops, 18 on Settings, the focus must be back there.
        forward.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(forward, cycle);
    QCOMPARE(QApplication::focusWidget()->objectName(), cycle.first());

    QStringList backward;
    for (int i = 0; i < cycle.size(); ++i) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Here the name is noted after the key and put in front. The first step back from the tab
        // bar lands on textEdit, the last stop, and the final one on the bar, so the finished list
        // reads in forward order.
        backward.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(backward, cycle);
    // Nothing the keyboard stops at is nameless.
    for (const QString &name : cycle) {
        // The tab bar, first in the cycle, is exempt. Trimming makes a name of nothing but spaces
        // count as empty.
        QWidget *stop = window->findChild<QWidget *>(name);
        if (name != cycle.first())
            QVERIFY2(!spokenName(stop).trimmed().isEmpty(), qPrintable(name));
    }
}

void TestAccess::gaugeValue()
{
    GaugeCircle *gauge = MainWindowTestAccess::form(*window)->gaugeCircle;
    QAccessibleValueInterface *value = accessible(gauge)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toDouble(), -90.0);
    QCOMPARE(value->maximumValue().toDouble(), 90.0);
    QCOMPARE(value->currentValue().toInt(), 0);

    caught.clear();
    // Has to be in place before the value changes. Qt passes on no updates while accessibility is
    // inactive, hence the wait for it below.
    QAccessible::installUpdateHandler(catchEvent);
    QAccessible::setActive(true);
    // Qt 6's bridge turns itself on one turn of the event loop later.
    QTRY_VERIFY2(QAccessible::isActive(), "the accessibility bridge did not come up");
    gauge->setValue(-45);
    gauge->setValue(-45); // no move, no event
    // Passing null removes the handler, so nothing is added to the list while it is being checked.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);

    QCOMPARE(value->currentValue().toInt(), -45);
    QCOMPARE(accessible(gauge)->text(QAccessible::Value), QStringLiteral("-45"));
    // Two setValue calls with the same -45 must leave one event: the first moves the gauge from 0,
    // the second changes nothing.
    QCOMPARE(caught.size(), 1);
    QCOMPARE(caught.first()->object(), gauge);
    QCOMPARE(static_cast<QAccessibleValueChangeEvent *>(caught.first())->value().toInt(), -45);
    // qDeleteAll frees the events but leaves their pointers in the list, so it is cleared as well.
    qDeleteAll(caught);
    caught.clear();
}

void TestAccess::logReadByLine()
{
    // The caret goes from line to line by keyboard; a click leaves the
    // focus where it was, so a mouse user sees no caret.
    MainWindowForm *ui = MainWindowTestAccess::form(*window);
    // setHtml replaces the whole content, yet both messages are looked for later, so appendLog has
    // to return the log so far and not just the new line.
    for (const char *line : {"<span style='color:#0080ff'>Connect servo success!</span> <br/>",
                             "<span style=' color:#0080ff;'>Read servo success!</span> <br/>"})
        ui->textEdit->setHtml(window->appendLog(line));
    showActive(0);
    // Ends only because the pane is part of the Tab cycle that tabOrder checks; on Settings it is
    // 17 Tabs away from the tab bar.
    while (QApplication::focusWidget() != ui->textEdit)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(ui->textEdit->textCursor().position(), 0);
    QTest::keyClick(ui->textEdit, Qt::Key_Down);
    QAccessibleTextInterface *text = accessible(ui->textEdit)->textInterface();
    // The position told to a screen reader must be that of the visible caret, which Down has moved
    // from 0 into the second line.
    QCOMPARE(text->cursorPosition(), ui->textEdit->textCursor().position());
    int start = 0;
    int end = 0;
    // start and end are filled in by the call but not checked. Trimming drops white space around
    // the line, so only its words are compared.
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed(),
             QStringLiteral("Read servo success!"));
    QCOMPARE(ui->textEdit->toPlainText().count(QStringLiteral("success!")), 2); // nothing typed away

    // In this pane Tab has to move on to the next control, or a keyboard user would be stuck in
    // the log.
    QTest::keyClick(ui->textEdit, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    QVERIFY(next != ui->textEdit);
    // The click goes to the viewport because that is the child of a QTextEdit that receives mouse
    // events.
    QTest::mouseClick(ui->textEdit->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    QCOMPARE(QApplication::focusWidget(), next);
}

void TestAccess::hiddenListHasNoItems()
{
    // The list is never shown: none of its items reaches a screen reader.
    QAccessibleInterface *list = accessible(MainWindowTestAccess::form(*window)->listWidget);
    QCOMPARE(int(list->role()), int(QAccessible::List));
    // A list with no children passes too. Any child there is may be neither a list item nor have a
    // name, so a renamed role alone would not do.
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *child = list->child(i);
        QVERIFY2(child->role() != QAccessible::ListItem && child->text(QAccessible::Name).isEmpty(),
                 qPrintable(child->text(QAccessible::Name)));
    }
}

// On a private Xvfb display and a private session bus, where a stand-in for
// the accessibility bus launcher appears once Qt's AT-SPI bridge watches for
// it: the bridge then turns accessibility on, so events are made at all.
// Nothing listens to them, and no registry is needed.
int main(int argc, char *argv[])
{
    // Declared first and so destroyed last: the display outlives both the application and the bus
    // process.
    VirtualDisplay display;
    if (!display.start(QUILLOMAR_XVFB)) {
        std::fprintf(stderr, "FAIL: cannot start %s\n", QUILLOMAR_XVFB);
        return 1;
    }
    QProcess bus;
    // With --nofork the daemon stays this program's own child, so terminate() below reaches it.
    // With --print-address it writes its address to standard output, which is read further down.
    bus.start(QStringLiteral(QUILLOMAR_DBUS_DAEMON),
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!bus.waitForReadyRead(10000)) {
        std::fprintf(stderr, "FAIL: cannot start %s\n", QUILLOMAR_DBUS_DAEMON);
        return 1;
    }
    const QByteArray address = bus.readLine().trimmed();
    // Set before QApplication is constructed, as it reads the display and the platform plugin's
    // name at that point.
    qputenv("DISPLAY", display.name());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    int status = 0;
    {
        // The inner block destroys the test, the launcher and the application, in that order,
        // while the bus is still running; status lives outside it to carry the result past that.
        QApplication app(argc, argv);
        QAccessible::isActive(); // the bridge, watching for the launcher
        // Created after the application and so destroyed before it, taking its two adaptors along
        // as children.
        QObject launcher;
        new A11yBusAdaptor(&launcher, QString::fromLatin1(address));
        new A11yStatusAdaptor(&launcher);
        QDBusConnection session = QDBusConnection::sessionBus();
        // The object is registered before the name is claimed, so whoever reacts to the name
        // appearing finds the interfaces in place. If the first step fails, the name is never
        // requested.
        if (!session.registerObject(QStringLiteral("/org/a11y/bus"), &launcher,
                                    QDBusConnection::ExportAdaptors) ||
            !session.registerService(QStringLiteral("org.a11y.Bus"))) {
            std::fprintf(stderr, "FAIL: cannot stand in for org.a11y.Bus\n");
            return 1;
        }
        TestAccess test;
        // Zero if all tests passed, otherwise nonzero; it becomes the exit code.
        status = QTest::qExec(&test, argc, argv);
    }
    bus.terminate();
    // Gives the daemon up to five seconds to exit before the QProcess object is destroyed.
    bus.waitForFinished(5000);
    return status;
}
#include "tst_access.moc"
