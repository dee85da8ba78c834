// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowtestcase.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Gives each test function and row a fresh box catcher and checks at cleanup that no window or box
// is left over.
void WindowTestCase::initTestCase()
{
    QuillomarTest::initApplication();
}

void WindowTestCase::init()
{
    catcher = std::make_unique<ModalCatcher>();
    setUp();
}

void WindowTestCase::cleanup()
{
    // Destroyed before the checks, so it cannot count as a stray window itself.
    window.reset();
    tearDown();
    QVERIFY(QuillomarTest::noStrayWindows());
    QCOMPARE(catcher->boxTexts(), QStringList());
    catcher.reset();
}

void WindowTestCase::createWindow(PortEnumerator ports)
{
    window = std::make_unique<MainWindow>(nullptr, std::move(ports));
}

bool WindowTestCase::waitForComTicks(int count)
{
    QSignalSpy tick(MainWindowTestAccess::comTimer(*window), &QTimer::timeout);
    // The 3 s limit holds for each tick, not for the total.
    while (tick.count() < count) {
        if (!tick.wait(3000))
            return false;
    }
    return true;
}
