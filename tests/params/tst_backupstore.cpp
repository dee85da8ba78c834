// SPDX-License-Identifier: GPL-3.0-or-later
// The backups of servo blocks in a real folder: their names, what is kept
// and for how long, and the folders they cannot be written in.
#include "params/backupstore.h"
#include "params/paramfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {
// Blocks of different seeds differ in each byte, as the seed shifts the whole row: block(22, 3)
// begins 3, 10, 17.
QByteArray block(int length, char seed)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(seed + i * 7);
    return bytes;
}

// The marker keeps a file that can't be opened from passing for an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A fixed time, so that file names can be written out in the tests: it becomes 20270104-093012.
const QDateTime Morning(QDate(2027, 1, 4), QTime(9, 30, 12));

#ifdef Q_OS_UNIX
// Writes past `bytes` fail with EFBIG, as on a full disk (even for root).
class FileSizeCap
{
public:
    // The limit holds for the whole process, so an object of this class should live no longer than
    // the write it is meant to stop.
    explicit FileSizeCap(rlim_t bytes)
    {
        // By default this signal ends the process; ignored, it lets the write return an error
        // instead.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // Starts from the saved limits and lowers only the soft one. With the hard limit
        // untouched, the destructor may raise the soft one again without special rights.
        rlimit capped = m_saved;
        capped.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
    ~FileSizeCap() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }
    bool active() const { return m_active; }

private:
    rlimit m_saved {};
    bool m_active = false;
};
#endif
} // namespace

// Each test, and each data row, starts in a temporary folder of its own from init. Times are
// passed to the store by the tests, so nothing here waits for the clock.
class TestBackupStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void keepsEachNewBlockOnce();
    void namesUnknownModelsByWordAndSecondsApart();
    void keepsTheNewestFifty();
    void manyWithinOneSecond();
    void failsWhereNothingCanBeWritten_data();
    void failsWhereNothingCanBeWritten();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // init does not create this folder, so keep has to make it when a test hasn't.
    QString folder() const { return m_dir->filePath(QStringLiteral("backups")); }
};

