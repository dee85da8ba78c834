// SPDX-License-Identifier: GPL-3.0-or-later
#include "servo/portlist.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSerialPortInfo>
#include <QStringList>

namespace {
// Port entries come either from a file with one JSON object a line or from QSerialPortInfo, and
// both sources fill the same PortEntry, so the text builder and the lookup below need not know
// which was used. listPorts chooses on each call and keeps nothing between calls. A file that
// cannot be opened gives an empty list, just as a system without ports does.
QVector<PortEntry> portsFromFile(const QString &path)
{
    QVector<PortEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // A blank or malformed line, or one that holds no object, parses to an empty object and is
        // skipped; the lines after it are still read.
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.isEmpty())
            continue;
        PortEntry entry;
        entry.name = object.value(QStringLiteral("port")).toString();
        entry.path = object.value(QStringLiteral("path")).toString();
        entry.description = object.value(QStringLiteral("description")).toString();
        entry.manufacturer = object.value(QStringLiteral("manufacturer")).toString();
        entry.serialNumber = object.value(QStringLiteral("serial_number")).toString();
        bool vidOk = false;
        bool pidOk = false;
        // The IDs are hexadecimal text: "0403" becomes 0x0403, which is 1027. A missing key reads
        // as an empty string, which fails to convert and leaves 0, so hasIds needs both
        // conversions to succeed.
        entry.vendorId = quint16(object.value(QStringLiteral("vid")).toString().toUInt(&vidOk, 16));
        entry.productId = quint16(object.value(QStringLiteral("pid")).toString().toUInt(&pidOk, 16));
        entry.hasIds = vidOk && pidOk;
        entries << entry;
    }
    return entries;
}
} // namespace

QVector<PortEntry> listPorts()
{
    const QString seam = QString::fromLocal8Bit(qgetenv("QUILLOMAR_TEST_PORTS"));
    // An unset variable and an empty one both end up empty here, and either way the system's list
    // is used.
    if (!seam.isEmpty())
        return portsFromFile(seam);
    QVector<PortEntry> entries;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortEntry entry;
        entry.name = info.portName();
        entry.path = info.systemLocation();
        entry.description = info.description();
        entry.manufacturer = info.manufacturer();
        entry.serialNumber = info.serialNumber();
        entry.hasIds = info.hasVendorIdentifier() && info.hasProductIdentifier();
        entry.vendorId = info.vendorIdentifier();
        entry.productId = info.productIdentifier();
        entries << entry;
    }
    return entries;
}

QString adapterDetails(const PortEntry &entry)
{
    QStringList parts;
    if (!entry.description.isEmpty())
        parts << entry.description;
    // Without this test a port with no USB IDs would show as 0000:0000. The padding keeps leading
    // zeros: 1027 prints as 0403.
    if (entry.hasIds)
        parts << QStringLiteral("%1:%2")
                     .arg(entry.vendorId, 4, 16, QLatin1Char('0'))
                     .arg(entry.productId, 4, 16, QLatin1Char('0'));
    if (!entry.serialNumber.isEmpty())
        parts << QStringLiteral("sn %1").arg(entry.serialNumber);
    return parts.join(QStringLiteral(", "));
}

// The result points into `entries`, so it holds only while that vector lives unchanged; a
// temporary list must not be passed. The first match wins.
const PortEntry *findPort(const QVector<PortEntry> &entries, const QString &port)
{
    for (const PortEntry &entry : entries)
        if (entry.name == port || (!entry.path.isEmpty() && entry.path == port))
            return &entry;
    return nullptr;
}
