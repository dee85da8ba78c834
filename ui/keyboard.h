// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window by keyboard: shortcuts for the file and read buttons and for
// the tabs, Return on a focused button, and a focus ring drawn only while
// the keyboard moves focus. A mouse user's window stays as it was.
#include <QColor>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class MainWindowForm;
class QMainWindow;
class QRect;
class QWidget;

// A key as written here ("Ctrl+Shift+O"), whatever the language.
QKeySequence portableKeys(const char *text);

// Ctrl+O, Ctrl+S and F5 press open, save and Download Data as a click
// would, and do nothing while their button is off but hand sayWhyOff the
// reason the button's tooltip gives; Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PageDown and Ctrl+PageUp switch the tabs from anywhere in the
// window; Return and Enter press the focused button. The three buttons'
// tooltips name their keys. Once, after the styling.
void installKeys(QMainWindow *window, MainWindowForm *ui,
                 const std::function<void(const QString &)> &sayWhyOff = {});

// Draws a ring around the focused control of `window` once Tab, Shift+Tab
// or an arrow key has moved the focus, and none from the next mouse press
// on. Its colour is picked against the control's face and the pixels it
// covers.
class FocusRing : public QObject
{
    Q_OBJECT

public:
    explicit FocusRing(QWidget *window);

    // The focused control it is drawn around, or null while none is drawn.
    QWidget *target() const;
    QColor color() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *focused);
    void place();
    void show(QWidget *parent, const QRect &area, const QColor &outer, const QColor &inner);
    void hideRing();

    QWidget *m_window;
    QPointer<QWidget> m_target;
    QPointer<QWidget> m_ring;
    bool m_keyboardMoved = false;
};
