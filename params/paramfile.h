// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "params/servofamily.h"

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

// Reads a parameter file as Open does: its length alone tells its family
// (each family's file is exactly its block long). `fileFamily` gets that
// family, or null for a length of no family; `block` gets the file when it
// read whole.
ParamFileOpen readParamBlockFile(const QString &fileName, QByteArray &block, const FamilyRow *&fileFamily,
                                 FamilyTable families = builtInFamilies());

// As readParamBlockFile, for a servo of `servoFamily`: a block of another
// family would land where nothing shows or sends it, so it is refused
// (OtherFamily) and `block` is left alone. `fileFamily`, when given, gets
// the file's family as readParamBlockFile tells it.
ParamFileOpen openParamFile(const QString &fileName, const FamilyRow &servoFamily, QByteArray &block,
                            FamilyTable families = builtInFamilies(), const FamilyRow **fileFamily = nullptr);

// Writes the first `length` bytes of `buffer` atomically (QSaveFile): an
// earlier file survives a failed or short write. False when anything failed.
bool writeParamFile(const QString &fileName, const QByteArray &buffer, qint64 length);
