// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speaks each new log message through the screen reader, without moving
// the focus.
//
// Qt 6.8 and later send an announcement. Qt 5 and earlier Qt 6 have none,
// and their AT-SPI bridge drops alerts; Orca does speak a notification
// object the moment it is shown, even while a box is open (it speaks
// neither text inserted into a pane without focus nor a name change of a
// box's label). So each message gets a notification named with its plain
// text, shown once. A few of them take turns, so a screen reader that
// reads the name a moment later still reads its own message. They are one
// pixel, draw nothing and take no click or focus: the window looks the
// same. Without a screen reader the bridge sends nothing, and nothing here
// waits for one.

#include <QString>

class QComboBox;
class QTabWidget;
class QWidget;

namespace Announcer {

// Announces the plain text of the log fragment html on behalf of window.
void announce(QWidget *window, const QString &html);

// Announces text as it stands, for what is said but not logged.
void say(QWidget *window, const QString &text);

// Says the name of each new page of tabs shown while window is on screen,
// unless the focus is on the tabs themselves, which say it.
void speakPages(QWidget *window, QTabWidget *tabs);

// A box's value: its description, which a screen reader speaks after the
// box's name when it takes the focus, and an announcement of each new one
// while it has the focus. Qt's box offers no current item to read, and
// drops a change of its name.
void speakValue(QWidget *window, QComboBox *box);

// A field's description is made of parts set on their own, said in this
// order: a box's value (or a longer line for it, the port's adapter), a note
// (that the value is not written yet) and the field's help.
void describe(QWidget *field);
void setValueLine(QComboBox *box, const QString &line);
void setNote(QWidget *field, const QString &note);
void setHelp(QWidget *field, const QString &help);

} // namespace Announcer
