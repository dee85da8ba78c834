// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening parameter files through the real file dialogs.
#include "emulatedtestcase.h"

#include "servo/servolink.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Fixture;

// Saves and opens servo parameter files by clicking the window's buttons while a catcher answers
// the dialogs. A servo is played and connected where a test needs one; saving writes the block of
// the servo's family with the form encoded into it, and opening fills the block, form and version
// from the file. Results are read from the log, the form, the link's blocks and the bytes on disk.
// Files live in the test directory of the rig, and several tests rely on it holding nothing else.
Q_DECLARE_METATYPE(ServoFamily)

namespace {
// An unreadable file gives a marker instead of an empty array, so it can't pass for a file of zero
// bytes.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// True only when all bytes were accepted. The file is closed on return, so the window finds the
// content flushed to disk.
bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class TestParamFiles : public EmulatedTestCase
{
    Q_OBJECT
private slots:
    void saveAndOpenRoundTrip_data();
    void saveAndOpenRoundTrip();
    void saveNamesGetTheSuffix_data();
    void saveNamesGetTheSuffix();
    void openRefusesWhatDoesNotFit_data();
    void openRefusesWhatDoesNotFit();
    void openWithoutServoThenConnectAnotherModel();
    void saveFailureIsReported();
    void cancelledDialogsChangeNothing();

private:
    void save(const QString &path);
    void open(const QString &path);
};

// The answer is queued before the click because the dialog is opened and answered while click()
// runs. Taking the titles also empties the catcher, so the next call counts its own dialog only. A
// failed check here marks the test as failed but returns only to the caller.
void TestParamFiles::save(const QString &path)
{
    rig->catcher.queueFileAnswer(path);
    rig->form()->pushButton_save->click();
    QCOMPARE(rig->catcher.takeFileDialogs(), QStringList {QStringLiteral("Save File")});
}

void TestParamFiles::open(const QString &path)
{
    rig->catcher.queueFileAnswer(path);
    rig->form()->pushButton_open->click();
    QCOMPARE(rig->catcher.takeFileDialogs().size(), 1);
}

void TestParamFiles::saveAndOpenRoundTrip_data()
{
    QTest::addColumn<ServoFamily>("family");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("saved");

    // The file is not a plain copy of the block the servo sent: the form's values are encoded into
    // it first, hence the separate expected bytes. The vor row has 11 words, which makes the 22
    // bytes used as the vor length in openRefusesWhatDoesNotFit_data().
    QTest::newRow("standard") << ServoFamily::Standard << stdFixtureBlock() << stdFixtureBlockReencoded();
    QTest::newRow("vor") << ServoFamily::Vor << vorFixtureBlock()
                         << wordsToBlock({100, 1300, 3, 200, 165, 30, 2104, 1, 2005, 0x1234, 0xBEEF});
}

void TestParamFiles::saveAndOpenRoundTrip()
{
    QFETCH(ServoFamily, family);
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, saved);
    EmulatedWindow &s = *rig;
    s.servo().play(family, block);
    QVERIFY(s.connectServo());
    // Taken after the connect and before anything is changed, this is what opening the file must
    // bring back.
    const QVector<int> shown = formValues(s.form());
    const QString version = s.form()->lineEdit->text();

    const QString path = rig->files.filePath(QStringLiteral("servo.bat"));
    save(path);
    QCOMPARE(s.lastLog(), ProgramText::SaveFileSuccess);
    QCOMPARE(fileBytes(path).toHex(), saved.toHex());

    // Scribble over the form and the version, then load the file back.
    s.form()->spinBox_1->setValue(2);
    s.form()->spinBox_7->setValue(9);
    s.form()->lineEdit->clear();
    open(path);
    QCOMPARE(s.lastLog(), ProgramText::OpenFileSuccess);
    QCOMPARE(formValues(s.form()), shown);
    QCOMPARE(s.form()->lineEdit->text(), version);
    // Each family has its own block in the link, so the comparison must pick the one the file was
    // meant for.
    QCOMPARE(family == ServoFamily::Vor ? s.link()->blockOf(Families::Vor)
                                        : s.link()->blockOf(Families::Standard),
             saved);

