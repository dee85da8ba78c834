// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An LCD card's firmware upgrade on one port: the window's 1 ms run, step by
// step from the protocol library, with progress on stderr.

#include "cli/job.h"
#include "cli/jobresult.h"
#include "cli/options.h"

#include "lcd/upgraderun.h"
#include "servo/serialline.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>
#include <QTimer>

#include <memory>

class ProgressBar;

class UpgradeJob : public Job
{
    Q_OBJECT
public:
    UpgradeJob(const Options &options, const QString &portName, QObject *parent = nullptr);
    ~UpgradeJob() override;

    void start() override;
    bool interrupt() override;
    void abort() override {}

    bool isFinished() const override { return m_finished; }
    const JobResult &result() const override { return m_result; }

private:
    void tick();
    void apply(const UpgradeSequence::Actions &actions);
    void endRun(bool success, const QString &reason);
    void closeLostPort();

    const Options &m_options;
    SerialLine m_line;
    QTimer m_timer;
    std::unique_ptr<ProgressBar> m_progress;
    bool m_finished = false;
    JobResult m_result;
    QElapsedTimer m_clock;

    UpgradeRun m_run;
};
