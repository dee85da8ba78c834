// quillomar-cli: the servo and LCD-card work of the window, from a terminal
// or a script, on several ports at once.
#include "cli/interrupt.h"
#include "cli/options.h"
#include "cli/report.h"
#include "cli/servojob.h"
#include "cli/upgradejob.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVector>

#include <cstdio>

namespace {
void printError(const QString &text)
{
    std::fprintf(stderr, "quillomar-cli: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Runs one job a port side by side and ends the program when all are over.
class Run : public QObject
{
public:
    explicit Run(const Options &options)
        : m_options(options)
    {
        for (const QString &port : options.ports) {
            Job *job = options.command == Command::Upgrade
                           ? static_cast<Job *>(new UpgradeJob(options, port, this))
                           : new ServoJob(options, port, this);
            connect(job, &Job::finished, this, [this, job]() { jobFinished(job); });
            m_jobs << job;
        }
        connect(&m_interrupt, &Interrupt::received, this, &Run::interrupted);
    }

    void start()
    {
        for (Job *job : qAsConst(m_jobs))
            job->start();
    }

private:
    void jobFinished(Job *job)
    {
        ++m_done;
        const JobResult &r = job->result();
        if (!m_stopping && !m_options.quiet && m_jobs.size() > 1)
            printError(QStringLiteral("%1 of %2 done: %3 %4")
                           .arg(m_done)
                           .arg(m_jobs.size())
                           .arg(r.port, r.ok ? QStringLiteral("ok") : QStringLiteral("failed")));
        if (m_done == m_jobs.size() && !m_stopping)
            end(0);
    }

    void interrupted(int signalNumber)
    {
        if (m_stopping)
            return;
        m_stopping = true;
        for (Job *job : qAsConst(m_jobs))
            job->interrupt();
        end(Interrupt::exitStatus(signalNumber));
    }

    void end(int signalStatus)
    {
        if (m_ended)
            return;
        m_ended = true;
        QVector<JobResult> results;
        bool anyFailed = false;
        for (const Job *job : qAsConst(m_jobs)) {
            results << job->result();
            if (!job->result().ok) {
                anyFailed = true;
                printError(QStringLiteral("%1: %2").arg(job->result().port, job->result().error));
            }
        }
        printResults(m_options, results);
        QCoreApplication::exit(signalStatus != 0 ? signalStatus : anyFailed ? 1 : 0);
    }

    const Options &m_options;
    QVector<Job *> m_jobs;
    Interrupt m_interrupt;
    int m_done = 0;
    bool m_stopping = false;
    bool m_ended = false;
};
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillomar-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLOMAR_VERSION));

    const ParseResult parsed = parseArguments(QCoreApplication::arguments().mid(1));
    switch (parsed.outcome) {
    case ParseResult::Outcome::Help:
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        return 0;
    case ParseResult::Outcome::Version:
        std::printf("quillomar-cli %s\n", QUILLOMAR_VERSION);
        return 0;
    case ParseResult::Outcome::UsageError:
        printError(parsed.error + QStringLiteral(" (see quillomar-cli --help)"));
        return 2;
    case ParseResult::Outcome::Run:
        break;
    }
    const Options &options = parsed.options;
    if (options.command == Command::Ports) {
        printPorts(options.json);
        return 0;
    }
    Run run(options);
    // From the event loop: a port that fails at once ends the run, and an
    // exit asked for before exec() would be lost.
    QTimer::singleShot(0, &run, &Run::start);
    return app.exec();
}
