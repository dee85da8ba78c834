// SPDX-License-Identifier: GPL-3.0-or-later
// readParamFile and writeParamFile against real files, including the ones a
// user should never be able to break the program with.
#include "params/paramfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Each byte depends only on its index (0 gives 5, 1 gives 18, 20 gives 265, kept as 9), so
// patterned(22) equals the first 22 bytes of patterned(86). Values repeat only after 256 bytes, so
// a shifted or misplaced piece shows in a comparison.
QByteArray patterned(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(i * 13 + 5);
    return bytes;
}

// Creates the file or truncates an existing one. The QFile closes on return, so the bytes have
// left its buffer before the caller opens the same path again.
bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The marker keeps a file that cannot be opened apart from an empty one, which gives an empty
// array.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Caps the size of files this process may write, as a full disk would;
// writes past it fail with EFBIG (even for root) instead of killing us.
class FileSizeCap
{
public:
    explicit FileSizeCap(rlim_t bytes)
    {
        // The default action of SIGXFSZ ends the process; once ignored, the oversized write
        // returns an error the code under test can handle. The signal stays ignored after this
        // object is gone, only the limit is put back.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // Starting from the saved limits keeps the hard limit as it was. Only the soft one drops,
        // so the destructor can raise it again without privileges.
        rlimit capped = m_saved;
        capped.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
    // The limit covers the whole process, so the object's scope must end before anything else
    // writes a larger file.
    ~FileSizeCap() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }
    bool active() const { return m_active; }

private:
    rlimit m_saved {};
    bool m_active = false;
};
} // namespace

// Lets the enum travel through a QVariant, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(ParamFileOpen)

class TestParamFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void readsAFileOfTheExpectedLength_data();
    void readsAFileOfTheExpectedLength();
    void refusesWhatIsNotAPlainFile();
    void openForAServo_data();
    void openForAServo();
    void writesTheBlock();
    void failedWriteKeepsTheEarlierFile_data();
    void failedWriteKeepsTheEarlierFile();
    void savesOverAFileInAFolderClosedToNewFiles();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QtTest calls this before each test function and each data row. Assigning the new directory
// destroys the previous one with its contents, so the tests can demand an exact file list.
void TestParamFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Each length is tried exactly, one byte short and one byte long. A 22-byte file is right for one
// expectation and refused when 86 is asked for, so the caller's length decides, not a list of
// known sizes.
void TestParamFile::readsAFileOfTheExpectedLength_data()
{
    QTest::addColumn<int>("fileLength");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("standard 86") << 86 << 86 << true;
    QTest::newRow("vor 22") << 22 << 22 << true;
    QTest::newRow("empty") << 0 << 86 << false;
    QTest::newRow("85 of 86") << 85 << 86 << false;
    QTest::newRow("87 of 86") << 87 << 86 << false;
    QTest::newRow("21 of 22") << 21 << 22 << false;
    QTest::newRow("23 of 22") << 23 << 22 << false;
    QTest::newRow("vor file as standard") << 22 << 86 << false;
    QTest::newRow("1 MiB") << (1 << 20) << 22 << false;
}

void TestParamFile::readsAFileOfTheExpectedLength()
{
    QFETCH(int, fileLength);
    QFETCH(int, expected);
    QFETCH(bool, accepted);
    const QString path = m_dir->filePath(QStringLiteral("set.bat"));
    const QByteArray content = patterned(fileLength);
    QVERIFY(putFile(path, content));

    // A refused read must leave the caller's buffer as it was, and a recognisable text shows
    // whether it did.
    QByteArray buffer("untouched");
    // The length goes in as the size wanted and is checked afterwards as the size read.
    qint64 length = expected;
    QCOMPARE(readParamFile(path, buffer, length), accepted);
    if (accepted) {
        QCOMPARE(buffer, content);
        QCOMPARE(length, qint64(fileLength));
    } else {
        QCOMPARE(buffer, QByteArray("untouched"));
    }
}

