#pragma once
// The ways an adapter can hand the device's bytes to the window, as a test
// table column: every delivery the emulator knows, and FTDI once more with
// the 1 ms latency timer the program asks for on real hardware.
#include "tools/emulator/deviceemulator.h"

#include <QString>
#include <QVector>

struct DeliveryProfile {
    QString name;
    DeviceEmulator::Delivery delivery;
    int ftdiLatencyMs;
};

inline QVector<DeliveryProfile> deliveryProfiles()
{
    QVector<DeliveryProfile> profiles;
    for (const QString &name : DeviceEmulator::deliveryNames())
        profiles.append({name, DeviceEmulator::deliveryFromName(name), DeviceEmulator::DefaultFtdiLatencyMs});
    profiles.append({QStringLiteral("ftdi-1ms"), DeviceEmulator::Delivery::Ftdi, 1});
    return profiles;
}

// Puts the profile named `name` in place; false for a name not in the list.
inline bool applyDeliveryProfile(DeviceEmulator &device, const QString &name)
{
    for (const DeliveryProfile &profile : deliveryProfiles()) {
        if (profile.name == name) {
            device.setDelivery(profile.delivery);
            device.setFtdiLatencyMs(profile.ftdiLatencyMs);
            return true;
        }
    }
    return false;
}
