// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/backupname.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString backupFilePath(const QString &dir, const QString &port, const QString &model, qint16 modelWord,
                       const QDateTime &when)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    const QStringList parts = port.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
    QString portPart = parts.isEmpty() ? QStringLiteral("port") : parts.last();
    portPart.replace(unsafe, QStringLiteral("_"));
    if (portPart.startsWith(QLatin1Char('.')))
        portPart.prepend(QLatin1Char('_'));
    QString modelPart = model.isEmpty() ? QString::number(modelWord) : model;
    modelPart.replace(unsafe, QStringLiteral("_"));
    const QString stem =
        QStringLiteral("%1_%2_%3").arg(portPart, modelPart, when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QDir folder(dir);
    for (int n = 1; n < 1000; ++n) {
        const QString name =
            n == 1 ? stem + QStringLiteral(".bat") : QStringLiteral("%1-%2.bat").arg(stem).arg(n);
        const QString path = folder.filePath(name);
        if (!QFileInfo::exists(path))
            return path;
    }
    return QString();
}
