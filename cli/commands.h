// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each quillomar-cli command described once: its usage and help, the
// options it takes, how its arguments are read, what it does on each port
// and the shape of its result. The parser, the run and the report read
// these rows rather than asking which command it is.

#include <QStringList>
#include <QVector>

class QJsonObject;
struct JobResult;
struct Options;

enum class Command { Ports, Info, Read, Write, Defaults, Test, Upgrade, Show, Diff };

// The options; their spellings, values and help are in cli/options.cpp.
enum class Opt { Json, Quiet, Verbose, Backup, NoVerify, DryRun, Output, Set, Hold, Help, Version };

constexpr unsigned optionBit(Opt option)
{
    return 1u << unsigned(option);
}

// How the words after the command are read.
enum class Arguments {
    None,               // ports
    Ports,              // [PORT...]
    Files,              // FILE..., no port
    PortsThenFile,      // [PORT...] FILE
    PortsThenWidth,     // [PORT...] WIDTH
    PortsThenFileOrSet, // [PORT...] FILE, or [PORT...] with --set
    PortThenFirmware,   // [PORT] FILE, the firmware image
};

// Where the work is done.
enum class Runs {
    PortList, // lists the ports, opens none
    Files,    // reads parameter files only
    Servo,    // a ServoJob a port
    Upgrade,  // an UpgradeJob on the one port
};

// A servo job's steps between Connect (and a backup) and the Disconnect.
enum class ServoStep {
    Connect,
    Backup,
    Read,
    Compare,
    Write,
    Default,
    Verify,
    Position,
    Release,
    Disconnect
};

// How a port's result is shown as text.
enum class ResultForm {
    Servo,       // family, model word, model, version
    ServoParams, // and the eight parameters
    Done,        // one line: ok and what was done
};

struct CommandInfo {
    const char *name;
    Command command;
    const char *usage;   // after "quillomar-cli "
    const char *summary; // one line
    const char *details; // more lines, each indented by the caller
    const char *examples;
    unsigned options; // beyond those every command takes
    Arguments arguments;
    Runs runs;
    bool writes;             // a servo write: --backup saves first, the servo is read back after
    QVector<ServoStep> work; // the steps on each servo
    ResultForm form;
    bool comparesFile; // each servo against a file: one that differs fails the run
    // The command's own part of a port's result, or null: what the Done line
    // says after the model, and the fields of its JSON object.
    QStringList (*doneText)(const Options &options, const JobResult &result);
    void (*jsonFields)(const Options &options, const JobResult &result, QJsonObject &object);
};

const QVector<CommandInfo> &commandTable();
const CommandInfo &commandInfo(Command command);
const CommandInfo *findCommand(const QString &name);
