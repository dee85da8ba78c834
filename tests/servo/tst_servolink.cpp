// SPDX-License-Identifier: GPL-3.0-or-later
// ServoLink state: model table, answer check with family identification,
// version texts and the built-in default blocks.

#include "debugoutput.h"
#include "fixtures.h"
#include "recordingport.h"

#include "lcd/logging.h"
#include "params/defaultblocks.h"
#include "params/logging.h"
#include "params/paramblock.h"
#include "servo/logging.h"
#include "servo/servoframes.h"
#include "servo/servolink.h"

#include <QtTest>

using namespace Fixture;

namespace {

// An answer whose payload holds the standard model word `stdModel` at block
// offset 24 and the vor model word `vorModel` at block offset 16, on top of
// a byte pattern, so either family's copy can be told from the other.
QByteArray answerFrame(quint8 family, quint8 type, quint16 stdModel = 4315, quint16 vorModel = 2105)
{
    // The pattern fills the full 86 bytes even for a vor answer. The vor block is the first 22 of
    // them, so the standard model word at offset 24 lies outside it.
    QByteArray payload = patternBlock(ServoFrame::PayloadLength, 0x40);
    setBlockWord(payload, ParamBlock::Std::ModelWord, stdModel);
    setBlockWord(payload, ParamBlock::Vor::ModelWord, vorModel);
    QByteArray frame = buildServoRequest(family, type, payload);
    // Both bytes are spoiled on purpose: if checkResponse began to test the start byte or the sum,
    // the accepting rows would fail.
    frame[0] = char(0x33); // header and checksum are not tested on receipt
    frame[91] = char(0x00);
    return frame;
}

} // namespace

// The tests drive ServoLink mostly without a port: they feed it hand-built answers and look at the
// state it keeps, which is one block per family, the current family and the version text. Family
// and model word are separate things here. The answer's second byte selects the family, and the
// word inside that family's block selects the model. DebugCapture collects the debug lines, which
// several tests compare as exactly as the state.
class TestServoLink : public QObject
{
    Q_OBJECT

private slots:
    void freshLinkHoldsNothing();
    void modelRow_data();
    void modelRow();
    void checkResponse_data();
    void checkResponse();
    void checkResponseRefusesShortFrames_data();
    void checkResponseRefusesShortFrames();
    void familySwitchesBackAndForth();
    void takeBlock_data();
    void takeBlock();
    void testPositionIsOneWrite();
    void versionText_data();
    void versionText();
    void defaultBlocks_data();
    void defaultBlocks();
    void defaultBlocksOutsideTheTables();
    void debugLinesOffUntilAsked_data();
    void debugLinesOffUntilAsked();
    void loadDefaultBlock_data();
    void loadDefaultBlock();
};

void TestServoLink::freshLinkHoldsNothing()
{
    RecordingPort port;
    ServoLink link(&port);
    QCOMPARE(link.port, static_cast<QIODevice *>(&port));
    QCOMPARE(link.blockOf(Families::Standard), zeros(86));
    QCOMPARE(link.blockOf(Families::Vor), zeros(22));
    QVERIFY(link.versionText.isEmpty());
    QVERIFY(link.family != &Families::Vor);
    // The zero block has model word 0, which matches no model code, so a link that has heard
    // nothing yields UnsupportedModelRow and not row 0.
    QCOMPARE(link.modelRow(qint16(blockWord(link.blockOf(Families::Standard), ParamBlock::Std::ModelWord))),
             UnsupportedModelRow);

    const QMap<quint16, QString> names {
        {42, "H4512V1"}, {43, "H4512V2"}, {44, "H4512P1"}, {20, "N7730V1"}, {21, "N7730P1"}};
    // Standard models take rows 0 to 2 and vor models rows 3 and 4. The default-block tables rely
    // on this order, with the vor table starting at row 3.
    const QMap<quint16, quint16> rows {{42, 0}, {43, 1}, {44, 2}, {20, 3}, {21, 4}};
    QMap<quint16, QString> tableNames;
    QMap<quint16, quint16> tableRows;
    for (const ServoModel &model : link.models) {
        tableNames.insert(model.code, QString::fromLatin1(model.name));
        // A model word carries its code in the thousands and hundreds digits, so code 42 becomes
        // 4200 and must lead back to row 0.
        tableRows.insert(model.code, link.modelRow(qint16(model.code * 100)));
    }
    QCOMPARE(tableNames, names);
    QCOMPARE(tableRows, rows);
    QVERIFY(port.writes.isEmpty()); // building the link sends nothing
}

