// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class MainWindowForm;
class QString;
class QWidget;

// The window's dark look: style sheets in their fixed order and the
// white item backgrounds of the parameter combo boxes.
void applyStyling(MainWindowForm *ui);

// Turns a control on or off. While off, its tooltip says why; on again, it
// has back the tooltip it had before.
void setControlEnabled(QWidget *control, bool enabled, const QString &whyOff);
