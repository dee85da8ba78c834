// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of the window-only tests (no device on the line): a box
// catcher for each test function and row, the window built with the port
// list the test hands in, and a teardown that fails on a box nobody took or
// a window left open. The end-to-end tests have EmulatedTestCase instead.

#include "app/mainwindow.h"
#include "mainwindowtestaccess.h"
#include "modalcatcher.h"
#include "quillomartest.h"

#include <QObject>

#include <memory>

class WindowTestCase : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    // More set-up before each test function and row; may fail the test.
    virtual void setUp() {}
    // Runs once the window is gone, before the leftovers are checked.
    virtual void tearDown() {}

    // The window, with `ports` as what the system lists (none by default).
    void createWindow(PortEnumerator ports = [] { return QStringList(); });
    // Waits for `count` real ticks of the window's 1 s port timer.
    bool waitForComTicks(int count);

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ModalCatcher> catcher;
};
