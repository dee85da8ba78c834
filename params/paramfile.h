// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

// Reads `fileName` into `buffer` when its whole content is exactly `length`
// bytes long; `length` then holds the length read. False otherwise, and the
// buffer is left alone.
bool readParamFile(const QString &fileName, QByteArray &buffer, qint64 &length);

// What opening a parameter file for a servo gives.
enum class ParamFileOpen {
    Opened,
    OtherFamily, // a whole block, but of the family the servo is not
    Unreadable,  // missing, not a regular file, unreadable, or not of a block's length
};

// Reads a parameter file as Open does: 22 bytes is a vor block, anything
// else must be a standard block of exactly 86 bytes. `vorFile` tells which
// one the file is (by its length alone), `block` gets it when it read whole.
ParamFileOpen readParamBlockFile(const QString &fileName, QByteArray &block, bool &vorFile);

// As readParamBlockFile, for a servo of the family `servoIsVor`: a block of
// the other family would land where nothing shows or sends it, so it is
// refused (OtherFamily) and `block` is left alone.
ParamFileOpen openParamFile(const QString &fileName, bool servoIsVor, QByteArray &block);

// Writes the first `length` bytes of `buffer` atomically (QSaveFile): an
// earlier file survives a failed or short write. False when anything failed.
bool writeParamFile(const QString &fileName, const QByteArray &buffer, qint64 length);
