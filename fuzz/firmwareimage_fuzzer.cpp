// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a firmware file with arbitrary contents and name, and the check
// the upgrade start makes on whatever image it is handed.
//
// Input: byte 0 picks the file name (bits 0..1) and, with bit 7 set, makes
// the file large: bytes 1..2 give a length near the 240000-byte limit and
// the rest of the input is repeated to fill it. Without bit 7 the rest of
// the input is the file.

#include "fuzzsupport.h"
#include "lcd/firmwareimage.h"
#include "lcd/lcdframe.h"

#include <QVector>

namespace {

const char *const FileNames[] = {"Quillomar.bin", "quillomar.bin", "Quillomar.bin.old", "sub/Quillomar.bin"};

QByteArray fileContents(const uint8_t *data, size_t size)
{
    if (size == 0 || !(data[0] & 0x80))
        return FuzzSupport::bytesOf(data + qMin<size_t>(size, 1), size ? size - 1 : 0);
    if (size < 3)
        return QByteArray();
    const int length = int(MaxFirmwareBytes) - 32 + ((data[1] | data[2] << 8) % 64);
    const QByteArray pattern = size > 3 ? FuzzSupport::bytesOf(data + 3, size - 3) : QByteArray(1, '\0');
    QByteArray contents;
    contents.reserve(length);
    while (contents.size() < length)
        contents.append(pattern.left(length - contents.size()));
    return contents;
}

// The words the finish frame's CRC covers, read the way the sequence fetches them.
QVector<quint32> imageWords(const QByteArray &image)
{
    QVector<quint32> words;
    for (int pos = 0; pos + 3 < image.size(); pos += 4) {
        const auto *b = reinterpret_cast<const quint8 *>(image.constData()) + pos;
        words.append(quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24);
    }
    return words;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    DebugOutput::silence(); // a debug line per frame would drown the findings
    QDir(FuzzSupport::scratchDir()).mkpath(QStringLiteral("sub"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int nameIndex = size ? data[0] & 3 : 0;
    const QString path = FuzzSupport::scratchDir() + QLatin1Char('/') + QLatin1String(FileNames[nameIndex]);
    const QByteArray contents = fileContents(data, size);
    FuzzSupport::writeWholeFile(path, contents);

    const QByteArray before("previous image");
    QByteArray image = before;
    const FirmwareLoad result = loadFirmwareImage(path, image);

    const bool rightName = nameIndex == 0 || nameIndex == 3;
    if (!rightName) {
        FUZZ_CHECK(result == FirmwareLoad::WrongName);
    } else if (contents.isEmpty()) {
        FUZZ_CHECK(result == FirmwareLoad::Empty);
    } else if (contents.size() > MaxFirmwareBytes) {
        FUZZ_CHECK(result == FirmwareLoad::TooLarge);
    } else {
        FUZZ_CHECK(result == FirmwareLoad::Loaded);
    }

    if (result != FirmwareLoad::Loaded) {
        FUZZ_CHECK(image == before);
    } else {
        FUZZ_CHECK(image.size() % 4 == 0);
        FUZZ_CHECK(image.size() - contents.size() < 4);
        FUZZ_CHECK(image.startsWith(contents));
        for (int i = contents.size(); i < image.size(); ++i)
            FUZZ_CHECK(quint8(image[i]) == 0xFF);
        FUZZ_CHECK(checkFirmwareImage(image) == FirmwareLoad::Loaded);
        const QVector<quint32> words = imageWords(image);
        FUZZ_CHECK(words.size() == image.size() / 4);
        imageCrc32(words.constData(), quint16(words.size()));
    }

    // The start checks any image it is handed, loaded or not (a typed path
    // reaches it without a load).
    const bool sendable =
        !contents.isEmpty() && contents.size() <= MaxFirmwareBytes && contents.size() % 4 == 0;
    if (contents.isEmpty())
        FUZZ_CHECK(checkFirmwareImage(contents) == FirmwareLoad::Empty);
    else if (contents.size() > MaxFirmwareBytes)
        FUZZ_CHECK(checkFirmwareImage(contents) == FirmwareLoad::TooLarge);
    else if (sendable)
        FUZZ_CHECK(checkFirmwareImage(contents) == FirmwareLoad::Loaded);
    return 0;
}
