// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared set-up of the GUI tests, and the share of rows a CTest slice runs.
#include <QApplication>
#include <QtTest>

namespace QuillomarTest {
// Non-native dialogs, so ModalCatcher can fill and close them.
inline void initApplication()
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

// Fails the test when any window is still around.
inline bool noStrayWindows()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget->isVisible()) {
            qWarning() << "stray window left open:" << widget->metaObject()->className()
                       << widget->windowTitle();
            return false;
        }
    }
    return true;
}

// Call once per test function and row, from init(). With
// QUILLOMAR_TEST_SLICE=k/n (set by quillomar_add_test ... SLICES n) it holds
// for every n-th call from the k-th on, so the n CTest entries share the
// rows between them and each row runs in exactly one; without it, always.
bool inThisSlice();
} // namespace QuillomarTest
