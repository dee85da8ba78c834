// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The --adapter and --ftdi-latency options of the programs that put the
// emulator behind a USB adapter of choice (quillomar-emulator, the soak run).

#include "tools/emulator/deviceemulator.h"

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;

struct AdapterChoice {
    DeviceEmulator::Delivery delivery = DeviceEmulator::Delivery::Whole;
    int ftdiLatencyMs = DeviceEmulator::DefaultFtdiLatencyMs;

    void applyTo(DeviceEmulator &emulator) const;
};

class AdapterOptions
{
public:
    AdapterOptions();

    void addTo(QCommandLineParser &parser) const;
    // False with `error` set when a value is not one the emulator knows.
    bool read(const QCommandLineParser &parser, AdapterChoice &choice, QString &error) const;

private:
    QCommandLineOption m_adapter;
    QCommandLineOption m_latency;
};
