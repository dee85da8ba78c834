// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/paramranges.h"

// Works on a copy, so the model word passes through, and clamps the seven level fields through
// their member pointers.
ParamView formView(const ParamView &shown)
{
    using namespace ParamRanges;
    ParamView form = shown;
    for (qint16 ParamView::*field : LevelFields)
        form.*field = rangeOf(field).clamp(shown.*field);
    // Not clamped like the others, since that would turn an unknown value such as 5 into ON.
    if (shown.softStart != SoftStartOff && shown.softStart != SoftStartOn)
        form.softStart = SoftStartNone;
    return form;
}
