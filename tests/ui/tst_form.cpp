// SPDX-License-Identifier: GPL-3.0-or-later
// The window as built: every widget of the form, the start-up state, the
// styling and the message log.

#include "formsheets.h"
#include "pixels.h"
#include "windowtestcase.h"

#include "ui/gaugecircle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTranslator>

#include <memory>

namespace {

// Builds the main window and checks it from outside: properties of its widgets, pixels of grabbed
// images, bundled pictures and the return values of the log. setUp() creates the window that the
// tests read. The table-driven tests come in pairs, a function that fills rows and one that
// fetches a row and compares it with the live widget. The helpers above the class turn widgets
// into comparable strings, and widget() maps the names used in the tables to objects. Checks of
// visibility or painting first show the window and wait until it is exposed.
const QString LevelItems = QStringLiteral("0|1|2|3|4|5|6|7|8|9|10");

// Form expects the widget's own font in bold, Log the same family in normal weight, and Inherited
// expects that no font was set on the widget itself.
enum class FontCheck { Form, Log, Inherited };

// What the table compares as a widget's text: button and label texts, the
// group-box title, the line-edit contents, or the items of a list joined by "|".
QString shownText(QWidget *widget)
{
    // The casts also match subclasses, so a QPushButton is caught here as a QAbstractButton. A
    // type that none of the branches knows, such as QSpinBox, ends at the null string on the last
    // line.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->title();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    // Joining the items lets one string check their number, order and wording together: "OFF|ON"
    // fails if the two are swapped or a third is added. A box without items gives an empty string.
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        return items.join(QLatin1Char('|'));
    }
    if (auto *list = qobject_cast<QListWidget *>(widget)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
        return items.join(QLatin1Char('|'));
    }
    return QString();
}

// The nearest ancestor that is part of the form (skips Qt's internal
// stacked widget of the tab widget).
QString formParentName(QWidget *widget)
{
    // The walk starts at the parent, so a widget never reports itself. For tab_2 the direct parent
    // is Qt's stacked widget, whose name starts with "qt_"; the loop passes it and returns
    // "tabWidget". Unnamed ancestors are passed over too.
    for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        const QString name = parent->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            return name;
    }
    return QString();
}

// Qt keeps child widgets in stacking order, the lowest first, and raise() or lower() moves a
// widget within that list. The names returned therefore read from bottom to top. Grandchildren are
// not included.
QStringList childWidgetNames(QWidget *parent)
{
    QStringList names;
    // Layouts, actions and other children that are not widgets have no place in the stack and are
    // left out. An unnamed child widget is kept as an empty string, so a stray one makes the
    // comparison fail.
    for (QObject *child : parent->children()) {
        if (child->isWidgetType() && !child->objectName().startsWith(QLatin1String("qt_")))
            names.append(child->objectName());
    }
    return names;
}

// Prefixes every "MainWindow" and "Accessibility" text, so texts that bypass
// the lookup stand out.
class MarkingTranslator : public QTranslator
{
public:
    // Works from the source text alone, without a catalogue: "OFF" becomes "T:OFF". The
    // disambiguation and plural arguments are ignored.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null result tells Qt that this translator has no entry, so the lookup goes on and
        // finally falls back to the source text. Empty source texts take that way too; otherwise
        // captions that are meant to be blank would show "T:".
        if ((qstrcmp(context, "MainWindow") != 0 && qstrcmp(context, "Accessibility") != 0) || !sourceText ||
            !*sourceText)
            return QString();
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }
    // A QTranslator without a loaded catalogue reports itself as empty, and installTranslator()
    // then returns false without announcing a language change. The texts here are computed, so the
    // class has to say that it has some.
    bool isEmpty() const override { return false; }
};

} // namespace

// QTest::addColumn and QFETCH pass values through QVariant, which needs the enum registered as a
// metatype. The macro has to stand at global scope, after the enum and outside the unnamed
// namespace.
Q_DECLARE_METATYPE(FontCheck)

class TestForm : public WindowTestCase
{
    Q_OBJECT

private slots:
    // Qt Test pairs functions by name: widgets_data() fills the table, then widgets() runs once
    // for every row. Renaming one without the other breaks the pair, and the QFETCH calls then
    // find no data.
    void widgets_data();
    void widgets();
    void stacking_data();
    void stacking();
    void ranges_data();
    void ranges();
    void startUpState();
    void textsGoThroughTranslation();

    void styleSheets_data();
    void styleSheets();
    void comboItemsHaveWhiteBackgrounds();
    void pressedButtonColour_data();
    void pressedButtonColour();
    void selectedTabIsWhite();
    void backgroundShowsAroundTheForm();
    void resources();

    void messageLogKeepsFourNewest();

private:
    // Gives the tests a window to read. textsGoThroughTranslation() calls createWindow() again,
    // because it needs a window built under other conditions.
    void setUp() override { createWindow(); }
    QWidget *widget(const QString &name) const;
};

