// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Backups of the blocks read from servos: one parameter file a block, in a
// folder of their own, named by model and local time
// ("H4512V1_20270104-093012.bat", a model the table does not know by its
// word), written as Save writes a file so that Open reads it back. Only the
// newest few are kept, and a block equal to the newest backup of its model
// is not kept twice. Files of other names in the folder are never touched.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// `text` fit for a part of a file name: anything but letters, digits, '.',
// '_' and '-' becomes '_'.
QString fileNamePart(const QString &text);

// `stem`.bat in `dir` when no such file exists, else `stem`-2.bat, -3 and
// so on; empty when the first 999 are all taken.
QString freeFilePath(const QString &dir, const QString &stem);

class BackupStore
{
public:
    static constexpr int KeptCount = 50;

    explicit BackupStore(const QString &folder);

    enum class Outcome {
        Written,      // a new backup; path() names it
        SameAsNewest, // the newest backup of the model holds this block already
        Failed,       // the folder cannot be made or written (a file in its place, read-only, full)
    };

    // Keeps `block` of a servo of `model` (a name, or the model word in
    // decimal), taken at `when`, then removes the oldest backups beyond
    // KeptCount.
    Outcome keep(const QByteArray &block, const QString &model, const QDateTime &when);

    // The file keep() wrote last.
    QString path() const { return m_path; }
    QString folder() const { return m_folder; }

    // The backups in the folder, oldest first, as full paths.
    QStringList backups() const;
    // The newest backup of `model`, or empty.
    QString newestOf(const QString &model) const;

private:
    QString m_folder;
    QString m_path;
};
