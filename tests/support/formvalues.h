// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form's parameter controls as the tests compare them. Apart from
// fixtures.h, which needs no window.

#include <QVector>

class MainWindowForm;

namespace Fixture {
// Spin boxes 1..7, then the Soft Start index.
QVector<int> formValues(const MainWindowForm *form);
} // namespace Fixture