// findChild() searches descendants and never returns the object it is called on, so the window's
// own name needs a case of its own. An unknown name gives null, which callers have to check before
// use.
QWidget *TestForm::widget(const QString &name) const
{
    if (name == QLatin1String("MainWindow"))
        return window.get();
    return window->findChild<QWidget *>(name);
}

void TestForm::widgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry"); // null: not fixed by the form
    QTest::addColumn<FontCheck>("font");
    // A null QString() means that the text is not compared, while "" demands an empty text. The
    // two must not be swapped: "" for a plate button proves that it has no caption, QString()
    // would skip the check.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hidden");

    // The name serves twice, as the row's tag in the test output and as the object name to look
    // up. Since hidden defaults to false, a row has to say so when a widget starts out hidden.
    const auto row = [](const char *name, const char *className, const char *parent, const QRect &geometry,
                        FontCheck font, const QString &text, bool hidden = false) {
        QTest::newRow(name) << QString::fromLatin1(name) << QByteArray(className)
                            << QString::fromLatin1(parent) << geometry << font << text << hidden;
    };
    const FontCheck F = FontCheck::Form;
    const FontCheck N = FontCheck::Inherited;

    row("centralWidget", "QWidget", "MainWindow", QRect(), N, QString());
    // Rectangles are x, y, width and height relative to the parent widget. The tab widget thus
    // covers x 10 to 700 and y 145 to 345 of the central widget.
    row("tabWidget", "QTabWidget", "centralWidget", {10, 145, 691, 201}, F, QString());
    // The tab widget lays out its pages itself, so their size depends on the style and is left
    // open with a null rectangle.
    row("tab_2", "QWidget", "tabWidget", QRect(), N, QString());
    row("pushButton_s1", "QPushButton", "tab_2", {14, 10, 321, 31}, F, "");
    row("label_s1", "QLabel", "tab_2", {23, 18, 81, 16}, F, "Max Power");
    row("pushButton_s2", "QPushButton", "tab_2", {14, 50, 321, 31}, F, "");
    row("pushButton_s3", "QPushButton", "tab_2", {14, 90, 321, 31}, F, "");
    row("pushButton_s4", "QPushButton", "tab_2", {14, 130, 321, 31}, F, "");
    row("pushButton_s5", "QPushButton", "tab_2", {350, 10, 321, 31}, F, "");
    // The level boxes hold 0 to 10 and start hidden, while the spin boxes in the same rows are
    // shown. comboBox_s8 is the one box on this page that is visible.
    row("comboBox_s1", "QComboBox", "tab_2", {144, 10, 69, 22}, F, LevelItems, true);
    row("comboBox_s2", "QComboBox", "tab_2", {144, 50, 69, 22}, F, LevelItems, true);
    row("comboBox_s3", "QComboBox", "tab_2", {144, 90, 69, 22}, F, LevelItems, true);
    row("comboBox_s4", "QComboBox", "tab_2", {144, 140, 69, 22}, F, LevelItems, true);
    row("pushButton_s6", "QPushButton", "tab_2", {350, 50, 321, 31}, F, "");
    row("pushButton_s7", "QPushButton", "tab_2", {350, 90, 321, 31}, F, "");
    row("pushButton_s8", "QPushButton", "tab_2", {350, 130, 321, 31}, F, "");
    row("comboBox_s6", "QComboBox", "tab_2", {491, 54, 69, 22}, F, LevelItems, true);
    row("comboBox_s5", "QComboBox", "tab_2", {491, 14, 69, 22}, F, LevelItems, true);
    row("comboBox_s8", "QComboBox", "tab_2", {570, 133, 69, 26}, F, "OFF|ON");
    row("comboBox_s7", "QComboBox", "tab_2", {491, 94, 69, 22}, F, LevelItems, true);
    row("label_s2", "QLabel", "tab_2", {24, 58, 81, 16}, F, "Turn Boost");
    row("label_s3", "QLabel", "tab_2", {24, 99, 81, 16}, F, "Dead Band");
    row("label_s4", "QLabel", "tab_2", {25, 138, 111, 16}, F, "Response Level");
    row("label_s5", "QLabel", "tab_2", {360, 18, 81, 16}, F, "Max Torque");
    row("label_s6", "QLabel", "tab_2", {360, 58, 81, 16}, F, "Turn Brake");
    row("label_s7", "QLabel", "tab_2", {360, 98, 121, 16}, F, "Center Adjustment");
    row("label_s8", "QLabel", "tab_2", {360, 138, 81, 16}, F, "Soft Start");
    // shownText() has no branch for spin boxes, so their text stays open here. Their limits and
    // start values are checked in ranges().
    row("spinBox_1", "QSpinBox", "tab_2", {234, 12, 71, 26}, F, QString());
    row("spinBox_2", "QSpinBox", "tab_2", {234, 52, 71, 26}, F, QString());
    row("spinBox_3", "QSpinBox", "tab_2", {234, 92, 71, 26}, F, QString());
    row("spinBox_4", "QSpinBox", "tab_2", {234, 132, 71, 26}, F, QString());
    row("spinBox_6", "QSpinBox", "tab_2", {569, 52, 71, 26}, F, QString());
    row("spinBox_5", "QSpinBox", "tab_2", {569, 12, 71, 26}, F, QString());
    row("spinBox_7", "QSpinBox", "tab_2", {569, 92, 71, 26}, F, QString());
    row("tab_1", "QWidget", "tabWidget", QRect(), N, QString());
    row("pushButton_3", "QPushButton", "tab_1", {10, 10, 391, 31}, F, "Broad Band");
    row("pushButton_4", "QPushButton", "tab_1", {10, 50, 391, 31}, F, "");
    row("pushButton_5", "QPushButton", "tab_1", {10, 90, 391, 31}, F, "Narrow Band");
    row("pushButton_6", "QPushButton", "tab_1", {10, 130, 391, 31}, F, "");
    row("label_4", "QLabel", "tab_1", {22, 60, 81, 16}, F, "PWM");
    row("label_5", "QLabel", "tab_1", {22, 138, 81, 16}, F, "PWM");
    row("pushButton_p1", "QPushButton", "tab_1", {106, 55, 51, 23}, F, "500us");
    row("pushButton_p2", "QPushButton", "tab_1", {166, 55, 51, 23}, F, "900us");
    row("pushButton_p3", "QPushButton", "tab_1", {226, 55, 51, 23}, F, "1500us");
    row("pushButton_p4", "QPushButton", "tab_1", {286, 55, 51, 23}, F, "2100us");
    row("pushButton_p5", "QPushButton", "tab_1", {346, 55, 51, 23}, F, "2500us");
    row("pushButton_p7", "QPushButton", "tab_1", {285, 135, 51, 23}, F, "750us");
    row("pushButton_p6", "QPushButton", "tab_1", {225, 135, 51, 23}, F, "500us");
    row("pushButton_p8", "QPushButton", "tab_1", {345, 135, 51, 23}, F, "1000us");
    row("gaugeCircle", "GaugeCircle", "tab_1", {415, 8, 261, 141}, N, QString());
    row("tab_3", "QWidget", "tabWidget", QRect(), N, QString());
    row("groupBox", "QGroupBox", "tab_3", {10, 10, 331, 151}, F, "  Update");
    row("pushButton_lcdfirmware", "QPushButton", "groupBox", {23, 19, 111, 31}, F, "Load firmware");
    row("lineEdit_lcdfirmware", "QLineEdit", "groupBox", {135, 20, 181, 31}, F, "");
    row("pushButton_lcdupgrade", "QPushButton", "groupBox", {23, 67, 291, 31}, F, " LCD Upgrade");
    row("progressBar", "QProgressBar", "groupBox", {23, 118, 291, 23}, F, QString());
    // The frame starts at -2, -2 and is 721 wide, more than the 708 pixels of the window, so its
    // left, top and right edges lie outside the visible area.
    row("frame", "QFrame", "centralWidget", {-2, -2, 721, 451}, F, QString());
    row("pushButton_save", "QPushButton", "centralWidget", {96, 110, 75, 23}, F, "save");
    row("pushButton_open", "QPushButton", "centralWidget", {10, 110, 75, 23}, F, "open");
    row("label_ver", "QLabel", "centralWidget", {620, 370, 81, 16}, F, "  Ver.1.0");
    // The log pane reaches from y 84 to 164 and so overlaps the top 20 rows of the tab widget,
    // which starts at y 145. It stays readable because it lies higher in the stacking order.
    row("textEdit", "QTextEdit", "centralWidget", {310, 84, 391, 81}, FontCheck::Log, QString());
    row("pushButton_connect", "QPushButton", "centralWidget", {620, 53, 81, 25}, F, "Connect");
    row("label", "QLabel", "centralWidget", {300, 56, 31, 16}, F, " Ver.");
    row("lineEdit", "QLineEdit", "centralWidget", {335, 55, 171, 22}, F, "");
    // The empty text is a real check: the port box must have no entries when the window has just
    // been built.
    row("comboBox_com", "QComboBox", "centralWidget", {518, 55, 91, 22}, F, "");
    row("pushButton_Default", "QPushButton", "centralWidget", {220, 370, 101, 23}, F, "Reset Default");
    row("pushButton_readData", "QPushButton", "centralWidget", {10, 370, 101, 23}, F, "Download Data");
    row("pushButton_writeData", "QPushButton", "centralWidget", {118, 370, 91, 23}, F, "Upload Data");
    row("listWidget", "QListWidget", "centralWidget", {340, 350, 161, 71}, F,
        "KRV-A07|H7021N4|RQ-71TN|RQ-72TN|RQ-73TN", true);
    row("statusBar", "QStatusBar", "MainWindow", QRect(), N, QString());
    // Draws nothing: it names the port box for screen readers.
    row("label_port", "QLabel", "centralWidget", QRect(), N, "Port", true);
}