void TestServoLink::modelRow_data()
{
    QTest::addColumn<int>("modelWord");
    QTest::addColumn<int>("row");

    // The row comes from the two middle digits: 4221 / 100 is 42, the first code in the table. The
    // last two digits and the ten-thousands digit play no part.
    QTest::newRow("4221") << 4221 << 0;
    QTest::newRow("4321") << 4321 << 1;
    QTest::newRow("4421") << 4421 << 2;
    QTest::newRow("2005") << 2005 << 3;
    QTest::newRow("2199") << 2199 << 4;
    QTest::newRow("14221 ten-thousands ignored") << 14221 << 0;
    QTest::newRow("4299 last digits ignored") << 4299 << 0;
    QTest::newRow("4521 unknown code") << 4521 << 1000;
    QTest::newRow("0") << 0 << 1000;
    QTest::newRow("1999") << 1999 << 1000;
    QTest::newRow("32767") << 32767 << 1000;
    // A negative word is refused even when its digits spell a model. The sign must not be dropped
    // before the lookup, or -4221 would pass as code 42.
    QTest::newRow("-4221 digits of a model") << -4221 << 1000;
    // 42005 does not fit a signed 16-bit word and turns into 42005 - 65536 = -23531, so it finds
    // no row although its middle digits are 20.
    QTest::newRow("-23531 (42005 read signed)") << -23531 << 1000;
    QTest::newRow("-1") << -1 << 1000;
    QTest::newRow("-32768") << -32768 << 1000;
}

void TestServoLink::modelRow()
{
    QFETCH(int, modelWord);
    QFETCH(int, row);
    const ServoLink link(nullptr);
    QCOMPARE(int(link.modelRow(qint16(modelWord))), row);
}

enum class Stored { Nothing, Standard, Vor };
// Needed for the enum to serve as a test-data column.
Q_DECLARE_METATYPE(Stored)

