#pragma once
// Shared set-up of the GUI tests.
#include <QApplication>
#include <QtTest>

namespace QuillomarTest {
// Non-native dialogs, so ModalCatcher can fill and close them.
inline void initApplication()
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

// Fails the test when a window other than `allowed` is still around.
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
} // namespace QuillomarTest