void TestForm::widgets()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, className);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(FontCheck, font);
    QFETCH(QString, text);
    QFETCH(bool, hidden);

    // Searching for all matches instead of the first one catches duplicates. With two widgets of
    // the same name, findChild() would return one of them and the rest of the table would test
    // that one alone.
    const QList<QWidget *> matches = window->findChildren<QWidget *>(name);
    QCOMPARE(matches.size(), 1);
    QWidget *w = matches.first();
    // Compares the exact class, where a cast would also accept a subclass. The style sheet test
    // builds its selector from the same class name.
    QCOMPARE(QByteArray(w->metaObject()->className()), className);
    QCOMPARE(formParentName(w), parent);
    if (!geometry.isNull())
        QCOMPARE(w->geometry(), geometry);

    switch (font) {
    case FontCheck::Inherited:
        // Qt sets this attribute when a widget is given a font of its own. Comparing families
        // would not do, because an inherited font can look the same as one that was set.
        QVERIFY(!w->testAttribute(Qt::WA_SetFont));
        break;
    case FontCheck::Form:
    case FontCheck::Log:
        QVERIFY(w->testAttribute(Qt::WA_SetFont));
        // family() returns the name that was asked for, not the font the system substitutes, so
        // the check also holds on machines where this font is not installed.
        QCOMPARE(w->font().family(), QString::fromUtf8("微软雅黑"));
        // 75 and 50 on Qt 5's weight scale, 700 and 400 on Qt 6's.
        QCOMPARE(int(w->font().weight()), int(font == FontCheck::Form ? QFont::Bold : QFont::Normal));
        break;
    }

    // Tests for null, not for empty: rows with "" still go through the comparison.
    if (!text.isNull())
        QCOMPARE(shownText(w), text);
    // Pages other than the current one are hidden by the tab widget itself.
    if (parent != QLatin1String("tabWidget"))
        QCOMPARE(w->isHidden(), hidden);
}

