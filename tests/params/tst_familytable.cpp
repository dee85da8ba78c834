// SPDX-License-Identifier: GPL-3.0-or-later
// A family is one row of the family table: a made-up third family, described
// here only, goes through the answer check, the codec and the file check.
#include "params/paramblock.h"
#include "params/paramcodec.h"
#include "params/paramfile.h"
#include "params/servofamily.h"
#include "servo/servoframes.h"
#include "servo/servolink.h"
#include "servo/testposition.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The made-up family: a 30-byte block of plain words, its model word last.
constexpr int KelLength = 30;
// Offsets are in bytes and words take two, so the model word at 28 fills the last two of the 30
// bytes and is entry 14 in the defaults.
constexpr int KelMaxPower = 0;
constexpr int KelDeadBand = 2;
constexpr int KelSoftStart = 4;
constexpr int KelModelWord = 28;

// The last parameter is left unnamed because this family decodes the same way whatever it says.
void decodeKel(const QByteArray &block, ParamView &view, bool)
{
    view.modelWord = qint16(blockWord(block, KelModelWord));
    // The block holds ten times the level shown: 80 becomes 8. The division drops a remainder, so
    // 75 would give 7.
    view.maxPower = qint16(blockWord(block, KelMaxPower) / 10);
    view.deadBand = qint16(blockWord(block, KelDeadBand));
    view.softStart = blockWord(block, KelSoftStart) != 0 ? 1 : 0;
}

// Writes only the three settings. The model word and the unused words stay as they are in the
// block, so it should hold the servo's own data beforehand.
void encodeKel(QByteArray &block, const ParamView &view)
{
    // Pads with zeros or cuts to exactly 30 bytes, so the offsets below exist even if the block
    // came in empty.
    block = block.leftJustified(KelLength, '\0', true);
    setBlockWord(block, KelMaxPower, quint16(view.maxPower * 10));
    setBlockWord(block, KelDeadBand, quint16(view.deadBand));
    setBlockWord(block, KelSoftStart, view.softStart != 0 ? 1 : 0);
}

// One row of 15 words: power 70, which decodes to 7, dead band 3, soft start on, and model word
// 5500 at the end.
const quint16 kelDefaults[1][KelLength / 2] = {{70, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5500}};

// The initialisers go by position, so they must keep the order of the fields in FamilyRow. 1800 is
// the widest test position this family allows.
const FamilyRow Kel = {
    "kel", 0xB2,  0xB2,      KelLength, KelModelWord,       true, 1800,
    false, false, decodeKel, encodeKel, &kelDefaults[0][0], 1,
};

// Kel stands after vor, which takes every other answer byte. The 0xB2 row therefore passes only if
// a family's own byte wins over the catch-all, whatever the order.
const FamilyRow *const threeFamilies[] = {&Families::Standard, &Families::Vor, &Kel};
const FamilyTable withKel {threeFamilies, 3};
// A table without a family that takes every other answer byte.
const FamilyRow *const noCatchAll[] = {&Families::Standard, &Kel};
const FamilyTable withoutVor {noCatchAll, 2};

// The first number is the model word without its last two digits: 5505 and 5520 both find 55, the
// K5500.
const ServoModel kelModels[] = {{42, "H4512V1", &Families::Standard, 0}, {55, "K5500", &Kel, 0}};
const ModelTable modelsWithKel {kelModels, 2};

// Words not set here read 0x1111 and not zero, so a decoder or copy that misses the block shows
// up.
QByteArray kelBlock(quint16 maxPowerWord, quint16 modelWord)
{
    QByteArray block(KelLength, char(0x11));
    setBlockWord(block, KelMaxPower, maxPowerWord);
    setBlockWord(block, KelModelWord, modelWord);
    return block;
}

} // namespace

// Lets the enum travel through the data table as a QVariant. It has to stand outside any
// namespace.
Q_DECLARE_METATYPE(ParamFileOpen)

class TestFamilyTable : public QObject
{
    Q_OBJECT

private slots:
    void answerByteNamesTheFamily_data();
    void answerByteNamesTheFamily();
    void codecAndDefaultsOfTheRow();
    void writeAndTestWidthOfTheRow();
    void fileCheck_data();
    void fileCheck();
};

