// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parameters' debug lines. They go out as quillomar.servo, beside the
// servo's frames, so that one rule still turns both on (see servo/logging.h).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcParams)
