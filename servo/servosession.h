// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One servo on one line, as the 10 ms scheduler drives it: what a start, a
// read of the port, a tick, an answer and a lost port mean for the operation
// pending. The session owns the scheduler's state; a shell (the window, the
// CLI's job) holds one in its ConnectedServo (servo/connectedservo.h), hands
// it the port's bytes and ticks, and applies the Actions it gets back to its
// own form, port and timers. It alone knows the texts.

#include "servo/answerassembly.h"
#include "servo/servoop.h"

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

#include <functional>

class ServoLink;

class ServoSession
{
public:
    static constexpr quint64 ProgressInterval = 100; // ticks between two progress lines
    // A pending request goes out at most this often: once, and again for
    // each answer refused for its checksum.
    static constexpr int MaxSends = 3;
    // A refused answer is asked for again once the line has been quiet for
    // more ticks than this: copies of it that come meanwhile belong to the
    // same send, and only the answer to another send can vouch for it.
    static constexpr quint64 ResendQuietTicks = 20;

    // The ticks an operation may wait for its answer; it fails on the tick
    // after that many have passed.
    static quint64 timeoutTicks(ServoOp op);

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

    // What the shell does, in this order. The box comes last: its nested
    // event loop runs ticks again, and they must find every change made.
    struct Actions {
        Notice progressLine = Notice::None;
        bool showServoBlock = false; // the answer's block: form, version text, model word
        ButtonText button = ButtonText::Unchanged;
        bool closePort = false;
        Notice logLine = Notice::None;
        bool opEnded = false;    // servoOp went back to Idle
        bool pauseTimer = false; // nothing is pending or can arrive on a shut port
        bool resend = false;     // the pending request again (runTick sends it through the link)
        Notice box = Notice::None;
        QByteArray frame; // an answer for checkResponse; its verdict goes to answer()
    };

    // A handler starts `op`; it replaces whatever was pending. The caller sends.
    void start(ServoOp op);

    // One read of the port, as the port's readyRead hands it on.
    void receive(const QByteArray &piece);

    // One tick, up to the answer: departure while idle, timeout, progress,
    // a resend, and the frame taken from servoRx, if any. While something is
    // pending, a frame whose header or checksum is wrong is no answer: it is
    // refused, and asked for again, unless the same bytes already answered
    // another send of the request (a servo that fills the field its own way)
    // and it is the one frame that came for its send, with a quiet line
    // after it.
    Actions tick(bool portOpen);

    // What checkResponse's verdict on the tick's frame means for the pending
    // operation: an accepted answer of any type completes it; else it waits on.
    Actions answer(bool accepted);

    // One 10 ms tick as a shell runs it: tick() (its resend written through
    // `link` before anything is applied), then, when it took a frame,
    // `link`'s verdict on that frame through answer(). `apply` gets the
    // tick's actions first, then the answer's; the verdict is asked for only
    // after the first apply has returned.
    using Apply = std::function<void(const Actions &actions)>;
    void runTick(bool portOpen, ServoLink &link, const Apply &apply);

    // The port went away: whatever was pending or held went with it, and no
    // servo is connected, as in a fresh session; the tick count goes on.
    // True when the servo side was in use (connected or an operation pending).
    bool losePort();

    // Something else closed the line (the end of an upgrade run): the servo
    // that answered Connect is no longer reached.
    void forgetServo() { servoConnected = false; }

    // A tick timer that slept counts the ticks it would have delivered, so
    // every interval in ticks keeps its length across the pause.
    void skipTicks(quint64 ticks) { servoTick += ticks; }

    ServoOp pending() const { return servoOp; }
    quint8 dots() const { return progressDots; }
    // A Connect was answered and neither a Disconnect, a departure nor a
    // lost port has ended it since.
    bool connected() const { return servoConnected; }

    // The scheduler's state under its own names. Shells go through the
    // methods; tests and fuzzers read and set the fields for their fixtures.
    ServoOp servoOp = ServoOp::Idle;
    QByteArray servoRx;
    ServoAnswer::Intake servoRxIntake;
    quint64 servoTick = 0;
    quint64 servoOpStart = 0;
    quint64 servoOpTimeout = 100; // Disconnect's, until the first start
    quint64 lastProgressTick = 0;
    quint8 progressDots = 0;   // dots on the progress line (wraps)
    int servoSends = 0;        // sends of the pending request so far
    bool resendDue = false;    // an answer was refused; ask again once the line is quiet
    quint64 lastHeardTick = 0; // tick of the last read that brought bytes

private:
    void showButton(ButtonText text, Actions &actions);
    // Whether a frame taken while something is pending may go to checkResponse.
    bool admit(const QByteArray &frame);
    // Kept to be vouched for by another send's answer, and asked for again.
    void refuse(const QByteArray &frame);

    struct RefusedAnswer {
        int send; // servoSends when it came
        QByteArray frame;
    };
    QVector<RefusedAnswer> refusedAnswers; // of the pending request
    int framesForSend = 0;                 // frames taken since the last send
    QByteArray vouched;                    // vouched for by another send, taken once the line is quiet

    bool servoConnected = false;
};
