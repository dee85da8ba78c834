// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/servojob.h"

#include "cli/backupname.h"
#include "cli/fileview.h"
#include "cli/output.h"
#include "servo/porterror.h"

#include "params/paramcodec.h"
#include "params/paramfile.h"
#include "params/paramranges.h"
#include "servo/logging.h"
#include "servo/serialline.h"
#include "servo/testposition.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {
// The reason that fail() stores when the session asks for a message box. Notices without a text of
// their own share the last one.
QString boxReason(ServoSession::Notice notice)
{
    using Notice = ServoSession::Notice;
    switch (notice) {
    case Notice::ServoDisconnect:
        return QStringLiteral("servo disconnected (it spoke unasked)");
    case Notice::ReadFail:
        return QStringLiteral("no answer to read");
    case Notice::WriteFail:
        return QStringLiteral("no answer to write");
    case Notice::DefaultFail:
        return QStringLiteral("no answer to reset-default");
    case Notice::ConnectFail:
        return QStringLiteral("no answer to connect");
    case Notice::DisconnectFail:
        return QStringLiteral("no answer to disconnect");
    default:
        break;
    }
    return QStringLiteral("servo failed");
}
} // namespace

ServoJob::ServoJob(const Options &options, const QString &portName, QObject *parent)
    : Job(parent)
    , m_options(options)
    , m_servo(&m_line.port())
{
    m_result.port = portName;
    m_line.setPortName(portName);
    m_timer.setInterval(SerialLine::ServoTickMs);
    m_holdTimer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ServoJob::tick);
    // The end of the hold is what completes the Position step; no answer from the servo does.
    connect(&m_holdTimer, &QTimer::timeout, this, &ServoJob::stepDone);
    connect(&m_line, &SerialLine::received, this, [this](const QByteArray &chunk) { m_servo.session.receive(chunk); });
    connect(&m_line, &SerialLine::lost, this, &ServoJob::closeLostPort);

    const CommandInfo &command = commandInfo(options.command);
    // The whole run is laid out here and m_at walks through it. With a backup folder and verify
    // on, a command whose work is Write gets Connect, Backup, Write, Verify, Disconnect.
    // Disconnect must stay last: fail() jumps to it.
    m_plan << Step::Connect;
    if (command.writes && !options.backupDir.isEmpty())
        m_plan << Step::Backup;
    // A dry run reads and compares with what the write would send.
    if (options.dryRun)
        m_plan << Step::Read << Step::Compare;
    else
        m_plan << command.work;
    if (command.writes && options.verify && !options.dryRun)
        m_plan << Step::Verify;
    m_plan << Step::Disconnect;
}

void ServoJob::start()
{
    // A port that does not open ends the job within start(): finished() is emitted before this
    // returns.
    if (!m_line.open()) {
        fail(openFailureText(m_line.port()));
        return;
    }
    m_timer.start();
    m_at = 0;
    runStep();
}

void ServoJob::tick()
{
    if (m_finished)
        return;
    // A step starts on the tick after the last one ended, as a quick user's
    // next click would: that idle tick still judges what followed the answer.
    const bool nextWasDue = m_nextDue;
    // May call apply(), which can finish the job or mark the step as done, so both are looked at
    // again below.
    m_servo.runTick(m_line.isOpen(), [this](const ServoSession::Actions &actions) { apply(actions); });
    // nextWasDue holds back a step that ended in this very tick, which gives the idle tick. A
    // session still waiting for an answer also delays the next step.
    if (m_finished || !nextWasDue || !m_nextDue || m_servo.session.pending() != ServoOp::Idle)
        return;
    m_nextDue = false;
    ++m_at;
    runStep();
}

