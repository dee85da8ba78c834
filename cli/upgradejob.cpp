// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/upgradejob.h"

#include "servo/porterror.h"
#include "cli/progressbar.h"

#include "servo/logging.h"
#include "servo/serialline.h"

namespace {
// Runs one LCD card upgrade, from opening the port to a filled-in JobResult. Each timer tick lends
// the port to m_run, which hands its decisions back through apply(), while received bytes flow
// from the line into m_run. Success, card failure, a lost port, an interrupt and a failed open all
// end in endRun(), which emits finished() once.
QString runFailure(UpgradeSequence::Notice notice)
{
    return notice == UpgradeSequence::Notice::ConnectLcdFail
               ? QStringLiteral("the LCD card did not answer (Connect LCD card fail!)")
               : QStringLiteral("the LCD card stopped answering (Upgrade LCD card fail!)");
}
} // namespace

UpgradeJob::UpgradeJob(const Options &options, const QString &portName, QObject *parent)
    : Job(parent)
    , m_options(options)
{
    // As in a window that has been open a while, the first poll may go out at once.
    m_run.msTick = UpgradeSequence::PollPauseTicks + 1;
    m_result.port = portName;
    m_line.setPortName(portName);
    m_timer.setInterval(SerialLine::UpgradeTickMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &UpgradeJob::tick);
    connect(&m_line, &SerialLine::received, this, [this](const QByteArray &chunk) { m_run.receive(chunk); });
    connect(&m_line, &SerialLine::lost, this, &UpgradeJob::closeLostPort);
}

UpgradeJob::~UpgradeJob() = default;

void UpgradeJob::start()
{
    if (!m_line.open()) {
        endRun(false, openFailureText(m_line.port()));
        return;
    }
    // Progress counts 4-byte words, as apply() does: a 4000-byte image gives 1000 steps, and
    // programPos 400 shows as 100.
    m_progress = std::make_unique<ProgressBar>(m_options.quiet, m_options.firmwareImage.size() / 4);
    m_run.start(m_options.firmwareImage);
    m_clock.start();
    m_timer.start();
}

void UpgradeJob::tick()
{
    m_run.tick(&m_line.port(), [this](const UpgradeSequence::Actions &actions) { apply(actions); });
}

void UpgradeJob::apply(const UpgradeSequence::Actions &actions)
{
    if (actions.wordFetched && m_progress)
        m_progress->update(int(m_run.programPos / 4));
    if (actions.endRun == UpgradeSequence::Notice::None)
        return;
    if (actions.endRun == UpgradeSequence::Notice::UpgradeLcdSuccess)
        endRun(true, QString());
    else
        endRun(false,
               runFailure(actions.endRun) + QStringLiteral("; the card is not upgraded, run it again"));
}

// The first outcome stands, since later calls return at once. The CRC and resend count are read
// from m_run after its end(), so end() must leave them intact.
void UpgradeJob::endRun(bool success, const QString &reason)
{
    if (m_finished)
        return;
    m_timer.stop();
    m_run.end();
    if (m_line.isOpen()) {
        m_line.port().clear(QSerialPort::AllDirections);
        m_line.close();
    }
    if (m_progress)
        m_progress->end();
    m_result.ok = success;
    m_result.imageBytes = int(m_options.firmwareImage.size());
    m_result.imageWords = int(m_options.firmwareImage.size() / 4);
    m_result.imageCrc = success ? UpgradeSequence::sentWordsCrc32(m_run) : 0;
    // The clock starts only once the port is open, so a failed open reports 0 seconds.
    m_result.seconds = m_clock.isValid() ? double(m_clock.nsecsElapsed()) / 1e9 : 0;
    m_result.resends = int(m_run.resends);
    m_result.error = reason;
    m_finished = true;
    // Emitted last, so a connected slot finds isFinished() true and the result complete.
    emit finished();
}

void UpgradeJob::closeLostPort()
{
    const QString why = m_line.lossReason();
    // The arguments are built before endRun() ends the run, so lostPortNotice() still sees the
    // state at the loss.
    endRun(false, QStringLiteral("port lost: %1; %2; the card is not upgraded, run it again")
                      .arg(why, runFailure(m_run.lostPortNotice())));
}

bool UpgradeJob::interrupt()
{
    if (m_finished)
        return false;
    // Until the state leaves Connect the card counts as not having answered, and the message gives
    // no word count.
    const bool started = m_run.underWay() && m_run.lcdState != LcdState::Connect;
    endRun(false, started
                      ? QStringLiteral("interrupted during the upgrade (%1 of %2 words sent); the card is "
                                       "not upgraded, run it again")
                            .arg(m_run.programPos / 4)
                            .arg(m_options.firmwareImage.size() / 4)
                      : QStringLiteral("interrupted before the card answered; the card is not upgraded, "
                                       "run it again"));
    // The job is already finished here, with nothing left for abort() to do.
    return false;
}
