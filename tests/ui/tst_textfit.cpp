// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the form fits inside its widget on desktops at 96 to 192
// dpi, with the program's own start-up settings (scaling, font
// substitution), in English and in each translation. Each run is this
// program as a child on a private Xvfb display with QT_FONT_DPI and the
// language set; the child builds the window, measures every text-bearing
// widget and prints what it found, and the table compares.

#include "virtualdisplay.h"

#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/translations.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <cstdio>
#include <utility>

namespace {

const char ChildVariable[] = "QUILLOMAR_TEXTFIT_CHILD";
// 100, 125, 150 and 200 %, and Xvfb's own 100 dpi, a scale just above 1.
const int DesktopDpis[] = {96, 100, 120, 144, 192};
// The translations at 100 and 200 %; "" is English, at every dpi above.
const char *const Languages[] = {"", "zh_CN", "de", "es", "fr", "ja"};
const int TranslatedDpis[] = {96, 192};
const char LanguageVariable[] = "QUILLOMAR_TEXTFIT_LANGUAGE";

// One measured text: its advance width and the width its widget gives it,
// both in the widget's own (logical) pixels.
struct Fit {
    QString row;
    QString text;
    int width = 0;
    int available = 0;
};

// The window of one run: its pixel ratio and its size in form pixels.
struct Scale {
    QString name;
    int dpi = 0;
    double ratio = 0.0;
    QSize size;
};

// ---- child: measure the window --------------------------------------------

int advance(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

void report(const QString &row, const QString &text, int width, int available)
{
    std::printf("fit\t%s\t%s\t%d\t%d\n", qPrintable(row), text.toUtf8().constData(), width, available);
}

// A widget the program hid for good (the numeric combo boxes, the list).
bool hiddenForGood(const QWidget *widget)
{
    return widget->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
           widget->testAttribute(Qt::WA_WState_Hidden);
}

void measureButton(QPushButton *button, const QString &text)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    report(button->objectName() + QStringLiteral(" '") + text + QLatin1Char('\''), text,
           advance(button, text), contents.width());
}

void measureLabel(QLabel *label)
{
    const int margin = label->margin();
    report(label->objectName(), label->text(), advance(label, label->text()),
           label->contentsRect().width() - 2 * margin);
}

void measureCombo(QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The label is drawn one pixel in from each side of the edit field.
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        report(combo->objectName() + QStringLiteral(" '") + text + QLatin1Char('\''), text,
               advance(combo, text), field.width() - 2);
    }
}

void measureSpinBox(QSpinBox *spin)
{
    // The widest value the box can show, in its own line edit, whose text
    // keeps a 2-pixel margin on each side.
    const auto *edit = spin->findChild<QLineEdit *>();
    const int before = spin->value();
    QString widest;
    for (int value : {spin->minimum(), spin->maximum()}) {
        spin->setValue(value);
        if (advance(spin, spin->text()) > advance(spin, widest))
            widest = spin->text();
    }
    spin->setValue(before);
    const QMargins margins = edit->textMargins();
    report(spin->objectName(), widest, advance(edit, widest),
           edit->contentsRect().width() - margins.left() - margins.right() - 4);
}

void measureTabs(QTabWidget *tabs)
{
    const QTabBar *bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(i);
        option.text = bar->tabText(i);
        option.shape = bar->shape();
        const QRect textRect = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        // A tab pushed out of the bar is cut as surely as a short one.
        const int available =
            option.rect.left() >= 0 && option.rect.right() <= bar->width() - 1 ? textRect.width() : 0;
        report(tabs->objectName() + QStringLiteral(" tab ") + QString::number(i), option.text,
               advance(bar, option.text), available);
    }
}

void measureGroupBox(QGroupBox *group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label =
        group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    report(group->objectName(), group->title(), advance(group, group->title()),
           label.intersected(group->rect()).width());
}

void measureProgressBar(QProgressBar *bar)
{
    // The longest text it shows is at 100 %.
    const int before = bar->value();
    bar->setValue(bar->maximum());
    const QString text = bar->text();
    bar->setValue(before);
    QStyleOptionProgressBar option;
    option.initFrom(bar);
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.progress = bar->maximum();
    option.text = text;
    option.textVisible = bar->isTextVisible();
    const QRect label = bar->style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, bar);
    report(bar->objectName(), text, advance(bar, text), label.width());
}