void ServoJob::apply(const ServoSession::Actions &actions)
{
    using Notice = ServoSession::Notice;
    // Taken before the notice is handled, because the cases below read the view and the link's
    // block.
    if (actions.showServoBlock)
        m_servo.takeBlock();
    if (actions.closePort && m_line.isOpen())
        m_line.close();
    switch (actions.logLine) {
    case Notice::ConnectSuccess:
        m_result.connected = true;
        m_result.family = m_servo.link.family;
        m_result.modelWord = m_servo.modelWord;
        m_result.model = m_servo.link.modelName(m_servo.modelWord);
        m_result.version = m_servo.link.versionText;
        // Kept aside for saveBackup(), since preparing a write overwrites the link's block.
        m_connectBlock = m_servo.link.familyBlock();
        stepDone();
        break;
    case Notice::ReadSuccess:
        // Verify is an ordinary read to the session, so only the plan tells the two apart. Its
        // levels go to the comparison and not into m_result.params.
        if (m_plan.value(m_at) == Step::Verify) {
            verifyReadBack();
            break;
        }
        m_result.hasParams = true;
        m_result.params = formView(m_servo.view);
        // -o is written when the whole run has succeeded, the Disconnect
        // too: a run that fails leaves the file that was there.
        if (!m_options.outputFile.isEmpty())
            m_output = m_servo.link.familyBlock();
        stepDone();
        break;
    case Notice::WriteSuccess:
    case Notice::DefaultSuccess:
        stepDone();
        break;
    case Notice::DisconnectSuccess:
        finish();
        return;
    default:
        break;
    }
    if (actions.box != Notice::None)
        fail(boxReason(actions.box));
}

// Only marks the step as ended; tick() moves on. That makes it usable from within runStep() and
// from the hold timer without starting a step inside another.
void ServoJob::stepDone()
{
    m_nextDue = true;
}

// Connect, Read, Verify, Write, Default and Disconnect end when their answer reaches apply().
// Backup, Compare and Release end before this returns, and Position ends with the hold timer. A
// step that cannot go ahead calls fail() instead.
void ServoJob::runStep()
{
    switch (m_plan.value(m_at)) {
    case Step::Connect:
        m_servo.session.start(ServoOp::Connect);
        m_servo.link.sendConnect();
        return;
    case Step::Backup:
        saveBackup();
        return;
    case Step::Read:
    case Step::Verify:
        m_servo.session.start(ServoOp::Read);
        m_servo.link.sendRead();
        return;
    case Step::Compare:
        compare();
        return;
    case Step::Write:
        if (!prepareWrite())
            return;
        // What is about to go out, kept because the read for Verify replaces the link's block.
        m_sentBlock = m_servo.link.familyBlock();
        m_servo.session.start(ServoOp::Write);
        m_servo.link.sendFamilyWrite();
        return;
    case Step::Default:
        if (!m_servo.link.loadDefaultBlock(m_servo.modelWord)) {
            fail(
                QStringLiteral("The servo not support! (model word %1 has no defaults)").arg(m_servo.modelWord));
            return;
        }
        // Brings the view in line with the defaults just loaded, so that it does not keep the
        // levels read before.
        m_servo.link.decodeBlock(m_servo.view);
        m_sentBlock = m_servo.link.familyBlock();
        m_servo.session.start(ServoOp::Default);
        m_servo.link.sendFamilyWrite();
        return;
    case Step::Position:
        // The upper limit depends on the servo's family, which is known only after Connect, so
        // this cannot be decided from the command line alone.
        if (!testWidthAllowed(m_options.width, *m_servo.link.family)) {
            fail(QStringLiteral("width %1 us is refused: a %2 servo takes %3 to %4 us")
                     .arg(m_options.width)
                     .arg(familyName(*m_servo.link.family))
                     .arg(TestWidthMin)
                     .arg(m_servo.link.family->testWidthMax));
            return;
        }
        m_servo.link.sendTestPosition(m_options.width);
        // From here until the release is sent, each way out of the job with the line still usable
        // has to send it first; fail(), interrupt() and closeLostPort() test this flag.
        m_positionSent = true;
        m_holdTimer.start(m_options.holdMs);
        emit holdStarted(m_options.holdMs);
        return;
    case Step::Release:
        // No answer is awaited: the step is done as soon as the release is handed to the link, and
        // Disconnect follows after the idle tick.
        sendRelease();
        stepDone();
        return;
    case Step::Disconnect:
        m_servo.session.start(ServoOp::Disconnect);
        m_servo.link.sendDisconnect();
        return;
    }
}

