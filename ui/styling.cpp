// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/styling.h"

#include "ui/mainwindowform.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextEdit>
#include <QVariant>

#include <initializer_list>

namespace {

// The tooltip a control had before it was turned off, while it is off.
const char ToolTipWhenOn[] = "quillomarToolTipWhenOn";

const char *const WhiteButton =
    "QPushButton{background-color:white; color:black;   border-radius: 5px;  border: 2px; groove gray;border-style: outset;}"
    "QPushButton:hover{background-color:rgb(128,138, 138); color: white;}"
    "QPushButton:pressed{background-color:rgb(85, 170, 255); border-style: inset; }";
const char *const RedButton =
    "QPushButton{background-color:rgb(218, 37, 29); color:black;   border-radius: 5px;  border: 2px; groove gray;border-style: outset;}"
    "QPushButton:hover{background-color:rgb(128,138, 138); color: white;}"
    "QPushButton:pressed{background-color:rgb(85, 170, 255); border-style: inset; }";
const char *const PlateButton =
    "QPushButton {background-color:white; color:black;   border-radius: 5px;  border: 2px; groove gray;border-style: outset;}";
const char *const BlackButton =
    "QPushButton {background-color:black; color:white;   border-radius: 5px;  border: 2px; groove gray;border-style: outset;}"
    "QPushButton:hover{background-color:rgb(128,138, 138); color: white;}"
    "QPushButton:pressed{background-color:rgb(85, 170, 255); border-style: inset; }";
const char *const WhiteLineEdit = "QLineEdit {background-color:white; color:black;}";
const char *const LogPane =
    "QTextEdit {background-color:rgba(29, 29, 29, 100%); color:white; border-width: 2px;  border-color: white;}";
// The open list: its view a descendant of the box, and its items drawn as
// the box's own ::item (so they took the box's white text on their white
// brush). Black on white; the highlighted item black on the blue of a
// pressed button (8.6:1).
const char *const WhiteComboBox =
    "QComboBox {background-color:white; color: black;}QComboBox QAbstractItemView {background-color: white; color: "
    "black; selection-background-color: rgb(85, 170, 255); selection-color: black;}"
    "QComboBox::item {background-color: white; color: black;}"
    "QComboBox::item:selected {background-color: rgb(85, 170, 255); color: black;}";
const char *const BlackComboBox =
    "QComboBox {background-color:black; color: white;}QComboBox QAbstractItemView {background-color: white; color: "
    "black; selection-background-color: rgb(85, 170, 255); selection-color: black;}"
    "QComboBox::item {background-color: white; color: black;}"
    "QComboBox::item:selected {background-color: rgb(85, 170, 255); color: black;}";
const char *const BlackSpinBox =
    "QSpinBox {background-color:black; color: white;}QSpinBox:QAbstractItemView {background-color: white; color: white}";
const char *const WhiteLabel = "QLabel {background-color:white; color: black;}";
const char *const WhiteText = "QLabel {color: white;}";
const char *const DarkTabs = "QWidget#tab_1 {background-color:rgb(29, 29, 29);}"
                             "QWidget#tab_2 {background-color:rgb(29, 29, 29);}"
                             "QWidget#tab_3 {background-color:rgb(29, 29, 29);}"
                             "QTabBar::pane {background-color:rgb(29, 29, 29);}"
                             "QTabBar::tab {background-color:rgb(29, 29, 29); color:white}"
                             "QTabBar::tab:selected {background-color:white; color:black}"
                             "QTabWidget::tab-bar {background-color:rgb(29, 29, 29);}";

// A control that is off: a dimmed face and text in the form's dark look.
// Each comes after the sheet's hover and pressed rules, so it also wins over
// them while the mouse is on a control that is off.
const char *const ButtonOff =
    "QPushButton:disabled{background-color:rgb(62, 62, 62); color:rgb(140, 140, 140); border-style: outset;}";
const char *const ComboBoxOff =
    "QComboBox:disabled{background-color:rgb(62, 62, 62); color:rgb(140, 140, 140);}";
const char *const LineEditOff =
    "QLineEdit:disabled{background-color:rgb(62, 62, 62); color:rgb(140, 140, 140);}";

// `offRule` only adds the look of the state off: a rule for :disabled alone
// leaves every enabled pixel as `sheet` draws it.
void styleAll(std::initializer_list<QWidget *> widgets, const char *sheet, const char *offRule = "")
{
    const QString text = QString::fromLatin1(sheet) + QString::fromLatin1(offRule);
    for (QWidget *widget : widgets)
        widget->setStyleSheet(text);
}

// The first `count` items get a white background through the box's item model.
void whitenItems(QComboBox *box, int count)
{
    auto *model = qobject_cast<QStandardItemModel *>(box->model());
    if (!model)
        return;
    const QBrush white(QColor(255, 255, 255, 255), Qt::SolidPattern);
    for (int row = 0; row < count; ++row) {
        if (QStandardItem *item = model->item(row, 0))
            item->setBackground(white);
    }
}

} // namespace

