// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What goes to stdout: the ports list, each port's result as it is done,
// and the summary; aligned text or one JSON object a line.

#include "cli/jobresult.h"
#include "cli/options.h"
#include "servo/portlist.h"

#include <QByteArray>
#include <QJsonObject>
#include <QVector>

QByteArray portsOutput(const QVector<PortEntry> &ports, bool json);

// One port's (or, for show, one file's) result. `width` pads the port.
QByteArray resultOutput(const Options &options, const JobResult &result, int width);

// The last line of a text run over several ports; empty otherwise.
QByteArray summaryOutput(const Options &options, const QVector<JobResult> &results);

// The parameters that differ, as {name: {"servo": from, toKey: to}}.
QJsonObject changesJson(const QVector<ParamChange> &changes, const char *toKey);
