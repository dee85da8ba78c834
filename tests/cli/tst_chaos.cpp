// SPDX-License-Identifier: GPL-3.0-or-later
// quillomar-cli run again and again as a process against a servo or a card
// on a line that misbehaves, each run drawn from its seed: the command
// (read -o, diff, write --set, upgrade), the servo's family, the adapter's
// delivery and the emulator's faults in both directions. Whatever the line
// did, what the program says must be true:
//   exit 0:  the servo holds what was asked, the -o file is the servo's
//            block, diff's verdict is the truth, the card took its erase,
//            every word in order and the finish frame that matches them;
//   exit 1:  one line on stderr, the -o file as it was, no temporary file;
//   always:  the servo holds its old block or the one asked, a backup holds
//            the old one, no run outlives its timeouts, nothing crashes, and
//            a run that met no fault succeeds.
// Prints the figures of its share of the runs. QUILLOMAR_CHAOS_SEED=N plays
// run N alone and shows what happened; QUILLOMAR_CHAOS_RUNS and
// QUILLOMAR_CHAOS_FIRST choose other runs.

#include "clirig.h"
#include "fixtures.h"

#include "debugoutput.h"
#include "lcd/lcdframe.h"
#include "tools/emulator/lcdcardpersona.h"
#include "tools/emulator/linechaos.h"
#include "tools/emulator/servopersona.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>

using namespace Fixture;

// A seed becomes a Scenario in drawScenario(), which ChaosRun stages on its own rig, runs as a
// process and judges against what the emulated servo or card holds afterwards. chaos_data() groups
// the seeds into rows and sets m_replay before they play; chaos() adds each Verdict to the shared
// m_figures, which cleanupTestCase() prints. Within a run prepare() must come first, then run(),
// then faultsMet() and elapsedMs(). Broken rules are gathered as text and asserted at the end of
// the row, so one bad run doesn't hide the others.
Q_DECLARE_METATYPE(QVector<quint64>)

namespace {
constexpr int DefaultRuns = 300;
constexpr int RunsPerRow = 5;
constexpr quint64 DefaultFirstSeed = 1;
constexpr int ImageBytes = 18; // five words, the last padded with 0xFF

// The program's waits for an answer, the tests' own copy: a late answer
// comes after them, a just-in-time one before.
const AnswerWaits ProgramWaits = {
    {0xFE, 3000},
    {0x02, 3000},
    {0x04, 10000},
    {0xFC, 1000}, // servo: connect, read, write, disconnect
    {LCD_REQUEST_CMD, 2000},
    {LCD_POLL_CMD, 2000},
    {LCD_OPENLOCK_CMD, 2000},
    {LCD_ERASE_CMD, 2000},
    {LCD_UPDATE_CMD, 2000},
    {LCD_FINISH_CMD, 2000},
};
// Added to the sum of the waits, for starting the process and its file work. A run counts as a
// hang only once both are used up.
constexpr int SlackMs = 5000;

// The order matters: drawScenario() casts a drawn number from 0 to 3 to this type, and
// CommandNames is indexed by the same value.
enum class Command { Read, Diff, Write, Upgrade };
const char *const CommandNames[] = {"read -o", "diff", "write --set", "upgrade"};

// Everything here follows from the seed, so the seed number in a failure message is enough to play
// the same run again.
struct Scenario {
    quint64 seed = 0;
    Command command = Command::Read;
    bool vor = false;
    bool fileThere = false; // read: -o replaces a file; diff: the file is the servo's block
    QString profile;
    ChaosPlan plan;
    int limitMs = 0; // the program's timeouts along the way, and some slack