    // Saving again writes the very same bytes.
    const QString again = rig->files.filePath(QStringLiteral("again.bat"));
    // The saved bytes already carry the encoded form, so encoding the same values once more must
    // change nothing.
    save(again);
    QCOMPARE(fileBytes(again).toHex(), saved.toHex());
    QVERIFY(s.catcher.boxes().isEmpty());
}

void TestParamFiles::saveNamesGetTheSuffix_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << QStringLiteral("set") << QStringLiteral("set.bat");
    QTest::newRow(".bat") << QStringLiteral("set.bat") << QStringLiteral("set.bat");
    // A ".bat" anywhere in the name is enough to keep it as chosen, and the match is
    // case-sensitive, which is why SET.BAT becomes SET.BAT.bat below.
    QTest::newRow(".bat inside") << QStringLiteral("set.bat.old") << QStringLiteral("set.bat.old");
    QTest::newRow("upper case") << QStringLiteral("SET.BAT") << QStringLiteral("SET.BAT.bat");
}

void TestParamFiles::saveNamesGetTheSuffix()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    // No servo since start-up: the standard block as built, with the form encoded.
    save(rig->files.filePath(chosen));
    QCOMPARE(rig->lastLog(), ProgramText::SaveFileSuccess);
    // Comparing the whole listing also proves that no second file was left under the name as
    // chosen.
    QCOMPARE(QDir(rig->files.path()).entryList(QDir::Files), QStringList {written});
    const QByteArray bytes = fileBytes(rig->files.filePath(written));
    QCOMPARE(bytes.size(), 86);
    // This is the word in which openWithoutServoThenConnectAnotherModel() puts 4206; no servo has
    // filled it here, so it is zero.
    QCOMPARE(wordAt(bytes, 24), quint16(0));
    QCOMPARE(wordAt(bytes, 0), quint16(0)); // words nobody encodes stay as built
}

void TestParamFiles::openRefusesWhatDoesNotFit_data()
{
    QTest::addColumn<int>("servo");      // -1 none, else a ServoFamily
    QTest::addColumn<int>("fileLength"); // -1: a FIFO
    QTest::newRow("0 bytes") << int(ServoFamily::Standard) << 0;
    // 21 and 23 lie on either side of the 22 bytes of a vor file, as 87 is one above the 86 of a
    // standard one.
    QTest::newRow("21 bytes") << int(ServoFamily::Vor) << 21;
    QTest::newRow("23 bytes") << int(ServoFamily::Vor) << 23;
    QTest::newRow("87 bytes") << int(ServoFamily::Standard) << 87;
    // Opening a FIFO for reading normally blocks until a writer appears, so a window that merely
    // tried to read it would hang.
    QTest::newRow("a FIFO") << int(ServoFamily::Standard) << -1;
    QTest::newRow("vor file, standard servo") << int(ServoFamily::Standard) << 22;
    QTest::newRow("standard file, vor servo") << int(ServoFamily::Vor) << 86;
    // Without a servo the standard layout applies: a standard file opens in that state, a vor file
    // does not.
    QTest::newRow("vor file, no servo yet") << -1 << 22;
}

void TestParamFiles::openRefusesWhatDoesNotFit()
{
    QFETCH(int, servo);
    QFETCH(int, fileLength);
    EmulatedWindow &s = *rig;
    if (servo >= 0) {
        const auto family = ServoFamily(servo);
        s.servo().play(family, family == ServoFamily::Vor ? vorFixtureBlock() : stdFixtureBlock());
        QVERIFY(s.connectServo());
    }
    const QString path = rig->files.filePath(QStringLiteral("some.bat"));
    if (fileLength < 0)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(putFile(path, QByteArray(fileLength, '\x55')));
    // Both blocks are recorded, not only the connected family's, since a refused file must not
    // reach the other one either.
    const QByteArray stdBlock = s.link()->blockOf(Families::Standard);
    const QByteArray vorBlock = s.link()->blockOf(Families::Vor);
    const QVector<int> shown = formValues(s.form());
    const QString version = s.form()->lineEdit->text();

    open(path);
    QCOMPARE(s.lastLog(), ProgramText::OpenFileFail);
    QCOMPARE(s.link()->blockOf(Families::Standard), stdBlock);
    QCOMPARE(s.link()->blockOf(Families::Vor), vorBlock);
    QCOMPARE(formValues(s.form()), shown);
    QCOMPARE(s.form()->lineEdit->text(), version);
}

