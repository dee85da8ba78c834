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
    // Ctrl-C: nothing more is sent, the port is closed, and the result says
    // what was left undone.
    virtual void interrupt() = 0;
    virtual bool isFinished() const = 0;
    virtual const JobResult &result() const = 0;

signals:
    void finished();
};