void TestServoLink::checkResponse_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<QStringList>("debugLines");

    // These follow from answerFrame's default words. 4315 gives code 43 and tail 15, 2105 gives
    // code 21 and tail 05, and no ten-thousands digit gives v1.1.
    const QString stdText = "v1.1 H4512V2-15";
    const QString vorText = "v1.1 N7730P1-05";
    // The first debug line is the answer's type byte in decimal. An accepted read or connect
    // answer adds three more, and the other types stop after the first.
    QTest::newRow("read, standard") << 0xA5 << 0x01 << true << Stored::Standard
                                    << QStringList {"1", stdText, "is_vor_servo_ false", "READ_CMD -1"};
    QTest::newRow("read, vor 0xA6") << 0xA6 << 0x01 << true << Stored::Vor
                                    << QStringList {"1", vorText, "is_vor_servo_ true", "READ_CMD -1"};
    // Only 0xA5 is taken as standard in these rows; 0x00 and 0xFF count as vor just as 0xA6 does.
    QTest::newRow("read, family 0x00 is vor")
        << 0x00 << 0x01 << true << Stored::Vor
        << QStringList {"1", vorText, "is_vor_servo_ true", "READ_CMD -1"};
    QTest::newRow("connect, standard")
        << 0xA5 << 0xFD << true << Stored::Standard
        << QStringList {"253", stdText, "is_vor_servo_ false", "CONNECT_CMD -1"};
    QTest::newRow("connect, vor 0xA6")
        << 0xA6 << 0xFD << true << Stored::Vor
        << QStringList {"253", vorText, "is_vor_servo_ true", "CONNECT_CMD -1"};
    QTest::newRow("connect, family 0xFF is vor")
        << 0xFF << 0xFD << true << Stored::Vor
        << QStringList {"253", vorText, "is_vor_servo_ true", "CONNECT_CMD -1"};
    // Write and disconnect answers are accepted but store nothing, although their payload holds
    // valid-looking blocks for both families.
    QTest::newRow("write answer, standard") << 0xA5 << 0x03 << true << Stored::Nothing << QStringList {"3"};
    QTest::newRow("write answer, vor") << 0xA6 << 0x03 << true << Stored::Nothing << QStringList {"3"};
    QTest::newRow("disconnect answer, standard")
        << 0xA5 << 0xFB << true << Stored::Nothing << QStringList {"251"};
    QTest::newRow("disconnect answer, vor") << 0xA6 << 0xFB << true << Stored::Nothing << QStringList {"251"};
    // An answer's type is one below its request's: 0xFE is answered by 0xFD, 0x02 by 0x01. A
    // request that comes back unchanged must therefore be refused.
    QTest::newRow("echo of connect") << 0xA5 << 0xFE << false << Stored::Nothing << QStringList {"254"};
    QTest::newRow("echo of disconnect") << 0xA5 << 0xFC << false << Stored::Nothing << QStringList {"252"};
    QTest::newRow("echo of read") << 0xA5 << 0x02 << false << Stored::Nothing << QStringList {"2"};
    QTest::newRow("echo of write") << 0xA6 << 0x04 << false << Stored::Nothing << QStringList {"4"};
    QTest::newRow("type 0x00") << 0xA5 << 0x00 << false << Stored::Nothing << QStringList {"0"};
    QTest::newRow("type 0xFF") << 0xA5 << 0xFF << false << Stored::Nothing << QStringList {"255"};
}

void TestServoLink::checkResponse()
{
    QFETCH(int, family);
    QFETCH(int, type);
    QFETCH(bool, accepted);
    QFETCH(Stored, stored);
    QFETCH(QStringList, debugLines);

    // Start from the opposite family, so a flag that is not set shows.
    const bool startVor = stored != Stored::Vor;
    ServoLink link(nullptr);
    const QByteArray oldStd = patternBlock(86, 1);
    const QByteArray oldVor = patternBlock(22, 2);
    // Both blocks start with known patterns, so a write into the wrong family's block shows as
    // well as a missing one.
    link.blockOf(Families::Standard) = oldStd;
    link.blockOf(Families::Vor) = oldVor;
    link.family = startVor ? &Families::Vor : &Families::Standard;
    link.versionText = "previous";

    const QByteArray frame = answerFrame(quint8(family), quint8(type));
    // Capturing starts only now, so the lines compared below come from checkResponse alone.
    DebugCapture debug;
    QCOMPARE(link.checkResponse(frame), accepted);
    QCOMPARE(debug.lines, debugLines);

    switch (stored) {
    case Stored::Nothing:
        QCOMPARE(link.blockOf(Families::Standard), oldStd);
        QCOMPARE(link.blockOf(Families::Vor), oldVor);
        // In the rows that store nothing the link starts as vor, so a standard write or disconnect
        // answer that switched the family would be caught here.
        QCOMPARE((link.family == &Families::Vor), startVor);
        QCOMPARE(link.versionText, QString("previous"));
        break;
    case Stored::Standard:
        QCOMPARE(link.blockOf(Families::Standard), frame.mid(4, 86));
        QCOMPARE(link.blockOf(Families::Vor), oldVor);
        QVERIFY(link.family != &Families::Vor);
        // The second debug line is the version text itself, so the stored text and the printed one
        // must agree.
        QCOMPARE(link.versionText, debugLines.at(1));
        break;
    case Stored::Vor:
        // Only the 22 bytes that belong to the vor block are taken; the rest of the 86-byte
        // payload is left behind.
        QCOMPARE(link.blockOf(Families::Vor), frame.mid(4, 22));
        QCOMPARE(link.blockOf(Families::Standard), oldStd);
        QVERIFY(link.family == &Families::Vor);
        QCOMPARE(link.versionText, debugLines.at(1));
        break;
    }
}

