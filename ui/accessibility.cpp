// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/gaugecircle.h"
#include "ui/mainwindowform.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVariant>

#include <initializer_list>

namespace {

QString named(const char *text)
{
    return QCoreApplication::translate(AccessibilityContext, text);
}

QString formText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// The gauge reads out the commanded angle, in degrees, on its scale.
class GaugeAccessible
    : public QAccessibleWidget
    , public QAccessibleValueInterface
{
public:
    explicit GaugeAccessible(GaugeCircle *gauge)
        : QAccessibleWidget(gauge, QAccessible::Dial)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return QString::number(gauge()->value());
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return gauge()->value(); }
    void setCurrentValue(const QVariant &) override {} // only a pulse button moves it
    QVariant maximumValue() const override { return gauge()->maxValue(); }
    QVariant minimumValue() const override { return gauge()->minValue(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    GaugeCircle *gauge() const { return static_cast<GaugeCircle *>(widget()); }
};

QAccessibleInterface *formInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("GaugeCircle"))
        return new GaugeAccessible(static_cast<GaugeCircle *>(object));
    // The list is never shown, yet Qt reports its items as showing, and a
    // screen reader's review reads them: shown without them.
    if (className == QLatin1String("QListWidget") && object->objectName() == QLatin1String("listWidget"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::List);
    // The pages' stack is layout only: as a layered pane, a screen reader
    // names it on each entry into a page.
    if (className == QLatin1String("QStackedWidget") &&
        object->objectName() == QLatin1String("qt_tabwidget_stackedwidget"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Client);
    // The plates and headings, by name: the form sets their texts, and Qt
    // makes their interfaces, before makeAccessible runs.
    static const QHash<QString, QAccessible::Role> backdrops = {
        {QStringLiteral("pushButton_s1"), QAccessible::Grouping},
        {QStringLiteral("pushButton_s2"), QAccessible::Grouping},
        {QStringLiteral("pushButton_s3"), QAccessible::Grouping},
        {QStringLiteral("pushButton_s4"), QAccessible::Grouping},
        {QStringLiteral("pushButton_s5"), QAccessible::Grouping},
        {QStringLiteral("pushButton_s6"), QAccessible::Grouping},
        {QStringLiteral("pushButton_s7"), QAccessible::Grouping},
        {QStringLiteral("pushButton_s8"), QAccessible::Grouping},
        {QStringLiteral("pushButton_3"), QAccessible::StaticText},
        {QStringLiteral("pushButton_4"), QAccessible::Grouping},
        {QStringLiteral("pushButton_5"), QAccessible::StaticText},
        {QStringLiteral("pushButton_6"), QAccessible::Grouping},
    };
    if (!qobject_cast<QPushButton *>(object))
        return nullptr;
    const auto role = backdrops.constFind(object->objectName());
    if (role == backdrops.constEnd())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), role.value());
}

// A button that only draws a plate or a heading: no Tab stop, and shown to
// a screen reader as a group or a label (formInterface).
void makeBackdrop(QPushButton *button, const QString &name)
{
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(name);
}

// With a screen reader on, Qt may have made a widget's interface while the
// form created it, before it had its name: made again, it is formInterface's.
void remakeInterface(QWidget *widget)
{
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::queryAccessibleInterface(widget);
}

// Tab into a line edit selects its text before the focus is reported, and a
// screen reader then reads that selection ("Text unselected.") instead of
// the field's name. Such a focus arrives here as one of no special reason,
// which selects nothing.
class PlainFocusIn : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn || m_resending)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        m_resending = true;
        QCoreApplication::sendEvent(watched, &plain);
        m_resending = false;
        return true;
    }

private:
    bool m_resending = false;
};

} // namespace

