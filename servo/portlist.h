// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The serial ports the system lists with their adapters, as quillomar-cli
// shows them and finds a port by its USB serial number, and as the window's
// port list names them. Listing opens no port.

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

// The adapter of a port in a few words: "FT232R USB UART, 0403:6001, sn
// A50285BI", leaving out what the system does not know; empty when it knows
// nothing of it.
QString adapterDetails(const PortEntry &entry);

// The entry whose name or path is `port`; null when the list has none.
const PortEntry *findPort(const QVector<PortEntry> &entries, const QString &port);
