#pragma once
#include <QByteArray>
#include <QString>

// Largest image the upgrade can carry: 60000 words.
constexpr qint64 MaxFirmwareBytes = 240000;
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

// Why an image cannot be sent, or an empty string when it can.
QString firmwareImageProblem(const QByteArray &image);
