// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindowform.h"

#include "ui/gaugecircle.h"

#include "params/paramranges.h"
#include "servo/testposition.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>

#include <iterator>

namespace {

// Builds the main window's controls at fixed pixel positions, without layouts, and gives them
// their texts. setupForm creates the widgets, largely through the helpers here, which store each
// one in its member of the form. It then settles how they overlap and calls retranslateForm, which
// looks its texts up in one translation context. retranslateForm can run again for another
// language, but only after setupForm, since it writes to widgets, tabs and list items made there.
// Connecting slots by name comes last, so filling in the form triggers none of those slots.
enum class FontRole { None, Form, Log };

// Only Form is bold; Log gets the normal weight. No size is set, so it stays that of the
// application's default font.
QFont formFont(FontRole role)
{
    QFont font;
    font.setFamily(QString::fromUtf8("微软雅黑"));
    const bool bold = role == FontRole::Form;
    font.setBold(bold);
    font.setWeight(bold ? QFont::Bold : QFont::Normal); // 75 and 50 on Qt 5
    return font;
}

// Creates one widget of the form: the field, its parent, object name,
// geometry and font, in that order.
template <typename Widget>
Widget *place(Widget *&field, QWidget *parent, const char *objectName, const QRect &geometry,
              FontRole font = FontRole::Form)
{
    // The member is assigned before anything else, so a widget made here can be the parent in a
    // later call, as groupBox is. The member's declared type decides which widget is created.
    field = new Widget(parent);
    field->setObjectName(QString::fromLatin1(objectName));
    field->setGeometry(geometry);
    // With None the widget keeps the font it inherits from its parent.
    if (font != FontRole::None)
        field->setFont(formFont(font));
    return field;
}

// Setting the limits also pulls the current value inside them: with a range of 1 to 10, a new box
// would go from 0 to 1. The minimum must not exceed the maximum, or Qt moves the other limit
// along.
void withRange(QSpinBox *box, LevelRange range)
{
    box->setMinimum(range.minimum);
    box->setMaximum(range.maximum);
}

// Tab pages are created without a parent; the tab widget adopts them.
QWidget *createPage(QWidget *&field, const char *objectName)
{
    // Nothing owns the page until addTab takes it, so each call needs its addTab later in
    // setupForm.
    field = new QWidget();
    field->setObjectName(QString::fromLatin1(objectName));
    return field;
}

// Falls back to the source text when no translation is found. The lookup happens at run time with
// a variable, so lupdate cannot collect texts from here; literals need QT_TRANSLATE_NOOP with this
// same context where they are written.
QString translated(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// The body is one empty paragraph, so the text edit starts blank. The whole string is also the
// lookup key in translated(), so even a changed space would miss a translation made for the old
// text.
const char *const TextEditHtml =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
    "p, li { white-space: pre-wrap; }\n"
    "</style></head><body style=\" font-family:'微软雅黑'; font-size:9pt; font-weight:400; font-style:normal;\">\n"
    "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
    "-qt-block-indent:0; text-indent:0px; font-family:'SimSun';\"><br /></p></body></html>";

} // namespace

// Meant to run once per window: a second call would create a second set of widgets and point the
// members at it.
void MainWindowForm::setupForm(QMainWindow *window)
{
    // A name the caller has already given the window is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(970, 607);

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));

    place(tabWidget, centralWidget, "tabWidget", {10, 145, 691, 201});
    tabWidget->setStyleSheet(QString());

    // Settings page: eight rows of plate button, label and value field.
    createPage(tab_2, "tab_2");
    // Siblings stack in the order they are created, so a plate must come before the label and
    // fields that lie on it. Created after them, it would cover them and take their clicks. The
    // same holds for the rows of the Servo Test page.
    place(pushButton_s1, tab_2, "pushButton_s1", {14, 10, 321, 31})->setMinimumSize(QSize(0, 13));
    place(label_s1, tab_2, "label_s1", {23, 18, 81, 16});
    place(pushButton_s2, tab_2, "pushButton_s2", {14, 50, 321, 31});
    place(pushButton_s3, tab_2, "pushButton_s3", {14, 90, 321, 31});
    place(pushButton_s4, tab_2, "pushButton_s4", {14, 130, 321, 31});
    place(pushButton_s5, tab_2, "pushButton_s5", {350, 10, 321, 31});
    place(comboBox_s1, tab_2, "comboBox_s1", {144, 10, 69, 22})
        ->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);"));
    place(comboBox_s2, tab_2, "comboBox_s2", {144, 50, 69, 22});
    place(comboBox_s3, tab_2, "comboBox_s3", {144, 90, 69, 22});
    place(comboBox_s4, tab_2, "comboBox_s4", {144, 140, 69, 22});
    place(pushButton_s6, tab_2, "pushButton_s6", {350, 50, 321, 31});
    place(pushButton_s7, tab_2, "pushButton_s7", {350, 90, 321, 31});
    place(pushButton_s8, tab_2, "pushButton_s8", {350, 130, 321, 31});
    place(comboBox_s6, tab_2, "comboBox_s6", {491, 54, 69, 22});
    place(comboBox_s5, tab_2, "comboBox_s5", {491, 14, 69, 22});
    place(comboBox_s8, tab_2, "comboBox_s8", {570, 133, 69, 26});
    place(comboBox_s7, tab_2, "comboBox_s7", {491, 94, 69, 22});
    place(label_s2, tab_2, "label_s2", {24, 58, 81, 16});
    place(label_s3, tab_2, "label_s3", {24, 99, 81, 16});
    place(label_s4, tab_2, "label_s4", {25, 138, 111, 16});
    place(label_s5, tab_2, "label_s5", {360, 18, 81, 16});
    place(label_s6, tab_2, "label_s6", {360, 58, 81, 16});
    place(label_s7, tab_2, "label_s7", {360, 98, 121, 16});
    place(label_s8, tab_2, "label_s8", {360, 138, 81, 16});
    withRange(place(spinBox_1, tab_2, "spinBox_1", {234, 12, 71, 26}), ParamRanges::Level);
    withRange(place(spinBox_2, tab_2, "spinBox_2", {234, 52, 71, 26}), ParamRanges::Level);
    withRange(place(spinBox_3, tab_2, "spinBox_3", {234, 92, 71, 26}), ParamRanges::Level);
    withRange(place(spinBox_4, tab_2, "spinBox_4", {234, 132, 71, 26}), ParamRanges::ResponseLevel);
    withRange(place(spinBox_6, tab_2, "spinBox_6", {569, 52, 71, 26}), ParamRanges::Level);
    withRange(place(spinBox_5, tab_2, "spinBox_5", {569, 12, 71, 26}), ParamRanges::Level);
    // The eighth row gets no spin box; its combo box offers just OFF and ON.
    withRange(place(spinBox_7, tab_2, "spinBox_7", {569, 92, 71, 26}), ParamRanges::CenterAdjust);
    // The title stays empty here because retranslateForm sets it. The order of the addTab calls
    // fixes the indexes: Settings 0, Servo Test 1, Information 2.
    tabWidget->addTab(tab_2, QString());

    // Servo Test page: two pulse-width rows and the gauge.
    createPage(tab_1, "tab_1");
    place(pushButton_3, tab_1, "pushButton_3", {10, 10, 391, 31});
    place(pushButton_4, tab_1, "pushButton_4", {10, 50, 391, 31});
    place(pushButton_5, tab_1, "pushButton_5", {10, 90, 391, 31});
    place(pushButton_6, tab_1, "pushButton_6", {10, 130, 391, 31});
    place(label_4, tab_1, "label_4", {22, 60, 81, 16});
    place(label_5, tab_1, "label_5", {22, 138, 81, 16});
    place(pushButton_p1, tab_1, "pushButton_p1", {106, 55, 51, 23});
    place(pushButton_p2, tab_1, "pushButton_p2", {166, 55, 51, 23});
    place(pushButton_p3, tab_1, "pushButton_p3", {226, 55, 51, 23});
    place(pushButton_p4, tab_1, "pushButton_p4", {286, 55, 51, 23});
    place(pushButton_p5, tab_1, "pushButton_p5", {346, 55, 51, 23});
    place(pushButton_p7, tab_1, "pushButton_p7", {285, 135, 51, 23});
    place(pushButton_p6, tab_1, "pushButton_p6", {225, 135, 51, 23});
    place(pushButton_p8, tab_1, "pushButton_p8", {345, 135, 51, 23});
    // At this size the gauge's 260 by 140 drawing is scaled by about 1.004, so its lines and
    // digits come out close to their nominal pixel sizes.
    place(gaugeCircle, tab_1, "gaugeCircle", {415, 8, 261, 141}, FontRole::None);
    // 180 units in 6 major steps put a label at every 30, from -90 to 90, and 5 minor steps put a
    // tick at every 6. The gauge's initial value 0 lies halfway, so the needle starts upright.
    gaugeCircle->setMinValue(-90.0);
    gaugeCircle->setMaxValue(90.0);
    gaugeCircle->setScaleMajor(6);
    gaugeCircle->setScaleMinor(5);
    gaugeCircle->setUsedColor(QColor(96, 93, 92, 255));
    // The same colour as the used part, so the band looks like one plain arc and the needle and
    // the number show the value.
    gaugeCircle->setFreeColor(QColor(96, 93, 92, 255));
    gaugeCircle->setScaleColor(QColor(255, 255, 255, 255));
    gaugeCircle->setPointerColor(QColor(218, 37, 29, 255));
    gaugeCircle->setOverlayColor(QColor(255, 170, 127, 255));
    tabWidget->addTab(tab_1, QString());

    // Information page: the LCD-card upgrade.
    createPage(tab_3, "tab_3");
    // A style sheet without a selector also applies to child widgets, so the white text colour
    // reaches the controls inside the group. Their positions below are relative to the group box,
    // not the page.
    place(groupBox, tab_3, "groupBox", {10, 10, 331, 151})
        ->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    place(pushButton_lcdfirmware, groupBox, "pushButton_lcdfirmware", {23, 19, 111, 31});
    place(lineEdit_lcdfirmware, groupBox, "lineEdit_lcdfirmware", {135, 20, 181, 31});
    place(pushButton_lcdupgrade, groupBox, "pushButton_lcdupgrade", {23, 67, 291, 31});
    place(progressBar, groupBox, "progressBar", {23, 118, 291, 23})->setValue(24);
    tabWidget->addTab(tab_3, QString());

    // The -2 offsets push the frame's left and top edges out of the central widget, where they are
    // clipped.
    place(frame, centralWidget, "frame", {-2, -2, 721, 451});
    // The controls are siblings of the frame, not children, so they do not inherit this background
    // image.
    frame->setStyleSheet(QStringLiteral("background-image: url(:/img/back2.png);"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    place(pushButton_save, centralWidget, "pushButton_save", {96, 110, 75, 23});
    place(pushButton_open, centralWidget, "pushButton_open", {10, 110, 75, 23});
    place(label_ver, centralWidget, "label_ver", {620, 370, 81, 16});
    place(textEdit, centralWidget, "textEdit", {310, 84, 391, 81}, FontRole::Log);
    place(pushButton_connect, centralWidget, "pushButton_connect", {620, 53, 81, 25});
    place(label, centralWidget, "label", {300, 56, 31, 16})
        ->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    place(lineEdit, centralWidget, "lineEdit", {335, 55, 171, 22});
    place(comboBox_com, centralWidget, "comboBox_com", {518, 55, 91, 22});
    place(pushButton_Default, centralWidget, "pushButton_Default", {220, 370, 101, 23});
    place(pushButton_readData, centralWidget, "pushButton_readData", {10, 370, 101, 23});
    place(pushButton_writeData, centralWidget, "pushButton_writeData", {118, 370, 91, 23});
    place(listWidget, centralWidget, "listWidget", {340, 350, 161, 71});
    // retranslateForm writes to rows 0 to 4 without checking that they exist, so this count must
    // match its modelNames. The list passed as parent appends each item and owns it.
    for (int i = 0; i < 5; ++i)
        new QListWidgetItem(listWidget);

    window->setCentralWidget(centralWidget);

    // The background frame ends up below every other child of centralWidget.
    QWidget *const raiseOrder[] = {
        frame,
        tabWidget,
        pushButton_save,
        pushButton_open,
        label_ver,
        textEdit,
        pushButton_connect,
        label,
        lineEdit,
        comboBox_com,
        pushButton_Default,
        pushButton_readData,
        pushButton_writeData,
        listWidget,
    };
    // Each raise puts a widget on top, so the array runs from bottom to top. textEdit has to
    // follow tabWidget because it overlaps its upper 20 pixels (y 145 to 164). A new child of
    // centralWidget that is left out of the array ends up beneath the frame.
    for (QWidget *widget : raiseOrder)
        widget->raise();

    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);

    // Needs the tabs and list items to exist already, and runs before the slots are connected,
    // because filling the combo boxes emits their index signals.
    retranslateForm(window);

    // Opens on the Servo Test page.
    tabWidget->setCurrentIndex(1);

    // Connects the window's slots named on_<object name>_<signal> to the child widgets, so the
    // object names passed to place() must match such slots; renaming one side alone loses the
    // connection without a compile error.
    QMetaObject::connectSlotsByName(window);
}

