// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of quillomar-cli: what to do, on which ports, with what.
// Everything a user can get wrong is found here, before any port is opened.

#include "cli/commands.h"
#include "params/paramranges.h"
#include "params/paramview.h"
#include "servo/portlist.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// One --set NAME=VALUE, as the level the form would show.
struct ParamSetting {
    qint16 ParamView::*field;
    qint16 level;
};

struct Options {
    Command command = Command::Ports;
    QStringList ports; // paths; sn:SERIAL and QUILLOMAR_PORT resolved
    bool json = false;
    bool quiet = false;
    bool verbose = false;
    bool verify = true;
    bool dryRun = false;            // write --dry-run
    QString backupDir;              // empty: no backup
    QString outputFile;             // read -o; "-" is stdout
    QString paramFile;              // write FILE, diff FILE
    QStringList showFiles;          // show FILE...
    QVector<ParamSetting> settings; // write --set
    quint16 width = 0;              // test
    int holdMs = 2000;              // test --hold
    QString firmwarePath;           // upgrade
    QByteArray firmwareImage;       // upgrade, loaded and checked

    bool outputToStdout() const { return outputFile == QLatin1String("-"); }
};

// What the parser needs from outside, so that a test can supply it.
struct ParseContext {
    QString defaultPort;  // QUILLOMAR_PORT; empty when unset
    PortLister listPorts; // asked only for a sn:SERIAL
};

struct ParseResult {
    enum class Outcome { Run, Help, Version, UsageError };
    Outcome outcome = Outcome::Run;
    Options options;
    QString helpCommand; // Help: the command whose usage is asked for, or empty
    QString error;       // one line: what is wrong and what is allowed
};

ParseResult parseArguments(const QStringList &arguments, const ParseContext &context);

// The whole usage, or one command's usage and examples.
QString helpText(const QString &command = QString());

// The eight parameters by their names, in the order they are shown, from
// the parameter table.
using ParamName = ParamRanges::ParamInfo;
const QVector<ParamName> &paramNames();

// "1 argument", "3 arguments".
QString counted(int count, const char *singular, const char *plural);
