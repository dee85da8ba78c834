#pragma once
// The command line of quillomar-cli: what to do, on which ports, with what.
// Everything a user can get wrong is found here, before any port is opened.

#include "params/paramview.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

enum class Command { Ports, Info, Read, Write, Defaults, Test, Upgrade };

// One --set NAME=VALUE, as the level the form would show.
struct ParamSetting {
    qint16 ParamView::*field;
    qint16 level;
};

struct Options {
    Command command = Command::Ports;
    QStringList ports;
    bool json = false;
    bool quiet = false;
    bool verify = true;
    QString backupDir;              // empty: no backup
    QString outputFile;             // read -o
    QString paramFile;              // write FILE
    QVector<ParamSetting> settings; // write --set
    quint16 width = 0;              // test
    int holdMs = 2000;              // test --hold
    QString firmwarePath;           // upgrade
    QByteArray firmwareImage;       // upgrade, loaded and checked
};

struct ParseResult {
    enum class Outcome { Run, Help, Version, UsageError };
    Outcome outcome = Outcome::Run;
    Options options;
    QString error; // one line: what is wrong and what is allowed
};

ParseResult parseArguments(const QStringList &arguments);

QString helpText();

// The eight parameters by their command-line names, in the order they are shown.
struct ParamName {
    const char *name;     // "max-power"
    const char *jsonName; // "max_power"
    qint16 ParamView::*field;
};
const QVector<ParamName> &paramNames();
