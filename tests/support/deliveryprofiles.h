// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ways an adapter can hand the device's bytes to the window, as a test
// table column: every delivery the emulator knows, and FTDI once more with
// the 1 ms latency timer the program asks for on real hardware.
#include "tools/emulator/adapteroptions.h"

#include <QString>
#include <QVector>
#include <QtGlobal>

struct DeliveryProfile {
    QString name;
    AdapterChoice adapter;
};

inline QVector<DeliveryProfile> deliveryProfiles()
{
    QVector<DeliveryProfile> profiles;
    for (const QString &name : DeviceEmulator::deliveryNames())
        profiles.append(
            {name, {DeviceEmulator::deliveryFromName(name), DeviceEmulator::DefaultFtdiLatencyMs}});
    profiles.append({QStringLiteral("ftdi-1ms"), {DeviceEmulator::Delivery::Ftdi, 1}});
    return profiles;
}

// QUILLOMAR_TEST_DELIVERY runs a whole suite as if behind that adapter;
// empty when it is not set.
inline QString chosenDeliveryProfile()
{
    return QString::fromLocal8Bit(qgetenv("QUILLOMAR_TEST_DELIVERY"));
}

// The profiles a table with a profile column runs: all of them, or only the
// chosen one in a run behind one adapter (the main run has the others).
inline QVector<DeliveryProfile> tableProfiles()
{
    const QString chosen = chosenDeliveryProfile();
    QVector<DeliveryProfile> profiles;
    for (const DeliveryProfile &profile : deliveryProfiles()) {
        if (chosen.isEmpty() || profile.name == chosen)
            profiles.append(profile);
    }
    return profiles;
}

// Puts the profile named `name` in place; false for a name not in the list.
inline bool applyDeliveryProfile(DeviceEmulator &device, const QString &name)
{
    for (const DeliveryProfile &profile : deliveryProfiles()) {
        if (profile.name == name) {
            profile.adapter.applyTo(device);
            return true;
        }
    }
    return false;
}
