#pragma once
// What one port's job found and did, for the report.

#include "params/paramview.h"

#include <QString>

struct JobResult {
    QString port;
    bool ok = true;
    QString error;
    bool connected = false; // the servo answered Connect: family, model and version are known
    bool vor = false;
    qint16 modelWord = 0;
    QString model; // empty when the model table does not know the word
    QString version;
    bool hasParams = false;
    ParamView params; // as the form shows them
    bool verified = false;
    QString backup;
    QString saved; // read -o
};

// The family as the output names it.
inline QString familyName(bool vor)
{
    return vor ? QStringLiteral("vor") : QStringLiteral("standard");
}
