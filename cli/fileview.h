// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A parameter file seen as a servo's answer would be: its family by its
// length, its model and version text, its eight parameters as the form
// shows them. For show, and for diff's side of the file.

#include "cli/jobresult.h"

#include <QByteArray>
#include <QString>

// False when the file is no parameter file (the parser has said why).
bool viewParamFile(const QString &path, JobResult &into, QByteArray &block);

// The parameters (and the model word) where `to` differs from `from`.
QVector<ParamChange> paramChanges(const ParamView &from, const ParamView &to);