    QString describe() const
    {
        return QStringLiteral("seed %1: %2, %3 servo, %4 delivery, %5")
            .arg(seed)
            .arg(QLatin1String(CommandNames[int(command)]))
            .arg(vor ? QStringLiteral("vor") : QStringLiteral("standard"), profile, plan.describe());
    }
};

// The order of the draws is part of what a seed means: a draw added, removed or moved gives the
// seeds other scenarios, and a seed noted from an earlier failure no longer replays it.
Scenario drawScenario(quint64 seed)
{
    Scenario s;
    s.seed = seed;
    QRandomGenerator random {quint32(seed)};
    // bounded(4) gives 0 to 3, one for each Command; a fifth command would need a higher bound
    // here.
    s.command = Command(random.bounded(4));
    // For an upgrade the && stops before the second draw, so that command takes one number fewer
    // from the generator. Otherwise one run in four on average plays a vor servo.
    s.vor = s.command != Command::Upgrade && random.bounded(4) == 0;
    s.fileThere = random.bounded(2) == 1;
    const QStringList profiles = cliProfiles();
    s.profile = profiles.at(int(random.bounded(int(profiles.size()))));
    // The count of requests in a run without faults. It tells the chaos plan how far along the run
    // its faults may fall.
    int requests = 0;
    switch (s.command) {
    case Command::Read:
    case Command::Diff:
        requests = 3; // connect, read, disconnect
        // One full wait for each of the three requests, as in ProgramWaits: 7000 ms, and 12000 ms
        // with the slack.
        s.limitMs = 3000 + 3000 + 1000;
        break;
    case Command::Write:
        requests = 4; // connect, write, read back, disconnect
        s.limitMs = 3000 + 10000 + 3000 + 1000;
        break;
    case Command::Upgrade:
        // 18 / 4 gives 4 whole words and the + 1 is the padded fifth, which holds only while
        // ImageBytes is no multiple of 4. With the five other requests that makes 10.
        requests = ImageBytes / 4 + 1 + 5; // request, poll, unlock, erase, words, finish
        // Three waits of 2000 ms for each of the 10 requests: 60000 ms, and 65000 ms with the
        // slack. This is the longest limit of the four commands, and main() reckons with 70000 ms
        // a run.
        s.limitMs = requests * 3 * 2000;
        break;
    }
    s.limitMs += SlackMs;
    // A fault may also meet a request sent again.
    s.plan = ChaosPlan::draw(seed, requests + 1, s.command == Command::Upgrade ? 3 : 2);
    return s;
}

// What one run broke, by figure.
struct Verdict {
    // What the program claimed, not whether it was true. For diff a verdict of either kind counts
    // as success.
    bool succeeded = false;
    bool falseSuccess = false;
    // Covers the -o file and the backup alike: wrong contents, a missing backup after a successful
    // write, or a file left in the folder that doesn't belong there.
    bool fileDamaged = false;
    bool hang = false;
    bool crash = false;
    QStringList broken; // every invariant that failed, said
};

// Sums over all the rows of this process. One run can add to several of the figures, but it adds
// at most one text to violations, so the size of that list is the number of runs that broke a
// rule.
struct Figures {
    int runs = 0;
    // Runs that met no fault on the line, which includes those whose plan held one that never came
    // to pass.
    int faultless = 0;
    int succeeded = 0;
    int failed = 0;
    QMap<QString, int> faultsByKind;
    int falseSuccesses = 0;
    int filesDamaged = 0;
    int hangs = 0;
    int crashes = 0;
    qint64 longestMs = 0;
    QStringList violations;
};

// A file that can't be opened reads as empty. The callers compare with a block that isn't empty,
// so a missing file shows up as a difference.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 0 stands for a file that isn't there. A file replaced by renaming another over it gets a
// different inode even when the bytes are the same, which a comparison of contents would miss.
ino_t inodeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// Plays one scenario once. The rig is a member, so its folder starts without traces of other runs
// and the emulator can still be questioned after the process has ended.
class ChaosRun
{
public:
    explicit ChaosRun(const Scenario &scenario)
        : m_s(scenario)
    {
    }

