// SPDX-License-Identifier: GPL-3.0-or-later
#include "quillomartest.h"

#include <utility>

namespace QuillomarTest {

// Counts its own calls and accepts every n-th, so a skipped or extra call shifts all later rows to
// another slice.
bool inThisSlice()
{
    static const std::pair<int, int> share = [] {
        const QString spec = qEnvironmentVariable("QUILLOMAR_TEST_SLICE");
        if (spec.isEmpty())
            return std::pair<int, int> {1, 1};
        const QStringList parts = spec.split(QLatin1Char('/'));
        bool sliceOk = false;
        bool slicesOk = false;
        const int k = parts.value(0).toInt(&sliceOk);
        const int n = parts.value(1).toInt(&slicesOk);
        if (parts.size() != 2 || !sliceOk || !slicesOk || n < 1 || k < 1 || k > n)
            qFatal("QUILLOMAR_TEST_SLICE must be k/n with 1 <= k <= n, not %s", qPrintable(spec));
        return std::pair<int, int> {k, n};
    }();
    static int calls = 0;
    // With 2/3, call numbers 0 to 4 leave remainders 0, 1, 2, 0, 1, so the second and fifth calls
    // return true.
    return calls++ % share.second == share.first - 1;
}

} // namespace QuillomarTest