void TestForm::stacking_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("bottomToTop");

    // Whole lists are compared, so an added, missing or moved child fails the row. The frame has
    // to be lowest because it spans the area of the others and would otherwise lie over the
    // controls.
    QTest::newRow("centralWidget") << "centralWidget"
                                   << QStringList {"frame",
                                                   "tabWidget",
                                                   "pushButton_save",
                                                   "pushButton_open",
                                                   "label_ver",
                                                   "textEdit",
                                                   "pushButton_connect",
                                                   "label",
                                                   "lineEdit",
                                                   "comboBox_com",
                                                   "pushButton_Default",
                                                   "pushButton_readData",
                                                   "pushButton_writeData",
                                                   "listWidget",
                                                   "label_port"};
    // Labels and value fields lie above the plate buttons they sit on.
    QTest::newRow("tab_2") << "tab_2"
                           << QStringList {"pushButton_s1", "label_s1",      "pushButton_s2", "pushButton_s3",
                                           "pushButton_s4", "pushButton_s5", "comboBox_s1",   "comboBox_s2",
                                           "comboBox_s3",   "comboBox_s4",   "pushButton_s6", "pushButton_s7",
                                           "pushButton_s8", "comboBox_s6",   "comboBox_s5",   "comboBox_s8",
                                           "comboBox_s7",   "label_s2",      "label_s3",      "label_s4",
                                           "label_s5",      "label_s6",      "label_s7",      "label_s8",
                                           "spinBox_1",     "spinBox_2",     "spinBox_3",     "spinBox_4",
                                           "spinBox_6",     "spinBox_5",     "spinBox_7"};
    // The PWM labels and the pulse buttons come after the wide buttons they lie on. pushButton_p1
    // at 106, 55, for example, is inside pushButton_4, which covers x 10 to 400 and y 50 to 80.
    QTest::newRow("tab_1") << "tab_1"
                           << QStringList {"pushButton_3",  "pushButton_4",  "pushButton_5",  "pushButton_6",
                                           "label_4",       "label_5",       "pushButton_p1", "pushButton_p2",
                                           "pushButton_p3", "pushButton_p4", "pushButton_p5", "pushButton_p7",
                                           "pushButton_p6", "pushButton_p8", "gaugeCircle"};
    QTest::newRow("groupBox") << "groupBox"
                              << QStringList {"pushButton_lcdfirmware", "lineEdit_lcdfirmware",
                                              "pushButton_lcdupgrade", "progressBar"};
}