    bool prepare(QString &error)
    {
        if (!m_rig.open(1, m_s.profile)) {
            error = m_rig.errorString();
            return false;
        }
        DeviceEmulator &device = m_rig.device(0);
        m_old = m_s.vor ? vorFixtureBlock() : stdFixtureBlock();
        device.servo().play(m_s.vor ? ServoFamily::Vor : ServoFamily::Standard, m_old);
        device.servo().setChecksRequests(true);
        device.setChaos(m_s.plan, ProgramWaits);
        const QString port = m_rig.path(0);
        QDir dir(m_rig.dirPath());
        switch (m_s.command) {
        case Command::Read:
            dir.mkpath(QStringLiteral("out"));
            m_out = m_rig.filePath(QStringLiteral("out/servo.bat"));
            if (m_s.fileThere) {
                m_outBefore = patternBlock(m_old.size(), int(m_s.seed % 97));
                m_rig.writeFile(QStringLiteral("out/servo.bat"), m_outBefore);
                // Taken after the file is written; before that there is no file and inodeOf()
                // would give 0.
                m_outInode = inodeOf(m_out);
            }
            m_arguments = QStringList {"read", port, "-o", m_out};
            break;
        case Command::Diff: {
            QByteArray file = m_old;
            // For diff, fileThere means that file and servo agree. m_differences then stays empty,
            // which judge() reads as "same".
            if (!m_s.fileThere) {
                // One level differs: Dead Band's 2 against 5, or Turn Brake's 1 against 4.
                putWord(file, m_s.vor ? 10 : 12, m_s.vor ? 60 : 5);
                // The text must match the program's stdout line exactly, indent and arrow
                // included, because judge() compares the lines after the first one whole.
                m_differences = QStringList {m_s.vor ? QStringLiteral("  turn_brake: 1 \u2192 4")
                                                     : QStringLiteral("  dead_band: 2 \u2192 5")};
            }
            m_arguments = QStringList {"diff", port, m_rig.writeFile(QStringLiteral("servo.bat"), file)};
            break;
        }
        case Command::Write:
            dir.mkpath(QStringLiteral("backups"));
            m_backups = m_rig.filePath(QStringLiteral("backups"));
            if (m_s.vor) {
                // Both options change the vor fixture: the third word goes from 3 to 5 and the
                // eighth from 1 to 0.
                m_asked = wordsToBlock({100, 1300, 5, 200, 165, 30, 2104, 0, 2005, 0x1234, 0xBEEF});
                m_arguments = QStringList {"write", port, "--set", "dead-band=5", "--set", "soft-start=off"};
            } else {
                // Starts from the re-encoded block, not from m_old, because the program encodes
                // the unedited values anew from their levels as well.
                m_asked = stdFixtureBlockReencoded();
                putWord(m_asked, 12, 5);
                putWord(m_asked, 32, 1);
                m_arguments = QStringList {"write", port, "--set", "dead-band=5", "--set", "soft-start=on"};
            }
            m_arguments << QStringLiteral("--backup") << m_backups;
            break;
        case Command::Upgrade:
            dir.mkpath(QStringLiteral("fw"));
            m_image = patternImage(ImageBytes);
            m_padded = m_image;
            // Fills up to a multiple of 4. For 18 bytes (18 + 3) % 4 is 1, so 3 - 1 = 2 bytes are
            // added and the card must hold 20; a length that is already a multiple of 4 gets none.
            m_padded.append(QByteArray(3 - (ImageBytes + 3) % 4, '\xFF'));
            m_arguments = QStringList {
                "upgrade", port, m_rig.writeFile(QStringLiteral("fw/Quillomar.bin"), m_image), "--quiet"};
            break;
        }
        return true;
    }

    Verdict run(bool verbose)
    {
        QElapsedTimer clock;
        clock.start();
        m_outcome = m_rig.run(m_arguments, m_s.limitMs);
        m_elapsedMs = clock.elapsed();
        Verdict v = judge();
        if (verbose)
            show(v);
        return v;
    }

