#pragma once
// What goes to stdout: the ports list and each port's result, as aligned
// text or one JSON object a line.

#include "cli/jobresult.h"
#include "cli/options.h"

#include <QVector>

// The ports the system lists; opens none.
void printPorts(bool json);

void printResults(const Options &options, const QVector<JobResult> &results);
