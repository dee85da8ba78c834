// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Settings that must be in place before the QApplication exists: high-DPI
// scaling of the fixed-pixel form, and the face that stands in for the
// form's Windows font. main() calls it first; the tests call it too, so they
// see the window as the program shows it.
void applyStartupSettings();
