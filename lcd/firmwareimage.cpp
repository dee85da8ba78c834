// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/firmwareimage.h"

#include "lcd/logging.h"

#include <QFile>

FirmwareLoad loadFirmwareImage(const QString &path, QByteArray &image)
{
    // Only the exact name counts, letter case included, from any folder.
    const QString lastPart = path.split(QLatin1Char('/')).last();
    qCDebug(lcLcd) << lastPart;
    if (lastPart != QLatin1String(FirmwareFileName))
        return FirmwareLoad::WrongName;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcLcd) << "can not open file";
        return FirmwareLoad::CannotOpen;
    }
    // Refuse by size first, so a huge file is never read into memory.
    if (!file.isSequential() && file.size() > MaxFirmwareBytes)
        return FirmwareLoad::TooLarge;

    qCDebug(lcLcd) << "open file";
    // One byte over the limit is enough to tell (a pipe has no size).
    QByteArray bytes = file.read(MaxFirmwareBytes + 1);
    if (bytes.isEmpty())
        return FirmwareLoad::Empty;
    if (bytes.size() > MaxFirmwareBytes)
        return FirmwareLoad::TooLarge;
    const int remainder = bytes.size() % 4;
    if (remainder != 0)
        bytes.append(4 - remainder, char(0xFF));
    image = bytes;
    return FirmwareLoad::Loaded;
}

FirmwareLoad checkFirmwareImage(const QByteArray &image)
{
    if (image.isEmpty())
        return FirmwareLoad::Empty;
    if (image.size() > MaxFirmwareBytes)
        return FirmwareLoad::TooLarge;
    return FirmwareLoad::Loaded;
}