void TestServoLink::checkResponseRefusesShortFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << fromHex("5A A5 01");
    // One byte short of the 92 that a full answer has, and still refused.
    QTest::newRow("91-byte read answer") << answerFrame(0xA5, 0x01).left(91);
    // 26 bytes hold the header and the complete vor block. The answer is refused all the same,
    // because the full frame length is required for either family.
    QTest::newRow("26-byte vor connect answer") << answerFrame(0xA6, 0xFD).left(26);
}

void TestServoLink::checkResponseRefusesShortFrames()
{
    QFETCH(QByteArray, frame);
    ServoLink link(nullptr);
    DebugCapture debug;
    QVERIFY(!link.checkResponse(frame));
    // A refused frame must leave the link as a fresh one: zero blocks, not vor, no version text.
    QCOMPARE(link.blockOf(Families::Standard), zeros(86));
    QCOMPARE(link.blockOf(Families::Vor), zeros(22));
    QVERIFY(link.family != &Families::Vor);
    QVERIFY(link.versionText.isEmpty());
}

void TestServoLink::familySwitchesBackAndForth()
{
    // A read from a standard servo after a vor servo was connected, then the
    // vor servo again: each answer keeps the other family's last block.
    ServoLink link(nullptr);
    DebugCapture debug;
    // The word for the other family is a decoy. Codes 11 and 99 are in no table, so reading the
    // model from the wrong offset would not give the expected version text.
    const QByteArray vorAnswer = answerFrame(0xA6, 0xFD, 1111, 2005);
    const QByteArray stdAnswer = answerFrame(0xA5, 0x01, 4421, 9999);

    QVERIFY(link.checkResponse(vorAnswer));
    QVERIFY(link.family == &Families::Vor);
    QCOMPARE(link.versionText, QString("v1.1 N7730V1-05"));
    QVERIFY(link.checkResponse(stdAnswer));
    QVERIFY(link.family != &Families::Vor);
    // 4421 has the tail 21, and tails above 20 are shown as 00.
    QCOMPARE(link.versionText, QString("v1.1 H4512P1-00"));
    // The standard answer came last, yet the vor block still holds what the first answer brought.
    QCOMPARE(link.blockOf(Families::Vor), vorAnswer.mid(4, 22));
    QVERIFY(link.checkResponse(vorAnswer));
    QVERIFY(link.family == &Families::Vor);
    QCOMPARE(link.blockOf(Families::Standard), stdAnswer.mid(4, 86));
    // A write or disconnect answer leaves the family as it was.
    QVERIFY(link.checkResponse(answerFrame(0xA5, 0xFB)));
    QVERIFY(link.family == &Families::Vor);
}

void TestServoLink::takeBlock_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("modelWord");
    QTest::addColumn<QString>("version");

    // Both answers carry the same two words, each naming a real model, so only the family decides
    // between 4421 and 2005.
    QTest::newRow("standard") << answerFrame(0xA5, 0x01, 4421, 2005) << 4421 << "v1.1 H4512P1-00";
    QTest::newRow("vor") << answerFrame(0xA6, 0xFD, 4421, 2005) << 2005 << "v1.1 N7730V1-05";
}

// An answer's block as both shells use it: the family's levels and model
// word into the view, and its version text built again.
void TestServoLink::takeBlock()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, modelWord);
    QFETCH(QString, version);

    ServoLink link(nullptr);
    DebugCapture debug;
    QVERIFY(link.checkResponse(answer));
    // checkResponse has already built the text. Clearing it shows that takeBlock builds it anew
    // and does not just leave the old one.
    link.versionText.clear();
    ParamView view;
    ParamView decoded;
    // decodeBlock fills a second view from the same block, which gives the levels that takeBlock
    // must put into its own.
    link.decodeBlock(decoded);
    QCOMPARE(int(link.takeBlock(view)), modelWord);
    QCOMPARE(int(view.modelWord), modelWord);
    QCOMPARE(view.maxPower, decoded.maxPower);
    QCOMPARE(view.softStart, decoded.softStart);
    QCOMPARE(link.versionText, version);
}

