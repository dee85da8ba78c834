// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/report.h"

#include "bench/benchsupport.h"

#include "tools/emulator/deviceemulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Measures by starting this same executable as child processes, one scenario each, and sets what
// they print beside a reference. runReport() parses the settings, measures the timer floor first
// and then calls the wanted groups in table order. Each group runs its children through
// runChild(), reads their figures from a ChildResult and builds rows, which Table prints at once
// and again as Markdown at the end. The floor's tick rates are shared state in Report that later
// groups compare with. A missing figure travels as NaN, which number() prints as n/a.
constexpr double NominalTick1Rate = 1000.0; // System_Ticks a second, by the timer's interval
constexpr double NominalTick10Rate = 100.0; // lcd_Ticks a second
constexpr int ReferenceLineRate = 115200;
// At ten bits a byte and 115200 baud this takes 26 * 10 / 115200 s = 2.26 ms, more than the two 1
// ms ticks a word needs at best.
constexpr int LcdExchangeBytes = 26; // a 13-byte request and its 13-byte answer
// At the same rate 184 * 10 / 115200 s = 15.97 ms, so an exchange does not fit into one 10 ms
// tick.
constexpr int ServoExchangeBytes = 184;
// What the program may add to a bare window left alone.
constexpr double IdleWakeupMargin = 3.0; // main-thread wake-ups a second
// Added to the bare window's figure, not multiplied: a bare window at 0.10 % allows the program
// 0.40 %.
constexpr double IdleCpuMargin = 0.3;    // percent of a core
// With a servo connected: 100 scheduler ticks a second and the port probe.
constexpr double ConnectedWakeupLimit = 110.0;

// What the command line chooses, with the values of a run without options. Report copies it before
// anything is measured and derives the children's arguments and the idle timeout from it once, so
// later changes to the original have no effect.
struct Settings {
    int startupRuns = 5;
    double idleSeconds = 30; // the idle windows of the footprint group
    double loopSeconds = 5;
    // parseSettings() keeps sizes given by hand within 1 to 60000. The first entry is also the
    // image size of cliUpgradeFigures().
    QVector<int> upgradeWords {4096, 60000};
    bool paced = true;
    QStringList only; // empty: every group
    // The emulator's delivery for the footprint, servo and upgrade groups.
    QString adapter = QStringLiteral("whole");
    int ftdiLatencyMs = DeviceEmulator::DefaultFtdiLatencyMs;
    int adapterWords = 4096; // image size of the adapter group's upgrades
    int cliRuns = 5;         // repetitions of each quillomar-cli write
};

QStringList adapterArguments(const QString &adapter, int ftdiLatencyMs)
{
    return {QStringLiteral("--adapter"), adapter, QStringLiteral("--ftdi-latency"),
            QString::number(ftdiLatencyMs)};
}

// What to add to a figure's name when the emulator is not a plain pty.
QString adapterLabel(const Settings &settings)
{
    // The empty label does double duty: lineLabel() takes it as the sign that a line without a
    // rate is really unpaced.
    if (DeviceEmulator::deliveryFromName(settings.adapter) == DeviceEmulator::Delivery::Whole)
        return QString();
    if (DeviceEmulator::deliveryFromName(settings.adapter) == DeviceEmulator::Delivery::Ftdi)
        return QStringLiteral(", ftdi %1 ms").arg(settings.ftdiLatencyMs);
    return QStringLiteral(", ") + settings.adapter;
}

// An adapter other than whole paces a line with no rate set at 115200 baud.
QString lineLabel(int rate, const QString &adapter)
{
    if (rate > 0)
        return QStringLiteral("paced %1 baud").arg(rate) + adapter;
    // With rate 0, whole delivery reads "unpaced" and ftdi at 16 ms reads "no line rate, ftdi 16
    // ms".
    return adapter.isEmpty() ? QStringLiteral("unpaced") : QStringLiteral("no line rate") + adapter;
}

// What one child printed. After a timeout both maps are empty; after a failing exit they hold
// whatever came before it, so the "error" text is still there for a failedRow().
struct ChildResult {
    bool ok = false;
    QMap<QString, double> figures;
    QMap<QString, QString> texts;

    // An absent key must not read as 0, which would pass every upper limit. NaN survives the
    // arithmetic and is recognised by the row builders.
    double value(const QString &key) const { return figures.value(key, std::nan("")); }
};

// Runs one scenario in a fresh process and collects its figures. It blocks until the child has
// ended or the time is up, so children started here follow one another and do not compete for the
// machine. Failure is told on stderr and by ok being false; the caller decides whether it gets a
// row.
ChildResult runChild(const QString &mode, const QStringList &extra, int timeoutMs)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A platform chosen by the caller is kept; otherwise the child draws offscreen and needs no
    // display.
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt expects a runtime directory that its owner alone can use and warns without one, so a
    // directory in the temporary folder stands in.
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
        const QString runtime = QDir::temp().filePath(QStringLiteral("quillomar-bench-runtime"));
        QDir().mkpath(runtime);
        // mkpath() leaves the mode of a new directory to the umask and does not touch an existing
        // one, so the mode is set each time.
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
    process.setProcessEnvironment(environment);
    // The child's messages go straight to this process's stderr. Only stdout is captured and
    // parsed.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The list must stay in key and value pairs, since parseChild() steps two at a time. An extra
    // argument without its partner would make it miss --t0.
    QStringList arguments {QStringLiteral("--child"), mode};
    arguments += extra;
    arguments += QStringLiteral("--t0");
    // Taken right before start(), because the child subtracts it from the moment its window is
    // shown. Work placed between the two would count as start-up time.
    const qint64 startNs = Bench::monotonicNs();
    process.start(QCoreApplication::applicationFilePath(),
                  arguments + QStringList {QString::number(startNs)});

    ChildResult result;
    // False also when the child could not be started. The kill and the second wait see to it that
    // a late child does not run on beside the next measurement.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        std::fprintf(stderr, "%s: did not finish within %d s\n", qPrintable(mode), timeoutMs / 1000);
        return result;
    }
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        // Anything else a child writes to stdout is passed over.
        if (!line.startsWith('@'))
            continue;
        const int equals = line.indexOf('=');
        // For "@shown_s=0.412" the sign is at index 8, so the key is the 7 characters from index 1
        // and the value starts at index 9. Only the first equals sign splits, so a text may
        // contain more of them.
        const QString key = QString::fromUtf8(line.mid(1, equals - 1));
        const QString text = QString::fromUtf8(line.mid(equals + 1));
        bool isNumber = false;
        const double number = text.toDouble(&isNumber);
        // The value decides the map, not the key: a text that happens to read as a number lands
        // among the figures, and looking it up in texts finds nothing.
        if (isNumber)
            result.figures.insert(key, number);
        else
            result.texts.insert(key, text);
    }
    // After a crash the exit code means nothing, so the exit status is tested first.
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!result.ok)
        std::fprintf(stderr, "%s %s: failed (%s)\n", qPrintable(mode),
                     qPrintable(extra.join(QLatin1Char(' '))),
                     qPrintable(result.texts.value(QStringLiteral("error"),
                                                   QStringLiteral("exit code %1").arg(process.exitCode()))));
    return result;
}