void TestFamilyTable::answerByteNamesTheFamily_data()
{
    QTest::addColumn<bool>("catchAll"); // the table has the vor family
    QTest::addColumn<int>("frameByte");
    QTest::addColumn<QString>("family"); // empty: refused
    // The first two rows have a family with that very byte; the next three are left to the
    // catch-all.
    QTest::newRow("0xA5 standard") << true << 0xA5 << "standard";
    QTest::newRow("0xB2 the third family") << true << 0xB2 << "kel";
    QTest::newRow("0xA6 vor") << true << 0xA6 << "vor";
    QTest::newRow("0x00 vor") << true << 0x00 << "vor";
    QTest::newRow("0xB3 vor") << true << 0xB3 << "vor";
    QTest::newRow("0xB2 without vor") << false << 0xB2 << "kel";
    // With no catch-all in the table, a byte that no family names must be refused.
    QTest::newRow("0xA6 without vor refused") << false << 0xA6 << "";
}

void TestFamilyTable::answerByteNamesTheFamily()
{
    QFETCH(bool, catchAll);
    QFETCH(int, frameByte);
    QFETCH(QString, family);
    // Nothing is sent in this test, so the link gets no port.
    ServoLink link(nullptr, catchAll ? withKel : withoutVor, modelsWithKel);
    const QByteArray stdBefore = link.blockOf(Families::Standard);
    // 30 + 56 bytes make 86, the length of a standard block, so the same payload is long enough
    // for each family in the table.
    const QByteArray payload = kelBlock(70, 5505) + QByteArray(56, char(0x22));
    const QByteArray answer = buildServoRequest(quint8(frameByte), READ_ANSWER, payload);

    QCOMPARE(link.checkResponse(answer), !family.isEmpty());
    if (family.isEmpty()) {
        // A refused answer must leave the link as it was built: standard family, no version text.
        QCOMPARE(link.family, &Families::Standard);
        QVERIFY(link.versionText.isEmpty());
        return;
    }
    QCOMPARE(QString::fromLatin1(link.family->name), family);
    // Only the family's own length is taken from the payload; for kel the 56 bytes of 0x22 are
    // left out.
    QCOMPARE(link.familyBlock(), payload.left(link.family->blockLength));
    if (link.family == &Kel) {
        // Model word 5505 splits into 55, which names the K5500, and 05, which follows the dash.
        QCOMPARE(link.versionText, QStringLiteral("v1.1 K5500-05"));
        // Each family has its own block in the link, so an answer from kel must not touch the
        // standard one.
        QCOMPARE(link.blockOf(Families::Standard), stdBefore);
    }
}

void TestFamilyTable::codecAndDefaultsOfTheRow()
{
    ServoLink link(nullptr, withKel, modelsWithKel);
    // Set by hand in place of an answer. It has to come before familyBlock, which gives the block
    // of the current family.
    link.family = &Kel;
    link.familyBlock() = kelBlock(80, 5520);
    ParamView view;
    QCOMPARE(link.takeBlock(view), qint16(5520));
    QCOMPARE(view.maxPower, qint16(8));
    QCOMPARE(link.versionText, QStringLiteral("v1.1 K5500-20"));

    view.maxPower = 4;
    view.deadBand = 9;
    link.encodeBlock(view);
    // The level 4 goes back into the block as 4 * 10 = 40.
    QCOMPARE(blockWord(link.familyBlock(), KelMaxPower), quint16(40));
    QCOMPARE(blockWord(link.familyBlock(), KelDeadBand), quint16(9));
    QCOMPARE(link.familyBlock().size(), KelLength);
    // Encoding doesn't write the model word, so the one the servo sent must still be there.
    QCOMPARE(blockWord(link.familyBlock(), KelModelWord), quint16(5520));

    ParamView quiet;
    ParamCodec::decode(Kel, link.familyBlock(), quiet, ParamCodec::Quietly);
    QCOMPARE(quiet.deadBand, qint16(9));

    // Its models' defaults are its own; another family's model has none here.
    QVERIFY(link.loadDefaultBlock(5505));
    // The block is the table row unchanged, so its model word is 5500 and not the 5505 asked for.
    QCOMPARE(link.familyBlock(), blockFromWords(kelDefaults[0], KelLength / 2));
    QCOMPARE(link.defaultLevels(5505)->maxPower, qint16(7));
    // 4221 belongs to model 42, a standard one, while the link is set to kel.
    QVERIFY(link.defaultBlock(4221).isEmpty());
    // The row is the index in the model table, counted from 0.
    QCOMPARE(link.modelRow(5505), quint16(1));
    QCOMPARE(link.modelName(5505), QStringLiteral("K5500"));
}