void TestServoLink::testPositionIsOneWrite()
{
    RecordingPort port;
    ServoLink link(&port);
    link.sendTestPosition(1500);
    link.sendTestPosition(0);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // Two calls must give two separate writes, in call order.
    QCOMPARE(port.writes, (QList<QByteArray> {buildTestPositionFrame(1500), buildTestPositionFrame(0)}));
    ServoLink(nullptr).sendTestPosition(1500); // no port: nothing is sent
}

void TestServoLink::versionText_data()
{
    QTest::addColumn<bool>("vor");
    QTest::addColumn<int>("modelWord");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("debugLines");

    auto line = [](const QString &text) { return QStringList {text}; };
    // A text is put together from the digits: the ten-thousands digit plus one follows "v1.", the
    // middle two digits pick the name and the last two are the tail.
    QTest::newRow("std 4205") << false << 4205 << "v1.1 H4512V1-05" << line("v1.1 H4512V1-05");
    QTest::newRow("std 4221 tail above 20") << false << 4221 << "v1.1 H4512V1-00" << line("v1.1 H4512V1-00");
    // 14320 splits into 1, 43 and 20, giving v1.2, H4512V2 and 20, the largest tail that is still
    // shown.
    QTest::newRow("std 14320") << false << 14320 << "v1.2 H4512V2-20" << line("v1.2 H4512V2-20");
    QTest::newRow("std 4410") << false << 4410 << "v1.1 H4512P1-10" << line("v1.1 H4512P1-10");
    QTest::newRow("std 24400") << false << 24400 << "v1.3 H4512P1-00" << line("v1.3 H4512P1-00");
    // The name lookup covers the models of both families, so a vor code in a standard block still
    // gets its name. The tail 99 is above 20 and becomes 00.
    QTest::newRow("std 2199 vor model") << false << 2199 << "v1.1 N7730P1-00" << line("v1.1 N7730P1-00");
    QTest::newRow("std 4521 unknown") << false << 4521 << "XX-XX-XX" << QStringList();
    QTest::newRow("std 0") << false << 0 << "XX-XX-XX" << QStringList();
    // The same word gives different results by family: the standard side reads it as signed and
    // finds nothing, the vor side below reads 42005 and builds v1.5.
    QTest::newRow("std 42005 reads negative") << false << 42005 << "XX-XX-XX" << QStringList();
    QTest::newRow("std 65535 reads -1") << false << 65535 << "XX-XX-XX" << QStringList();
    QTest::newRow("vor 2005") << true << 2005 << "v1.1 N7730V1-05" << line("v1.1 N7730V1-05");
    QTest::newRow("vor 42005 unsigned") << true << 42005 << "v1.5 N7730V1-05" << line("v1.5 N7730V1-05");
    QTest::newRow("vor 64321") << true << 64321 << "v1.7 H4512V2-00" << line("v1.7 H4512V2-00");
    QTest::newRow("vor 0") << true << 0 << "XX-XX-XX" << QStringList {"not find version 0"};
    // The number in the message is the code looked for: 65535 / 100 is 655, whose last two digits
    // are 55. Only the vor side reports an unknown code.
    QTest::newRow("vor 65535") << true << 65535 << "XX-XX-XX" << QStringList {"not find version 55"};
}

void TestServoLink::versionText()
{
    QFETCH(bool, vor);
    QFETCH(int, modelWord);
    QFETCH(QString, text);
    QFETCH(QStringList, debugLines);

    ServoLink link(nullptr);
    link.versionText = "previous";
    QByteArray block = zeros(vor ? 22 : 86);
    setBlockWord(block, vor ? ParamBlock::Vor::ModelWord : ParamBlock::Std::ModelWord, quint16(modelWord));
    // The capture opens after the block is ready, so only the text building can add lines. For an
    // unknown model the previous text has to give way to XX-XX-XX.
    DebugCapture debug;
    if (vor)
        link.buildVersionText(Families::Vor, block);
    else
        link.buildVersionText(Families::Standard, block);
    QCOMPARE(link.versionText, text);
    QCOMPARE(debug.lines, debugLines);
}

