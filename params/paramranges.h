#pragma once
// The levels the Settings form takes, field by field: the spin boxes'
// ranges and the soft-start choices. Anything that edits parameters keeps to
// them, so a level the form could not show is never sent.

#include "params/paramview.h"

#include <QtGlobal>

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

// The seven fields that take a level (all but the soft start), and the
// range of each.
constexpr qint16 ParamView::*LevelFields[] = {
    &ParamView::maxPower,  &ParamView::turnBoost, &ParamView::deadBand,     &ParamView::responseLevel,
    &ParamView::maxTorque, &ParamView::turnBrake, &ParamView::centerAdjust,
};
constexpr LevelRange rangeOf(qint16 ParamView::*field)
{
    if (field == &ParamView::responseLevel)
        return ResponseLevel;
    if (field == &ParamView::centerAdjust)
        return CenterAdjust;
    return Level;
}
} // namespace ParamRanges

// What the form gives back for a view it was shown: every level clamped into
// its control's range, as the spin boxes do, and a soft start that is
// neither OFF nor ON as none. The model word is carried.
ParamView formView(const ParamView &shown);
