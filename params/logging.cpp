// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/logging.h"

// Debug output here stays silent until a rule enables it.
Q_LOGGING_CATEGORY(lcParams, "quillomar.servo", QtInfoMsg)
