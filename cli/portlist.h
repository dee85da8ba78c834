// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The serial ports the system lists, as quillomar-cli shows them and finds
// a port by its USB serial number. Listing opens no port.

#include <QString>
#include <QVector>

#include <functional>

struct PortEntry {
    QString name; // ttyUSB0
    QString path; // /dev/ttyUSB0
    QString description;
    QString manufacturer;
    QString serialNumber;
    bool hasIds = false;
    quint16 vendorId = 0;
    quint16 productId = 0;
};

using PortLister = std::function<QVector<PortEntry>()>;

// The system's list; or, when QUILLOMAR_TEST_PORTS names a file of the
// objects `ports --json` prints, that file's: the tests' adapters have
// serial numbers that no pseudo-terminal has.
QVector<PortEntry> listPorts();