void TestFamilyTable::writeAndTestWidthOfTheRow()
{
    // A buffer in place of the serial port keeps the bytes sent, so the frame can be read back.
    QBuffer port;
    QVERIFY(port.open(QIODevice::WriteOnly));
    ServoLink link(&port, withKel, modelsWithKel);
    link.family = &Kel;
    link.familyBlock() = kelBlock(60, 5505);
    link.sendFamilyWrite();
    const QByteArray frame = port.data();
    QCOMPARE(frame.size(), ServoFrame::Length);
    QCOMPARE(quint8(frame.at(ServoFrame::FamilyOffset)), quint8(0xB2));
    QCOMPARE(quint8(frame.at(ServoFrame::TypeOffset)), WRITE_CMD);
    QCOMPARE(frame.mid(ServoFrame::PayloadOffset, KelLength), kelBlock(60, 5505));
    // The frame has one length for all families, so what a short block leaves of the payload must
    // go out as zeros and not as leftover bytes.
    QCOMPARE(frame.mid(ServoFrame::PayloadOffset + KelLength, ServoFrame::PayloadLength - KelLength),
             QByteArray(ServoFrame::PayloadLength - KelLength, '\0'));

    // The upper limit comes from the row and is itself allowed; the lower one, TestWidthMin,
    // applies to kel as well.
    QVERIFY(testWidthAllowed(1800, Kel));
    QVERIFY(!testWidthAllowed(1801, Kel));
    QVERIFY(!testWidthAllowed(TestWidthMin - 1, Kel));
}

void TestFamilyTable::fileCheck_data()
{
    QTest::addColumn<int>("fileLength");
    QTest::addColumn<QString>("servo");
    QTest::addColumn<ParamFileOpen>("result");
    // The files hold only filler, so their length alone tells the family: 30 for kel, 86 for
    // standard, 22 for vor.
    QTest::newRow("kel file, kel servo") << KelLength << "kel" << ParamFileOpen::Opened;
    QTest::newRow("kel file, standard servo") << KelLength << "standard" << ParamFileOpen::OtherFamily;
    QTest::newRow("standard file, kel servo") << 86 << "kel" << ParamFileOpen::OtherFamily;
    QTest::newRow("vor file, vor servo") << 22 << "vor" << ParamFileOpen::Opened;
    // 31 bytes, one more than kel, must not be taken for a kel file with something after it.
    QTest::newRow("no family's length") << KelLength + 1 << "kel" << ParamFileOpen::Unreadable;
}

void TestFamilyTable::fileCheck()
{
    QFETCH(int, fileLength);
    QFETCH(QString, servo);
    QFETCH(ParamFileOpen, result);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("set.bat"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray content(fileLength, char(0x33));
    QCOMPARE(file.write(content), qint64(fileLength));
    file.close();

    // The data row carries only a name, so the family is looked up in the same table that
    // openParamFile gets.
    const FamilyRow *servoFamily = nullptr;
    for (const FamilyRow *row : withKel)
        if (QLatin1String(row->name) == servo)
            servoFamily = row;
    QVERIFY(servoFamily);
    // A marker, so that the check below can tell a block left alone from one that was emptied.
    QByteArray block("untouched");
    const FamilyRow *fileFamily = nullptr;
    QCOMPARE(openParamFile(path, *servoFamily, block, withKel, &fileFamily), result);
    QCOMPARE(block, result == ParamFileOpen::Opened ? content : QByteArray("untouched"));
    // The family found by length is reported for a refused file too: a kel file opened for a
    // standard servo still gives Kel.
    QCOMPARE(fileFamily, familyOfFileLength(fileLength, withKel));
    // The built-in table knows no 30-byte family.
    if (fileLength == KelLength)
        QCOMPARE(openParamFile(path, Families::Standard, block), ParamFileOpen::Unreadable);
}

QTEST_GUILESS_MAIN(TestFamilyTable)
#include "tst_familytable.moc"