// Takes its own copy, which it filters and sorts. NaN has to go before the sort: a failed run
// should not count, and std::sort() needs values that can be ordered, which NaN is not. Nothing
// left gives NaN.
double median(QVector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }),
                 values.end());
    if (values.isEmpty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    // With an even count this is the upper of the two middle values: the two start-up runs of
    // --quick at 0.30 and 0.34 s give 0.34.
    return values[values.size() / 2];
}

// One printed figure: what was measured, what it is compared with, and the
// target on the ratio (or on the difference, for tick fidelity).
struct Row {
    QString group;
    QString figure;
    QString measured;
    QString reference;
    // Text, as its meaning depends on the builder: a quotient from ratioRow(), a signed difference
    // with its unit from marginRow(), both a quotient and percentage points from fidelityRow().
    QString ratio;
    QString target;
    // Also "n/a" when the row has a target but its figure is missing.
    QString verdict; // "ok", "MISSED" or "" (no target)
};

class Table
{
public:
    void add(const Row &row)
    {
        rows.append(row);
        // qPrintable() points into temporary byte arrays that live until the end of this
        // statement. Keeping such a pointer in a variable for a later call would leave it
        // dangling.
        std::printf("%-10s %-52s %s | ref %s | ratio %s%s%s\n", qPrintable(row.group), qPrintable(row.figure),
                    qPrintable(row.measured), qPrintable(row.reference), qPrintable(row.ratio),
                    row.target.isEmpty() ? "" : qPrintable(QStringLiteral(" | target ") + row.target),
                    row.verdict.isEmpty() ? "" : qPrintable(QStringLiteral(" | ") + row.verdict));
        // Into a pipe or a file stdout is buffered in blocks; without the flush, rows would show
        // up long after they were measured and out of step with the messages on stderr.
        std::fflush(stdout);
    }

    // The rows that have a target first, then every row.
    void printMarkdown() const
    {
        std::printf("\nTargets\n");
        printRows(true);
        std::printf("\nAll figures\n");
        printRows(false);
    }

    // In the order of measurement, which is also the order of both Markdown tables.
    QVector<Row> rows;

private:
    void printRows(bool targetsOnly) const
    {
        std::printf("\n| Group | Figure | Measured | Reference | Ratio | Target | Result |\n");
        std::printf("|---|---|---|---|---|---|---|\n");
        for (const Row &row : rows) {
            // A row with a target appears in both tables, one without only in the second.
            if (targetsOnly && row.target.isEmpty())
                continue;
            std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", qPrintable(row.group),
                        qPrintable(row.figure), qPrintable(row.measured), qPrintable(row.reference),
                        qPrintable(row.ratio), qPrintable(row.target), qPrintable(row.verdict));
        }
    }
};

QString number(double value, int decimals)
{
    if (std::isnan(value))
        return QStringLiteral("n/a");
    return QString::number(value, 'f', decimals);
}

QString verdictAtMost(double ratio, double limit)
{
    // NaN compares false with any limit, so without this test a missing figure would read as
    // MISSED.
    if (std::isnan(ratio))
        return QStringLiteral("n/a");
    return ratio <= limit ? QStringLiteral("ok") : QStringLiteral("MISSED");
}

// Compares by quotient; both values must be in the same unit. 45 ms against 40 ms gives 1.125,
// which a limit of 1.15 lets pass. Without a limit the row only informs, and its target and
// verdict stay empty.
Row ratioRow(const QString &group, const QString &figure, double measured, double reference,
             const QString &unit, int decimals, const QString &referenceName, double limit = std::nan(""))
{
    Row row;
    row.group = group;
    row.figure = figure;
    row.measured = number(measured, decimals) + unit;
    row.reference = referenceName + QStringLiteral(" ") + number(reference, decimals) + unit;
    // A reference of zero or NaN fails this comparison and gives no ratio, where a plain division
    // by zero would give infinity.
    const double ratio = reference > 0 ? measured / reference : std::nan("");
    row.ratio = number(ratio, 3);
    if (!std::isnan(limit)) {
        row.target = QStringLiteral("<= %1").arg(limit, 0, 'f', 2);
        row.verdict = verdictAtMost(ratio, limit);
    }
    return row;
}

// A figure whose run gave none.
Row failedRow(const QString &group, const QString &figure, const QString &why)
{
    Row row;
    row.group = group;
    row.figure = figure;
    row.measured = QStringLiteral("failed: ") + why;
    return row;
}

// Milliseconds a word over a run of `seconds`.
double msPerWord(double seconds, double words)
{
    // 4096 words in 10.24 s are 2.5 ms a word. No words give NaN instead of a division by zero.
    return words > 0 ? seconds * 1000 / words : std::nan("");
}

// Tick fidelity: delivered ticks as a share of nominal, against the timer
// floor's share; the target is a shortfall of at most 2 percentage points.
Row fidelityRow(const QString &group, const QString &figure, double rate, double floorRate, double nominal,
                bool withTarget)
{
    Row row;
    row.group = group;
    row.figure = figure;
    // At a nominal 1000 a second, a rate of 960 is 96 % and a floor of 990 is 99 %. The ratio
    // column then reads "0.970, -3.0 pp", and the row misses its target.
    const double share = 100.0 * rate / nominal;
    const double floorShare = 100.0 * floorRate / nominal;
    row.measured = number(rate, 1) + QStringLiteral("/s (") + number(share, 1) + QStringLiteral(" %)");
    row.reference = QStringLiteral("timer floor ") + number(floorRate, 1) + QStringLiteral("/s (") +
                    number(floorShare, 1) + QStringLiteral(" %)");
    row.ratio = number(rate / floorRate, 3) + QStringLiteral(", ") + number(share - floorShare, 1) +
                QStringLiteral(" pp");
    if (withTarget) {
        row.target = QStringLiteral(">= -2 pp");
        // The target has one side only: a rate above the floor's passes however large the
        // difference. NaN is sorted out first, as in verdictAtMost().
        row.verdict = std::isnan(share - floorShare) ? QStringLiteral("n/a")
                      : share - floorShare >= -2.0   ? QStringLiteral("ok")
                                                     : QStringLiteral("MISSED");
    }
    return row;
}