    qint64 elapsedMs() const { return m_elapsedMs; }
    const QVector<ChaosFault> &faultsMet() { return m_rig.device(0).chaosMet(); }

private:
    // A hang or a crash returns at once, since output and exit status say nothing reliable then.
    // After those two the checks go on past a broken rule, so that v.broken lists all that went
    // wrong.
    Verdict judge()
    {
        Verdict v;
        DeviceEmulator &device = m_rig.device(0);
        const QString port = m_rig.path(0);
        const QStringList out = m_outcome.outLines();
        const QStringList err = m_outcome.errLines();
        auto broke = [&v](const QString &what) { v.broken << what; };

        if (!m_outcome.exited) {
            v.hang = true;
            broke(QStringLiteral("still running after %1 ms").arg(m_s.limitMs));
            return v;
        }
        if (m_outcome.exitCode < 0) {
            v.crash = true;
            broke(QStringLiteral("crashed"));
            return v;
        }
        if (m_outcome.exitCode != 0 && m_outcome.exitCode != 1)
            broke(QStringLiteral("exit status %1").arg(m_outcome.exitCode));

        // diff's verdict is a success whatever its exit status.
        const bool failedLine = out.value(0) == port + QStringLiteral("  FAILED");
        // diff ends with status 1 both when the blocks differ and when the run failed, so its
        // first line has to decide. A diff that printed nothing counts as failed.
        v.succeeded = m_s.command == Command::Diff ? !failedLine && !out.isEmpty() : m_outcome.exitCode == 0;
        if (v.succeeded) {
            if (!err.isEmpty())
                broke(QStringLiteral("succeeded with stderr: %1").arg(err.join(QLatin1String(" | "))));
        } else {
            if (err.size() != 1 || !err.first().startsWith(QStringLiteral("quillomar-cli: %1: ").arg(port)))
                broke(QStringLiteral("failed with %1 stderr lines: %2")
                          .arg(err.size())
                          .arg(err.join(QLatin1String(" | "))));
            // Only diff gets here with status 0, as that status alone makes the other commands a
            // success.
            if (m_outcome.exitCode == 0)
                broke(QStringLiteral("failed with exit status 0"));
        }
        if (!v.succeeded && device.chaosMet().isEmpty())
            broke(QStringLiteral("failed with no fault on the line"));

        const QByteArray servoHolds = device.servo().block();
        const bool writes = m_s.command == Command::Write;
        // The old block passes here even after a successful write; judgeWrite() catches that. A
        // failed write may leave either block, since the servo can have stored the new one before
        // its answer was lost.
        if (servoHolds != m_old && (!writes || servoHolds != m_asked))
            broke(QStringLiteral("the servo holds a block it was never asked to: %1").arg(hexOf(servoHolds)));

        switch (m_s.command) {
        case Command::Read:
            judgeRead(v);
            break;
        case Command::Diff:
            if (v.succeeded) {
                const QString &verdict = out.first();
                const bool saysSame = verdict.startsWith(port + QStringLiteral("  same"));
                // Verdict and details must both be right: "same" needs no lines after the first,
                // "differ" needs exactly the one expected line.
                if (saysSame != m_differences.isEmpty() || out.mid(1) != m_differences) {
                    v.falseSuccess = true;
                    broke(QStringLiteral("diff said %1, the truth is %2")
                              .arg(out.join(QLatin1String(" | ")),
                                   m_differences.isEmpty() ? QStringLiteral("same")
                                                           : m_differences.join(QLatin1String(" | "))));
                }
            }
            break;
        case Command::Write:
            judgeWrite(v, servoHolds);
            break;
        case Command::Upgrade:
            // A failed upgrade isn't held against the card, which may have been left anywhere
            // between erase and finish.
            if (v.succeeded)
                judgeUpgrade(v);
            break;
        }
        return v;
    }

