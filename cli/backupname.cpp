// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/backupname.h"

#include "params/backupstore.h"

#include <QRegularExpression>

// Names the backup port_model_time.
QString backupFilePath(const QString &dir, const QString &port, const QString &model, qint16 modelWord,
                       const QDateTime &when)
{
    // Splitting on both slashes turns /dev/ttyUSB0 into ttyUSB0; an empty port leaves no parts.
    const QStringList parts = port.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
    QString portPart = fileNamePart(parts.isEmpty() ? QStringLiteral("port") : parts.last());
    // A leading dot would hide the file on Unix.
    if (portPart.startsWith(QLatin1Char('.')))
        portPart.prepend(QLatin1Char('_'));
    const QString modelPart = fileNamePart(model.isEmpty() ? QString::number(modelWord) : model);
    // One arg() call fills all three places, so a %1 inside a name is not replaced again.
    return freeFilePath(dir, QStringLiteral("%1_%2_%3").arg(portPart, modelPart,
                                                            when.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
}
