// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

// The parent process: runs every scenario as a child of this program, one
// after another, and prints one line per figure with its reference, the
// ratio and the target, then the same as a Markdown table.
int runReport(const QStringList &arguments);