    void judgeRead(Verdict &v)
    {
        // Hidden files are listed too, so a temporary file whose name starts with a dot can't go
        // unseen.
        const QStringList files = QDir(QFileInfo(m_out).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        const bool replaced = QFileInfo::exists(m_out) && inodeOf(m_out) != m_outInode;
        if (v.succeeded) {
            if (readAll(m_out) != m_old) {
                v.falseSuccess = true;
                v.broken << QStringLiteral("-o saved %1, the servo holds %2")
                                .arg(hexOf(readAll(m_out)), hexOf(m_old));
            }
        } else if (m_s.fileThere ? readAll(m_out) != m_outBefore || replaced : QFileInfo::exists(m_out)) {
            v.fileDamaged = true;
            v.broken << QStringLiteral("a failed run changed the -o file");
        }
        // A file must be there after a success, or when one was there before. In the remaining
        // case, a failed run without an old file, the folder must be empty.
        const bool fileExpected = v.succeeded || m_s.fileThere;
        if (files != (fileExpected ? QStringList {"servo.bat"} : QStringList())) {
            v.fileDamaged = true;
            v.broken << QStringLiteral("the -o folder holds %1").arg(files.join(QLatin1String(", ")));
        }
    }

    void judgeWrite(Verdict &v, const QByteArray &servoHolds)
    {
        if (v.succeeded && servoHolds != m_asked) {
            v.falseSuccess = true;
            v.broken << QStringLiteral("written, but the servo holds %1").arg(hexOf(servoHolds));
        }
        const QDir backups(m_backups);
        const QStringList files = backups.entryList(QDir::Files | QDir::Hidden);
        // A failed run may have stopped before it had a block to back up, so no file is allowed
        // then. After a success there must be exactly one.
        if (files.size() > 1 || (v.succeeded && files.isEmpty())) {
            v.fileDamaged = true;
            v.broken << QStringLiteral("the backup folder holds %1").arg(files.join(QLatin1String(", ")));
        }
        if (files.size() == 1 && readAll(backups.filePath(files.first())) != m_old) {
            v.fileDamaged = true;
            v.broken << QStringLiteral("the backup holds %1, the servo held %2")
                            .arg(hexOf(readAll(backups.filePath(files.first()))), hexOf(m_old));
        }
    }

    void judgeUpgrade(Verdict &v)
    {
        const LcdCardPersona &card = m_rig.device(0).card();
        QStringList wrong;
        if (!card.commandsTaken().contains(LCD_ERASE_CMD))
            wrong << QStringLiteral("no erase");
        QVector<quint32> offsets;
        // Drops only repeats that follow each other: 0, 4, 4, 8 becomes 0, 4, 8, while 0, 4, 0
        // stays as it is and fails the comparison with inOrder.
        for (quint32 offset : card.updateOffsets())
            if (offsets.isEmpty() || offsets.last() != offset)
                offsets.append(offset); // a word sent again
        QVector<quint32> inOrder;
        for (int at = 0; at < m_padded.size(); at += 4)
            inOrder.append(quint32(at));
        if (offsets != inOrder)
            wrong << QStringLiteral("words at %1")
                         .arg(QStringList([&offsets] {
                                  QStringList list;
                                  for (quint32 o : offsets)
                                      list << QString::number(o);
                                  return list;
                              }())
                                  .join(QLatin1Char(' ')));
        if (card.image() != m_padded)
            wrong << QStringLiteral("image %1").arg(hexOf(card.image()));
        if (card.finishCheck() != LcdCardPersona::FinishCheck::Matched)
            wrong << QStringLiteral("no matching finish frame");
        else if (card.commandsTaken().last() != LCD_FINISH_CMD)
            wrong << QStringLiteral("requests after the finish frame");
        if (!wrong.isEmpty()) {
            v.falseSuccess = true;
            v.broken << QStringLiteral("upgraded, but the card got %1").arg(wrong.join(QLatin1String(", ")));
        }
    }

    void show(const Verdict &v)
    {
        std::printf("%s\n", qPrintable(m_s.describe()));
        std::printf("  arguments: %s\n", qPrintable(m_arguments.join(QLatin1Char(' '))));
        QStringList met;
        for (const ChaosFault &fault : m_rig.device(0).chaosMet())
            met << fault.describe();
        std::printf("  faults met: %s\n", met.isEmpty() ? "none" : qPrintable(met.join(QLatin1String(", "))));
        std::printf("  exit %d after %lld ms\n", m_outcome.exitCode, static_cast<long long>(m_elapsedMs));
        std::printf("  stdout:\n%s", m_outcome.out.constData());
        std::printf("  stderr:\n%s", m_outcome.err.constData());
        std::printf("  frames the device took:\n");
        for (const QByteArray &frame : m_rig.device(0).frames())
            std::printf("    %s\n", frame.toHex(' ').constData());
        std::printf("  verdict: %s\n",
                    v.broken.isEmpty() ? "as it must be" : qPrintable(v.broken.join(QLatin1String("; "))));
        std::fflush(stdout);
    }

    Scenario m_s;
    CliRig m_rig;
    QStringList m_arguments;
    CliOutcome m_outcome;
    qint64 m_elapsedMs = 0;
    QByteArray m_old;
    QByteArray m_asked;
    QString m_out;
    QByteArray m_outBefore;
    ino_t m_outInode = 0;
    // The lines diff must print after its verdict; empty when file and servo hold the same.
    QStringList m_differences;
    QString m_backups;
    QByteArray m_image;
    QByteArray m_padded;
};

// An unset variable and one that isn't a decimal number both give the fallback. The set flag tells
// them from a real value, because 0 is a valid seed too.
quint64 envNumber(const char *name, quint64 fallback, bool *set = nullptr)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    if (set)
        *set = ok;
    return ok ? value : fallback;
}

// This CTest slice's share of the runs: every n-th from the k-th on.
bool inThisSlice(int index)
{
    const QStringList parts = qEnvironmentVariable("QUILLOMAR_TEST_SLICE").split(QLatin1Char('/'));
    const int k = parts.value(0).toInt();
    const int n = parts.value(1).toInt();
    if (parts.size() != 2 || n < 1 || k < 1 || k > n)
        return true;
    // With "2/3" the indexes 1, 4, 7 and so on are taken. The slices together cover each run once;
    // a setting that isn't of this form takes them all.
    return index % n == k - 1;
}

void printFigures(const Figures &f)
{
    std::printf("chaos: %d runs (%d met no fault): %d succeeded, %d failed\n", f.runs, f.faultless,
                f.succeeded, f.failed);
    QStringList kinds;
    for (auto it = f.faultsByKind.constBegin(); it != f.faultsByKind.constEnd(); ++it)
        kinds << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    std::printf("chaos: faults met: %s\n",
                kinds.isEmpty() ? "none" : qPrintable(kinds.join(QLatin1String(", "))));
    std::printf(
        "chaos: false successes %d, files damaged %d, hangs %d, crashes %d, runs breaking a rule %d; longest run "
        "%lld ms\n",
        f.falseSuccesses, f.filesDamaged, f.hangs, f.crashes, int(f.violations.size()),
        static_cast<long long>(f.longestMs));
    std::fflush(stdout);
}
} // namespace