// A figure that may exceed its reference by at most `margin`.
Row marginRow(const QString &group, const QString &figure, double measured, double reference,
              const QString &unit, int decimals, const QString &referenceName, double margin)
{
    Row row;
    row.group = group;
    row.figure = figure;
    row.measured = number(measured, decimals) + unit;
    row.reference = referenceName + QStringLiteral(" ") + number(reference, decimals) + unit;
    // A difference suits references near zero, where a quotient swings wildly. 0.35 % against a
    // bare window's 0.10 % is 3.5 times as much, yet +0.25 % is within a margin of 0.3.
    const double difference = measured - reference;
    // Only the plus has to be added, as a negative number brings its own sign. NaN fails the test
    // and prints without one.
    row.ratio = (difference >= 0 ? QStringLiteral("+") : QString()) + number(difference, decimals) + unit;
    row.target = QStringLiteral("<= %1 + %2%3").arg(referenceName, number(margin, decimals), unit);
    row.verdict = std::isnan(difference) ? QStringLiteral("n/a")
                  : difference <= margin ? QStringLiteral("ok")
                                         : QStringLiteral("MISSED");
    return row;
}

// Reads the statistics a child sent under one name, as in open_lcd.median_us, .p99_us, .max_us and
// .count. The target is on the 99th percentile, so a rare slow tick shows in the maximum without
// failing the row.
Row costRow(const QString &group, const QString &figure, const ChildResult &result, const QString &key)
{
    const double median = result.value(key + QStringLiteral(".median_us"));
    const double p99 = result.value(key + QStringLiteral(".p99_us"));
    Row row;
    row.group = group;
    row.figure = figure;
    row.measured =
        QStringLiteral("median %1 us, p99 %2 us, max %3 us (%4 ticks)")
            .arg(number(median, 1), number(p99, 1), number(result.value(key + QStringLiteral(".max_us")), 1),
                 number(result.value(key + QStringLiteral(".count")), 0));
    row.reference = QStringLiteral("100 us");
    // Against the fixed 100 us, so a p99 of 42 us prints as 0.420.
    row.ratio = number(p99 / 100.0, 3);
    row.target = QStringLiteral("p99 < 100 us");
    // The limit is strict here: exactly 100 us is already a miss, unlike the other targets, which
    // include their limit.
    row.verdict = std::isnan(p99) ? QStringLiteral("n/a")
                  : p99 < 100.0   ? QStringLiteral("ok")
                                  : QStringLiteral("MISSED");
    return row;
}

// An empty list means no choice was made, so each group runs. One name can select several entries
// of the groups table, as "cli" does.
bool wanted(const Settings &settings, const QString &group)
{
    return settings.only.isEmpty() || settings.only.contains(group);
}

void printHelp()
{
    // The whole text is a printf format whose one placeholder takes the adapter names, so a
    // literal percent sign in it would have to be doubled.
    std::printf(
        "usage: quillomar_bench [--quick] [--only GROUPS] [--idle S] [--loop S] [--words N,...]\n"
        "                       [--startup-runs N] [--no-paced] [--adapter NAME] [--ftdi-latency MS]\n"
        "  groups: footprint,ticks,servo,upgrade,adapter,cli (comma separated)\n"
        "  --idle: length of each idle window of the footprint group (default 30 s)\n"
        "  --quick: 3 s idle windows, 2 start-up runs, upgrades of 4096 words only,\n"
        "           512 words in the adapter group\n"
        "  --adapter: how the emulator delivers to the program in the footprint, servo\n"
        "             and upgrade groups: %s (default whole; any\n"
        "             but whole paces an unpaced line at 115200 baud)\n"
        "  --ftdi-latency: the ftdi adapter's latency timer, 1 to 255 ms (default 16)\n"
        "  the adapter group: upgrades at 115200 baud, whole and ftdi at 16 ms and 1 ms\n"
        "  the cli group: quillomar-cli write with verify to 1, 4 and 8 servos at once\n"
        "                 that take 200 ms to store a block, test and diff on 1 and 8\n"
        "                 (5 runs each, 3 with --quick),\n"
        "                 and its upgrade beside the window's, same image, same line\n",
        qPrintable(DeviceEmulator::deliveryNames().join(QStringLiteral(", "))));
}

// Reads the options into `settings`: -1 to go on, or the exit code.
int parseSettings(const QStringList &arguments, Settings &settings)
{
    // Options apply from left to right and a later one wins: --quick --idle 10 keeps 10 s windows,
    // --idle 10 --quick ends with 3 s.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Empty when the option is the last argument; the number conversions turn that into 0.
        // Each option that uses the value skips it with its own ++i, so that it is not taken for
        // an option in the next round.
        const QString next = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            printHelp();
            return 0;
        } else if (argument == QLatin1String("--quick")) {
            settings.startupRuns = 2;
            settings.idleSeconds = 3;
            settings.loopSeconds = 3;
            settings.upgradeWords = {4096};
            settings.adapterWords = 512;
            settings.cliRuns = 3;
        } else if (argument == QLatin1String("--only")) {
            settings.only = next.split(QLatin1Char(','));
            ++i;
        } else if (argument == QLatin1String("--idle")) {
            settings.idleSeconds = next.toDouble();
            ++i;
        } else if (argument == QLatin1String("--loop")) {
            settings.loopSeconds = next.toDouble();
            ++i;
        } else if (argument == QLatin1String("--startup-runs")) {
            // At least one run, so the medians have something to work on; 0 or text becomes 1.
            settings.startupRuns = qMax(1, next.toInt());
            ++i;
        } else if (argument == QLatin1String("--words")) {
            // The sizes given replace the defaults, they do not add to them. Each is held to 1 to
            // 60000, and text counts as 0 before that: "4096,70000,x" gives 4096, 60000 and 1.
            settings.upgradeWords.clear();
            for (const QString &words : next.split(QLatin1Char(',')))
                settings.upgradeWords.append(qBound(1, words.toInt(), 60000));
            ++i;
        } else if (argument == QLatin1String("--no-paced")) {
            settings.paced = false;
        } else if (argument == QLatin1String("--adapter")) {
            bool known = false;
            // Only the flag matters here. A misspelt name ends the run before anything is
            // measured, where otherwise each child that is given it would fail in turn.
            DeviceEmulator::deliveryFromName(next, &known);
            if (!known) {
                std::fprintf(stderr, "unknown adapter %s (%s)\n", qPrintable(next),
                             qPrintable(DeviceEmulator::deliveryNames().join(QStringLiteral(", "))));
                return 2;
            }
            settings.adapter = next.toLower();
            ++i;
        } else if (argument == QLatin1String("--ftdi-latency")) {
            bool numeric = false;
            settings.ftdiLatencyMs = next.toInt(&numeric);
            // toInt() returns 0 for text, so the flag and the lower bound both catch it.
            // parseChild() does not check the range again.
            if (!numeric || settings.ftdiLatencyMs < 1 ||
                settings.ftdiLatencyMs > DeviceEmulator::MaxFtdiLatencyMs) {
                std::fprintf(stderr, "--ftdi-latency takes 1 to 255 ms, not %s\n", qPrintable(next));
                return 2;
            }
            ++i;
        } else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(argument));
            printHelp();
            return 2;
        }
    }
    // Going on needs a negative value because 0 is itself an exit code, the one after --help.
    return -1;
}

