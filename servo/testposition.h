#pragma once
// Where the test tab's gauge points for a test pulse width.

#include <QtGlobal>

#include <optional>

// The angle for a width of the broad or the narrow band; other widths,
// the release among them, leave the gauge where it is.
std::optional<int> gaugeAngle(quint16 pulseWidth, bool broadBand);