void TestForm::stacking()
{
    QFETCH(QString, parent);
    QFETCH(QStringList, bottomToTop);
    QWidget *w = widget(parent);
    QVERIFY(w);
    // The comparison relies on the order of the child list, so a raise() or lower() call on one of
    // these widgets shows up here even though no geometry has changed.
    QCOMPARE(childWidgetNames(w), bottomToTop);
}

void TestForm::ranges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("initial");

    QTest::newRow("spinBox_1") << "spinBox_1" << 1 << 10 << 1;
    QTest::newRow("spinBox_2") << "spinBox_2" << 1 << 10 << 1;
    QTest::newRow("spinBox_3") << "spinBox_3" << 1 << 10 << 1;
    // This field stops at 3, unlike its neighbours, which go to 10.
    QTest::newRow("spinBox_4") << "spinBox_4" << 1 << 3 << 1;
    QTest::newRow("spinBox_5") << "spinBox_5" << 1 << 10 << 1;
    QTest::newRow("spinBox_6") << "spinBox_6" << 1 << 10 << 1;
    // The one range that includes negative values. It starts in the middle at 0 and not at its
    // minimum.
    QTest::newRow("spinBox_7") << "spinBox_7" << -10 << 10 << 0;
    QTest::newRow("progressBar") << "progressBar" << 0 << 100 << 0;
}

void TestForm::ranges()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, initial);

    QWidget *w = widget(name);
    // The table mixes two widget types, and the cast decides which checks apply. A missing widget
    // gives null in both casts and fails at the QVERIFY for the progress bar.
    if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        QCOMPARE(spin->minimum(), minimum);
        QCOMPARE(spin->maximum(), maximum);
        QCOMPARE(spin->value(), initial);
        // The user cannot leave the range from the keyboard either.
        spin->setFocus();
        // With the old value selected, the typed digits replace it instead of being added to it.
        // For a maximum of 10 the keys are "1" and "1", for a maximum of 3 the single key "4".
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(maximum + 1));
        // Turns the text in the editor into the value at once, as leaving the field would. The
        // check that follows accepts a refused key as well as a clamped value, as long as the
        // maximum is not exceeded.
        spin->interpretText();
        QVERIFY(spin->value() <= maximum);
        // Shows that the lower end can really be reached, which matters most for the range that
        // starts at 0 and goes down to -10.
        spin->setValue(minimum);
        QCOMPARE(spin->value(), minimum);
        return;
    }
    auto *bar = qobject_cast<QProgressBar *>(w);
    QVERIFY(bar);
    QCOMPARE(bar->minimum(), minimum);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->value(), initial);
}

