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

// The test widths, one for each of the test tab's buttons: the broad
// band's five (p1 to p5), then the narrow band's three (p6 to p8), each with
// the angle the gauge shows for it. Button texts, clicks and the gauge read
// this table.
struct TestButton {
    quint16 width;
    bool broadBand;
    int angle;
};
constexpr TestButton TestButtons[] = {
    {TestWidthMin, true, -90}, {900, true, -60},  {1500, true, 0}, {2100, true, 60},
    {TestWidthMax, true, 90},  {500, false, -60}, {750, false, 0}, {1000, false, 60},
};

// Whether a servo of `family` takes `pulseWidth` as a test position.
inline bool testWidthAllowed(quint16 pulseWidth, const FamilyRow &family)
{
    return pulseWidth >= TestWidthMin && pulseWidth <= family.testWidthMax;
}

// The angle for a width of the broad or the narrow band; other widths,
// the release among them, leave the gauge where it is.
std::optional<int> gaugeAngle(quint16 pulseWidth, bool broadBand);