void TestServoLink::defaultBlocks_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("modelWord");
    QTest::addColumn<QByteArray>("expected"); // the tests' own copy

    QTest::newRow("row 0") << 0 << 4221 << stdDefaultRow0(4221);
    QTest::newRow("row 1") << 1 << 4321 << stdDefaultRow0(4321);
    QTest::newRow("row 2") << 2 << 4421 << stdDefaultRow2();
    // The vor default blocks carry model word 0, so unlike the standard ones they cannot be led
    // back to their row by modelRow.
    QTest::newRow("row 3") << 3 << 0 << vorDefaultRow0();
    QTest::newRow("row 4") << 4 << 0 << vorDefaultRow1();
}

void TestServoLink::defaultBlocks()
{
    QFETCH(int, row);
    QFETCH(int, modelWord);
    QFETCH(QByteArray, expected);

    // Rows count through both families, while each table counts from 0. Row 4 is therefore vor
    // table row 1.
    const bool vor = row >= 3;
    const QByteArray block = vor ? defaultVorBlock(row - 3) : defaultStdBlock(row);
    QCOMPARE(block.size(), vor ? 22 : 86);
    QCOMPARE(int(blockWord(block, vor ? ParamBlock::Vor::ModelWord : ParamBlock::Std::ModelWord)), modelWord);
    QCOMPARE(block, expected);
    // The word tables the blocks are built from say the same.
    const quint16 *words = vor ? defaultVorBlocks[row - 3] : defaultStdBlocks[row];
    // Each table word takes two bytes, so word i sits at byte 2 * i: 43 words for a standard
    // block, 11 for a vor one.
    for (int i = 0; i < block.size() / 2; ++i)
        QCOMPARE(blockWord(block, 2 * i), words[i]);
    if (!vor) {
        // A standard default block names its own row: loading row 1 puts in 4321, and modelRow
        // leads from there back to 1.
        const ServoLink link(nullptr);
        QCOMPARE(int(link.modelRow(qint16(modelWord))), row);
    }
}

void TestServoLink::defaultBlocksOutsideTheTables()
{
    // Row 1 is row 0 with another model word.
    QByteArray row1 = defaultStdBlock(1);
    setBlockWord(row1, ParamBlock::Std::ModelWord, 4221);
    QCOMPARE(row1, defaultStdBlock(0));

    // The first index past either end gives an empty block instead of a read outside the table.
    QVERIFY(defaultStdBlock(-1).isEmpty());
    QVERIFY(defaultStdBlock(3).isEmpty());
    QVERIFY(defaultVorBlock(-1).isEmpty());
    QVERIFY(defaultVorBlock(2).isEmpty());
    // modelRow's answer for an unknown model may be passed straight on as an index. The vor side
    // subtracts 3 first, as for its real rows, and still lands outside.
    QVERIFY(defaultStdBlock(int(UnsupportedModelRow)).isEmpty());
    QVERIFY(defaultVorBlock(int(UnsupportedModelRow) - 3).isEmpty());
}

using CategoryFunction = const QLoggingCategory &(*)();
// The column holds the accessor function, since a QLoggingCategory itself cannot be copied into a
// row.
Q_DECLARE_METATYPE(CategoryFunction)

void TestServoLink::debugLinesOffUntilAsked_data()
{
    QTest::addColumn<CategoryFunction>("category");
    QTest::addColumn<QString>("name");
    QTest::newRow("servo") << CategoryFunction(&lcServo) << QStringLiteral("quillomar.servo");
    // This category shares its name with the servo one, so one logging rule switches both.
    QTest::newRow("params") << CategoryFunction(&lcParams) << QStringLiteral("quillomar.servo");
    QTest::newRow("lcd") << CategoryFunction(&lcLcd) << QStringLiteral("quillomar.lcd");
    QTest::newRow("ports") << CategoryFunction(&lcPorts) << QStringLiteral("quillomar.ports");
}