void TestForm::startUpState()
{
    MainWindowForm *ui = MainWindowTestAccess::form(*window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Quillomar"));
    // Equal minimum and maximum sizes fix the window. The resize to 900 by 600 further down must
    // therefore leave it at 708 by 450.
    QCOMPARE(window->minimumSize(), QSize(708, 450));
    QCOMPARE(window->maximumSize(), QSize(708, 450));
    // isVisible() is true only when all ancestors are shown as well, so the visibility checks
    // below mean something only after this call.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->size(), QSize(708, 450));
    window->resize(900, 600);
    QCOMPARE(window->size(), QSize(708, 450));

    QCOMPARE(ui->tabWidget->count(), 3);
    // The first page has to be the current one for the box checks below. On a page in the
    // background, the level boxes would count as invisible even if nobody had hidden them.
    QCOMPARE(ui->tabWidget->currentIndex(), 0);
    QCOMPARE(ui->tabWidget->currentWidget(), ui->tab_2);
    QCOMPARE(ui->tabWidget->widget(1), ui->tab_1);
    QCOMPARE(ui->tabWidget->widget(2), ui->tab_3);
    QCOMPARE(ui->tabWidget->tabText(0), QStringLiteral("Settings"));
    QCOMPARE(ui->tabWidget->tabText(1), QStringLiteral("Servo Test"));
    QCOMPARE(ui->tabWidget->tabText(2), QStringLiteral("Information"));

    for (QComboBox *box : {ui->comboBox_s1, ui->comboBox_s2, ui->comboBox_s3, ui->comboBox_s4,
                           ui->comboBox_s5, ui->comboBox_s6, ui->comboBox_s7})
        QVERIFY2(!box->isVisible(), qPrintable(box->objectName()));
    QVERIFY(!ui->listWidget->isVisible());
    QVERIFY(ui->comboBox_s8->isVisible());
    QCOMPARE(ui->comboBox_s8->currentText(), QStringLiteral("OFF"));
    QCOMPARE(ui->progressBar->value(), 0);
    QVERIFY(ui->textEdit->isEnabled());
    // Read-only but enabled: the user cannot type into the log, yet can still scroll it and select
    // text.
    QVERIFY(ui->textEdit->isReadOnly());
    QVERIFY(ui->lineEdit->isReadOnly());
    QCOMPARE(ui->pushButton_connect->text(), QStringLiteral("Connect"));
    QCOMPARE(ui->comboBox_com->count(), 0);
    QCOMPARE(ui->pushButton_s1->minimumSize(), QSize(0, 13));
    QCOMPARE(ui->frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(ui->frame->frameShadow(), QFrame::Raised);
    QCOMPARE(ui->textEdit->toPlainText(), QString());
    // The pane has no text, but its HTML still names the default font, so this checks the
    // document's initial formatting and not a message.
    QVERIFY(ui->textEdit->toHtml().contains(QStringLiteral("SimSun")));

    GaugeCircle *gauge = ui->gaugeCircle;
    QCOMPARE(gauge->minValue(), -90.0);
    QCOMPARE(gauge->maxValue(), 90.0);
    QCOMPARE(gauge->scaleMajor(), 6);
    QCOMPARE(gauge->scaleMinor(), 5);
    // The used and the free part have the same colour, so colour alone does not tell them apart.
    QCOMPARE(gauge->usedColor(), QColor(96, 93, 92));
    QCOMPARE(gauge->freeColor(), QColor(96, 93, 92));
    QCOMPARE(gauge->scaleColor(), QColor(255, 255, 255));
    QCOMPARE(gauge->pointerColor(), QColor(218, 37, 29));
    QCOMPARE(gauge->overlayColor(), QColor(255, 170, 127));
}

void TestForm::textsGoThroughTranslation()
{
    MarkingTranslator translator;
    // The translator has to be in place before the window is built, because the texts are looked
    // up during construction. The window from setUp() already has its plain texts, hence the
    // second createWindow().
    QCoreApplication::installTranslator(&translator);
    createWindow();
    // The finished widgets keep the strings they were given, so the marks can still be checked
    // after the translator is gone.
    QCoreApplication::removeTranslator(&translator);
    MainWindowForm *ui = MainWindowTestAccess::form(*window);

    const QString mark = QStringLiteral("T:");
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Buttons, labels and group boxes carry captions. Line edits, the log and the spin boxes
        // hold data, which does not pass through the translation and would fail the check for the
        // mark.
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLabel *>(w) &&
            !qobject_cast<QGroupBox *>(w))
            continue;
        const QString text = shownText(w);
        // Blank captions stay blank under the translator, so they cannot carry the mark and are
        // skipped.
        if (!text.isEmpty())
            QVERIFY2(text.startsWith(mark), qPrintable(w->objectName() + QLatin1String(": ") + text));
    }
    // Tab captions belong to the tab widget and not to the pages, so the loop above does not see
    // them. The item texts of the boxes and the list are sampled after this for the same reason.
    for (int i = 0; i < ui->tabWidget->count(); ++i)
        QVERIFY(ui->tabWidget->tabText(i).startsWith(mark));
    QCOMPARE(ui->comboBox_s8->itemText(0), QStringLiteral("T:OFF"));
    QCOMPARE(ui->comboBox_s3->itemText(10), QStringLiteral("T:10"));
    QCOMPARE(ui->listWidget->item(4)->text(), QStringLiteral("T:RQ-73TN"));
}

void TestForm::styleSheets_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("mayTurnOff");

    // A row can name several widgets that share one sheet. mayTurnOff marks those that are allowed
    // to have a rule for the disabled state after it.
    for (const FormSheets::Styled &styled : FormSheets::table())
        QTest::newRow(styled.row) << styled.names << styled.sheet << styled.mayTurnOff;
}

void TestForm::styleSheets()
{
    QFETCH(QStringList, names);
    QFETCH(QString, sheet);
    QFETCH(bool, mayTurnOff);
    for (const QString &name : names) {
        QWidget *w = widget(name);
        QVERIFY2(w, qPrintable(name));
        const QString actual = w->styleSheet();
        // The actual sheet must begin with the expected one. Extra text is accepted only where
        // mayTurnOff is set, and even there it is optional.
        QVERIFY2(actual.startsWith(sheet) && (actual.size() == sheet.size() || mayTurnOff),
                 qPrintable(name + QLatin1String(": ") + actual));
        // What follows the sheet is the look of the control while off, and nothing else.
        const QString added = actual.mid(sheet.size());
        // For a QPushButton this expects exactly one "QPushButton:disabled{...}" block directly
        // after the sheet. The body may not contain braces, so a second rule cannot hide inside
        // the match.
        const QRegularExpression offRule(
            QStringLiteral("^%1:disabled\\{[^{}]*\\}$").arg(QLatin1String(w->metaObject()->className())));
        QVERIFY2(added.isEmpty() || offRule.match(added).hasMatch(),
                 qPrintable(name + QLatin1String(": ") + added));
    }
}