// One run of the report: the settings, what each child is given, the table
// of rows, and the timer floor that the tick figures are measured against.
struct Report {
    explicit Report(const Settings &chosen);

    void footprintFigures();
    void tickCostFigures();
    void servoFigures();
    void upgradeFigures();
    void adapterFigures();
    void cliServoFigures();
    void cliUpgradeFigures();

    // Unpaced, and at the reference rate unless --no-paced.
    QVector<int> lineRates() const
    {
        QVector<int> rates {0};
        if (settings.paced)
            rates.append(ReferenceLineRate);
        return rates;
    }

    const Settings settings;
    Table table;
    const QStringList idleArgs;
    const QStringList loopArgs;
    const int idleTimeoutMs;
    const QStringList adapterArgs;
    const QString adapter;
    // Added for each word to the time an upgrade may take, as the ftdi timer can hold back the
    // answer to each request. 0 for any other delivery.
    const int latencyPerWordMs;
    // Set by runReport() before the first group and then, if the footprint group runs, averaged
    // there with a second measurement.
    ChildResult floorIdle;
    // The two tick rates of floorIdle, kept apart for the other groups. Whoever changes floorIdle
    // has to set them again.
    double floorTick1 = std::nan("");
    double floorTick10 = std::nan("");
};

// Works out once what the groups pass to their children. The idle timeout is the idle window plus
// a minute for everything around it: 30 s gives 90000 ms.
Report::Report(const Settings &chosen)
    : settings(chosen)
    , idleArgs {QStringLiteral("--idle"), QString::number(chosen.idleSeconds)}
    , loopArgs {QStringLiteral("--loop"), QString::number(chosen.loopSeconds)}
    , idleTimeoutMs(int(chosen.idleSeconds * 1000) + 60000)
    , adapterArgs(adapterArguments(chosen.adapter, chosen.ftdiLatencyMs))
    , adapter(adapterLabel(chosen))
    , latencyPerWordMs(DeviceEmulator::deliveryFromName(chosen.adapter) == DeviceEmulator::Delivery::Ftdi
                           ? chosen.ftdiLatencyMs
                           : 0)
{
}