// Leaves the block to be sent in the link and its levels in the view, but sends nothing, so a dry
// run can use it too. On false, fail() has already been called and the caller just returns.
bool ServoJob::prepareWrite()
{
    if (!m_options.paramFile.isEmpty()) {
        // What Open does with the file, then what Upload Data does with the form.
        QByteArray block;
        const FamilyRow *fileFamily = nullptr;
        switch (openParamFile(m_options.paramFile, *m_servo.link.family, block, m_servo.link.families, &fileFamily)) {
        case ParamFileOpen::Opened:
            break;
        case ParamFileOpen::OtherFamily:
            fail(
                QStringLiteral("parameter file '%1' is for a %2 servo, this one is %3")
                    .arg(m_options.paramFile, familyName(*fileFamily), familyName(*m_servo.link.family)));
            return false;
        case ParamFileOpen::Unreadable:
            fail(QStringLiteral("parameter file '%1' cannot be read").arg(m_options.paramFile));
            return false;
        }
        m_servo.link.familyBlock() = block;
        m_servo.link.decodeBlock(m_servo.view);
        // The right family is not enough: the file must also suit this servo's model word.
        if (!viewMatchesServo(m_servo.modelWord, m_servo.view)) {
            fail(QStringLiteral("Different kinds of servo! (the file is for model word %1, the servo has %2)")
                     .arg(m_servo.view.modelWord)
                     .arg(m_servo.modelWord));
            return false;
        }
    }
    // Without a file the view still holds the servo's own levels, so --set replaces just the named
    // ones. The settings come after formView() because they are levels as the form shows them; the
    // last one for a field wins.
    m_servo.view = formView(m_servo.view);
    for (const ParamSetting &setting : m_options.settings)
        m_servo.view.*setting.field = setting.level;
    m_servo.link.encodeBlock(m_servo.view);
    return true;
}

void ServoJob::sendRelease()
{
    // Counts as released once sent, which keeps the other ways out from sending it again.
    m_servo.link.sendTestPosition(ReleaseWidth);
    m_result.released = true;
}

// Called by finish() after the port is closed, and only if a read left a block. For a failed run
// it writes nothing and just adds to the error what became of the output.
void ServoJob::saveOutput()
{
    const QByteArray block = m_output;
    m_output.clear();
    // Asked before writing, as afterwards the file would be there in either case.
    const bool existed = QFileInfo::exists(m_options.outputFile);
    if (!m_result.ok) {
        if (m_options.outputToStdout())
            m_result.error += QStringLiteral("; nothing written to stdout");
        else if (existed)
            m_result.error += QStringLiteral("; the block is not saved, '%1' is unchanged")
                                  .arg(m_options.outputFile);
        else
            m_result.error += QStringLiteral("; the block is not saved in '%1'").arg(m_options.outputFile);
        return;
    }
    if (m_options.outputToStdout()) {
        // A failed stdout is the run's failure, said once at its end.
        Output::write(block);
        return;
    }
    m_result.replaced = existed;
    if (!writeParamFile(m_options.outputFile, block, block.size())) {
        m_result.ok = false;
        m_result.error = QStringLiteral("cannot save the block in '%1'; the file that was there is unchanged")
                             .arg(m_options.outputFile);
        return;
    }
    m_result.saved = m_options.outputFile;
}

