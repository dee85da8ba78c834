#pragma once
// What the 10 ms servo scheduler decides, apart from the window: what a
// start, a tick and an answer mean for the operation pending. The window
// owns the fields and hands them in; what comes back it applies to the form,
// the port and the timers, and it alone knows the texts.

#include "servo/answerassembly.h"
#include "servo/servoop.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>

class ServoLink;

namespace ServoScheduler {
constexpr quint64 ProgressInterval = 100; // ticks between two progress lines

// The ticks an operation may wait for its answer; it fails on the tick
// after that many have passed.
quint64 timeoutTicks(ServoOp op);

// The window's scheduler fields, under their own names.
struct Fields {
    ServoOp &servoOp;
    QByteArray &servoRx;
    ServoAnswer::Intake &servoRxIntake;
    quint64 &servoTick;
    quint64 &servoOpStart;
    quint64 &servoOpTimeout;
    quint64 &lastProgressTick;
    quint8 &progressDots;
};

// The fields with the values they start from, for a shell that holds them
// in one piece (the window keeps them as members under the same names).
struct State {
    ServoOp servoOp = ServoOp::Idle;
    QByteArray servoRx;
    ServoAnswer::Intake servoRxIntake;
    quint64 servoTick = 0;
    quint64 servoOpStart = 0;
    quint64 servoOpTimeout = 100;
    quint64 lastProgressTick = 0;
    quint8 progressDots = 0;

    Fields fields()
    {
        return {servoOp,      servoRx,        servoRxIntake,    servoTick,
                servoOpStart, servoOpTimeout, lastProgressTick, progressDots};
    }
};

// What the user is told, by meaning.
enum class Notice : quint8 {
    None,
    ReadWait, // progress lines, each followed by progressDots dots
    WriteWait,
    ConnectWait,
    ReadSuccess,
    WriteSuccess,
    DefaultSuccess,
    ConnectSuccess,
    DisconnectSuccess,
    ServoDisconnect, // boxes
    ReadFail,
    WriteFail,
    DefaultFail,
    ConnectFail,
    DisconnectFail,
};

enum class ButtonText : quint8 { Unchanged, Connect, Disconnect };

// What the window does, in this order. The box comes last: its nested event
// loop runs ticks again, and they must find every change made.
struct Actions {
    Notice progressLine = Notice::None;
    bool showServoBlock = false; // the answer's block: form, version text, model word
    ButtonText button = ButtonText::Unchanged;
    bool closePort = false;
    Notice logLine = Notice::None;
    bool opEnded = false;    // servoOp went back to Idle
    bool pauseTimer = false; // nothing is pending or can arrive on a shut port
    Notice box = Notice::None;
    QByteArray frame; // an answer for checkResponse; its verdict goes to answer()
};

// A handler starts `op`; it replaces whatever was pending. The caller sends.
void start(const Fields &fields, ServoOp op);

// One tick, up to the answer: departure while idle, timeout, progress, and
// the frame taken from servoRx, if any.
Actions tick(const Fields &fields, bool portOpen);

// What checkResponse's verdict on the tick's frame means for the pending
// operation: an accepted answer of any type completes it; else it waits on.
Actions answer(const Fields &fields, bool accepted);

// One 10 ms tick as a shell runs it: tick(), then, when it took a frame,
// `link`'s verdict on that frame through answer(). `apply` gets the tick's
// actions first, then the answer's; the verdict is asked for only after the
// first apply has returned.
using Apply = std::function<void(const Actions &actions)>;
void runTick(const Fields &fields, bool portOpen, ServoLink &link, const Apply &apply);
} // namespace ServoScheduler