// vorFile is the family the file itself should be recognised as, whatever the servo is. Lengths of
// 85, 23 and 0 fit neither family, so they are unreadable rather than of the other family.
void TestParamFile::openForAServo_data()
{
    QTest::addColumn<int>("fileLength");
    QTest::addColumn<bool>("servoIsVor");
    QTest::addColumn<bool>("vorFile");
    QTest::addColumn<ParamFileOpen>("result");
    QTest::newRow("standard on standard") << 86 << false << false << ParamFileOpen::Opened;
    QTest::newRow("vor on vor") << 22 << true << true << ParamFileOpen::Opened;
    QTest::newRow("vor on standard") << 22 << false << true << ParamFileOpen::OtherFamily;
    QTest::newRow("standard on vor") << 86 << true << false << ParamFileOpen::OtherFamily;
    QTest::newRow("85 bytes") << 85 << false << false << ParamFileOpen::Unreadable;
    QTest::newRow("23 bytes on vor") << 23 << true << false << ParamFileOpen::Unreadable;
    QTest::newRow("empty") << 0 << false << false << ParamFileOpen::Unreadable;
}

void TestParamFile::openForAServo()
{
    QFETCH(int, fileLength);
    QFETCH(bool, servoIsVor);
    QFETCH(bool, vorFile);
    QFETCH(ParamFileOpen, result);
    const QString path = m_dir->filePath(QStringLiteral("set.bat"));
    const QByteArray content = patterned(fileLength);
    QVERIFY(putFile(path, content));

    QByteArray block("untouched");
    const FamilyRow *fileFamily = nullptr;
    const ParamFileOpen read = readParamBlockFile(path, block, fileFamily);
    // Families are compared by address. Standard and unreadable files both expect false here; the
    // next check separates them.
    QCOMPARE(fileFamily == &Families::Vor, vorFile);
    // This call is given no servo, so a file of the other family still counts as opened. With a
    // 22-byte file and a standard servo, it reports Opened while openParamFile below reports
    // OtherFamily.
    QCOMPARE(read == ParamFileOpen::Opened, result != ParamFileOpen::Unreadable);

    // The first read may have filled the block, so it is reset to show what openParamFile alone
    // does with it.
    block = "untouched";
    QCOMPARE(openParamFile(path, servoIsVor ? Families::Vor : Families::Standard, block), result);
    QCOMPARE(block, result == ParamFileOpen::Opened ? content : QByteArray("untouched"));
    QCOMPARE(openParamFile(m_dir->filePath(QStringLiteral("missing.bat")),
                           servoIsVor ? Families::Vor : Families::Standard, block),
             ParamFileOpen::Unreadable);
}

void TestParamFile::refusesWhatIsNotAPlainFile()
{
    QByteArray buffer;
    qint64 length = 22;
    QVERIFY(!readParamFile(m_dir->filePath(QStringLiteral("missing.bat")), buffer, length));
    QVERIFY(!readParamFile(m_dir->path(), buffer, length));
    // Opening a FIFO without a writer would block the window for good.
    const QString fifo = m_dir->filePath(QStringLiteral("pipe.bat"));
    // Mode 0600 lets the owner open the pipe, so a refusal cannot come from missing permission.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(!readParamFile(fifo, buffer, length));
    // Checked after all three refusals: neither the buffer nor the wanted length may have changed.
    QVERIFY(buffer.isEmpty());
    QCOMPARE(length, qint64(22));
}

void TestParamFile::writesTheBlock()
{
    const QString path = m_dir->filePath(QStringLiteral("set.bat"));
    QVERIFY(putFile(path, patterned(200))); // an existing longer file is replaced whole
    const QByteArray block = patterned(86);
    QVERIFY(writeParamFile(path, block, 86));
    QCOMPARE(fileBytes(path), block);
    // The length argument decides how much is saved, not the buffer's size: only the first 22 of
    // 86 bytes. Going from 200 to 86 to 22 bytes, a leftover tail would show each time.
    QVERIFY(writeParamFile(path, block, 22));
    QCOMPARE(fileBytes(path), block.left(22));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList {QStringLiteral("set.bat")});
}

