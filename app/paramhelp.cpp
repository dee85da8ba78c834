// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paramhelp.h"

#include "app/announcer.h"

#include "params/paramranges.h"
#include "ui/mainwindowform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <iterator>

namespace {

// Looks the text up at call time, so the result follows the translators installed at that moment;
// with no translation found, Qt returns the English text itself. The context has to equal the
// "Help" given to QT_TRANSLATE_NOOP below, or the lookup misses.
QString help(const char *text)
{
    return QCoreApplication::translate(HelpContext, text);
}

// Ties one parameter's texts to its member of ParamView. The same member pointer later selects the
// range and the model's default, so a row cannot show one parameter's words with another's numbers
// as long as its pointer is right.
struct RowHelp {
    qint16 ParamView::*field;
    const char *does;  // what it does, in a sentence or two
    const char *range; // "%1 to %2" and which way is more
};

// In the form's order; the soft start's range names its two choices.
const RowHelp Rows[ParamHelpRows] = {
    {&ParamView::maxPower,
     QT_TRANSLATE_NOOP("Help", "How much drive the motor may get. Lower runs cooler and draws less current."),
     QT_TRANSLATE_NOOP("Help", "Levels %1 to %2: a higher level allows more drive.")},
    {&ParamView::turnBoost,
     QT_TRANSLATE_NOOP("Help",
                       "Extra drive when a move starts. More feels snappier; too much can overshoot."),
     QT_TRANSLATE_NOOP("Help", "Levels %1 to %2: a higher level gives a stronger boost.")},
    {&ParamView::deadBand,
     QT_TRANSLATE_NOOP("Help",
                       "How small a change of the signal is ignored around the held position. Smaller "
                       "is more precise; too small can make the servo jitter."),
     QT_TRANSLATE_NOOP("Help", "Levels %1 to %2: a higher level ignores larger changes.")},
    {&ParamView::responseLevel,
     QT_TRANSLATE_NOOP("Help", "How quickly the servo reacts to a change of the signal."),
     QT_TRANSLATE_NOOP("Help", "Levels %1 to %2: a higher level reacts faster.")},
    {&ParamView::maxTorque,
     QT_TRANSLATE_NOOP("Help", "The most force the servo uses to reach and hold a position."),
     QT_TRANSLATE_NOOP("Help", "Levels %1 to %2: a higher level allows more force.")},
    {&ParamView::turnBrake,
     QT_TRANSLATE_NOOP("Help",
                       "How firmly the servo brakes as it arrives. More stops overshoot; too much makes "
                       "the end of a move sluggish."),
     QT_TRANSLATE_NOOP("Help", "Levels %1 to %2: a higher level brakes harder.")},
    {&ParamView::centerAdjust,
     QT_TRANSLATE_NOOP("Help", "Moves the centre position a little, to trim a linkage."),
     QT_TRANSLATE_NOOP("Help", "Steps %1 to %2: 0 keeps the servo's own centre; each step moves it a little "
                               "further to one side.")},
    {&ParamView::softStart,
     QT_TRANSLATE_NOOP("Help", "On: after power-up the servo moves slowly to its first position instead of "
                               "jumping."),
     QT_TRANSLATE_NOOP("Help", "%1 or %2.")},
};

// Any value other than SoftStartOn reads as OFF.
QString softStartText(qint16 value)
{
    // The items of comboBox_s8, as the form shows them.
    return QCoreApplication::translate("MainWindow", value == ParamRanges::SoftStartOn ? "ON" : "OFF");
}

// Soft start is told apart by its member pointer, not by its row number, so reordering Rows does
// not affect it.
QString levelText(qint16 ParamView::*field, qint16 value)
{
    return field == &ParamView::softStart ? softStartText(value) : QString::number(value);
}

// Has three outcomes: no servo connected, a model without default levels, or the level itself. The
// optional is dereferenced only after both checks have passed.
QString defaultLine(const RowHelp &row, const ServoDefaults &servo)
{
    if (!servo.connected)
        return help(QT_TRANSLATE_NOOP("Help", "Connect a servo to see its model's default."));
    if (!servo.levels)
        return help(QT_TRANSLATE_NOOP("Help", "No default for this model."));
    // The level goes in after translation, so a translated text must keep its %1. For the third
    // row the member pointer reads deadBand from the model's levels.
    return help(QT_TRANSLATE_NOOP("Help", "Default for this model: %1."))
        .arg(levelText(row.field, (*servo.levels).*row.field));
}

QString rangeLine(const RowHelp &row)
{
    const LevelRange range = ParamRanges::rangeOf(row.field);
    // Both ends pass through levelText, so soft start's range shows words where the other rows
    // show numbers.
    return help(row.range).arg(levelText(row.field, range.minimum), levelText(row.field, range.maximum));
}

// Escaping comes before the line breaks are put in; the other way round, the break tags would be
// escaped too and appear as text.
QString toolTipOf(const QString &lines)
{
    // Rich text, so Qt wraps a long sentence instead of showing one wide line.
    return QStringLiteral("<p>") + lines.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")) +
           QStringLiteral("</p>");
}

} // namespace

// Joins effect, range and default in that order. A row outside 0 to 7 gives an empty string
// instead of reading past Rows.
QString paramHelpText(int row, const ServoDefaults &servo)
{
    if (row < 0 || row >= ParamHelpRows)
        return QString();
    const RowHelp &rowHelp = Rows[row];
    return QStringList {help(rowHelp.does), rangeLine(rowHelp), defaultLine(rowHelp, servo)}.join(
        QLatin1Char('\n'));
}

// The texts are fixed when they are set, so this has to run again whenever the servo's state or
// the language changes.
void showParamHelp(MainWindowForm *ui, const ServoDefaults &servo)
{
    struct RowWidgets {
        QWidget *label;
        QWidget *field;
        QWidget *plate;
    };
    // Matched to Rows by index alone: both tables must keep the same order, or a widget gets
    // another parameter's help. The last row's field is a combo box, hence the plain QWidget
    // pointers.
    const RowWidgets rows[ParamHelpRows] = {
        {ui->label_s1, ui->spinBox_1, ui->pushButton_s1}, {ui->label_s2, ui->spinBox_2, ui->pushButton_s2},
        {ui->label_s3, ui->spinBox_3, ui->pushButton_s3}, {ui->label_s4, ui->spinBox_4, ui->pushButton_s4},
        {ui->label_s5, ui->spinBox_5, ui->pushButton_s5}, {ui->label_s6, ui->spinBox_6, ui->pushButton_s6},
        {ui->label_s7, ui->spinBox_7, ui->pushButton_s7}, {ui->label_s8, ui->comboBox_s8, ui->pushButton_s8},
    };
    static_assert(std::size(Rows) == ParamHelpRows, "one help a row");
    for (int row = 0; row < ParamHelpRows; ++row) {
        const QString text = paramHelpText(row, servo);
        const QString tip = toolTipOf(text);
        for (QWidget *widget : {rows[row].label, rows[row].field, rows[row].plate})
            widget->setToolTip(tip);
        // Gets the plain lines rather than the tooltip's rich text, which keeps markup out of the
        // description.
        for (QWidget *widget : {rows[row].label, rows[row].field, rows[row].plate})
            Announcer::setHelp(widget, text);
    }
}
