// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The levels the Settings form takes, field by field: the spin boxes'
// ranges and the soft-start choices. Anything that edits parameters keeps to
// them, so a level the form could not show is never sent.

#include "params/paramview.h"

#include <QtGlobal>

#include <array>
#include <iterator>

struct LevelRange {
    qint16 minimum;
    qint16 maximum;
    constexpr bool contains(int level) const { return level >= minimum && level <= maximum; }
    constexpr qint16 clamp(qint16 level) const { return qBound(minimum, level, maximum); }
};

namespace ParamRanges {
constexpr LevelRange Level {1, 10}; // Max Power, Turn Boost, Dead Band, Max Torque, Turn Brake
constexpr LevelRange ResponseLevel {1, 3};
constexpr LevelRange CenterAdjust {-10, 10};
constexpr qint16 SoftStartOff = 0; // comboBox_s8's items
constexpr qint16 SoftStartOn = 1;
constexpr qint16 SoftStartNone = -1; // no item chosen

// The eight parameters in the view's order, as the CLI, its JSON and its
// help text name them, each with its range (the soft start's is OFF..ON).
struct ParamInfo {
    const char *name;      // "max_power": the one spelling of --set, the JSON keys and the text output
    const char *otherName; // "max-power": --set takes it too
    qint16 ParamView::*field;
    LevelRange range;
};
constexpr ParamInfo Params[] = {
    {"max_power", "max-power", &ParamView::maxPower, Level},
    {"turn_boost", "turn-boost", &ParamView::turnBoost, Level},
    {"dead_band", "dead-band", &ParamView::deadBand, Level},
    {"response_level", "response-level", &ParamView::responseLevel, ResponseLevel},
    {"max_torque", "max-torque", &ParamView::maxTorque, Level},
    {"turn_brake", "turn-brake", &ParamView::turnBrake, Level},
    {"soft_start", "soft-start", &ParamView::softStart, {SoftStartOff, SoftStartOn}},
    {"center_adjust", "center-adjust", &ParamView::centerAdjust, CenterAdjust},
};
constexpr int LevelFieldCount = int(std::size(Params)) - 1;

constexpr std::array<qint16 ParamView::*, LevelFieldCount> levelFields()
{
    std::array<qint16 ParamView::*, LevelFieldCount> fields {};
    int at = 0;
    for (const ParamInfo &param : Params)
        if (param.field != &ParamView::softStart)
            fields[at++] = param.field;
    return fields;
}
// The seven fields that take a level (all but the soft start).
constexpr std::array<qint16 ParamView::*, LevelFieldCount> LevelFields = levelFields();

constexpr LevelRange rangeOf(qint16 ParamView::*field)
{
    for (const ParamInfo &param : Params)
        if (param.field == field)
            return param.range;
    return Level;
}
} // namespace ParamRanges

// What the form gives back for a view it was shown: every level clamped into
// its control's range, as the spin boxes do, and a soft start that is
// neither OFF nor ON as none. The model word is carried.
ParamView formView(const ParamView &shown);