void installFormAccessibles()
{
    static const bool installed = [] {
        QAccessible::installFactory(formInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void makeAccessible(MainWindowForm *ui)
{
    // Settings: each label names the field beside it.
    const std::initializer_list<std::pair<QLabel *, QWidget *>> rows = {
        {ui->label_s1, ui->spinBox_1}, {ui->label_s2, ui->spinBox_2},   {ui->label_s3, ui->spinBox_3},
        {ui->label_s4, ui->spinBox_4}, {ui->label_s5, ui->spinBox_5},   {ui->label_s6, ui->spinBox_6},
        {ui->label_s7, ui->spinBox_7}, {ui->label_s8, ui->comboBox_s8},
    };
    const std::initializer_list<std::pair<QPushButton *, QLabel *>> plates = {
        {ui->pushButton_s1, ui->label_s1}, {ui->pushButton_s2, ui->label_s2},
        {ui->pushButton_s3, ui->label_s3}, {ui->pushButton_s4, ui->label_s4},
        {ui->pushButton_s5, ui->label_s5}, {ui->pushButton_s6, ui->label_s6},
        {ui->pushButton_s7, ui->label_s7}, {ui->pushButton_s8, ui->label_s8},
    };
    for (const auto &row : rows)
        row.first->setBuddy(row.second);
    for (const auto &plate : plates)
        makeBackdrop(plate.first, plate.second->text());

    // Servo Test: the headings are labels, the plates under them groups, and
    // each pulse button says its band, since "500us" is in both.
    const QString broad = formText("Broad Band");
    const QString narrow = formText("Narrow Band");
    makeBackdrop(ui->pushButton_3, broad);
    makeBackdrop(ui->pushButton_5, narrow);
    makeBackdrop(ui->pushButton_4, broad);
    makeBackdrop(ui->pushButton_6, narrow);
    for (QPushButton *pulse :
         {ui->pushButton_p1, ui->pushButton_p2, ui->pushButton_p3, ui->pushButton_p4, ui->pushButton_p5})
        pulse->setAccessibleName(broad + QLatin1Char(' ') + pulse->text());
    for (QPushButton *pulse : {ui->pushButton_p6, ui->pushButton_p7, ui->pushButton_p8})
        pulse->setAccessibleName(narrow + QLatin1Char(' ') + pulse->text());
    ui->gaugeCircle->setAccessibleName(named(QT_TRANSLATE_NOOP("Accessibility", "Commanded angle")));
    // A Tab stop, so a screen reader reads the angle; a click leaves the focus where it was.
    ui->gaugeCircle->setFocusPolicy(Qt::TabFocus);

    // The port box has no visible label. Qt 5 on Linux names a combo box by
    // its current item and only a label buddy ("labelled by") names it
    // there, so a hidden one does.
    ui->label_port = new QLabel(named(QT_TRANSLATE_NOOP("Accessibility", "Port")), ui->centralWidget);
    ui->label_port->setObjectName(QStringLiteral("label_port"));
    ui->label_port->setBuddy(ui->comboBox_com);
    ui->label_port->hide();
    ui->comboBox_com->setAccessibleName(ui->label_port->text());

    ui->lineEdit->setReadOnly(true);
    ui->lineEdit->setAccessibleName(named(QT_TRANSLATE_NOOP("Accessibility", "Servo version")));
    ui->lineEdit_lcdfirmware->setAccessibleName(named(QT_TRANSLATE_NOOP("Accessibility", "Firmware file")));
    remakeInterface(ui->listWidget);
    remakeInterface(ui->tabWidget->findChild<QWidget *>(QStringLiteral("qt_tabwidget_stackedwidget")));

    auto *plainFocusIn = new PlainFocusIn(ui->centralWidget);
    ui->lineEdit->installEventFilter(plainFocusIn);
    ui->lineEdit_lcdfirmware->installEventFilter(plainFocusIn);

    // The log pane: on, so Tab reaches it and its text is read, but read-only
    // and with its scroll bars as they looked while the pane was off.
    ui->textEdit->setEnabled(true);
    ui->textEdit->setReadOnly(true);
    // A caret the keyboard moves line by line; a click gives no focus, so
    // a mouse user never sees it.
    ui->textEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ui->textEdit->setFocusPolicy(Qt::TabFocus);
    ui->textEdit->setAccessibleName(named(QT_TRANSLATE_NOOP("Accessibility", "Messages")));
    ui->textEdit->verticalScrollBar()->setEnabled(false);
    ui->textEdit->horizontalScrollBar()->setEnabled(false);

    // Screen order: the top row with the port box before Connect, the file
    // buttons and the log, the tabs, each page's fields row by row, then the
    // buttons under the pages. Hidden pages are passed over.
    QWidget *const order[] = {
        ui->lineEdit,
        ui->comboBox_com,
        ui->pushButton_connect,
        ui->pushButton_open,
        ui->pushButton_save,
        ui->textEdit,
        ui->tabWidget->tabBar(),
        ui->spinBox_1,
        ui->spinBox_5,
        ui->spinBox_2,
        ui->spinBox_6,
        ui->spinBox_3,
        ui->spinBox_7,
        ui->spinBox_4,
        ui->comboBox_s8,
        ui->pushButton_p1,
        ui->pushButton_p2,
        ui->pushButton_p3,
        ui->pushButton_p4,
        ui->pushButton_p5,
        ui->pushButton_p6,
        ui->pushButton_p7,
        ui->pushButton_p8,
        ui->gaugeCircle,
        ui->pushButton_lcdfirmware,
        ui->lineEdit_lcdfirmware,
        ui->pushButton_lcdupgrade,
        ui->pushButton_readData,
        ui->pushButton_writeData,
        ui->pushButton_Default,
    };
    // The tab widget hands its focus to its bar, and through it Tab would
    // stop at the bar where the widget stands in the window's chain, first.
    ui->tabWidget->setFocusProxy(nullptr);
    ui->tabWidget->setFocusPolicy(Qt::NoFocus);
    for (size_t i = 1; i < sizeof order / sizeof order[0]; ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The window opens with the focus on the tabs, which draw none.
    ui->tabWidget->tabBar()->setFocus();
}

namespace Speech {

namespace {
QString logLine(const QString &text)
{
    return QStringLiteral("<span style='color:#0080ff'>%1</span> <br/>").arg(text.toHtmlEscaped());
}
} // namespace

QString testPosition(int pulseWidth, int angle)
{
    return named(QT_TRANSLATE_NOOP("Accessibility", "%1 µs, %2 degrees")).arg(pulseWidth).arg(angle);
}

QString servoDisconnectedByUpgrade()
{
    return logLine(
        named(QT_TRANSLATE_NOOP("Accessibility", "The upgrade is over: the servo is disconnected.")));
}

QString firmwareLoaded(const QString &fileName, qint64 size)
{
    return logLine(named(QT_TRANSLATE_NOOP("Accessibility", "Firmware file %1 loaded, %2 bytes."))
                       .arg(fileName)
                       .arg(size));
}

} // namespace Speech
