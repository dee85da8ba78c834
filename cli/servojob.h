// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One servo on one port, as the window would take it: open, Connect, the
// work, Disconnect, close. The 10 ms tick and every decision come from the
// protocol library, exactly as the window drives it; this class only picks
// the next step and records the outcome.

#include "cli/job.h"
#include "cli/jobresult.h"
#include "cli/options.h"

#include "params/paramview.h"
#include "servo/connectedservo.h"
#include "servo/serialline.h"
#include "servo/servolink.h"
#include "servo/servoop.h"
#include "servo/servosession.h"

#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <QVector>

class ServoJob : public Job
{
    Q_OBJECT
public:
    ServoJob(const Options &options, const QString &portName, QObject *parent = nullptr);

    void start() override;
    bool interrupt() override;
    void abort() override;

    bool isFinished() const override { return m_finished; }
    const JobResult &result() const override { return m_result; }

private:
    using Step = ServoStep;

    void tick();
    void apply(const ServoSession::Actions &actions);
    void runStep();
    void stepDone();
    void fail(const QString &reason);
    void finish();
    bool prepareWrite();
    void saveBackup();
    void verifyReadBack();
    void compare();
    void saveOutput();
    void sendRelease();
    void closeLostPort();
    QString undoneText() const;

    const Options &m_options;
    SerialLine m_line;
    ConnectedServo m_servo; // on m_line's port
    QTimer m_timer;
    QTimer m_holdTimer;

    QVector<Step> m_plan;
    int m_at = -1;
    bool m_nextDue = false;
    bool m_stepSucceeded = false;
    bool m_finished = false;
    bool m_positionSent = false;
    QByteArray m_connectBlock; // the block as Connect's answer gave it
    QByteArray m_sentBlock;
    QByteArray m_output; // read -o: the block, saved when the run has succeeded
    JobResult m_result;
};