// Sets the program against a bare window and the timer floor in start-up time, memory, CPU and
// wake-ups, then its 10 ms tick rate with the port open. On the way it replaces the floor's rates
// by an average of two measurements, which the groups after it use.
void Report::footprintFigures()
{
    const QString group = QStringLiteral("footprint");
    QVector<double> bareShown, floorShown, programShown;
    // With 0 runProgramIdle() skips the idle window altogether and ends soon after the window is
    // shown.
    const QStringList startupArgs {QStringLiteral("--idle"), QStringLiteral("0")};
    // Interleaved, so that drift on a shared machine hits all three alike.
    for (int run = 0; run < settings.startupRuns; ++run) {
        // A failed run adds NaN, which median() drops, so the others still give a figure.
        bareShown.append(
            runChild(QStringLiteral("bare"), startupArgs, 60000).value(QStringLiteral("shown_s")));
        floorShown.append(
            runChild(QStringLiteral("floor"), startupArgs, 60000).value(QStringLiteral("shown_s")));
        programShown.append(
            runChild(QStringLiteral("program"), startupArgs, 60000).value(QStringLiteral("shown_s")));
    }
    const ChildResult bareIdle = runChild(QStringLiteral("bare"), idleArgs, idleTimeoutMs);
    const ChildResult programIdle = runChild(QStringLiteral("program"), idleArgs, idleTimeoutMs);
    // Only this run of the program has an emulator behind its port, so only this one is given the
    // delivery.
    const ChildResult programOpen =
        runChild(QStringLiteral("program-open"), idleArgs + adapterArgs, idleTimeoutMs);
    const ChildResult floorAgain = runChild(QStringLiteral("floor"), idleArgs, idleTimeoutMs);
    // 990 and 970 ticks a second become 980. If the second floor run lacks a figure, the first
    // one's stands. Figures not listed, such as probe.median_us, stay those of the first run.
    for (const QString &key :
         {QStringLiteral("tick1_rate"), QStringLiteral("tick10_rate"), QStringLiteral("idle_cpu_pct"),
          QStringLiteral("wakeups_per_s"), QStringLiteral("rss_mib")}) {
        if (floorAgain.figures.contains(key) && floorIdle.figures.contains(key))
            floorIdle.figures[key] = (floorIdle.figures[key] + floorAgain.figures[key]) / 2;
    }
    // Repeated after the averaging: the rows below and the later groups read these members and
    // would otherwise compare with the first run alone.
    floorTick1 = floorIdle.value(QStringLiteral("tick1_rate"));
    floorTick10 = floorIdle.value(QStringLiteral("tick10_rate"));
    const double bareStart = median(bareShown);
    const QString ms = QStringLiteral(" ms");
    const QString mib = QStringLiteral(" MiB");
    const QString pct = QStringLiteral(" %");
    table.add(ratioRow(group, QStringLiteral("start-up to window shown, timer floor"),
                       median(floorShown) * 1000, bareStart * 1000, ms, 1, QStringLiteral("bare window")));
    table.add(ratioRow(group, QStringLiteral("start-up to window shown, program"),
                       median(programShown) * 1000, bareStart * 1000, ms, 1, QStringLiteral("bare window"),
                       1.5));
    const double bareRss = bareIdle.value(QStringLiteral("rss_mib"));
    table.add(ratioRow(group, QStringLiteral("peak RSS, timer floor"),
                       floorIdle.value(QStringLiteral("rss_mib")), bareRss, mib, 1,
                       QStringLiteral("bare window")));
    table.add(ratioRow(group, QStringLiteral("peak RSS, program (port closed)"),
                       programIdle.value(QStringLiteral("rss_mib")), bareRss, mib, 1,
                       QStringLiteral("bare window"), 1.15));
    table.add(ratioRow(group, QStringLiteral("peak RSS, program (port open%1)").arg(adapter),
                       programOpen.value(QStringLiteral("rss_mib")), bareRss, mib, 1,
                       QStringLiteral("bare window"), 1.15));
    const double floorCpu = floorIdle.value(QStringLiteral("idle_cpu_pct"));
    const double bareIdleCpu = bareIdle.value(QStringLiteral("idle_cpu_pct"));
    table.add(ratioRow(group, QStringLiteral("idle CPU, bare window"), bareIdleCpu, floorCpu, pct, 2,
                       QStringLiteral("timer floor")));
    // With the port closed the program's tick timers sleep, so the bare window plus a margin is
    // the yardstick. With the port open the 10 ms timer runs, and the row below compares with the
    // timer floor instead.
    table.add(marginRow(group, QStringLiteral("idle CPU, program (port closed)"),
                        programIdle.value(QStringLiteral("idle_cpu_pct")), bareIdleCpu, pct, 2,
                        QStringLiteral("bare window"), IdleCpuMargin));
    // Tells in the figure's name whether the servo answered or the child fell back to opening the
    // port directly; "?" if the child did not get that far.
    const QString openVia =
        programOpen.texts.value(QStringLiteral("port_open_via"), QStringLiteral("?")) + adapter;
    table.add(ratioRow(group, QStringLiteral("idle CPU, program (port open, %1)").arg(openVia),
                       programOpen.value(QStringLiteral("idle_cpu_pct")), floorCpu, pct, 2,
                       QStringLiteral("timer floor"), 1.10));

    // Voluntary context switches of the main thread: how often it sleeps
    // and is woken again.
    const QString perSecond = QStringLiteral("/s");
    const double bareWakeups = bareIdle.value(QStringLiteral("wakeups_per_s"));
    table.add(ratioRow(group, QStringLiteral("main-thread wake-ups, timer floor"),
                       floorIdle.value(QStringLiteral("wakeups_per_s")), bareWakeups, perSecond, 1,
                       QStringLiteral("bare window")));
    table.add(marginRow(group, QStringLiteral("main-thread wake-ups, program (port closed)"),
                        programIdle.value(QStringLiteral("wakeups_per_s")), bareWakeups, perSecond, 1,
                        QStringLiteral("bare window"), IdleWakeupMargin));
    // The reference is itself the limit, so a ratio limit of 1.0 means at most 110 wake-ups a
    // second: 104.5 gives 0.950. The target text is then rewritten as that absolute number.
    Row openWakeups =
        ratioRow(group, QStringLiteral("main-thread wake-ups, program (port open, %1)").arg(openVia),
                 programOpen.value(QStringLiteral("wakeups_per_s")), ConnectedWakeupLimit, perSecond, 1,
                 QStringLiteral("limit"), 1.0);
    openWakeups.target = QStringLiteral("<= %1/s").arg(ConnectedWakeupLimit, 0, 'f', 0);
    table.add(openWakeups);

    // The once-a-second probe blocks the loop; both pay it alike.
    table.add(ratioRow(group, QStringLiteral("port probe tick (com_detect_timeout, port closed), median"),
                       programIdle.value(QStringLiteral("probe.median_us")) / 1000,
                       floorIdle.value(QStringLiteral("probe.median_us")) / 1000, ms, 2,
                       QStringLiteral("timer floor's probe")));

    // Asleep while idle, the tick timers have a rate only with the port
    // open, and then only the 10 ms one.
    const QString fidelity = QStringLiteral("fidelity");
    // The floor against itself gives 1.000 and 0.0 pp by construction. The row is there for the
    // rate it shows, hence no target.
    table.add(fidelityRow(fidelity, QStringLiteral("timer floor, 1 ms ticks"), floorTick1, floorTick1,
                          NominalTick1Rate, false));
    table.add(fidelityRow(fidelity, QStringLiteral("timer floor, 10 ms ticks"), floorTick10, floorTick10,
                          NominalTick10Rate, false));
    table.add(fidelityRow(fidelity, QStringLiteral("lcd_Ticks, idle (port open, %1)").arg(openVia),
                          programOpen.value(QStringLiteral("tick10_rate")), floorTick10, NominalTick10Rate,
                          true));
}

void Report::tickCostFigures()
{
    const QString group = QStringLiteral("tick cost");
    // One child yields both rows. The timeout is fixed and does not grow with --loop, so the loop
    // time has to stay well below two minutes.
    const ChildResult ticks = runChild(QStringLiteral("ticks"), loopArgs, 120000);
    table.add(costRow(group, QStringLiteral("lcd_Ticks, servo connected, nothing asked"), ticks,
                      QStringLiteral("open_lcd")));
    // Entered directly, without the words being fetched: the first tick
    // has no kept CRC and computes it over all 60000 words (the max).
    table.add(costRow(group, QStringLiteral("System_Ticks in Finish, 60000 words (state set directly)"),
                      ticks, QStringLiteral("finish60000_system")));
}

