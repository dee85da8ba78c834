// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the test tab's gauge points for a test pulse width.

#include "params/servofamily.h"

#include <QtGlobal>

#include <optional>

// The widths a test position may have: the broad band's, of which a family
// may take less at the top (FamilyRow::testWidthMax). 0 releases the servo.
constexpr quint16 TestWidthMin = 500;
constexpr quint16 TestWidthMax = 2500;
constexpr quint16 ReleaseWidth = 0;

// Whether a servo of `family` takes `pulseWidth` as a test position.
inline bool testWidthAllowed(quint16 pulseWidth, const FamilyRow &family)
{
    return pulseWidth >= TestWidthMin && pulseWidth <= family.testWidthMax;
}

// The angle for a width of the broad or the narrow band; other widths,
// the release among them, leave the gauge where it is.
std::optional<int> gaugeAngle(quint16 pulseWidth, bool broadBand);