void TestParamFile::failedWriteKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("disk full") << QStringLiteral("cap");
    QTest::newRow("length beyond the buffer") << QStringLiteral("short buffer");
    QTest::newRow("no such directory") << QStringLiteral("missing dir");
}

void TestParamFile::failedWriteKeepsTheEarlierFile()
{
    QFETCH(QString, how);
    const QString path = how == QLatin1String("missing dir") ? m_dir->filePath(QStringLiteral("gone/set.bat"))
                                                             : m_dir->filePath(QStringLiteral("set.bat"));
    const QByteArray earlier = patterned(22);
    if (how != QLatin1String("missing dir"))
        QVERIFY(putFile(path, earlier));

    bool written = true;
    if (how == QLatin1String("cap")) {
        // 40 lies between the earlier file's 22 bytes and the new 86, so the write can begin but
        // not finish. The cap is lifted at the end of this block, before the results are examined.
        FileSizeCap cap(40);
        QVERIFY(cap.active());
        written = writeParamFile(path, QByteArray(86, 'n'), 86);
    } else if (how == QLatin1String("short buffer")) {
        // Asks for 86 bytes from a buffer of 50, which must be refused instead of reading past its
        // end.
        written = writeParamFile(path, QByteArray(50, 'n'), 86);
    } else {
        written = writeParamFile(path, QByteArray(86, 'n'), 86);
    }
    QVERIFY(!written);
    if (how == QLatin1String("missing dir"))
        QVERIFY(!QFile::exists(path));
    else
        QCOMPARE(fileBytes(path), earlier);
    // No half-written temporary stays behind either.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             how == QLatin1String("missing dir") ? QStringList() : QStringList {QStringLiteral("set.bat")});
}

void TestParamFile::savesOverAFileInAFolderClosedToNewFiles()
{
    // The file may be written, the folder takes no new file, so no temporary
    // can be made beside it. Root may create files anywhere: the save runs in
    // a child that first gives up root.
    const QString path = m_dir->filePath(QStringLiteral("set.bat"));
    QVERIFY(putFile(path, patterned(22)));
    // The child may run as another user, so everyone needs write access to the file, and below,
    // search access to the folder but no right to create in it.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
    QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0555) == 0);
    const QByteArray block = patterned(86);

    // The child reports through its exit status, because a QtTest check failing there would return
    // into a second copy of the test run.
    enum Outcome { Saved = 0, NotSaved = 1, CannotDropRoot = 2, FolderStillOpen = 3 };
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The group has to go first, since a process that has given up root may no longer change
        // it. An ordinary user skips this, being bound by the folder's mode already.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(CannotDropRoot);
        const QByteArray probe = QFile::encodeName(m_dir->filePath(QStringLiteral("probe")));
        // O_EXCL makes success mean that a new file was created. Only EACCES proves the folder is
        // closed; without that proof a passing save would say nothing about this case.
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0 || errno != EACCES)
            ::_exit(FolderStillOpen);
        ::_exit(writeParamFile(path, block, 86) ? Saved : NotSaved);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Comes before the outcome checks, as a failing one ends the function and a folder without
    // write permission could not be emptied and removed.
    QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0700) == 0);
    // The exit status means something only if the child ended by itself; one killed by a signal
    // stops here.
    QVERIFY(WIFEXITED(status));
    QVERIFY2(WEXITSTATUS(status) != CannotDropRoot, "cannot give up root for the save");
    QVERIFY2(WEXITSTATUS(status) != FolderStillOpen, "the folder still takes new files");
    QCOMPARE(WEXITSTATUS(status), int(Saved));
    QCOMPARE(fileBytes(path), block);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList {QStringLiteral("set.bat")});
}

QTEST_GUILESS_MAIN(TestParamFile)
#include "tst_paramfile.moc"
