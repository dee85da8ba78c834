// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QString>

// A free file name in `dir` for a servo's backup: the port's last path
// component made safe for a file name, the model (or its word when the model
// is unknown) and the local time, extension .bat. An existing file is never
// chosen; a number is added instead.
QString backupFilePath(const QString &dir, const QString &port, const QString &model, qint16 modelWord,
                       const QDateTime &when);
