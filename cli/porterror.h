// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a port would not open, said with what to do about it: who holds a
// port in use, the group and the udev rule for a port without permission,
// the ports command for a name that is no port.

#include <QSerialPort>
#include <QString>

QString openFailureText(const QSerialPort &port);

// The process that holds `path` open or locked, as "PID 1234 (minicom)";
// empty when none can be found. From the lock file first, then the system.
QString portHolder(const QString &path);