void setControlEnabled(QWidget *control, bool enabled, const QString &whyOff)
{
    const QVariant saved = control->property(ToolTipWhenOn);
    if (enabled && saved.isValid()) {
        control->setToolTip(saved.toString());
        control->setProperty(ToolTipWhenOn, QVariant());
    } else if (!enabled) {
        if (!saved.isValid())
            control->setProperty(ToolTipWhenOn, control->toolTip());
        control->setToolTip(whyOff);
    }
    control->setEnabled(enabled);
}

void applyStyling(MainWindowForm *ui)
{
    styleAll({ui->pushButton_open, ui->pushButton_save, ui->pushButton_writeData, ui->pushButton_readData,
              ui->pushButton_Default},
             WhiteButton, ButtonOff);
    styleAll({ui->pushButton_connect}, RedButton, ButtonOff);
    styleAll({ui->pushButton_lcdfirmware, ui->pushButton_lcdupgrade}, WhiteButton, ButtonOff);
    styleAll({ui->lineEdit, ui->lineEdit_lcdfirmware}, WhiteLineEdit, LineEditOff);
    styleAll({ui->textEdit}, LogPane);
    styleAll({ui->comboBox_com}, WhiteComboBox, ComboBoxOff);
    styleAll({ui->pushButton_3, ui->pushButton_4, ui->pushButton_5, ui->pushButton_6}, PlateButton);
    styleAll({ui->pushButton_s1, ui->pushButton_s2, ui->pushButton_s3, ui->pushButton_s4, ui->pushButton_s5,
              ui->pushButton_s6, ui->pushButton_s7, ui->pushButton_s8},
             PlateButton);
    styleAll({ui->pushButton_p1, ui->pushButton_p2, ui->pushButton_p3, ui->pushButton_p4, ui->pushButton_p5,
              ui->pushButton_p6, ui->pushButton_p7, ui->pushButton_p8},
             BlackButton, ButtonOff);
    styleAll({ui->label_4, ui->label_5}, WhiteLabel);
    styleAll({ui->label_s1, ui->label_s2, ui->label_s3, ui->label_s4, ui->label_s5, ui->label_s6,
              ui->label_s7, ui->label_s8},
             WhiteLabel);
    styleAll({ui->label_ver}, WhiteText);
    styleAll({ui->comboBox_s1, ui->comboBox_s2, ui->comboBox_s3, ui->comboBox_s4, ui->comboBox_s5,
              ui->comboBox_s6, ui->comboBox_s7, ui->comboBox_s8},
             BlackComboBox, ComboBoxOff);

    // Needs the items the form has inserted, so it comes after the sheets.
    for (QComboBox *box : {ui->comboBox_s1, ui->comboBox_s2, ui->comboBox_s3, ui->comboBox_s4,
                           ui->comboBox_s5, ui->comboBox_s6, ui->comboBox_s7})
        whitenItems(box, 11);
    whitenItems(ui->comboBox_s8, 2);

    styleAll({ui->spinBox_1, ui->spinBox_2, ui->spinBox_3, ui->spinBox_4, ui->spinBox_5, ui->spinBox_6,
              ui->spinBox_7},
             BlackSpinBox);
    styleAll({ui->tabWidget}, DarkTabs);
}
