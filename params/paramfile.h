#pragma once
#include <QByteArray>
#include <QString>

// Reads `fileName` into `buffer` when its whole content is exactly `length`
// bytes long; `length` then holds the length read. False otherwise, and the
// buffer is left alone.
bool readParamFile(const QString &fileName, QByteArray &buffer, qint64 &length);

// Writes the first `length` bytes of `buffer` atomically (QSaveFile): an
// earlier file survives a failed or short write. False when anything failed.
bool writeParamFile(const QString &fileName, const QByteArray &buffer, qint64 length);
