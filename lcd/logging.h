// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The debug lines of the LCD card's upgrade and firmware images, as
// quillomar.lcd (see servo/logging.h for turning them on).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLcd)