void TestForm::comboItemsHaveWhiteBackgrounds()
{
    MainWindowForm *ui = MainWindowTestAccess::form(*window);
    // Opaque white with a solid pattern. An item without a background of its own yields a default
    // brush with no pattern, which is not equal to this one.
    const QBrush white(QColor(255, 255, 255, 255), Qt::SolidPattern);
    const QList<QComboBox *> levelBoxes = {ui->comboBox_s1, ui->comboBox_s2, ui->comboBox_s3, ui->comboBox_s4,
                                           ui->comboBox_s5, ui->comboBox_s6, ui->comboBox_s7};
    for (QComboBox *box : levelBoxes) {
        QCOMPARE(box->count(), 11);
        for (int i = 0; i < box->count(); ++i)
            QCOMPARE(box->itemData(i, Qt::BackgroundRole).value<QBrush>(), white);
    }
    QCOMPARE(ui->comboBox_s8->count(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(ui->comboBox_s8->itemData(i, Qt::BackgroundRole).value<QBrush>(), white);
    // An empty model has no first row, so there is no port entry whose background could be
    // checked.
    QVERIFY(!ui->comboBox_com->model()->index(0, 0).isValid());
}

void TestForm::pressedButtonColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("released");
    QTest::addColumn<QColor>("pressed");

    const QColor blue(85, 170, 255);
    QTest::newRow("A") << "pushButton_readData" << QColor(Qt::white) << blue;
    QTest::newRow("B") << "pushButton_connect" << QColor(218, 37, 29) << blue;
    // Equal colours on both sides check that pressing leaves this button's background as it was.
    QTest::newRow("C has no pressed rule") << "pushButton_s1" << QColor(Qt::white) << QColor(Qt::white);
    QTest::newRow("D") << "pushButton_p1" << QColor(Qt::black) << blue;
}

void TestForm::pressedButtonColour()
{
    QFETCH(QString, name);
    QFETCH(QColor, released);
    QFETCH(QColor, pressed);

    MainWindowForm *ui = MainWindowTestAccess::form(*window);
    // The button must be on the current page before the window is shown. Of the four rows only
    // pushButton_p1 is on tab_1; for buttons outside the tab widget the choice makes no
    // difference, and tab_2 is used.
    ui->tabWidget->setCurrentWidget(ui->tab_1->isAncestorOf(widget(name)) ? ui->tab_1 : ui->tab_2);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *button = qobject_cast<QPushButton *>(widget(name));
    QVERIFY(button);
    // The button's background is the colour most of its pixels have.
    const auto background = [button] { return Pixels::dominant(button->grab().toImage()); };

    QCOMPARE(background(), released);
    // setDown() changes the look without emitting pressed() or clicked(), so the button's action
    // does not run. A simulated click would start it.
    button->setDown(true);
    QCOMPARE(background(), pressed);
    button->setDown(false);
}

void TestForm::selectedTabIsWhite()
{
    MainWindowForm *ui = MainWindowTestAccess::form(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTabBar *bar = ui->tabWidget->tabBar();
    const QImage tabs = bar->grab().toImage();
    // A point three pixels inside the tab's corner lies past the border and away from the caption,
    // so it shows the plain tab background.
    const auto corner = [&](int index) {
        return tabs.pixelColor(bar->tabRect(index).topLeft() + QPoint(3, 3));
    };
    QCOMPARE(corner(0), QColor(Qt::white));
    QCOMPARE(corner(1), QColor(29, 29, 29));
    QCOMPARE(corner(2), QColor(29, 29, 29));

    ui->tabWidget->setCurrentIndex(1);
    // The first image is a snapshot and does not follow the switch. The lambda above reads that
    // old image, so the points are worked out again here on the new one.
    const QImage after = bar->grab().toImage();
    QCOMPARE(after.pixelColor(bar->tabRect(0).topLeft() + QPoint(3, 3)), QColor(29, 29, 29));
    QCOMPARE(after.pixelColor(bar->tabRect(1).topLeft() + QPoint(3, 3)), QColor(Qt::white));
}

void TestForm::backgroundShowsAroundTheForm()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage shot = window->grab().toImage();

    // The caption above the tab widget and left of the log pane: light text
    // on a near-black ground, covered by no widget.
    int light = 0;
    int dark = 0;
    for (int y = 5; y < 100; ++y) {
        // The area ends before x 295 and y 100, short of the version label at x 300 and the open
        // and save buttons at y 110. That leaves 290 by 95, or 27550 pixels.
        for (int x = 5; x < 295; ++x) {
            // value() is the largest of red, green and blue, so a strong pure colour counts as
            // light too. Pixels from 40 to 200, such as smoothed letter edges, are counted on
            // neither side.
            const int value = shot.pixelColor(x, y).value();
            light += value > 200;
            dark += value < 40;
        }
    }
    // Of the 27550 pixels about 2 percent have to be light and a good third dark. The wide margins
    // allow for small differences in rendering, while a missing picture or one without its caption
    // still fails.
    QVERIFY2(light > 500, qPrintable(QString::number(light)));
    QVERIFY2(dark > 10000, qPrintable(QString::number(dark)));
    // Around the tab widget the picture, not the window's own palette.
    QVERIFY(shot.pixelColor(4, 250).value() < 60);
    QVERIFY(shot.pixelColor(704, 250).value() < 60);
}

void TestForm::resources()
{
    const QImage background(QStringLiteral(":/img/back2.png"));
    // A picture that cannot be loaded gives a null image of size 0 by 0, so a missing resource
    // fails here already.
    QCOMPARE(background.size(), QSize(720, 428));
    QVERIFY(background.hasAlphaChannel());

    const QImage icon(QStringLiteral(":/logo.ico"));
    QCOMPARE(icon.size(), QSize(48, 48));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);     // transparent corner
    QCOMPARE(icon.pixelColor(24, 24).alpha(), 255); // opaque emblem
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(window->windowIcon().availableSizes().contains(QSize(48, 48)));

    // What Qt picks on desktops above 100 %: the same pictures at twice the
    // pixels, so halving them gives back (nearly) the 1x ones.
    const QImage background2x(QStringLiteral(":/img/back2@2x.png"));
    QCOMPARE(background2x.size(), QSize(1440, 856));
    const QImage icon2x(QStringLiteral(":/logo@2x.ico"));
    QCOMPARE(icon2x.size(), QSize(96, 96));
    QVERIFY(icon2x.hasAlphaChannel());
    // Adds up the absolute differences of red, green, blue and alpha and divides by the number of
    // pixels. Identical pictures give 0, and the largest possible result is 4 times 255, or 1020.
    // One level of difference in three channels throughout gives 3.0, which the limit for the
    // background no longer accepts.
    const auto meanDifference = [](const QImage &large, const QImage &small) {
        // Both pictures are brought to the same format, so that channels are compared with like
        // channels. Smooth scaling averages neighbouring pixels; taking single ones would
        // exaggerate the difference at edges.
        const QImage halved = large.convertToFormat(QImage::Format_ARGB32)
                                  .scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage reference = small.convertToFormat(QImage::Format_ARGB32);
        qint64 sum = 0;
        for (int y = 0; y < reference.height(); ++y) {
            for (int x = 0; x < reference.width(); ++x) {
                const QRgb a = halved.pixel(x, y);
                const QRgb b = reference.pixel(x, y);
                sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) +
                       qAbs(qAlpha(a) - qAlpha(b));
            }
        }
        return double(sum) / (reference.width() * reference.height());
    };
    // Antialiased edges differ a little, and more on the small icon; another
    // picture differs by tens (the mirrored background: 40, icon: 114).
    const double backgroundDifference = meanDifference(background2x, background);
    QVERIFY2(backgroundDifference < 3.0, qPrintable(QString::number(backgroundDifference)));
    const double iconDifference = meanDifference(icon2x, icon);
    QVERIFY2(iconDifference < 25.0, qPrintable(QString::number(iconDifference)));
}

