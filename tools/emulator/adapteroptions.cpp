// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/emulator/adapteroptions.h"

#include <QCommandLineParser>

// Turns two command-line options into the settings of an emulated USB adapter. The constructor
// defines the options, addTo() registers them with a parser, and read(), called once the parser
// has processed its arguments, checks the values and fills an AdapterChoice, which applyTo()
// passes on to the emulator.
void AdapterChoice::applyTo(DeviceEmulator &emulator) const
{
    emulator.setDelivery(delivery);
    emulator.setFtdiLatencyMs(ftdiLatencyMs);
}

AdapterOptions::AdapterOptions()
    : m_adapter(QStringLiteral("adapter"),
                QStringLiteral("How the emulated adapter delivers bytes: %1 (default whole).")
                    .arg(DeviceEmulator::deliveryNames().join(QStringLiteral(", "))),
                QStringLiteral("name"), QStringLiteral("whole"))
    , m_latency(QStringLiteral("ftdi-latency"),
                QStringLiteral("Latency timer of the ftdi adapter in ms, 1 to %1 (default %2).")
                    .arg(DeviceEmulator::MaxFtdiLatencyMs)
                    .arg(DeviceEmulator::DefaultFtdiLatencyMs),
                QStringLiteral("ms"), QString::number(DeviceEmulator::DefaultFtdiLatencyMs))
{
}

void AdapterOptions::addTo(QCommandLineParser &parser) const
{
    parser.addOption(m_adapter);
    parser.addOption(m_latency);
}

// Fills `choice` field by field, so on false it may already have changed: an unknown adapter name
// leaves Whole in it. Use it only after true.
bool AdapterOptions::read(const QCommandLineParser &parser, AdapterChoice &choice, QString &error) const
{
    bool known = false;
    choice.delivery = DeviceEmulator::deliveryFromName(parser.value(m_adapter), &known);
    if (!known) {
        error = QStringLiteral("unknown adapter: %1 (%2)")
                    .arg(parser.value(m_adapter), DeviceEmulator::deliveryNames().join(QStringLiteral(", ")));
        return false;
    }
    bool numeric = false;
    choice.ftdiLatencyMs = parser.value(m_latency).toInt(&numeric);
    // `numeric` catches text such as "abc", which toInt() turns into 0; 0 and 256 are numbers but
    // fall outside the range.
    if (!numeric || choice.ftdiLatencyMs < 1 || choice.ftdiLatencyMs > DeviceEmulator::MaxFtdiLatencyMs) {
        error = QStringLiteral("ftdi latency must be 1 to %1 ms, not %2")
                    .arg(DeviceEmulator::MaxFtdiLatencyMs)
                    .arg(parser.value(m_latency));
        return false;
    }
    return true;
}
