#include "params/paramranges.h"

ParamView formView(const ParamView &shown)
{
    using namespace ParamRanges;
    ParamView form = shown;
    form.maxPower = Level.clamp(shown.maxPower);
    form.turnBoost = Level.clamp(shown.turnBoost);
    form.deadBand = Level.clamp(shown.deadBand);
    form.responseLevel = ResponseLevel.clamp(shown.responseLevel);
    form.maxTorque = Level.clamp(shown.maxTorque);
    form.turnBrake = Level.clamp(shown.turnBrake);
    form.centerAdjust = CenterAdjust.clamp(shown.centerAdjust);
    if (shown.softStart != SoftStartOff && shown.softStart != SoftStartOn)
        form.softStart = SoftStartNone;
    return form;
}
