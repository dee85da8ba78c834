// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work on one port: a servo job or an upgrade. It runs on the event
// loop, side by side with the others, and says when it is over.

#include "cli/jobresult.h"

#include <QObject>

class Job : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    // Ctrl-C: nothing more is sent but the release of a held test position
    // and the Disconnect after it, the port is closed, and the result says
    // what was left undone. True while the job still has that to do.
    virtual bool interrupt() = 0;
    // A second Ctrl-C: the port is closed at once.
    virtual void abort() = 0;
    virtual bool isFinished() const = 0;
    virtual const JobResult &result() const = 0;

signals:
    void finished();
    // A test position went out and is held for `ms`.
    void holdStarted(int ms);
};
