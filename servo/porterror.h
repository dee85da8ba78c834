// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a port would not open or a servo did not answer, said with what to do
// about it: who holds a port in use, the group and the udev rule for a port
// without permission, the ports command for a name that is no port. The
// command line says it in one English line; the window lists what to check,
// in the user's language (context "Help", looked up with
// QCoreApplication::translate, so a program without a translator gets the
// English).

#include <QSerialPort>
#include <QString>
#include <QStringList>

enum class ConnectTrouble {
    NoAnswer,     // the port opened, the servo never answered
    NoSuchPort,   // no port chosen, or it is gone
    InUse,        // another program has it
    NoPermission, // the user may not open it
    Other,        // anything else the port reports
};

struct PortOpenFailure {
    ConnectTrouble trouble = ConnectTrouble::Other;
    QString holder; // InUse: "PID 1234 (minicom)" when it can be found
};

// What stopped `port` from opening, by its error and, on a permission
// error, by whether the user may open the node at all.
PortOpenFailure openFailure(const QSerialPort &port);

// quillomar-cli's text for a port that would not open.
QString openFailureText(const QSerialPort &port);

// The process that holds `path` open or locked, as "PID 1234 (minicom)";
// empty when none can be found. From the lock file first, then the system.
QString portHolder(const QString &path);

// The window's checks for a failed Connect, one sentence an entry,
// translated. `holder` as portHolder gives it, for InUse.
QStringList connectChecks(ConnectTrouble trouble, const QString &holder = QString());

// The README's section on serial-port permissions, named as it stands.
constexpr char PortAccessSection[] = "First use with a real adapter";