void TestForm::messageLogKeepsFourNewest()
{
    // Six messages are two more than the log keeps, so the oldest one is dropped twice. The "µ"
    // takes two bytes in UTF-8 and would come back garbled if the bytes were decoded in another
    // encoding.
    const QByteArray messages[] = {
        "<span style=' color:#0080ff;'>one</span><br/>",
        "<span style=' color:#ff0000;'>two µs</span><br/>",
        "three<br/>",
        "four<br/>",
        "five<br/>",
        "six<br/>",
    };
    QCOMPARE(window->appendLog(messages[0].constData()), QString::fromUtf8(messages[0]));
    QString expected = QString::fromUtf8(messages[0]);
    // Up to the fourth message nothing is lost: each call returns the earlier messages followed by
    // the new one, with no separator added.
    for (int i = 1; i < 4; ++i) {
        expected += QString::fromUtf8(messages[i]);
        QCOMPARE(window->appendLog(messages[i].constData()), expected);
    }
    // The fifth message pushes out "one", the sixth then "two µs". The order of those that remain
    // does not change.
    QCOMPARE(window->appendLog(messages[4].constData()),
             QString::fromUtf8(messages[1] + messages[2] + messages[3] + messages[4]));
    QCOMPARE(window->appendLog(messages[5].constData()),
             QString::fromUtf8(messages[2] + messages[3] + messages[4] + messages[5]));
    // The stored list is limited as well, not just the text that is returned, so it does not grow
    // with the number of messages.
    QCOMPARE(MainWindowTestAccess::messageLog(*window).size(), 4);
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(TestForm)
#include "tst_form.moc"