// diff and --dry-run: the servo's levels as just read against the file's,
// or against what the write would send.
void ServoJob::compare()
{
    // A copy taken first, because prepareWrite() overwrites the view with what would be sent.
    const ParamView held = formView(m_servo.view);
    if (!m_options.dryRun) {
        JobResult file;
        QByteArray block;
        if (!viewParamFile(m_options.paramFile, file, block)) {
            fail(QStringLiteral("parameter file '%1' cannot be read").arg(m_options.paramFile));
            return;
        }
        if (file.family != m_servo.link.family) {
            fail(QStringLiteral("parameter file '%1' is for a %2 servo, this one is %3")
                     .arg(m_options.paramFile, familyName(*file.family), familyName(*m_servo.link.family)));
            return;
        }
        m_result.changes = paramChanges(held, file.params);
    } else {
        if (!prepareWrite())
            return;
        m_result.changes = paramChanges(held, m_servo.view);
    }
    m_result.compared = true;
    stepDone();
}

void ServoJob::saveBackup()
{
    const QString path = backupFilePath(m_options.backupDir, m_result.port, m_result.model,
                                        m_result.modelWord, QDateTime::currentDateTime());
    // A failure here stops the run before the write step, so no servo is written without the
    // backup that was asked for. An empty path counts as a failure too.
    if (path.isEmpty() || !writeParamFile(path, m_connectBlock, m_connectBlock.size())) {
        fail(QStringLiteral("backup failed: cannot write in '%1'").arg(m_options.backupDir));
        return;
    }
    m_result.backup = path;
    stepDone();
}

void ServoJob::verifyReadBack()
{
    // Checked first, because both blocks are decoded below with the layout of the family found at
    // Connect.
    if (m_servo.link.family != m_result.family) {
        fail(QStringLiteral("verify failed: the servo read back as a %1 servo")
                 .arg(familyName(*m_servo.link.family)));
        return;
    }
    ParamView sent;
    ParamView readBack;
    // Compared by decoded levels and model word, not byte by byte: a difference in bytes that
    // decode to none of these does not fail the check.
    ParamCodec::decode(*m_result.family, m_sentBlock, sent);
    ParamCodec::decode(*m_result.family, m_servo.link.familyBlock(), readBack);
    QStringList differ;
    for (const ParamName &param : paramNames())
        if (sent.*param.field != readBack.*param.field)
            differ << QString::fromLatin1(param.name);
    if (sent.modelWord != readBack.modelWord)
        differ << QStringLiteral("model-word");
    if (!differ.isEmpty()) {
        fail(QStringLiteral("verify failed: %1 differ").arg(differ.join(QStringLiteral(", "))));
        return;
    }
    m_result.verified = true;
    stepDone();
}

void ServoJob::fail(const QString &reason)
{
    // The first reason stays. If Disconnect then goes unanswered as well, the error still names
    // what went wrong before it.
    if (m_result.ok) {
        m_result.ok = false;
        m_result.error = reason;
    }
    if (m_positionSent && !m_result.released && m_line.isOpen() && !m_line.lossPending())
        sendRelease();
    // A servo that answered Connect is let go as the window's Disconnect does.
    const int disconnectAt = m_plan.indexOf(Step::Disconnect);
    // Once Disconnect itself is the current step there is nothing left to try, and the job
    // finishes below instead of sending it again.
    if (m_line.isOpen() && m_result.connected && !m_line.lossPending() && m_at < disconnectAt) {
        m_holdTimer.stop();
        // One before, since tick() advances m_at before it runs a step: with Disconnect at index
        // 4, m_at becomes 3 and the next step run is 4.
        m_at = disconnectAt - 1;
        m_nextDue = true;
        return;
    }
    finish();
}

void ServoJob::finish()
{
    // Several paths can lead here; only the first one closes, saves and emits.
    if (m_finished)
        return;
    m_timer.stop();
    m_holdTimer.stop();
    if (m_line.isOpen())
        m_line.close();
    // Null means that no block was read for -o.
    if (!m_output.isNull())
        saveOutput();
    // The backup went out before the write and holds what the servo held.
    if (!m_result.ok && !m_result.backup.isEmpty())
        m_result.error += QStringLiteral("; the servo's block before the write is in '%1'").arg(m_result.backup);
    // Set before the signal, so that a slot calling interrupt() or abort() finds the job already
    // over.
    m_finished = true;
    emit finished();
}

