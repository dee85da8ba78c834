// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// QtTest side of EmulatedWindow: the fixture every end-to-end test starts
// from, and macros, so a failure points at the test's line and ends the
// test function.
#include "emulatedwindow.h"
#include "fixtures.h"
#include "formvalues.h"
#include "programtexts.h"
#include "quillomartest.h"

#include "lcd/lcdframe.h"
#include "ui/gaugecircle.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// Fails, never skips, when the pseudo-terminal does not open.
#define EMULATED_OPEN(rig, ...) QVERIFY2((rig).open(__VA_ARGS__), qPrintable((rig).errorString()))

// Nothing may be left open or unexplained.
#define EMULATED_CLOSE(rig)                                                               \
    do {                                                                                  \
        const QStringList leftovers = (rig).close();                                      \
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral(" | ")))); \
    } while (false)

// QTRY_* with the real event loop of EmulatedWindow::runUntil.
#define RIG_TRY_VERIFY(expr, timeoutMs)                                         \
    do {                                                                        \
        if (!EmulatedWindow::runUntil([&] { return bool(expr); }, (timeoutMs))) \
            QVERIFY2(expr, "still not true after " #timeoutMs " ms");           \
    } while (false)

#define RIG_TRY_COMPARE(actual, expected, timeoutMs)                                   \
    do {                                                                               \
        EmulatedWindow::runUntil([&] { return (actual) == (expected); }, (timeoutMs)); \
        QCOMPARE(actual, expected);                                                    \
    } while (false)

// EmulatedWindow::connectServo, failing the test where it is called; no
// box may be left over either.
#define RIG_CONNECT(rig)                                                 \
    do {                                                                 \
        QVERIFY2((rig).connectServo(), qPrintable((rig).errorString())); \
        QCOMPARE((rig).takeBoxTexts(), QStringList());                   \
    } while (false)

// EmulatedWindow::readServo on a cleared log: exactly one success line.
#define RIG_READ_OK(rig)                                              \
    do {                                                              \
        (rig).clearLog();                                             \
        QVERIFY2((rig).readServo(), qPrintable((rig).errorString())); \
        QCOMPARE((rig).takeBoxTexts(), QStringList());                \
        QCOMPARE((rig).logCount(ProgramText::ReadServo), 1);          \
    } while (false)

// Every end-to-end test: a fresh rig per test function (and row), shown,
// debug lines silenced, torn down clean. Under CTest SLICES it runs only
// its share of the rows (see QuillomarTest::inThisSlice).
class EmulatedTestCase : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    // The ports the window is given for the current test.
    virtual EmulatedWindow::PortList portList() const { return EmulatedWindow::PortList::Emulator; }
    // Sets up each device the rig brings up, before the window sees it.
    virtual void setUpDevice(DeviceEmulator &device) { Q_UNUSED(device) }
    // More set-up once the window is open; may fail the test.
    virtual void setUpWindow() {}

    // An upgrade run is over and the port is given back to the servo side.
    void verifyWoundUp();

    std::unique_ptr<EmulatedWindow> rig;
};