void TestParamFiles::openWithoutServoThenConnectAnotherModel()
{
    EmulatedWindow &s = *rig;
    const QString path = rig->files.filePath(QStringLiteral("4205.bat"));
    QVERIFY(putFile(path, stdFixtureBlock()));
    open(path);
    QCOMPARE(s.lastLog(), ProgramText::OpenFileSuccess);
    QCOMPARE(formValues(s.form()), (QVector<int> {9, 1, 2, 1, 7, 7, -7, 0}));
    QCOMPARE(s.form()->lineEdit->text(), QStringLiteral("v1.1 H4512V1-05"));

    // Servo 4206 connected, file of 4205 opened: the sub-version counts too.
    QByteArray other = stdFixtureBlock();
    // Only this word differs from the file's block, so the refusal to write below can come from
    // nothing else.
    putWord(other, 24, 4206);
    s.servo().play(ServoFamily::Standard, other);
    QVERIFY(s.connectServo());
    open(path);
    QCOMPARE(s.lastLog(), ProgramText::OpenFileSuccess);
    QCOMPARE(s.form()->lineEdit->text(), QStringLiteral("v1.1 H4512V1-05"));
    s.form()->pushButton_writeData->click();
    // Opening a file of another model is allowed; the mismatch is caught when writing.
    QCOMPARE(s.lastLog(), ProgramText::DifferentServo);
    // Gives a wrongly sent write frame time to reach the emulator before the frames are counted.
    QTest::qWait(50);
    QCOMPARE(s.servoFrames().size(), 1); // the connect only
    QCOMPARE(s.servo().writesStored(), 0);
}

void TestParamFiles::saveFailureIsReported()
{
    EmulatedWindow &s = *rig;
    // The directory "gone" was not created, so the file can't even be opened.
    save(rig->files.filePath(QStringLiteral("gone/set.bat")));
    QCOMPARE(s.lastLog(), ProgramText::SaveFileFail);

    // A full disk: the write comes up short, nothing is left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Copying the old limits keeps the hard limit unchanged; an unprivileged process could not
    // raise it again.
    rlimit capped = saved;
    // 40 bytes are less than the 86 of a standard block. With SIGXFSZ ignored, writing past the
    // limit returns an error instead of ending the process.
    capped.rlim_cur = 40;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &capped), 0);
    s.catcher.queueFileAnswer(rig->files.filePath(QStringLiteral("full.bat")));
    // No check stands between here and the restored limit: a failing one would leave the test with
    // the whole process still capped.
    s.form()->pushButton_save->click();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    QCOMPARE(s.catcher.takeFileDialogs().size(), 1);
    QCOMPARE(s.lastLog(), ProgramText::SaveFileFail);
    // The last log line alone would not show a success reported before the failure.
    QVERIFY(!s.log().contains(ProgramText::SaveFileSuccess));
    QCOMPARE(QDir(rig->files.path()).entryList(QDir::Files), QStringList());
}

void TestParamFiles::cancelledDialogsChangeNothing()
{
    EmulatedWindow &s = *rig;
    // An empty path makes the catcher cancel the dialog.
    s.catcher.queueFileAnswer(QString());
    s.form()->pushButton_save->click();
    s.catcher.queueFileAnswer(QString());
    s.form()->pushButton_open->click();
    QCOMPARE(s.catcher.takeFileDialogs().size(), 2);
    // Cancelling is neither success nor failure, so nothing may be logged.
    QVERIFY(s.log().isEmpty());
    QCOMPARE(QDir(rig->files.path()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(TestParamFiles)
#include "tst_paramfiledialogs.moc"
