// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/logging.h"

// Starts at info level, so debug lines need a logging rule.
Q_LOGGING_CATEGORY(lcLcd, "quillomar.lcd", QtInfoMsg)
