// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The servo at the far end of one line, as one piece of state: what it is
// (family, blocks, version text: the link), whether it is connected and what
// is pending (the session), the values its last block gave and the model
// word that block carries. A shell (the window, a quillomar-cli job) holds
// one by value and drives it with the line's bytes and the 10 ms tick.

#include "params/paramview.h"
#include "servo/servolink.h"
#include "servo/servosession.h"

#include <QtGlobal>

class QIODevice;

struct ConnectedServo {
    // `port` as ServoLink takes it: the shell's line, not owned, may be null.
    explicit ConnectedServo(QIODevice *port = nullptr)
        : link(port)
    {
    }

    // One 10 ms tick on this servo's link (ServoSession::runTick).
    void runTick(bool portOpen, const ServoSession::Apply &apply) { session.runTick(portOpen, link, apply); }

    // An answer's (or a file's) block into the values, the version text and
    // the model word.
    void takeBlock() { modelWord = link.takeBlock(view); }

    bool connected() const { return session.connected(); }

    ServoLink link;
    ServoSession session;
    ParamView view;
    qint16 modelWord = 0; // of the last block taken
};
