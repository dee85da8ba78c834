// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one port's job found and did, for the report.

#include "params/paramview.h"
#include "params/servofamily.h"

#include <QString>
#include <QVector>

// One parameter that differs: the servo holds `from`, the file (or the
// write) has `to`. `name` is a parameter's name, or "model_word".
struct ParamChange {
    QString name;
    bool softStart = false; // on and off rather than numbers
    qint16 from = 0;
    qint16 to = 0;
};

struct JobResult {
    QString port;
    bool ok = true;
    QString error;
    bool connected = false; // the servo answered Connect: family, model and version are known
    const FamilyRow *family = &Families::Standard;
    qint16 modelWord = 0;
    QString model; // empty when the model table does not know the word
    QString version;
    bool hasParams = false;
    ParamView params; // as the form shows them
    bool verified = false;
    QString backup;
    QString saved;         // read -o
    bool replaced = false; // -o replaced a file that was there
    bool compared = false; // diff and --dry-run: changes holds the differences
    QVector<ParamChange> changes;
    bool released = false; // test: the release went out
    // upgrade
    int imageBytes = 0;
    int imageWords = 0;
    quint32 imageCrc = 0;
    double seconds = 0;
    int resends = 0; // commands the card was sent again
};

// The family as the output names it.
inline QString familyName(const FamilyRow &family)
{
    return QString::fromLatin1(family.name);
}