// A firmware upgrade writes several debug lines a word: nobody sees them
// unless QT_LOGGING_RULES asks, while a real problem always shows.
void TestServoLink::debugLinesOffUntilAsked()
{
    QFETCH(CategoryFunction, category);
    QFETCH(QString, name);
    QCOMPARE(QString::fromLatin1(category().categoryName()), name);
    QVERIFY(!category().isDebugEnabled());
    QVERIFY(category().isWarningEnabled());

    // The wildcard covers every category named in the rows, so a single rule turns on debug lines
    // for them all.
    QLoggingCategory::setFilterRules(QStringLiteral("quillomar.*.debug=true"));
    // The state is kept in a variable and the rules are reset before it is checked. A failing
    // QVERIFY leaves the function at once and would otherwise leave the debug rule in force for
    // later tests.
    const bool enabled = category().isDebugEnabled();
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(enabled);
    QVERIFY(!category().isDebugEnabled());
}

void TestServoLink::loadDefaultBlock_data()
{
    QTest::addColumn<bool>("vor");
    QTest::addColumn<int>("modelWord");
    QTest::addColumn<QByteArray>("expected"); // empty: refused
    QTest::addColumn<QString>("model");
    // Only the code in the word matters. Asking with 4205 loads the table's block, which brings
    // its own word 4221.
    QTest::newRow("standard 42xx") << false << 4205 << stdDefaultRow0(4221) << "H4512V1";
    QTest::newRow("standard 43xx") << false << 14399 << stdDefaultRow0(4321) << "H4512V2";
    QTest::newRow("standard 44xx") << false << 4421 << stdDefaultRow2() << "H4512P1";
    QTest::newRow("vor 20xx") << true << 2005 << vorDefaultRow0() << "N7730V1";
    QTest::newRow("vor 21xx") << true << 2199 << vorDefaultRow1() << "N7730P1";
    // The model exists, but its default block has the other family's layout, so it must not be
    // loaded. The name is still found, because modelName does not depend on the link's family.
    QTest::newRow("vor model on a standard servo") << false << 2005 << QByteArray() << "N7730V1";
    QTest::newRow("standard model on a vor servo") << true << 4205 << QByteArray() << "H4512V1";
    QTest::newRow("unknown model") << false << 9905 << QByteArray() << "";
    QTest::newRow("negative word") << true << -2005 << QByteArray() << "";
}

void TestServoLink::loadDefaultBlock()
{
    QFETCH(bool, vor);
    QFETCH(int, modelWord);
    QFETCH(QByteArray, expected);
    QFETCH(QString, model);
    ServoLink link(nullptr);
    // The family has to be set first, because familyBlock() below refers to the block of whichever
    // family is current.
    link.family = vor ? &Families::Vor : &Families::Standard;
    const QByteArray before = patternBlock(vor ? 22 : 86, 3);
    link.familyBlock() = before;
    const QByteArray otherBefore = vor ? link.blockOf(Families::Standard) : link.blockOf(Families::Vor);

    // An empty expected block stands for a refusal. In that case the call returns false and the
    // pattern put in before must survive untouched.
    QCOMPARE(link.loadDefaultBlock(qint16(modelWord)), !expected.isEmpty());
    QCOMPARE(link.familyBlock(), expected.isEmpty() ? before : expected);
    // Loading may change the current family's block only, so the other one is compared with its
    // earlier copy in both outcomes.
    QCOMPARE(vor ? link.blockOf(Families::Standard) : link.blockOf(Families::Vor), otherBefore);
    QCOMPARE(link.modelName(qint16(modelWord)), model);
}

// The tests need no window system, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestServoLink)
#include "tst_servolink.moc"