// Has a child read the servo over and over at each line rate. From that it reports the delay
// between an answer's arrival and the success line, the reads a second against the ceiling worked
// out below, and how the 10 ms timer keeps its rate and cost under this load.
void Report::servoFigures()
{
    const QString group = QStringLiteral("servo");
    for (int rate : lineRates()) {
        const QString line = lineLabel(rate, adapter);
        const ChildResult loop = runChild(
            QStringLiteral("servo"),
            loopArgs + QStringList {QStringLiteral("--line-rate"), QString::number(rate)} + adapterArgs,
            120000);
        Row roundTrip;
        roundTrip.group = group;
        roundTrip.figure = QStringLiteral("read: answer arrival to success line (%1)").arg(line);
        roundTrip.measured = QStringLiteral("median %1 ticks (max %2), median %3 ms, p99 %4 ms")
                                 .arg(number(loop.value(QStringLiteral("roundtrip_ticks.median")), 0),
                                      number(loop.value(QStringLiteral("roundtrip_ticks.max")), 0),
                                      number(loop.value(QStringLiteral("roundtrip.median_us")) / 1000, 2),
                                      number(loop.value(QStringLiteral("roundtrip.p99_us")) / 1000, 2));
        roundTrip.reference = QStringLiteral("1 tick (the next lcd_Ticks)");
        // The reference is a single tick, so the median number of ticks is already the ratio.
        roundTrip.ratio = number(loop.value(QStringLiteral("roundtrip_ticks.median")), 3);
        table.add(roundTrip);
        // One read can finish per delivered tick at best; on a paced line
        // the 184 bytes of an exchange may take longer than that.
        const double tickRate = loop.value(QStringLiteral("tick10_rate"));
        double ceiling = tickRate;
        QString ceilingName = QStringLiteral("1 per delivered lcd_Ticks");
        if (rate > 0) {
            // Ten bits a byte at 115200 baud make 15.97 ms, which is 1.597 ticks and rounds up to
            // 2, because a read is finished by a tick. At 99 delivered ticks a second the ceiling
            // is then 49.5 reads. The lower bound of 1 covers fast lines.
            const double lineSeconds = double(ServoExchangeBytes) * 10 / rate;
            // The next read goes out right after the tick that finished the last one.
            const double ticksPerRead = std::max(1.0, std::ceil(lineSeconds * NominalTick10Rate));
            ceiling = tickRate / ticksPerRead;
            ceilingName = QStringLiteral("1 per %1 lcd_Ticks (%2 ms line time)")
                              .arg(ticksPerRead)
                              .arg(lineSeconds * 1000, 0, 'f', 1);
        }
        table.add(ratioRow(group, QStringLiteral("read loop operations (%1)").arg(line),
                           loop.value(QStringLiteral("ops_per_s")), ceiling, QStringLiteral("/s"), 1,
                           ceilingName));
        table.add(fidelityRow(QStringLiteral("fidelity"),
                              QStringLiteral("lcd_Ticks, read loop (%1)").arg(line), tickRate, floorTick10,
                              NominalTick10Rate, false));
        table.add(costRow(QStringLiteral("tick cost"), QStringLiteral("lcd_Ticks, read loop (%1)").arg(line),
                          loop, QStringLiteral("loop_lcd")));
        // A missing count is NaN, which is not greater than 0, so a failed child prints nothing
        // here.
        if (loop.value(QStringLiteral("failures")) > 0)
            std::printf("servo %s: %d failure boxes\n", qPrintable(line),
                        int(loop.value(QStringLiteral("failures"))));
    }
}

// Runs one upgrade for each image size and line rate and sets its ticks and wall time against what
// the protocol and the line allow, together with the rates and costs of both tick timers during
// the run. A failed run adds no rows; runChild() has already given the reason on stderr.
void Report::upgradeFigures()
{
    const QString group = QStringLiteral("upgrade");
    for (int words : settings.upgradeWords) {
        for (int rate : lineRates()) {
            const QString line = lineLabel(rate, adapter);
            const QString what = QStringLiteral("%1 words, %2").arg(words).arg(line);
            // The child gives up by itself after 20 ms a word and 20 s, plus any ftdi latency.
            // This limit is wider, so the child can still report why: 4096 words give it 102 s and
            // the parent 243 s.
            const ChildResult run =
                runChild(QStringLiteral("upgrade"),
                         QStringList {QStringLiteral("--words"), QString::number(words),
                                      QStringLiteral("--line-rate"), QString::number(rate)} +
                             adapterArgs,
                         words * (30 + latencyPerWordMs) + 120000);
            if (!run.ok)
                continue;
            const double runSeconds = run.value(QStringLiteral("run_s"));
            Row updateTicks = ratioRow(group, QStringLiteral("ticks in LcdState::Update (%1)").arg(what),
                                       run.value(QStringLiteral("update_ticks")), 2.0 * words, QString(), 0,
                                       QStringLiteral("2 x words ="));
            // ratioRow() gets no limit because the target is a count, not a quotient: two ticks a
            // word and two to spare, so 4096 words may take 8194.
            const double updateLimit = 2.0 * words + 2;
            updateTicks.target = QStringLiteral("<= 2 x words + 2 = %1").arg(updateLimit, 0, 'f', 0);
            updateTicks.verdict = run.value(QStringLiteral("update_ticks")) <= updateLimit
                                      ? QStringLiteral("ok")
                                      : QStringLiteral("MISSED");
            table.add(updateTicks);
            table.add(ratioRow(group, QStringLiteral("wall time, start to success (%1)").arg(what),
                               runSeconds, 0.002 * words, QStringLiteral(" s"), 2,
                               QStringLiteral("ideal 2 ms/word")));
            // The shortest time at the tick rate this machine delivers: 8192 ticks for 4096 words
            // take 8.27 s at 990 a second. It carries a target only without a line rate; with one,
            // the line-rate row below has the target.
            const double protocolFloor = 2.0 * words / floorTick1;
            table.add(ratioRow(group, QStringLiteral("wall time vs protocol floor (%1)").arg(what),
                               runSeconds, protocolFloor, QStringLiteral(" s"), 2,
                               QStringLiteral("2 ticks/word at %1 ticks/s").arg(floorTick1, 0, 'f', 1),
                               rate > 0 ? std::nan("") : 1.05));
            if (rate > 0) {
                // 4096 words of 26 bytes at ten bits each take 9.24 s at 115200 baud, longer than
                // the 8.19 s of the ideal 2 ms a word.
                const double lineFloor = double(words) * LcdExchangeBytes * 10 / rate;
                table.add(ratioRow(group, QStringLiteral("wall time vs line-rate floor (%1)").arg(what),
                                   runSeconds, lineFloor, QStringLiteral(" s"), 2,
                                   QStringLiteral("26 x 10 bits / baud a word"), 1.05));
            }
            table.add(fidelityRow(
                QStringLiteral("fidelity"), QStringLiteral("System_Ticks, upgrade (%1)").arg(what),
                run.value(QStringLiteral("tick1_rate")), floorTick1, NominalTick1Rate, true));
            table.add(
                fidelityRow(QStringLiteral("fidelity"), QStringLiteral("lcd_Ticks, upgrade (%1)").arg(what),
                            run.value(QStringLiteral("tick10_rate")), floorTick10, NominalTick10Rate, true));
            table.add(costRow(QStringLiteral("tick cost"),
                              QStringLiteral("System_Ticks in Update (%1)").arg(what), run,
                              QStringLiteral("update_system")));
            table.add(costRow(QStringLiteral("tick cost"),
                              QStringLiteral("System_Ticks in Finish (%1)").arg(what), run,
                              QStringLiteral("finish_system")));
            table.add(costRow(QStringLiteral("tick cost"),
                              QStringLiteral("lcd_Ticks, upgrade (%1)").arg(what), run,
                              QStringLiteral("upgrade_lcd")));
            // Accounts for an excess in the tick count above: a tick that runs before the answer
            // is there becomes a third tick for that word. 410 of them in 4096 words print as
            // 0.100 a word.
            Row early;
            early.group = group;
            early.figure = QStringLiteral("Update ticks that came before the answer (%1)").arg(what);
            early.measured = QStringLiteral("%1, of them %2 within 200 us of the sending tick")
                                 .arg(number(run.value(QStringLiteral("early_ticks")), 0),
                                      number(run.value(QStringLiteral("back_to_back_ticks")), 0));
            early.reference = QStringLiteral("answer latency median %1 us, p99 %2 us")
                                  .arg(number(run.value(QStringLiteral("answer_latency.median_us")), 0),
                                       number(run.value(QStringLiteral("answer_latency.p99_us")), 0));
            early.ratio =
                number(run.value(QStringLiteral("early_ticks")) / words, 3) + QStringLiteral(" a word");
            table.add(early);
            // Not equal to 1 holds for NaN too, so a result without this figure is reported like a
            // mismatch.
            if (run.value(QStringLiteral("image_ok")) != 1)
                std::printf("upgrade %s: the card's image or finish check does not match the file\n",
                            qPrintable(what));
        }
    }
}

