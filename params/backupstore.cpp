// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/backupstore.h"

#include "params/paramfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Stores parameter blocks as files whose names carry the bookkeeping: model, second and number are
// parsed back from a fresh folder listing, with no index in memory. Storing first compares the
// block with its model's newest file, then picks a name, writes, and prunes from the old end. Both
// the newest lookup and the pruning rely on the listing being sorted oldest first.
const char StampFormat[] = "yyyyMMdd-HHmmss";

// model, stamp and the number freeFilePath added (1 for none).
const QRegularExpression &backupName()
{
    // "H4512V1_20270104-093012-2.bat" gives H4512V1, 20270104-093012 and 2. A name that does not
    // match is neither listed nor pruned.
    static const QRegularExpression name(QStringLiteral("^(.+)_(\\d{8}-\\d{6})(?:-(\\d+))?\\.bat$"));
    return name;
}

struct Entry {
    QString model;
    QString stamp;
    int number = 1;
    QString path;
};

QVector<Entry> entries(const QString &folder)
{
    QVector<Entry> found;
    // QDir takes an empty path as the current directory, whose files must not be listed as
    // backups.
    if (folder.isEmpty())
        return found;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.bat")}, QDir::Files);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = backupName().match(name);
        if (!match.hasMatch())
            continue;
        const QString number = match.captured(3);
        found.append({match.captured(1), match.captured(2), number.isEmpty() ? 1 : number.toInt(),
                      dir.filePath(name)});
    }
    // The stamp reads as it sorts; within one second the added number counts.
    std::sort(found.begin(), found.end(), [](const Entry &a, const Entry &b) {
        if (a.stamp != b.stamp)
            return a.stamp < b.stamp;
        return a.number < b.number;
    });
    return found;
}

} // namespace

QString fileNamePart(const QString &text)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QString part = text;
    part.replace(unsafe, QStringLiteral("_"));
    return part;
}

// Takes the first gap: with stem.bat and stem-3.bat present the answer is stem-2.bat. The file is
// not created here, so the name is free only at the moment of the check.
QString freeFilePath(const QString &dir, const QString &stem)
{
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

BackupStore::BackupStore(const QString &folder)
    : m_folder(folder)
{
}

BackupStore::Outcome BackupStore::keep(const QByteArray &block, const QString &model, const QDateTime &when)
{
    // Cleared first, so path() is empty after SameAsNewest or Failed.
    m_path.clear();
    const QString modelPart = fileNamePart(model.isEmpty() ? QStringLiteral("servo") : model);
    const QString newest = newestOf(modelPart);
    if (!newest.isEmpty()) {
        QFile file(newest);
        // The extra byte makes a longer file that merely begins with the block compare unequal.
        if (file.open(QIODevice::ReadOnly) && file.read(block.size() + 1) == block)
            return Outcome::SameAsNewest;
    }
    // No folder at all must not mean the current one.
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return Outcome::Failed;
    // Within one second the number goes up, so that the newest sorts last
    // even once older ones of that second are gone.
    const QString stamp = when.toString(QLatin1String(StampFormat));
    int number = 1;
    // With only -2 and -3 left of this second, the new file gets -4; filling the gap at 1 would
    // sort it before them.
    for (const Entry &entry : entries(m_folder))
        if (entry.model == modelPart && entry.stamp == stamp)
            number = std::max(number, entry.number + 1);
    const QString stem = QStringLiteral("%1_%2").arg(modelPart, stamp);
    const QString path = QDir(m_folder).filePath(
        number == 1 ? stem + QStringLiteral(".bat") : QStringLiteral("%1-%2.bat").arg(stem).arg(number));
    // The listing holds plain files only, so a folder of this name is caught here.
    if (QFileInfo::exists(path) || !writeParamFile(path, block, block.size()))
        return Outcome::Failed;
    m_path = path;

    // Listed again so that the new file counts. The limit is shared by all models: with 51 entries
    // only index 0 goes, whichever model it belongs to.
    const QVector<Entry> all = entries(m_folder);
    for (int i = 0; i < all.size() - KeptCount; ++i) {
        // A clock set back must not cost the block just kept.
        if (all.at(i).path != m_path)
            QFile::remove(all.at(i).path);
    }
    return Outcome::Written;
}

QStringList BackupStore::backups() const
{
    QStringList paths;
    for (const Entry &entry : entries(m_folder))
        paths.append(entry.path);
    return paths;
}

QString BackupStore::newestOf(const QString &model) const
{
    // Cleaning an already cleaned name changes nothing, so keep() can pass its modelPart.
    const QString modelPart = fileNamePart(model.isEmpty() ? QStringLiteral("servo") : model);
    const QVector<Entry> all = entries(m_folder);
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (it->model == modelPart)
            return it->path;
    return QString();
}