void MainWindowForm::retranslateForm(QMainWindow *window)
{
    window->setWindowTitle(translated("MainWindow"));

    // Pairs a button with its untranslated text. The table is rebuilt on each call because it
    // holds this form's own pointers; the loop after it translates, while QT_TRANSLATE_NOOP merely
    // marks the literals for lupdate.
    struct ButtonText {
        QAbstractButton *button;
        const char *text;
    };
    const ButtonText buttonTexts[] = {
        {pushButton_s1, ""},
        {pushButton_s2, ""},
        {pushButton_s3, ""},
        {pushButton_s4, ""},
        {pushButton_s5, ""},
        {pushButton_s6, ""},
        {pushButton_s7, ""},
        {pushButton_s8, ""},
        {pushButton_3, QT_TRANSLATE_NOOP("MainWindow", "Broad Band")},
        {pushButton_4, ""},
        {pushButton_5, QT_TRANSLATE_NOOP("MainWindow", "Narrow Band")},
        {pushButton_6, ""},
        {pushButton_lcdfirmware, QT_TRANSLATE_NOOP("MainWindow", "Load firmware")},
        {pushButton_lcdupgrade, QT_TRANSLATE_NOOP("MainWindow", " LCD Upgrade")},
        {pushButton_save, QT_TRANSLATE_NOOP("MainWindow", "save")},
        {pushButton_open, QT_TRANSLATE_NOOP("MainWindow", "open")},
        {pushButton_connect, QT_TRANSLATE_NOOP("MainWindow", " Connect")},
        {pushButton_Default, QT_TRANSLATE_NOOP("MainWindow", "Reset Default")},
        {pushButton_readData, QT_TRANSLATE_NOOP("MainWindow", "Download Data")},
        {pushButton_writeData, QT_TRANSLATE_NOOP("MainWindow", "Upload Data")},
    };
    for (const ButtonText &entry : buttonTexts)
        entry.button->setText(translated(entry.text));
    // The test widths, "500us", from their table; like the levels they read
    // the same in every language and have no entry in the .ts files.
    QPushButton *const testButtons[] = {pushButton_p1, pushButton_p2, pushButton_p3, pushButton_p4,
                                        pushButton_p5, pushButton_p6, pushButton_p7, pushButton_p8};
    // Buttons and widths are paired by index alone, so the order of both tables matters; this
    // check catches a difference in length, not in order.
    static_assert(std::size(testButtons) == std::size(TestButtons), "one button for each test position");
    // The temporary byte array lives until the end of the statement, so the pointer from
    // constData() is still valid inside translated().
    for (std::size_t i = 0; i < std::size(testButtons); ++i)
        testButtons[i]->setText(translated((QByteArray::number(TestButtons[i].width) + "us").constData()));

    // A table of its own, since QLabel and QAbstractButton have no common base with setText.
    struct LabelText {
        QLabel *label;
        const char *text;
    };
    const LabelText labelTexts[] = {
        {label_s1, QT_TRANSLATE_NOOP("MainWindow", "Max Power")},
        {label_s2, QT_TRANSLATE_NOOP("MainWindow", "Turn Boost")},
        {label_s3, QT_TRANSLATE_NOOP("MainWindow", "Dead Band")},
        {label_s4, QT_TRANSLATE_NOOP("MainWindow", "Response Level")},
        {label_s5, QT_TRANSLATE_NOOP("MainWindow", "Max Torque")},
        {label_s6, QT_TRANSLATE_NOOP("MainWindow", "Turn Brake")},
        {label_s7, QT_TRANSLATE_NOOP("MainWindow", "Center Adjustment")},
        {label_s8, QT_TRANSLATE_NOOP("MainWindow", "Soft Start")},
        {label_4, QT_TRANSLATE_NOOP("MainWindow", "PWM")},
        {label_5, QT_TRANSLATE_NOOP("MainWindow", "PWM")},
        {label_ver, QT_TRANSLATE_NOOP("MainWindow", "  Ver.1.0")},
        {label, QT_TRANSLATE_NOOP("MainWindow", " Ver.")},
    };
    for (const LabelText &entry : labelTexts)
        entry.label->setText(translated(entry.text));

    // Eleven entries, 0 to 10, so the row index equals the level shown.
    QStringList levels;
    for (int level = 0; level <= 10; ++level)
        levels.append(translated(QByteArray::number(level).constData()));
    for (QComboBox *box : {comboBox_s1, comboBox_s2, comboBox_s3, comboBox_s4, comboBox_s6, comboBox_s5}) {
        // Without clearing, a second call would leave 22 entries. Clearing also drops the
        // selection, and the first insertion selects row 0, so a caller that retranslates a form
        // in use has to restore the chosen levels itself.
        box->clear();
        box->insertItems(0, levels);
    }
    comboBox_s8->clear();
    // Row 0 is OFF and row 1 is ON in every language, so the index can be used where the text
    // cannot.
    comboBox_s8->insertItems(0, {translated(QT_TRANSLATE_NOOP("MainWindow", "OFF")),
                                 translated(QT_TRANSLATE_NOOP("MainWindow", "ON"))});
    comboBox_s7->clear();
    comboBox_s7->insertItems(0, levels);

    // Tabs are looked up by page, so changing their order in setupForm does not mix up the titles.
    tabWidget->setTabText(tabWidget->indexOf(tab_2), translated(QT_TRANSLATE_NOOP("MainWindow", "Settings")));
    tabWidget->setTabText(tabWidget->indexOf(tab_1),
                          translated(QT_TRANSLATE_NOOP("MainWindow", "Servo Test")));
    tabWidget->setTabText(tabWidget->indexOf(tab_3),
                          translated(QT_TRANSLATE_NOOP("MainWindow", "Information")));
    groupBox->setTitle(translated(QT_TRANSLATE_NOOP("MainWindow", "  Update")));
    // Replaces the whole content, so a later call also empties whatever the text edit has
    // collected.
    textEdit->setHtml(translated(TextEditHtml));

    const char *const modelNames[] = {
        QT_TRANSLATE_NOOP("MainWindow", "KRV-A07"), QT_TRANSLATE_NOOP("MainWindow", "H7021N4"),
        QT_TRANSLATE_NOOP("MainWindow", "RQ-71TN"), QT_TRANSLATE_NOOP("MainWindow", "RQ-72TN"),
        QT_TRANSLATE_NOOP("MainWindow", "RQ-73TN"),
    };
    const bool sorting = listWidget->isSortingEnabled();
    // With sorting on, a changed text can move its item at once: on the first call KRV-A07 would
    // sink from row 0 below the blank items and be overwritten when the loop reached its new row.
    // The previous setting is restored afterwards.
    listWidget->setSortingEnabled(false);
    for (int row = 0; row < 5; ++row)
        listWidget->item(row)->setText(translated(modelNames[row]));
    listWidget->setSortingEnabled(sorting);
}
