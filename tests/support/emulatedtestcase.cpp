// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulatedtestcase.h"

#include "debugoutput.h"

#include <QPushButton>

void EmulatedTestCase::initTestCase()
{
    QuillomarTest::initApplication();
    DebugOutput::silence();
}

void EmulatedTestCase::init()
{
    // QSKIP returns before the rig exists, which is why cleanup() checks for null.
    if (!QuillomarTest::inThisSlice())
        QSKIP("another slice runs this one");
    rig = std::make_unique<EmulatedWindow>();
    // Has to be in place before the open below, which brings up the first device and calls it.
    rig->setUpDevice = [this](DeviceEmulator &device) { setUpDevice(device); };
    EMULATED_OPEN(*rig, portList());
    QVERIFY(rig->files.isValid());
    rig->w().show();
    setUpWindow();
}

void EmulatedTestCase::cleanup()
{
    if (rig)
        EMULATED_CLOSE(*rig);
    // Not reached when the close check fails; the next init() then replaces the old rig.
    rig.reset();
}

void EmulatedTestCase::verifyWoundUp()
{
    QCOMPARE(rig->lcdState(), LcdState::Idle);
    QVERIFY(!rig->port()->isOpen());
    QVERIFY(rig->buttonEnabled());
    QCOMPARE(rig->buttonText(), ProgramText::ConnectButton);
}
