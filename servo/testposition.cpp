// SPDX-License-Identifier: GPL-3.0-or-later
#include "servo/testposition.h"

std::optional<int> gaugeAngle(quint16 pulseWidth, bool broadBand)
{
    struct Mark {
        quint16 width;
        int angle;
    };
    static constexpr Mark broadMarks[] = {{500, -90}, {900, -60}, {1500, 0}, {2100, 60}, {2500, 90}};
    static constexpr Mark narrowMarks[] = {{500, -60}, {750, 0}, {1000, 60}};
    const auto find = [pulseWidth](const auto &marks) -> std::optional<int> {
        for (const Mark &mark : marks)
            if (mark.width == pulseWidth)
                return mark.angle;
        return std::nullopt;
    };
    return broadBand ? find(broadMarks) : find(narrowMarks);
}
