// SPDX-License-Identifier: GPL-3.0-or-later
#include "servo/testposition.h"

std::optional<int> gaugeAngle(quint16 pulseWidth, bool broadBand)
{
    // The band is part of the key: 500 gives -90 broad but -60 narrow.
    for (const TestButton &button : TestButtons)
        if (button.width == pulseWidth && button.broadBand == broadBand)
            return button.angle;
    return std::nullopt;
}