// Upgrades one image size at 115200 baud under three fixed deliveries, whatever --adapter says,
// and gives each as milliseconds a word against the time the bytes need on the line.
void Report::adapterFigures()
{
    // What a USB adapter's packets cost an upgrade, one 13-byte exchange
    // at a time: the ftdi latency timer holds every answer back.
    const QString group = QStringLiteral("adapter");
    const int words = settings.adapterWords;
    const double floorMs = double(LcdExchangeBytes) * 10 * 1000 / ReferenceLineRate;
    struct Case {
        QString adapter;
        int latencyMs;
        QString label;
    };
    // The two ftdi cases differ in nothing but the latency timer, so the gap between their rows is
    // what that timer costs a word.
    const Case cases[] = {
        {QStringLiteral("whole"), DeviceEmulator::DefaultFtdiLatencyMs, QStringLiteral("whole delivery")},
        {QStringLiteral("ftdi"), 16, QStringLiteral("ftdi, 16 ms latency timer")},
        {QStringLiteral("ftdi"), 1, QStringLiteral("ftdi, 1 ms latency timer")},
    };
    for (const Case &adapterCase : cases) {
        const QString figure = QStringLiteral("ms per word, upgrade of %1 words at %2 baud, %3")
                                   .arg(words)
                                   .arg(ReferenceLineRate)
                                   .arg(adapterCase.label);
        const ChildResult run =
            runChild(QStringLiteral("upgrade"),
                     QStringList {QStringLiteral("--words"), QString::number(words),
                                  QStringLiteral("--line-rate"), QString::number(ReferenceLineRate)} +
                         adapterArguments(adapterCase.adapter, adapterCase.latencyMs),
                     words * (30 + adapterCase.latencyMs) + 120000);
        // Unlike in upgradeFigures(), a failed run keeps its place in the table, with the child's
        // own error text.
        if (!run.ok) {
            table.add(failedRow(group, figure,
                                run.texts.value(QStringLiteral("error"), QStringLiteral("no figures"))));
            continue;
        }
        // run_s lasts from the click to the success line, so connecting and finishing are spread
        // over the words as well. With few words they weigh more, which is why the update phase
        // alone is added to the measured text.
        const double msPerWord = run.value(QStringLiteral("run_s")) * 1000 / words;
        Row row = ratioRow(group, figure, msPerWord, floorMs, QStringLiteral(" ms"), 2,
                           QStringLiteral("line-rate floor"));
        row.measured += QStringLiteral(" (update phase %1 ms, answer latency median %2 ms)")
                            .arg(number(run.value(QStringLiteral("update_s")) * 1000 / words, 2),
                                 number(run.value(QStringLiteral("answer_latency.median_us")) / 1000, 2));
        table.add(row);
        if (run.value(QStringLiteral("image_ok")) != 1)
            std::printf("adapter %s: the card's image or finish check does not match the file\n",
                        qPrintable(adapterCase.label));
    }
}

