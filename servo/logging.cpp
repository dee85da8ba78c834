// SPDX-License-Identifier: GPL-3.0-or-later
#include "servo/logging.h"

// Defines both categories with QtInfoMsg as the lowest level enabled by default.
Q_LOGGING_CATEGORY(lcServo, "quillomar.servo", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPorts, "quillomar.ports", QtInfoMsg)
