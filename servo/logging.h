// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The debug lines' categories of servo/ and the shells. Debug lines are off
// by default: a firmware upgrade writes several a word. Turn them on with
//   QT_LOGGING_RULES="quillomar.*.debug=true"
// (or one category: quillomar.servo, quillomar.lcd, quillomar.ports).
// Warnings, for a real problem such as a lost port, are on. Each protocol
// folder declares its own (params/logging.h, lcd/logging.h), so none
// includes another for its logging.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcServo) // servo frames, answers and parameters
Q_DECLARE_LOGGING_CATEGORY(lcPorts) // the line: received pieces, port discovery and errors