int measureForm(int argc, char *argv[])
{
    applyStartupSettings();
    QApplication app(argc, argv);
    const QString language = qEnvironmentVariable(LanguageVariable);
    if (Translations::install({language.isEmpty() ? QStringLiteral("C") : language}) != language)
        return 3;
    MainWindow window(nullptr, [] { return QStringList(); });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    std::printf("scale\t%g\t%d\t%d\n", window.devicePixelRatioF(), window.width(), window.height());

    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")) ||
            hiddenForGood(widget))
            continue;
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            if (!button->text().isEmpty())
                measureButton(button, button->text());
            // The connect button reads "Disconnect" while a servo is connected.
            if (button->text() == uiText("Connect"))
                measureButton(button, uiText("Disconnect"));
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (!label->text().isEmpty())
                measureLabel(label);
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            measureCombo(combo);
        } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
            measureSpinBox(spin);
        } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            measureTabs(tabs);
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            measureGroupBox(group);
        } else if (auto *bar = qobject_cast<QProgressBar *>(widget)) {
            measureProgressBar(bar);
        }
    }
    // The undo button gets its text when it shows, once a write can be undone.
    if (auto *undo = window.findChild<QPushButton *>(QStringLiteral("pushButton_undo")))
        measureButton(undo, QCoreApplication::translate("Edits", "Undo"));
    std::fflush(stdout);
    return 0;
}

} // namespace

// ---- the test: run the child at each dpi and compare -----------------------

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowScalesWithTheDesktop_data();
    void windowScalesWithTheDesktop();
    void textFitsItsWidget_data();
    void textFitsItsWidget();

private:
    // One child run; false, with a failure or a warning, when it measured nothing.
    bool measureRun(const QString &language, int dpi);

    VirtualDisplay m_display;
    QList<Scale> m_scales;
    QList<Fit> m_fits;
};

void TestTextFit::initTestCase()
{
    QVERIFY2(m_display.start(QByteArrayLiteral(QUILLOMAR_XVFB)), "cannot start " QUILLOMAR_XVFB);
    QList<QPair<QString, int>> runs;
    for (int dpi : DesktopDpis)
        runs.append({QString(), dpi});
    for (const char *language : Languages)
        for (int dpi : TranslatedDpis)
            if (*language)
                runs.append({QString::fromLatin1(language), dpi});
    for (const auto &run : std::as_const(runs))
        QVERIFY(measureRun(run.first, run.second));
}

bool TestTextFit::measureRun(const QString &language, int dpi)
{
    const QString name = language.isEmpty() ? QStringLiteral("%1 dpi").arg(dpi)
                                            : QStringLiteral("%1 %2 dpi").arg(language).arg(dpi);
    QProcess child;
    // The scale comes from the desktop's resolution and the program alone.
    QProcessEnvironment environment = m_display.clientEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
    environment.insert(QString::fromLatin1(LanguageVariable), language);
    environment.insert(QStringLiteral("QT_FONT_DPI"), QString::number(dpi));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    [&] {
        QVERIFY2(child.waitForFinished(60000), qPrintable(QStringLiteral("the %1 run hangs").arg(name)));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }();
    if (QTest::currentTestFailed())
        return false;

    const QString suffix = QStringLiteral(" @ ") + name;
    bool scaled = false;
    int rows = 0;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (fields.value(0) == QLatin1String("scale") && fields.size() == 4) {
            m_scales.append(
                {name, dpi, fields.at(1).toDouble(), QSize(fields.at(2).toInt(), fields.at(3).toInt())});
            scaled = true;
        } else if (fields.value(0) == QLatin1String("fit") && fields.size() == 5) {
            m_fits.append({fields.at(1) + suffix, fields.at(2), fields.at(3).toInt(), fields.at(4).toInt()});
            ++rows;
        }
    }
    if (!scaled || rows == 0)
        qWarning().noquote() << "the" << name << "run measured nothing";
    return scaled && rows > 0;
}

void TestTextFit::windowScalesWithTheDesktop_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("size");
    for (const Scale &scale : std::as_const(m_scales))
        QTest::newRow(qPrintable(scale.name)) << scale.dpi << scale.ratio << scale.size;
}

void TestTextFit::windowScalesWithTheDesktop()
{
    // The form keeps its 708 x 450 layout and the desktop scales it whole.
    QFETCH(int, dpi);
    QFETCH(double, ratio);
    QFETCH(QSize, size);
    QVERIFY2(qAbs(ratio - dpi / 96.0) < 0.001, qPrintable(QStringLiteral("pixel ratio %1").arg(ratio)));
    QCOMPARE(size, QSize(708, 450));
}

void TestTextFit::textFitsItsWidget_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("available");
    for (const Fit &fit : std::as_const(m_fits))
        QTest::newRow(qPrintable(fit.row)) << fit.text << fit.width << fit.available;
}

void TestTextFit::textFitsItsWidget()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, available);
    QVERIFY2(width <= available, qPrintable(QStringLiteral("\"%1\" is %2 px wide, the widget gives it %3 px")
                                                .arg(text)
                                                .arg(width)
                                                .arg(available)));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(ChildVariable))
        return measureForm(argc, argv);
    QCoreApplication app(argc, argv);
    TestTextFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_textfit.moc"