class TestCliChaos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugOutput::silence(); }
    void chaos_data();
    void chaos();
    void cleanupTestCase() { printFigures(m_figures); }

private:
    Figures m_figures;
    bool m_replay = false;
};

// Five runs a row: a failing row names its seeds.
void TestCliChaos::chaos_data()
{
    QTest::addColumn<QVector<quint64>>("seeds");
    const quint64 replaySeed = envNumber("QUILLOMAR_CHAOS_SEED", 0, &m_replay);
    // A replay ignores the slice and the other two variables, so the seed is played whichever
    // slice the process was given.
    if (m_replay) {
        QTest::addRow("seed %llu", static_cast<unsigned long long>(replaySeed))
            << QVector<quint64> {replaySeed};
        return;
    }
    const int runs = int(envNumber("QUILLOMAR_CHAOS_RUNS", DefaultRuns));
    const quint64 first = envNumber("QUILLOMAR_CHAOS_FIRST", DefaultFirstSeed);
    QVector<quint64> seeds;
    for (int i = 0; i < runs; ++i) {
        if (inThisSlice(i))
            seeds << first + quint64(i);
        // Stands outside the slice check, so leftover seeds still get their row when the last
        // index belongs to another slice. With 12 runs from seed 1 and slice 2/3, the seeds 2, 5,
        // 8 and 11 are added at index 11, which isn't in the slice.
        if (seeds.size() == RunsPerRow || (i == runs - 1 && !seeds.isEmpty())) {
            QTest::addRow("seeds %llu to %llu", static_cast<unsigned long long>(seeds.first()),
                          static_cast<unsigned long long>(seeds.last()))
                << seeds;
            seeds.clear();
        }
    }
}

void TestCliChaos::chaos()
{
    QFETCH(QVector<quint64>, seeds);
    Figures &figures = m_figures;
    QStringList violations;
    for (quint64 seed : qAsConst(seeds)) {
        const Scenario scenario = drawScenario(seed);
        ChaosRun run(scenario);
        QString error;
        QVERIFY2(run.prepare(error), qPrintable(error));
        const Verdict v = run.run(m_replay);
        ++figures.runs;
        figures.faultless += run.faultsMet().isEmpty() ? 1 : 0;
        for (const ChaosFault &fault : run.faultsMet())
            ++figures.faultsByKind[ChaosFault::kindName(fault.kind)];
        (v.succeeded ? figures.succeeded : figures.failed) += 1;
        figures.falseSuccesses += v.falseSuccess ? 1 : 0;
        figures.filesDamaged += v.fileDamaged ? 1 : 0;
        figures.hangs += v.hang ? 1 : 0;
        figures.crashes += v.crash ? 1 : 0;
        figures.longestMs = qMax(figures.longestMs, run.elapsedMs());
        if (!v.broken.isEmpty())
            violations << QStringLiteral("%1: %2").arg(scenario.describe(),
                                                       v.broken.join(QLatin1String("; ")));
    }
    // Must come before the QVERIFY2, which returns from the function when it fails; the printed
    // figures would otherwise lack this row's violations.
    figures.violations += violations;
    QVERIFY2(violations.isEmpty(), qPrintable(QStringLiteral("\n") + violations.join(QLatin1Char('\n'))));
}

int main(int argc, char *argv[])
{
    // QtTest gives a test function five minutes, all its rows together;
    // more runs asked for get their time (each run is bounded by its own).
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const quint64 runs = envNumber("QUILLOMAR_CHAOS_RUNS", DefaultRuns);
        // QtTest reads the variable when the tests start, so it is set before qExec(). The default
        // 300 runs give 21000000 ms; four runs would give 280000 and are raised to the usual five
        // minutes, and INT_MAX caps very large counts.
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qBound<quint64>(300000, runs * 70000, INT_MAX)));
    }
    QCoreApplication app(argc, argv);
    TestCliChaos test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_chaos.moc"
