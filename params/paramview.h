// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

// The nine values the Settings page shows, as levels (modelWord excepted).
// Note the order: softStart comes before centerAdjust, unlike the form's rows.
struct ParamView {
    qint16 modelWord = 0;     // not shown; compared before a write or reset-default
    qint16 maxPower = 0;      // spinBox_1, 1..10
    qint16 turnBoost = 0;     // spinBox_2, 1..10
    qint16 deadBand = 0;      // spinBox_3, 1..10
    qint16 responseLevel = 0; // spinBox_4, 1..3
    qint16 maxTorque = 0;     // spinBox_5, 1..10
    qint16 turnBrake = 0;     // spinBox_6, 1..10
    qint16 softStart = 0;     // comboBox_s8 index: 0 OFF, 1 ON, -1 none
    qint16 centerAdjust = 0;  // spinBox_7, -10..10
};

// Whether a form (or a file shown in it) belongs to the servo connected, by
// its model word: another servo's parameters are never sent to this one.
inline bool viewMatchesServo(qint16 servoModelWord, const ParamView &view)
{
    return view.modelWord == servoModelWord;
}
