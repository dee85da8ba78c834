// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

// Largest image the upgrade can carry: 60000 words. The finish frame gives
// the card the number of words in 16 bits.
constexpr qint64 MaxFirmwareBytes = 240000;
static_assert(MaxFirmwareBytes % 4 == 0, "the limit is a whole number of words");
static_assert(MaxFirmwareBytes / 4 <= 0xFFFF, "the finish frame counts the words in 16 bits");
constexpr int MaxFirmwareWords = int(MaxFirmwareBytes / 4);
constexpr char FirmwareFileName[] = "Quillomar.bin";

enum class FirmwareLoad {
    Loaded,
    WrongName, // last path component is not exactly FirmwareFileName
    CannotOpen,
    Empty,
    TooLarge, // checked before reading, so a huge file is never read
};

// Loads the image at `path` into `image`, padded with 0xFF to a multiple
// of 4. `image` is only changed on Loaded.
FirmwareLoad loadFirmwareImage(const QString &path, QByteArray &image);

// Whether `image` can be sent: Loaded, Empty or TooLarge. The window and
// quillomar-cli each turn a result into a text of their own.
FirmwareLoad checkFirmwareImage(const QByteArray &image);
