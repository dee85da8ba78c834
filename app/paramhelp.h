// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each parameter of the Settings page does, said where the user looks:
// the tooltip and the accessible description of its label, its field and
// its plate. Each names the parameter's effect, its range, which way is
// more and, once a servo is connected, its model's default level. The
// texts are in the translation context "Help".

#include "params/paramview.h"

#include <QString>

#include <optional>

class MainWindowForm;

// The translation context of the window's help: tooltips, hints, the log's menu.
constexpr char HelpContext[] = "Help";

// The rows in the form's order: Max Power .. Center Adjustment, Soft Start.
constexpr int ParamHelpRows = 8;

// What the help knows of the servo: none before a connect; then the
// model's default levels, or none for a model without a default block.
struct ServoDefaults {
    bool connected = false;
    std::optional<ParamView> levels;
};

// The help of row `row` as plain lines, one after another ("\n" between):
// the accessible description. The tooltip shows the same lines.
QString paramHelpText(int row, const ServoDefaults &servo);

// Gives every row's label, field and plate its tooltip and description.
void showParamHelp(MainWindowForm *ui, const ServoDefaults &servo);
