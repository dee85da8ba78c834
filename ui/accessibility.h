// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form for screen-reader and keyboard users: names and roles from the
// visible labels, the Tab order, the log pane reachable and readable line
// by line, the gauge a Tab stop. Nothing that is drawn changes until the
// keyboard moves the focus.
#include <QString>

class MainWindowForm;

// The translation context of the names that no widget shows.
constexpr char AccessibilityContext[] = "Accessibility";

// The interfaces of the gauge, the plates and the headings. Before the form
// is built: Qt keeps the first interface it makes for a widget.
void installFormAccessibles();

// Names, buddies, roles, focus policies and the Tab order, in the language
// installed now. Once, after the styling.
void makeAccessible(MainWindowForm *ui);

// What is said, or logged, beside the program's own messages, in the
// window's language.
namespace Speech {

// A test width sent and the angle the gauge now commands: "1500 µs, 0 degrees".
QString testPosition(int pulseWidth, int angle);
// Log lines: the servo connection dropped at the end of a card upgrade,
// and a firmware file loaded.
QString servoDisconnectedByUpgrade();
QString firmwareLoaded(const QString &fileName, qint64 size);

} // namespace Speech
