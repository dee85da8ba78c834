// SPDX-License-Identifier: GPL-3.0-or-later
// quillomar-cli: the servo and LCD-card work of the window, from a terminal
// or a script, on several ports at once.
#include "cli/fileview.h"
#include "cli/interrupt.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/progressbar.h"
#include "cli/report.h"
#include "cli/servojob.h"
#include "cli/upgradejob.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QTimer>
#include <QVector>

namespace {
// Runs one job a port side by side, prints each port's result as it is
// done, and ends the program when all are over.
class Run : public QObject
{
public:
    explicit Run(const Options &options)
        : m_options(options)
        , m_countdown(options.quiet)
    {
        for (const QString &port : options.ports) {
            Job *job = commandInfo(options.command).runs == Runs::Upgrade
                           ? static_cast<Job *>(new UpgradeJob(options, port, this))
                           : new ServoJob(options, port, this);
            connect(job, &Job::finished, this, [this, job]() { jobFinished(job); });
            connect(job, &Job::holdStarted, this, &Run::holdStarted);
            m_jobs << job;
            m_width = qMax(m_width, port.size());
        }
        connect(&m_interrupt, &Interrupt::received, this, &Run::interrupted);
        m_countdownTimer.setInterval(250);
        connect(&m_countdownTimer, &QTimer::timeout, this, [this]() {
            m_countdown.show(int(m_holdEnd.remainingTime()), m_options.width, m_jobs.size());
        });
    }

    void start()
    {
        for (Job *job : qAsConst(m_jobs))
            job->start();
    }

    int status() const { return m_status; }

private:
    void holdStarted(int ms)
    {
        if (m_countdownTimer.isActive())
            return;
        m_holdEnd = QDeadlineTimer(ms);
        m_countdownTimer.start();
        m_countdown.show(ms, m_options.width, m_jobs.size());
    }

    void jobFinished(Job *job)
    {
        const JobResult &r = job->result();
        m_results << r;
        if (m_results.size() == m_jobs.size()) {
            m_countdownTimer.stop();
            m_countdown.end();
        }
        // Once each, as soon as the port is done: the error on stderr (in
        // JSON only in its object), the result on stdout.
        if (!r.ok && !m_options.json)
            Output::error(QStringLiteral("%1: %2").arg(r.port, r.error));
        const QByteArray text = resultOutput(m_options, r, m_width);
        if (m_options.outputToStdout()) {
            // stdout holds the file; the result goes beside the error.
            if (!m_options.quiet && r.ok)
                Output::diagnostic(text);
        } else {
            Output::write(text);
        }
        if (!r.ok || (commandInfo(m_options.command).comparesFile && !r.changes.isEmpty()))
            m_anyFailed = true;
        if (m_results.size() == m_jobs.size())
            end();
    }

    void interrupted(int signalNumber)
    {
        if (m_signal != 0) {
            for (Job *job : qAsConst(m_jobs))
                job->abort();
            return;
        }
        m_signal = signalNumber;
        for (Job *job : qAsConst(m_jobs))
            job->interrupt();
    }

    void end()
    {
        if (m_ended)
            return;
        m_ended = true;
        if (!m_options.outputToStdout())
            Output::write(summaryOutput(m_options, m_results));
        m_status = m_signal != 0 ? Interrupt::exitStatus(m_signal) : m_anyFailed ? 1 : 0;
        QCoreApplication::exit(m_status);
    }

    const Options &m_options;
    QVector<Job *> m_jobs;
    QVector<JobResult> m_results;
    Interrupt m_interrupt;
    HoldCountdown m_countdown;
    QTimer m_countdownTimer;
    QDeadlineTimer m_holdEnd;
    int m_width = 4;
    int m_signal = 0;
    int m_status = 0;
    bool m_anyFailed = false;
    bool m_ended = false;
};

int showFiles(const Options &options)
{
    int width = 0;
    for (const QString &file : options.showFiles)
        width = qMax(width, file.size());
    for (const QString &file : options.showFiles) {
        JobResult result;
        result.port = file;
        QByteArray block;
        if (!viewParamFile(file, result, block)) {
            result.ok = false;
            result.error = QStringLiteral("parameter file '%1' cannot be read").arg(file);
        }
        Output::write(resultOutput(options, result, width));
    }
    return 0;
}

// A failed stdout turns a success into a failure, said once.
int withOutputChecked(int status)
{
    if (!Output::failed())
        return status;
    Output::error(Output::failureText());
    return status == 0 ? 1 : status;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillomar-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLOMAR_VERSION));

    ParseContext context;
    context.defaultPort = QString::fromLocal8Bit(qgetenv("QUILLOMAR_PORT"));
    context.listPorts = listPorts;
    const ParseResult parsed = parseArguments(QCoreApplication::arguments().mid(1), context);
    switch (parsed.outcome) {
    case ParseResult::Outcome::Help:
        Output::write(helpText(parsed.helpCommand).toUtf8());
        return withOutputChecked(0);
    case ParseResult::Outcome::Version:
        Output::write(QByteArrayLiteral("quillomar-cli " QUILLOMAR_VERSION "\n"));
        return withOutputChecked(0);
    case ParseResult::Outcome::UsageError:
        Output::error(parsed.error + QStringLiteral(" (see quillomar-cli --help)"));
        return 2;
    case ParseResult::Outcome::Run:
        break;
    }
    const Options &options = parsed.options;
    // The library's warnings (a port that would not open, a port lost) are
    // said once, in the port's result; --verbose shows them and the debug lines.
    QLoggingCategory::setFilterRules(options.verbose ? QStringLiteral("quillomar.*=true")
                                                     : QStringLiteral("quillomar.*.warning=false"));
    const Runs runs = commandInfo(options.command).runs;
    if (runs == Runs::PortList) {
        const QVector<PortEntry> ports = listPorts();
        Output::write(portsOutput(ports, options.json));
        if (ports.isEmpty() && !options.quiet)
            Output::diagnostic("no serial ports found\n");
        return withOutputChecked(0);
    }
    if (runs == Runs::Files)
        return withOutputChecked(showFiles(options));
    Run run(options);
    // From the event loop: a port that fails at once ends the run, and an
    // exit asked for before exec() would be lost.
    QTimer::singleShot(0, &run, &Run::start);
    app.exec();
    return withOutputChecked(run.status());
}