void TestBackupStore::init()
{
    // Replacing the pointer deletes the previous temporary folder with its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestBackupStore::keepsEachNewBlockOnce()
{
    BackupStore store(folder());
    const QByteArray first = block(86, 1);
    QCOMPARE(store.keep(first, QStringLiteral("H4512V1"), Morning), BackupStore::Outcome::Written);
    QCOMPARE(QFileInfo(store.path()).fileName(), QStringLiteral("H4512V1_20270104-093012.bat"));
    // As Save writes it, so Open reads it.
    QCOMPARE(fileBytes(store.path()), first);
    QByteArray opened;
    QCOMPARE(openParamFile(store.path(), Families::Standard, opened), ParamFileOpen::Opened);
    QCOMPARE(opened, first);

    // The same block again, later: nothing new.
    QCOMPARE(store.keep(first, QStringLiteral("H4512V1"), Morning.addSecs(60)),
             BackupStore::Outcome::SameAsNewest);
    QCOMPARE(store.backups().size(), 1);

    // Another model with the same bytes, and the first model changed, then back.
    QCOMPARE(store.keep(first, QStringLiteral("H4512V2"), Morning.addSecs(120)),
             BackupStore::Outcome::Written);
    const QByteArray second = block(86, 2);
    // Seed 2 changes the bytes, so this differs from the newest of H4512V1 and is written.
    QCOMPARE(store.keep(second, QStringLiteral("H4512V1"), Morning.addSecs(180)),
             BackupStore::Outcome::Written);
    // The block is compared with the newest of its own model only. That is now the second block,
    // so the first is written again although an older copy exists.
    QCOMPARE(store.keep(first, QStringLiteral("H4512V1"), Morning.addSecs(240)),
             BackupStore::Outcome::Written);
    // Two of the first block and one of the second for H4512V1, and one for H4512V2; the repeat
    // after a minute added none.
    QCOMPARE(store.backups().size(), 4);
    QCOMPARE(fileBytes(store.newestOf(QStringLiteral("H4512V1"))), first);
    QCOMPARE(fileBytes(store.newestOf(QStringLiteral("H4512V2"))), first);
}

void TestBackupStore::namesUnknownModelsByWordAndSecondsApart()
{
    BackupStore store(folder());
    QCOMPARE(store.keep(block(22, 3), QStringLiteral("4521"), Morning), BackupStore::Outcome::Written);
    QCOMPARE(QFileInfo(store.path()).fileName(), QStringLiteral("4521_20270104-093012.bat"));
    // Two blocks within a second: the second gets a number, and is the newest.
    QCOMPARE(store.keep(block(22, 4), QStringLiteral("4521"), Morning), BackupStore::Outcome::Written);
    QCOMPARE(QFileInfo(store.path()).fileName(), QStringLiteral("4521_20270104-093012-2.bat"));
    // Has to be compared with the file numbered -2; the one without a number holds seed 3 and
    // would look different.
    QCOMPARE(store.keep(block(22, 4), QStringLiteral("4521"), Morning), BackupStore::Outcome::SameAsNewest);
    // A name that is no file name's part stays inside the folder.
    QCOMPARE(store.keep(block(22, 5), QStringLiteral("../x y"), Morning), BackupStore::Outcome::Written);
    QCOMPARE(QFileInfo(store.path()).absolutePath(), QDir(folder()).absolutePath());
    // The slash and the space become underscores while the dots stay, which leaves nothing that
    // could lead out of the folder.
    QCOMPARE(QFileInfo(store.path()).fileName(), QStringLiteral(".._x_y_20270104-093012.bat"));
}

void TestBackupStore::keepsTheNewestFifty()
{
    // Files are planted before the store is used, so the folder is made by hand here.
    QVERIFY(QDir().mkpath(folder()));
    const QDir dir(folder());
    // Fifty older backups, one a day, and a file of the user's own.
    for (int day = 0; day < BackupStore::KeptCount; ++day) {
        // The days run from 100 to 51 before Morning, 2026-09-26 to 2026-11-14, so all of these
        // are older than the block kept below.
        QFile file(
            dir.filePath(QStringLiteral("H4512V1_%1.bat")
                             .arg(Morning.addDays(day - 100).toString(QStringLiteral("yyyyMMdd-HHmmss")))));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(block(86, char(day)));
    }
    // Has the same extension but no model and time in its name, so it must be neither counted nor
    // removed.
    QFile own(dir.filePath(QStringLiteral("mine.bat")));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.close();

    BackupStore store(folder());
    const QStringList before = store.backups();
    QCOMPARE(before.size(), BackupStore::KeptCount);
    QCOMPARE(store.keep(block(86, 99), QStringLiteral("H4512V1"), Morning), BackupStore::Outcome::Written);
    const QStringList after = store.backups();
    QCOMPARE(after.size(), BackupStore::KeptCount);
    QVERIFY(!QFileInfo::exists(before.first()));
    // The list runs from oldest to newest: only its first entry has gone, and the other 49 have
    // moved up by one.
    QCOMPARE(after.mid(0, BackupStore::KeptCount - 1), before.mid(1));
    QCOMPARE(after.last(), store.path());
    QVERIFY(QFileInfo::exists(own.fileName()));
}

void TestBackupStore::manyWithinOneSecond()
{
    // Past the fiftieth the oldest of that second go; what was kept last
    // stays the newest, and the same block is not kept again.
    BackupStore store(folder());
    // Sixty rounds, ten more than are kept, all with the same time, so only the number in the name
    // tells their order.
    for (int i = 0; i < BackupStore::KeptCount + 10; ++i) {
        const QByteArray bytes = block(86, char(i));
        QCOMPARE(store.keep(bytes, QStringLiteral("H4512V1"), Morning), BackupStore::Outcome::Written);
        // Checked in each round because the numbers must be ordered as numbers: sorted as text,
        // -10 would come before -2.
        QCOMPARE(store.newestOf(QStringLiteral("H4512V1")), store.path());
        QCOMPARE(store.keep(bytes, QStringLiteral("H4512V1"), Morning), BackupStore::Outcome::SameAsNewest);
    }
    const QStringList kept = store.backups();
    QCOMPARE(kept.size(), BackupStore::KeptCount);
    // Seeds 0 to 9 were removed, which leaves seed 10 as the oldest.
    QCOMPARE(fileBytes(kept.first()), block(86, 10));
    // The first file has no number and the second has -2, so the sixtieth gets -60. Numbers freed
    // by removed files are not used again.
    QCOMPARE(QFileInfo(kept.last()).fileName(), QStringLiteral("H4512V1_20270104-093012-60.bat"));
}

void TestBackupStore::failsWhereNothingCanBeWritten_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a file in place of the folder") << QStringLiteral("file");
#ifdef Q_OS_LINUX
    // Folders can't be created under /proc, not even by root, so this row doesn't depend on who
    // runs the test.
    QTest::newRow("a read-only file system") << QStringLiteral("/proc/quillomar-backups");
#endif
#ifdef Q_OS_UNIX
    QTest::newRow("a full disk") << QStringLiteral("full");
#endif
    QTest::newRow("no folder at all") << QString();
}

void TestBackupStore::failsWhereNothingCanBeWritten()
{
    QFETCH(QString, where);
    QString path = folder();
#ifdef Q_OS_UNIX
    // Declared outside the branches so that the limit still holds when keep is called.
    std::unique_ptr<FileSizeCap> cap;
#endif
    if (where == QLatin1String("file")) {
        // An empty file takes the folder's name, so the folder can't be made.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
#ifdef Q_OS_UNIX
    } else if (where == QLatin1String("full")) {
        // Ten bytes are fewer than the block's 86. A file can still be created but not filled, so
        // the store must also leave no partial backup behind.
        cap = std::make_unique<FileSizeCap>(10);
        QVERIFY(cap->active());
#endif
    } else {
        path = where;
    }
    BackupStore store(path);
    const QString current = QDir::currentPath();
    // A store without a folder might write relative to the current folder. Making that the
    // temporary folder lets the search for .bat files below find such a stray.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QCOMPARE(store.keep(block(86, 1), QStringLiteral("H4512V1"), Morning), BackupStore::Outcome::Failed);
    // After a failure the store must name no path, or a caller could point the user to a backup
    // that doesn't exist.
    QVERIFY(store.path().isEmpty());
#ifdef Q_OS_UNIX
    // Lifted before the remaining checks, so that the limit can't cut short anything else the
    // process writes.
    cap.reset();
#endif
    QCOMPARE(store.backups(), QStringList());
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.bat")}, QDir::Files), QStringList());
    QVERIFY(QDir::setCurrent(current));
}

QTEST_GUILESS_MAIN(TestBackupStore)
#include "tst_backupstore.moc"