void ServoJob::closeLostPort()
{
    // Fetched before the port is closed and its error cleared.
    const QString why = m_line.lossReason();
    // Where the line still takes it, the servo is let go of its position.
    if (m_positionSent && !m_result.released && m_line.isOpen()) {
        sendRelease();
        // The port is closed right below, before the event loop could send the release, so up to
        // 100 ms are spent here on pushing it out.
        m_line.port().waitForBytesWritten(100);
    }
    if (m_line.isOpen())
        m_line.close();
    m_line.port().clearError();
    m_servo.session.losePort();
    // With the line closed, fail() finds no servo to disconnect from and finishes at once.
    fail(QStringLiteral("port lost: %1").arg(why));
}

// Lists the steps from the current one on. Interrupted while Write waits for its answer, with
// Verify and Disconnect to come, it gives the "write (sent, not confirmed...)" text, then "verify,
// disconnect".
QString ServoJob::undoneText() const
{
    QStringList undone;
    for (int i = qMax(0, m_at); i < m_plan.size(); ++i) {
        switch (m_plan.at(i)) {
        case Step::Connect:
            undone << QStringLiteral("connect");
            break;
        case Step::Backup:
            undone << QStringLiteral("backup");
            break;
        case Step::Read:
            undone << QStringLiteral("read");
            break;
        case Step::Compare:
            undone << QStringLiteral("compare");
            break;
        case Step::Write:
        case Step::Default:
            // A pending operation means the block has gone out but its answer has not come, so the
            // servo may hold either the old or the new levels.
            undone << (i == m_at && m_servo.session.pending() != ServoOp::Idle
                           ? QStringLiteral("write (sent, not confirmed: check the servo with read)")
                           : QStringLiteral("write"));
            break;
        case Step::Verify:
            undone << QStringLiteral("verify");
            break;
        case Step::Position:
            undone << QStringLiteral("test position");
            break;
        case Step::Release:
            undone << QStringLiteral("release (the servo may still hold the test position)");
            break;
        case Step::Disconnect:
            undone << QStringLiteral("disconnect");
            break;
        }
    }
    return undone.join(QStringLiteral(", "));
}

// True means the job still runs, to disconnect, and finished() comes later; false means it is
// already over.
bool ServoJob::interrupt()
{
    if (m_finished)
        return false;
    // A servo held at a test position heats against its end stop: it is
    // released and let go as after the hold, and the run ends then.
    if (m_positionSent && !m_result.released && m_line.isOpen() && !m_line.lossPending()) {
        m_holdTimer.stop();
        sendRelease();
        m_result.ok = false;
        m_result.error = QStringLiteral("interrupted during the hold; the servo was released");
        // The release has just been sent, so that step is marked as done and tick() goes on with
        // the one after it.
        m_at = m_plan.indexOf(Step::Release);
        m_nextDue = true;
        return true;
    }
    // Worked out before finish(), while the plan position and the pending operation still show how
    // far the run got.
    const QString undone = undoneText();
    m_result.ok = false;
    m_result.error = undone.isEmpty() ? QStringLiteral("interrupted")
                                      : QStringLiteral("interrupted; not done: %1").arg(undone);
    m_line.stopLossReports(); // nothing more goes out
    finish();
    return false;
}

// Ends the job without waiting for Disconnect: finish() closes the port at once. An error already
// there, such as the one from the interrupted hold, is kept and added to.
void ServoJob::abort()
{
    if (m_finished)
        return;
    m_result.ok = false;
    m_result.error = m_result.error.isEmpty()
                         ? QStringLiteral("interrupted twice; not done: disconnect")
                         : m_result.error + QStringLiteral("; interrupted again, not done: disconnect");
    m_line.stopLossReports();
    finish();
}