// quillomar-cli as a script runs it: one file into several servos at
// once, each taking 200 ms to store the block, with the read-back.
void Report::cliServoFigures()
{
    const QString group = QStringLiteral("cli");
    constexpr int StoreMs = 200;
    // Eight servos may take 15 percent longer than one. Served one after the other they would take
    // several times as long.
    constexpr double ManyPortsLimit = 1.15;
    struct CliCase {
        // Put behind "cli-" to form the child's mode, so it must be one of the verbs that
        // runChild() in bench/main.cpp knows.
        const char *verb;
        // 1 has to come first, because its time is the reference for the counts after it.
        QVector<int> ports;
        const char *what;
    };
    const CliCase cases[] = {
        {"write", {1, 4, 8}, "write FILE with verify"},
        {"test", {1, 8}, "test 1500 --hold 1, then the release"},
        {"diff", {1, 8}, "diff against the servo's own file"},
    };
    for (const CliCase &cliCase : cases) {
        // Starts afresh for each verb. If the run with one servo fails this stays NaN, and the
        // rows after it show their times with n/a as ratio and verdict.
        double onePort = std::nan("");
        for (int ports : cliCase.ports) {
            // A minute for each repetition and half a minute on top: 5 runs may take 330 s.
            const ChildResult run =
                runChild(QStringLiteral("cli-") + QLatin1String(cliCase.verb),
                         QStringList {QStringLiteral("--ports"), QString::number(ports),
                                      QStringLiteral("--store-ms"), QString::number(StoreMs),
                                      QStringLiteral("--runs"), QString::number(settings.cliRuns)} +
                             adapterArgs,
                         settings.cliRuns * 60000 + 30000);
            const QString figure = QStringLiteral("%1, %2 servo%3 at once (%4 ms to store%5), median of %6")
                                       .arg(QLatin1String(cliCase.what))
                                       .arg(ports)
                                       .arg(ports == 1 ? QString() : QStringLiteral("s"))
                                       .arg(StoreMs)
                                       .arg(adapter)
                                       .arg(settings.cliRuns);
            if (!run.ok) {
                table.add(failedRow(group, figure,
                                    run.texts.value(QStringLiteral("error"), QStringLiteral("no figures"))));
                continue;
            }
            const double seconds = run.value(QStringLiteral("run_s.median"));
            if (ports == 1)
                onePort = seconds;
            // The row for one servo is compared with itself and reads 1.000. Only the count of 8
            // has a target; 4 is there to show the trend.
            Row row = ratioRow(group, figure, seconds, onePort, QStringLiteral(" s"), 3,
                               QStringLiteral("1 servo"), ports == 8 ? ManyPortsLimit : std::nan(""));
            row.measured += QStringLiteral(" (min %1, max %2)")
                                .arg(number(run.value(QStringLiteral("run_s.min")), 3),
                                     number(run.value(QStringLiteral("run_s.max")), 3));
            table.add(row);
        }
    }
}

// quillomar-cli's upgrade, beside the window's with the same image and line.
void Report::cliUpgradeFigures()
{
    const QString group = QStringLiteral("cli");
    // One size is enough for the comparison, the first in the list: --words 512,4096 compares at
    // 512.
    const int words = settings.upgradeWords.isEmpty() ? 4096 : settings.upgradeWords.first();
    for (int rate : lineRates()) {
        const QString what = QStringLiteral("%1 words, %2").arg(words).arg(lineLabel(rate, adapter));
        // Both children get the very same arguments, so image size, line rate and delivery agree
        // and only the program doing the upgrade differs.
        const QStringList upgradeArgs = QStringList {QStringLiteral("--words"), QString::number(words),
                                                     QStringLiteral("--line-rate"), QString::number(rate)} +
                                        adapterArgs;
        const int timeoutMs = words * (30 + latencyPerWordMs) + 120000;
        const ChildResult window = runChild(QStringLiteral("upgrade"), upgradeArgs, timeoutMs);
        const ChildResult cli = runChild(QStringLiteral("cli-upgrade"), upgradeArgs, timeoutMs);
        // Each run is the other's counterpart in the rows below, so one failure drops the pair and
        // leaves a single row with what either side said.
        if (!window.ok || !cli.ok) {
            table.add(failedRow(group, QStringLiteral("upgrade (%1)").arg(what),
                                QStringLiteral("window %1, quillomar-cli %2")
                                    .arg(window.texts.value(QStringLiteral("error"), QStringLiteral("ok")),
                                         cli.texts.value(QStringLiteral("error"), QStringLiteral("ok")))));
            continue;
        }
        // First frame to last: the run itself, without start-up.
        table.add(ratioRow(group, QStringLiteral("ms per word, upgrade, first frame to last (%1)").arg(what),
                           msPerWord(cli.value(QStringLiteral("frames_s")), words),
                           msPerWord(window.value(QStringLiteral("frames_s")), words), QStringLiteral(" ms"),
                           3, QStringLiteral("window")));
        // What a user waits: process start to exit, against the press of
        // LCD Upgrade to the success line.
        table.add(ratioRow(
            group,
            QStringLiteral("ms per word, upgrade, start to end (%1; cli: process start to exit)").arg(what),
            msPerWord(cli.value(QStringLiteral("run_s")), words),
            msPerWord(window.value(QStringLiteral("run_s")), words), QStringLiteral(" ms"), 3,
            QStringLiteral("window, click to success")));
        if (window.value(QStringLiteral("image_ok")) != 1)
            std::printf("cli %s: after the window's run the card's image or finish check does not match "
                        "the file\n",
                        qPrintable(what));
        // The detail comes from the texts "mismatch" and "frames", the names under which
        // cardHoldsImage() reports the first differing byte and frame.
        if (cli.value(QStringLiteral("image_ok")) != 1)
            std::printf("cli %s: after quillomar-cli's run the card's image or finish check does not match "
                        "the file: %s; %s\n",
                        qPrintable(what), qPrintable(cli.texts.value(QStringLiteral("mismatch"))),
                        qPrintable(cli.texts.value(QStringLiteral("frames"))));
    }
}

// The groups in the order they run and print; --only picks by name.
struct Group {
    const char *name;
    // A pointer to a member function; runReport() calls it on its one Report, so the groups share
    // the table and the floor.
    void (Report::*figures)();
};
// The footprint group has to stay first, since it settles the floor rates the others compare with.
// Two entries are named "cli", and --only cli runs both.
const Group groups[] = {
    {"footprint", &Report::footprintFigures}, {"ticks", &Report::tickCostFigures},
    {"servo", &Report::servoFigures},         {"upgrade", &Report::upgradeFigures},
    {"adapter", &Report::adapterFigures},     {"cli", &Report::cliServoFigures},
    {"cli", &Report::cliUpgradeFigures},
};
} // namespace

// Returns 0 once the report has run, even with missed targets or failed children. A script has to
// read the result column; only a wrong option gives another code, 2.
int runReport(const QStringList &arguments)
{
    Settings settings;
    const int exitCode = parseSettings(arguments, settings);
    if (exitCode >= 0)
        return exitCode;

    Report report(settings);
    // The timer floor is always measured: it is the reference of the tick
    // figures. With the footprint group it is measured again after the
    // program, and the two are averaged, so drift of the machine hits both.
    report.floorIdle = runChild(QStringLiteral("floor"), report.idleArgs, report.idleTimeoutMs);
    // Needed here as well because --only can leave out the footprint group; this single
    // measurement then stays the reference.
    report.floorTick1 = report.floorIdle.value(QStringLiteral("tick1_rate"));
    report.floorTick10 = report.floorIdle.value(QStringLiteral("tick10_rate"));
    for (const Group &group : groups) {
        if (wanted(settings, QLatin1String(group.name)))
            (report.*group.figures)();
    }
    report.table.printMarkdown();
    return 0;
}
