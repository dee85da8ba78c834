// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form's style sheets as the tests' own copy, and the widgets that carry
// each: the form test checks the window against them, and the look tests
// put them back to draw the window as it looked before any state rule
// (:disabled) was added to them.
#include <QString>
#include <QStringList>
#include <QVector>

namespace FormSheets {

// Pairs each style sheet with the object names of the widgets expected to carry it, so a test can
// walk table() and look every widget up by name. The sheets are plain string constants, and
// table() turns them into QString rows on each call. Both the constants and the inline function
// can be included from several sources without a clash at link time. A sheet compares equal only
// character for character, so the uneven spacing inside the strings is part of the data and must
// not be tidied.
const char *const SheetA =
    "QPushButton{background-color:white; color:black;   border-radius: 5px;  border: 2px; groove gray;border-style: "
    "outset;}QPushButton:hover{background-color:rgb(128,138, 138); color: white;}QPushButton:pressed{background-"
    "color:rgb(85, 170, 255); border-style: inset; }";
// Differs from SheetA only in the resting face, rgb(218, 37, 29) in place of white; the hover and
// pressed rules are the same, so a change to those belongs in both.
const char *const SheetB =
    "QPushButton{background-color:rgb(218, 37, 29); color:black;   border-radius: 5px;  border: 2px; groove "
    "gray;border-style: outset;}QPushButton:hover{background-color:rgb(128,138, 138); color: "
    "white;}QPushButton:pressed{background-color:rgb(85, 170, 255); border-style: inset; }";
// Has no hover or pressed rule, so a button with this sheet keeps its face under the mouse, unlike
// those with SheetA, SheetB or SheetD.
const char *const SheetC =
    "QPushButton {background-color:white; color:black;   border-radius: 5px;  border: 2px; groove gray;border-style: "
    "outset;}";
const char *const SheetD =
    "QPushButton {background-color:black; color:white;   border-radius: 5px;  border: 2px; groove gray;border-style: "
    "outset;}QPushButton:hover{background-color:rgb(128,138, 138); color: white;}QPushButton:pressed{background-"
    "color:rgb(85, 170, 255); border-style: inset; }";
const char *const SheetE = "QLineEdit {background-color:white; color:black;}";
const char *const SheetF =
    "QTextEdit {background-color:rgba(29, 29, 29, 100%); color:white; border-width: 2px;  border-color: white;}";
const char *const SheetG =
    "QComboBox {background-color:white; color: black;}QComboBox QAbstractItemView {background-color: white; color: "
    "black; selection-background-color: rgb(85, 170, 255); selection-color: black;}QComboBox::item "
    "{background-color: white; color: black;}QComboBox::item:selected {background-color: rgb(85, 170, 255); color: "
    "black;}";
// Only the first rule differs from SheetG: the box itself is white on black here. The drop-down
// list and its items keep the same black on white with a blue selection.
const char *const SheetH =
    "QComboBox {background-color:black; color: white;}QComboBox QAbstractItemView {background-color: white; color: "
    "black; selection-background-color: rgb(85, 170, 255); selection-color: black;}QComboBox::item "
    "{background-color: white; color: black;}QComboBox::item:selected {background-color: rgb(85, 170, 255); color: "
    "black;}";
const char *const SheetI =
    "QSpinBox {background-color:black; color: white;}QSpinBox:QAbstractItemView {background-color: white; color: "
    "white}";
const char *const SheetJ = "QLabel {background-color:white; color: black;}";
const char *const SheetK = "QLabel {color: white;}";
// The page rules select by object name (#tab_1 to #tab_3), so renaming a page in the form would
// silently lose its dark background.
const char *const SheetL =
    "QWidget#tab_1 {background-color:rgb(29, 29, 29);}QWidget#tab_2 {background-color:rgb(29, 29, "
    "29);}QWidget#tab_3 {background-color:rgb(29, 29, 29);}QTabBar::pane {background-color:rgb(29, 29, "
    "29);}QTabBar::tab {background-color:rgb(29, 29, 29); color:white}QTabBar::tab:selected "
    "{background-color:white; color:black}QTabWidget::tab-bar {background-color:rgb(29, 29, 29);}";
// A bare declaration with no selector, which Qt applies to the widget and to its children too;
// SheetN works the same way. The :/ path is looked up in the Qt resources built into the program.
const char *const SheetM = "background-image: url(:/img/back2.png);";
const char *const SheetN = "color: rgb(255, 255, 255);";

// One sheet and the widgets that carry it. `mayTurnOff`: the window may
// append a rule for the control's :disabled state to this sheet.
struct Styled {
    const char *row;
    // Object names as set in the form, without a type, so one row can mix widget classes, as the
    // last one does.
    QStringList names;
    QString sheet;
    // True in rows A, B, D, E, G and H. Since the extra rule is appended, the sheet given here
    // still stands at the start of what such a widget carries.
    bool mayTurnOff;
};

// Builds a fresh vector on each call, so a caller may change its copy freely. No widget name
// appears in more than one row, so each widget has a single expected sheet; a new widget goes into
// one row only.
inline QVector<Styled> table()
{
    return {
        {"A: file and data buttons",
         {"pushButton_open", "pushButton_save", "pushButton_writeData", "pushButton_readData",
          "pushButton_Default", "pushButton_lcdfirmware", "pushButton_lcdupgrade"},
         SheetA,
         true},
        {"B: connect", {"pushButton_connect"}, SheetB, true},
        {"C: plates",
         {"pushButton_3", "pushButton_4", "pushButton_5", "pushButton_6", "pushButton_s1", "pushButton_s2",
          "pushButton_s3", "pushButton_s4", "pushButton_s5", "pushButton_s6", "pushButton_s7",
          "pushButton_s8"},
         SheetC,
         false},
        {"D: pulse buttons",
         {"pushButton_p1", "pushButton_p2", "pushButton_p3", "pushButton_p4", "pushButton_p5",
          "pushButton_p6", "pushButton_p7", "pushButton_p8"},
         SheetD,
         true},
        {"E: line edits", {"lineEdit", "lineEdit_lcdfirmware"}, SheetE, true},
        {"F: log pane", {"textEdit"}, SheetF, false},
        {"G: port box", {"comboBox_com"}, SheetG, true},
        // comboBox_s1 carried its own sheet from the form; H replaces it.
        {"H: parameter boxes",
         {"comboBox_s1", "comboBox_s2", "comboBox_s3", "comboBox_s4", "comboBox_s5", "comboBox_s6",
          "comboBox_s7", "comboBox_s8"},
         SheetH,
         true},
        {"I: spin boxes",
         {"spinBox_1", "spinBox_2", "spinBox_3", "spinBox_4", "spinBox_5", "spinBox_6", "spinBox_7"},
         SheetI,
         false},
        {"J: parameter labels",
         {"label_4", "label_5", "label_s1", "label_s2", "label_s3", "label_s4", "label_s5", "label_s6",
          "label_s7", "label_s8"},
         SheetJ,
         false},
        {"K: version label", {"label_ver"}, SheetK, false},
        {"L: tabs", {"tabWidget"}, SheetL, false},
        {"M: background", {"frame"}, SheetM, false},
        {"N: white text", {"groupBox", "label"}, SheetN, false},
        {"no sheet",
         {"centralWidget", "tab_1", "tab_2", "tab_3", "gaugeCircle", "progressBar", "listWidget", "statusBar",
          "MainWindow"},
         QString(),
         false},
    };
}

} // namespace FormSheets
