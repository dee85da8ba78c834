// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the test tab's gauge points for a test pulse width.

#include <QtGlobal>

#include <optional>

// The widths a test position may have: the broad band's, of which the vor
// family does not take the widths above 2100 us. 0 releases the servo.
constexpr quint16 TestWidthMin = 500;
constexpr quint16 TestWidthMax = 2500;
constexpr quint16 VorTestWidthMax = 2100;
constexpr quint16 ReleaseWidth = 0;

// Whether a servo of the vor family (or not) takes `pulseWidth` as a test position.
constexpr bool testWidthAllowed(quint16 pulseWidth, bool vor)
{
    return pulseWidth >= TestWidthMin && pulseWidth <= (vor ? VorTestWidthMax : TestWidthMax);
}

// The angle for a width of the broad or the narrow band; other widths,
// the release among them, leave the gauge where it is.
std::optional<int> gaugeAngle(quint16 pulseWidth, bool broadBand);
