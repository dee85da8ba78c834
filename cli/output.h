// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// stdout, written at once and checked: a full disk or a closed pipe is a
// failure of the run, said once on stderr. A closed pipe raises SIGPIPE as
// in any tool; where it is ignored, the write error is reported instead.

#include <QByteArray>
#include <QString>

namespace Output {
// Writes and flushes; false once any write to stdout has failed.
bool write(const QByteArray &bytes);
bool failed();
// "cannot write to stdout: No space left on device"
QString failureText();
// A line on stderr, "quillomar-cli: " first.
void error(const QString &text);
// Text on stderr as it is.
void diagnostic(const QByteArray &bytes);
} // namespace Output
