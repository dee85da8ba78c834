// SPDX-License-Identifier: GPL-3.0-or-later
// Parameter blocks <-> the displayed levels, for both servo families: the
// level ranges of every word, the encoded words of every level, the exact
// halves of the standard family's rounding, and random answers.

#include "debugoutput.h"
#include "fixtures.h"

#include "params/paramblock.h"
#include "params/paramranges.h"
#include "params/paramview.h"
#include "servo/servoframes.h"
#include "servo/servolink.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace Fixture;

namespace {

// Checks the conversion between servo parameter blocks and displayed levels by driving a ServoLink
// with hand-made blocks and comparing the result with tables kept here. The helpers address a
// field by one enum value, so the same test body can reach its ParamView member and its word in
// either family's block. A typical test picks link.family, fills blockOf() for that family, calls
// decodeBlock() or encodeBlock(), then compares views or raw words. The family must be set before
// either call, because it selects the block that is read or written. The tests build their own
// link, so no block contents pass from one test to another.
enum class Field {
    ModelWord,
    MaxPower,
    TurnBoost,
    DeadBand,
    ResponseLevel,
    MaxTorque,
    TurnBrake,
    SoftStart,
    CenterAdjust
};

// Where each field lives: in the view, and in each family's block.
struct FieldPlace {
    Field field;
    // A pointer to member lets the loops below assign or read a field of any view without a switch
    // per field.
    qint16 ParamView::*member;
    int stdOffset; // the centre: the upper of the three position words
    int vorOffset;
};

// Every Field value needs a row here: placeOf() has no answer for a missing one, and allFields()
// would leave that member at its default instead of the marker value.
const FieldPlace fieldPlaces[] = {
    {Field::ModelWord, &ParamView::modelWord, ParamBlock::Std::ModelWord, ParamBlock::Vor::ModelWord},
    {Field::MaxPower, &ParamView::maxPower, ParamBlock::Std::MaxPower, ParamBlock::Vor::MaxPower},
    {Field::TurnBoost, &ParamView::turnBoost, ParamBlock::Std::TurnBoost, ParamBlock::Vor::TurnBoost},
    {Field::DeadBand, &ParamView::deadBand, ParamBlock::Std::DeadBand, ParamBlock::Vor::DeadBand},
    {Field::ResponseLevel, &ParamView::responseLevel, ParamBlock::Std::ResponseLevel,
     ParamBlock::Vor::ResponseLevel},
    {Field::MaxTorque, &ParamView::maxTorque, ParamBlock::Std::MaxTorque, ParamBlock::Vor::MaxTorque},
    {Field::TurnBrake, &ParamView::turnBrake, ParamBlock::Std::TurnBrake, ParamBlock::Vor::TurnBrake},
    {Field::SoftStart, &ParamView::softStart, ParamBlock::Std::SoftStart, ParamBlock::Vor::SoftStart},
    {Field::CenterAdjust, &ParamView::centerAdjust, ParamBlock::Std::CenterUpper,
     ParamBlock::Vor::CenterAdjust},
};

// The default-table row of a model word, from the test's own copy of the
// model table: the code is the word's thousands and hundreds digits.
int expectedModelRow(qint16 modelWord)
{
    // Model words are signed, so a stored 42005 arrives as -23531. Its digits mean nothing then,
    // and it is unsupported although the unsigned number starts with 42.
    if (modelWord < 0)
        return UnsupportedModelRow;
    // 4221 gives 4 * 10 + 2 = 42, so row 0. The % 10 on the thousands drops any higher digit, so
    // 14221 also gives 42. The tens and units play no part.
    switch (modelWord / 1000 % 10 * 10 + modelWord / 100 % 10) {
    case 42:
        return 0;
    case 43:
        return 1;
    case 44:
        return 2;
    case 20:
        return 3;
    case 21:
        return 4;
    default:
        return UnsupportedModelRow;
    }
}

// Linear search by enum value, so the order of rows in fieldPlaces is free. Callers rely on a
// match being found, since running past the loop is undefined behaviour.
const FieldPlace &placeOf(Field field)
{
    for (const FieldPlace &place : fieldPlaces)
        if (place.field == field)
            return place;
    Q_UNREACHABLE();
}

// Returns a reference into the caller's view, so it serves for both reading and assigning. The
// view must outlive the use of the result.
qint16 &fieldOf(ParamView &view, Field field)
{
    return view.*placeOf(field).member;
}

// Byte offset of the field's word within the chosen family's block. For centerAdjust in the
// standard family this is the upper position word only.
int offsetOf(Field field, bool vor)
{
    return vor ? placeOf(field).vorOffset : placeOf(field).stdOffset;
}

// Both ends are inclusive, so a range holds last - first + 1 levels: 21 for centerAdjust, 3 for
// responseLevel.
struct FieldRange {
    Field field;
    int first;
    int last;
};

// The controls' ranges (softStart: the two items of comboBox_s8).
constexpr FieldRange formRanges[] = {
    {Field::MaxPower, 1, 10},     {Field::TurnBoost, 1, 10},      {Field::DeadBand, 1, 10},
    {Field::ResponseLevel, 1, 3}, {Field::MaxTorque, 1, 10},      {Field::TurnBrake, 1, 10},
    {Field::SoftStart, 0, 1},     {Field::CenterAdjust, -10, 10},
};

// A level no decode produces from the words used here: marks "left unchanged".
constexpr int Unchanged = 77;
// No neighbouring word to try (the range ends at the word's limit).
constexpr int NoWord = -1000;

// What the form would show and collect back for a decoded record.
ParamView asCollected(ParamView view)
{
    // modelWord is absent from formRanges, so it passes through untouched. The other eight fields
    // are forced to something a control can hold: a maxTorque still at 77 becomes 10, a
    // centerAdjust of -15 becomes -10.
    for (const FieldRange &range : formRanges) {
        // Taken by reference, so the assignments below change the by-value copy that is returned,
        // not the caller's view.
        qint16 &value = fieldOf(view, range.field);
        if (range.field == Field::SoftStart)
            value = (value == 0 || value == 1) ? value : -1; // no item shown
        else
            value = qint16(qBound(range.first, int(value), range.last));
    }
    return view;
}

bool sameView(const ParamView &a, const ParamView &b)
{
    // Compares all nine fields by hand. A field added to ParamView has to be added here as well,
    // or a difference in it goes unnoticed by the round-trip tests.
    return a.modelWord == b.modelWord && a.maxPower == b.maxPower && a.turnBoost == b.turnBoost &&
           a.deadBand == b.deadBand && a.responseLevel == b.responseLevel && a.maxTorque == b.maxTorque &&
           a.turnBrake == b.turnBrake && a.softStart == b.softStart && a.centerAdjust == b.centerAdjust;
}

QString describe(const ParamView &v)
{
    return QString("{model %1, power %2, boost %3, dead %4, response %5, torque %6, brake %7, soft %8, "
                   "center %9}")
        .arg(v.modelWord)
        .arg(v.maxPower)
        .arg(v.turnBoost)
        .arg(v.deadBand)
        .arg(v.responseLevel)
        .arg(v.maxTorque)
        .arg(v.turnBrake)
        .arg(v.softStart)
        .arg(v.centerAdjust);
}

// Gives every field the same value, modelWord included. Tests use it either to feed one level to
// all encoders at once or, with Unchanged, to see which fields a decode really wrote.
ParamView allFields(int value)
{
    ParamView view;
    for (const FieldPlace &place : fieldPlaces)
        view.*place.member = qint16(value);
    return view;
}

} // namespace

// Needed so that Field can be a test data column and be read back with QFETCH. It has to stand at
// global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Field)

class TestParamCodec : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and takes its rows from the slot of the same name
    // plus _data. Rename both together, or the test loses its rows.
    void nearestLevelRule_data();
    void nearestLevelRule();
    void decodeRanges_data();
    void decodeRanges();
    void standardDecodeReadsWordsSigned();
    void vorSoftStart_data();
    void vorSoftStart();
    void encodeStandardLevels_data();
    void encodeStandardLevels();
    void encodeVorLevels_data();
    void encodeVorLevels();
    void encodeCenterAdjustAndSoftStart_data();
    void encodeCenterAdjustAndSoftStart();
    void encodeLeavesUninterpretedWordsAlone_data();
    void encodeLeavesUninterpretedWordsAlone();
    void rewriteMovesWordsOntoTheirLevels();
    void roundTripEveryLevel_data();
    void roundTripEveryLevel();
    void encodeRepairsABlockOfTheWrongSize();
    void randomAnswers();
    void formView_data();
    void formView();
};

void TestParamCodec::nearestLevelRule_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<int>("level");

    // The rows pin down a rule that differs from ordinary rounding: cut towards zero, then go up
    // by one only if the remaining fraction is above one half. So 2.5 stays 2, 0.74 becomes 1 and
    // -1.7 becomes -1, not -2.
    QTest::newRow("2.5 half goes down") << 2.5f << 2;
    // The next float above 2.5 is the smallest input that must go up, so this row and the one
    // before it enclose the tie exactly.
    QTest::newRow("2.5000002 goes up") << std::nextafter(2.5f, 3.0f) << 3;
    QTest::newRow("2.4") << 2.4f << 2;
    QTest::newRow("0.74") << 0.74f << 1;
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("-1.7 truncates") << -1.7f << -1;
    QTest::newRow("-0.4") << -0.4f << 0;
    QTest::newRow("1016.5") << 1016.5f << 1016;
    // NaN has no level, and the expected answer is a plain 0.
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << 0;
}

void TestParamCodec::nearestLevelRule()
{
    QFETCH(float, x);
    QFETCH(int, level);
    QCOMPARE(int(nearestLevel(x)), level);
}

void TestParamCodec::decodeRanges_data()
{
    QTest::addColumn<bool>("vor");
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("levelBelow"); // of word first - 1
    QTest::addColumn<int>("levelAbove"); // of word last + 1

    struct Range {
        int first, last;
    };
    // Inclusive word windows for levels 1 to 10. They join without gaps: 836 is the last word of
    // level 1 and 837 the first of level 2. The word the encoder writes, 800 for level 1, lies
    // inside its window.
    const Range stdMaxPower[] = {{764, 836},   {837, 908},   {909, 980},   {981, 1052},  {1053, 1124},
                                 {1125, 1197}, {1198, 1269}, {1270, 1341}, {1342, 1413}, {1414, 1485}};
    const Range stdTurnBoost[] = {{8, 12},  {13, 18}, {19, 23}, {24, 29}, {30, 35},
                                  {36, 40}, {41, 46}, {47, 51}, {52, 57}, {58, 63}};
    // The first window starts at -1, which is stored as 65535. It passes only if the standard
    // family reads its words as signed.
    const Range stdTurnBrake[] = {{-1, 3},  {4, 7},   {8, 11},  {12, 16}, {17, 20},
                                  {21, 24}, {25, 29}, {30, 33}, {34, 37}, {38, 41}};
    // The parameter is a reference to an array of exactly ten windows, so a table of another
    // length does not compile. Neighbouring levels are expected even past the ends: below level 1
    // comes 0 and above level 10 comes 11, because decoding does not clamp.
    auto addStd = [](const char *name, Field field, const Range(&ranges)[10]) {
        for (int level = 1; level <= 10; ++level) {
            const Range &r = ranges[level - 1];
            QTest::addRow("std %s %d", name, level)
                << false << field << r.first << r.last << level << level - 1 << level + 1;
        }
    };
    addStd("maxPower", Field::MaxPower, stdMaxPower);
    addStd("turnBoost", Field::TurnBoost, stdTurnBoost);
    addStd("turnBrake", Field::TurnBrake, stdTurnBrake);
    // The level is (word - 3100) / 28 cut towards zero, so windows extend away from the centre.
    // Level 1 covers 3128 to 3155, level -1 covers 3045 to 3072, and level 0 takes both sides,
    // 3073 to 3127, which makes it 55 words wide instead of 28.
    for (int level : {-10, -7, -1, 0, 1, 7, 10}) {
        const int first = level > 0 ? 3100 + 28 * level : 3073 + 28 * level;
        const int last = level < 0 ? 3100 + 28 * level : 3127 + 28 * level;
        QTest::addRow("std centerAdjust %d", level)
            << false << Field::CenterAdjust << first << last << level << level - 1 << level + 1;
    }
    // 2900 is 200 below the centre, and -200 / 28 = -7.14 is cut to -7. Words 2899 and 2901 fall
    // in the same window, hence the same level on both sides.
    QTest::newRow("std centerAdjust 2900 is -7")
        << false << Field::CenterAdjust << 2900 << 2900 << -7 << -7 << -7;

    // Inclusive upper bounds: a word belongs to the first level whose bound it does not exceed.
    // Level 6 therefore covers 131 to 155, and 156 is already level 7.
    const int torqueBounds[] = {90, 100, 110, 120, 130, 155, 165, 175, 185, 220};
    for (int level = 1; level <= 10; ++level) {
        const int first = level == 1 ? 0 : torqueBounds[level - 2] + 1;
        QTest::addRow("vor maxTorque %d", level)
            << true << Field::MaxTorque << first << torqueBounds[level - 1] << level
            << (level == 1 ? NoWord : level - 1) << (level == 10 ? Unchanged : level + 1);
    }
    // Above the last bound no level applies and the decoder leaves the field as it was, so the
    // marker 77 must survive for every word up to 65535.
    QTest::newRow("vor maxTorque top of the word")
        << true << Field::MaxTorque << 221 << 65535 << Unchanged << 10 << NoWord;
    // The same scheme with the three bounds 130, 200 and 270; words above 270 leave the field
    // unchanged.
    QTest::newRow("vor responseLevel 1") << true << Field::ResponseLevel << 0 << 130 << 1 << NoWord << 2;
    QTest::newRow("vor responseLevel 2") << true << Field::ResponseLevel << 131 << 200 << 2 << 1 << 3;
    QTest::newRow("vor responseLevel 3") << true << Field::ResponseLevel << 201 << 270 << 3 << 2 << Unchanged;
    QTest::newRow("vor responseLevel above 270")
        << true << Field::ResponseLevel << 271 << 65535 << Unchanged << 3 << NoWord;
    // Here the level falls as the word rises, so the word below a window belongs to the next
    // higher level. Level 3 covers 1100 to 1199, with 1099 giving 4 and 1200 giving 2. Level 1 has
    // no upper limit.
    for (int level = 1; level <= 10; ++level) {
        const int first = 1400 - 100 * level;
        const int last = level == 1 ? 65535 : first + 99;
        QTest::addRow("vor turnBoost %d", level)
            << true << Field::TurnBoost << first << last << level << (level == 10 ? Unchanged : level + 1)
            << (level == 1 ? NoWord : level - 1);
    }
    QTest::newRow("vor turnBoost below 400")
        << true << Field::TurnBoost << 0 << 399 << Unchanged << NoWord << 10;
    // The level is (word - 50) / 5 cut towards zero: 46 gives -4 / 5 = 0 and 54 gives 4 / 5 = 0,
    // while 45 gives exactly -1. Zero thus has a wider window than its neighbours.
    QTest::newRow("vor maxPower 0 (47 truncates)") << true << Field::MaxPower << 46 << 54 << 0 << -1 << 1;
    QTest::newRow("vor maxPower 1") << true << Field::MaxPower << 55 << 59 << 1 << 0 << 2;
    QTest::newRow("vor maxPower 10") << true << Field::MaxPower << 100 << 104 << 10 << 9 << 11;
    // (65535 - 50) / 5 = 13097. The word is read as unsigned and the result is not limited to 10;
    // bringing it into range is left to the form.
    QTest::newRow("vor maxPower top")
        << true << Field::MaxPower << 65535 << 65535 << 13097 << 13096 << NoWord;
    // The level is (word - 20) / 10 cut towards zero, so 30 to 39 give 1, and 29 gives 0.
    QTest::newRow("vor turnBrake 1") << true << Field::TurnBrake << 30 << 39 << 1 << 0 << 2;
    QTest::newRow("vor turnBrake 10") << true << Field::TurnBrake << 120 << 129 << 10 << 9 << 11;
    // The centre is 2048 with the same 28 per level as in the standard family. 1741 is 307 below
    // it, and -307 / 28 = -10.96 is cut to -10, while 1740 gives exactly -11.
    QTest::newRow("vor centerAdjust -10") << true << Field::CenterAdjust << 1741 << 1768 << -10 << -11 << -9;
    QTest::newRow("vor centerAdjust 0") << true << Field::CenterAdjust << 2021 << 2075 << 0 << -1 << 1;
    QTest::newRow("vor centerAdjust 10") << true << Field::CenterAdjust << 2328 << 2355 << 10 << 9 << 11;
    QTest::newRow("vor deadBand copied") << true << Field::DeadBand << 7 << 7 << 7 << 6 << 8;
}

void TestParamCodec::decodeRanges()
{
    QFETCH(bool, vor);
    QFETCH(Field, field);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, level);
    QFETCH(int, levelBelow);
    QFETCH(int, levelAbove);

    ServoLink link(nullptr);
    link.family = vor ? &Families::Vor : &Families::Standard;
    // Words nobody reads for this field, so a wrong offset shows.
    link.blockOf(Families::Standard) = patternBlock(86, 9);
    // Both blocks are filled, not just the one under test, so that reading from the wrong family's
    // block also shows up.
    link.blockOf(Families::Vor) = patternBlock(22, 9);
    const int offset = offsetOf(field, vor);
    QByteArray &block = vor ? link.blockOf(Families::Vor) : link.blockOf(Families::Standard);
    DebugCapture debug;

    // Puts one word into the block, decodes into a fresh view full of markers and returns the
    // field under test. The fresh view matters: a level left over from the previous word could
    // otherwise pass as a decoded one.
    auto levelOf = [&](int word) {
        setBlockWord(block, offset, quint16(word));
        ParamView view = allFields(Unchanged);
        link.decodeBlock(view);
        // Decoding logs a line for soft start, and a row may sweep over 65000 words, so the
        // captured lines are dropped after each decode.
        debug.lines.clear();
        return int(fieldOf(view, field));
    };

    // QFAIL inside a plain comparison is used so that a failure names the word; a bare QCOMPARE
    // would report only the two levels.
    for (int word = first; word <= last; ++word) {
        const int decoded = levelOf(word);
        if (decoded != level)
            QFAIL(qPrintable(QString("word %1 gives %2, not %3").arg(word).arg(decoded).arg(level)));
    }
    // The word limits differ because the standard family is read as signed and vor as unsigned.
    // Stepping past a limit would wrap in the quint16 cast, for example -1 to 65535, and test the
    // opposite end instead.
    const int lowest = vor ? 0 : -32768;
    const int highest = vor ? 65535 : 32767;
    if (first > lowest && levelBelow != NoWord)
        QCOMPARE(levelOf(first - 1), levelBelow);
    if (last < highest && levelAbove != NoWord)
        QCOMPARE(levelOf(last + 1), levelAbove);
}

void TestParamCodec::standardDecodeReadsWordsSigned()
{
    ServoLink link(nullptr);
    QByteArray &b = link.blockOf(Families::Standard);
    using namespace ParamBlock::Std;
    // 42005 does not fit a signed 16-bit value: 42005 - 65536 = -23531, as expected below.
    setBlockWord(b, ModelWord, 42005);
    setBlockWord(b, DeadBand, 65535);
    setBlockWord(b, ResponseLevel, 3);
    setBlockWord(b, MaxTorque, 11);
    setBlockWord(b, SoftStart, 1);
    // 3128 - 3100 = 28, exactly one level. The middle and lower words are set to values far from
    // any matching position, so a decoder that used them would give another result.
    setBlockWord(b, CenterUpper, 3128);
    // Only the upper position word counts.
    setBlockWord(b, CenterMiddle, 100);
    setBlockWord(b, CenterLower, 60000);
    // 1500 lies past 1485, the last word of level 10, so 11 is expected: the standard decoder does
    // not clamp either.
    setBlockWord(b, MaxPower, 1500);
    setBlockWord(b, TurnBoost, 15);
    setBlockWord(b, TurnBrake, 0);

    ParamView view;
    DebugCapture debug;
    link.decodeBlock(view);
    QCOMPARE(debug.lines, QStringList {"soft_start 1"});
    QCOMPARE(int(view.modelWord), -23531);
    QCOMPARE(int(view.deadBand), -1);
    QCOMPARE(int(view.responseLevel), 3);
    QCOMPARE(int(view.maxTorque), 11);
    QCOMPARE(int(view.softStart), 1);
    QCOMPARE(int(view.centerAdjust), 1);
    QCOMPARE(int(view.maxPower), 11);
    QCOMPARE(int(view.turnBoost), 2);
    QCOMPARE(int(view.turnBrake), 1);

    setBlockWord(b, SoftStart, 7); // passed on as it is, for the combo box to refuse
    link.decodeBlock(view);
    QCOMPARE(int(view.softStart), 7);
    // The captured lines now hold both decodes, so only the last one belongs to the word 7.
    QCOMPARE(debug.lines.last(), QString("soft_start 7"));
}

void TestParamCodec::vorSoftStart_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("softStart");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("5") << 5 << 1;
    QTest::newRow("65535") << 65535 << 1;
}

void TestParamCodec::vorSoftStart()
{
    QFETCH(int, word);
    QFETCH(int, softStart);
    ServoLink link(nullptr);
    link.family = &Families::Vor;
    setBlockWord(link.blockOf(Families::Vor), ParamBlock::Vor::SoftStart, quint16(word));
    ParamView view;
    // Starts at a value that vor decoding never yields, so both 0 and 1 prove that the field was
    // written.
    view.softStart = -1;
    DebugCapture debug;
    link.decodeBlock(view);
    QCOMPARE(int(view.softStart), softStart);
    // Vor logs twice, first the raw word and then the value after any nonzero word became 1. For 5
    // the lines are "soft_start 5" and "soft_start 1".
    QCOMPARE(debug.lines,
             (QStringList {QString("soft_start %1").arg(word), QString("soft_start %1").arg(softStart)}));
}

void TestParamCodec::encodeStandardLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("maxPowerWord");
    QTest::addColumn<int>("turnBoostWord");
    QTest::addColumn<int>("turnBrakeWord");

    // The maxPower words fit 728 + 72.2 * level with the fraction cut off: level 3 gives 944.6 and
    // is stored as 944. Level 0 of turnBrake comes out at -3, stored as 65533.
    QTest::newRow("1") << 1 << 800 << 10 << 1;
    QTest::newRow("2") << 2 << 872 << 15 << 5;
    QTest::newRow("3") << 3 << 944 << 21 << 10;
    QTest::newRow("4") << 4 << 1016 << 27 << 14;
    QTest::newRow("5") << 5 << 1089 << 32 << 18;
    QTest::newRow("6") << 6 << 1161 << 38 << 23;
    QTest::newRow("7") << 7 << 1233 << 43 << 27;
    QTest::newRow("8") << 8 << 1305 << 49 << 31;
    QTest::newRow("9") << 9 << 1377 << 55 << 35;
    QTest::newRow("10") << 10 << 1450 << 60 << 40;
    // Outside the controls the same formulas apply; negatives truncate.
    QTest::newRow("0") << 0 << 728 << 4 << 65533;
    QTest::newRow("11") << 11 << 1522 << 66 << 44;
}

void TestParamCodec::encodeStandardLevels()
{
    QFETCH(int, level);
    QFETCH(int, maxPowerWord);
    QFETCH(int, turnBoostWord);
    QFETCH(int, turnBrakeWord);

    ServoLink link(nullptr);
    ParamView view = allFields(level);
    // The model word would otherwise be the level as well; a distinct number shows that it is
    // copied from its own field.
    view.modelWord = 4221;
    link.encodeBlock(view);
    using namespace ParamBlock::Std;
    QCOMPARE(int(blockWord(link.blockOf(Families::Standard), MaxPower)), maxPowerWord);
    QCOMPARE(int(blockWord(link.blockOf(Families::Standard), TurnBoost)), turnBoostWord);
    QCOMPARE(int(blockWord(link.blockOf(Families::Standard), TurnBrake)), turnBrakeWord);
    QCOMPARE(int(blockWord(link.blockOf(Families::Standard), DeadBand)), level);
    QCOMPARE(int(blockWord(link.blockOf(Families::Standard), ResponseLevel)), level);
    QCOMPARE(int(blockWord(link.blockOf(Families::Standard), MaxTorque)), level);
    QCOMPARE(int(blockWord(link.blockOf(Families::Standard), ModelWord)), 4221);
    // Encoding for the standard family, which a new link starts with, must not touch the vor
    // block.
    QCOMPARE(link.blockOf(Families::Vor), zeros(22));
}

void TestParamCodec::encodeVorLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("turnBoostWord");
    QTest::addColumn<int>("maxTorqueWord");
    QTest::addColumn<int>("responseWord");

    const int old = 0xBEEF; // words outside their step table stay as they were
    // Encoding writes the end of the window that decoding starts from: the upper bound for torque
    // and response, the lower one for boost. Level 6 gives 155 for torque, and 155 decodes to 6
    // again.
    QTest::newRow("1") << 1 << 1300 << 90 << 130;
    QTest::newRow("2") << 2 << 1200 << 100 << 200;
    QTest::newRow("3") << 3 << 1100 << 110 << 270;
    QTest::newRow("4") << 4 << 1000 << 120 << old;
    QTest::newRow("5") << 5 << 900 << 130 << old;
    QTest::newRow("6") << 6 << 800 << 155 << old;
    QTest::newRow("7") << 7 << 700 << 165 << old;
    QTest::newRow("8") << 8 << 600 << 175 << old;
    QTest::newRow("9") << 9 << 500 << 185 << old;
    QTest::newRow("10") << 10 << 400 << 220 << old;
    QTest::newRow("0") << 0 << old << old << old;
    QTest::newRow("11") << 11 << old << old << old;
    QTest::newRow("-1") << -1 << old << old << old;
}

void TestParamCodec::encodeVorLevels()
{
    QFETCH(int, level);
    QFETCH(int, turnBoostWord);
    QFETCH(int, maxTorqueWord);
    QFETCH(int, responseWord);

    ServoLink link(nullptr);
    link.family = &Families::Vor;
    link.blockOf(Families::Vor) = QByteArray(22, char(0xEF));
    // Sets every word to the marker, so a word the encoder skips can be told from one it writes.
    // 0xBEEF is not among the values expected from the step tables.
    for (int offset = 0; offset < 22; offset += 2)
        setBlockWord(link.blockOf(Families::Vor), offset, 0xBEEF);
    ParamView view = allFields(level);
    link.encodeBlock(view);

    using namespace ParamBlock::Vor;
    const QByteArray &b = link.blockOf(Families::Vor);
    QCOMPARE(int(blockWord(b, TurnBoost)), turnBoostWord);
    QCOMPARE(int(blockWord(b, MaxTorque)), maxTorqueWord);
    QCOMPARE(int(blockWord(b, ResponseLevel)), responseWord);
    // The linear fields have no table and are written for any level. Level -1 gives 45 here and 10
    // for turnBrake, and deadBand stores it as 65535.
    QCOMPARE(blockWord(b, MaxPower), quint16(5 * level + 50));
    QCOMPARE(blockWord(b, TurnBrake), quint16(10 * level + 20));
    QCOMPARE(blockWord(b, DeadBand), quint16(level));
    // The view carried the level as its model word, yet the block keeps its own: the vor encoder
    // does not write that word.
    QCOMPARE(int(blockWord(b, ModelWord)), 0xBEEF);
    QCOMPARE(link.blockOf(Families::Standard), zeros(86));
}

void TestParamCodec::encodeCenterAdjustAndSoftStart_data()
{
    QTest::addColumn<int>("centerAdjust");
    QTest::addColumn<int>("softStart");
    QTest::addColumn<QList<int>>("stdWords"); // upper, middle, lower, soft start
    QTest::addColumn<QList<int>>("vorWords"); // center, soft start

    // All three standard words move together by 28 per level from 3100, 2048 and 996. For -10 that
    // is 280 less each: 2820, 1768 and 716. The vor word equals the middle one.
    QTest::newRow("-10, off") << -10 << 0 << QList<int> {2820, 1768, 716, 0} << QList<int> {1768, 0};
    QTest::newRow("10, on") << 10 << 1 << QList<int> {3380, 2328, 1276, 1} << QList<int> {2328, 1};
    // Without a selected item the index is -1. The standard family stores it as it is, 65535,
    // while vor turns any nonzero index into 1.
    QTest::newRow("-7, no item") << -7 << -1 << QList<int> {2904, 1852, 800, 65535} << QList<int> {1852, 1};
    QTest::newRow("0, index 2") << 0 << 2 << QList<int> {3100, 2048, 996, 2} << QList<int> {2048, 1};
}

void TestParamCodec::encodeCenterAdjustAndSoftStart()
{
    QFETCH(int, centerAdjust);
    QFETCH(int, softStart);
    QFETCH(QList<int>, stdWords);
    QFETCH(QList<int>, vorWords);

    ParamView view = allFields(5);
    view.centerAdjust = qint16(centerAdjust);
    view.softStart = qint16(softStart);

    ServoLink link(nullptr);
    // A nonzero fill makes sure that an expected 0 for soft start was really written.
    link.blockOf(Families::Standard) = QByteArray(86, char(0x77));
    link.encodeBlock(view);
    using namespace ParamBlock;
    QCOMPARE((QList<int> {blockWord(link.blockOf(Families::Standard), Std::CenterUpper),
                          blockWord(link.blockOf(Families::Standard), Std::CenterMiddle),
                          blockWord(link.blockOf(Families::Standard), Std::CenterLower),
                          blockWord(link.blockOf(Families::Standard), Std::SoftStart)}),
             stdWords);

    link.family = &Families::Vor;
    link.blockOf(Families::Vor) = QByteArray(22, char(0x77));
    link.encodeBlock(view);
    QCOMPARE((QList<int> {blockWord(link.blockOf(Families::Vor), Vor::CenterAdjust),
                          blockWord(link.blockOf(Families::Vor), Vor::SoftStart)}),
             vorWords);
}

void TestParamCodec::encodeLeavesUninterpretedWordsAlone_data()
{
    QTest::addColumn<bool>("vor");
    QTest::addColumn<QList<int>>("written"); // offsets of the words the family encodes

    using namespace ParamBlock;
    // These lists are the contract of each encoder: a word added to the encoding must be added
    // here. The vor list has no ModelWord.
    QTest::newRow("standard") << false << QList<int> {Std::CenterUpper, Std::CenterMiddle, Std::CenterLower,
                                                      Std::DeadBand,    Std::ModelWord,    Std::SoftStart,
                                                      Std::MaxPower,    Std::TurnBoost,    Std::MaxTorque,
                                                      Std::TurnBrake,   Std::ResponseLevel};
    QTest::newRow("vor") << true
                         << QList<int> {Vor::MaxPower,  Vor::TurnBoost, Vor::DeadBand,     Vor::ResponseLevel,
                                        Vor::MaxTorque, Vor::TurnBrake, Vor::CenterAdjust, Vor::SoftStart};
}

void TestParamCodec::encodeLeavesUninterpretedWordsAlone()
{
    QFETCH(bool, vor);
    QFETCH(QList<int>, written);

    ServoLink link(nullptr);
    link.family = vor ? &Families::Vor : &Families::Standard;
    const QByteArray before = patternBlock(vor ? 22 : 86, 0x81);
    (vor ? link.blockOf(Families::Vor) : link.blockOf(Families::Standard)) = before;
    ParamView view = allFields(2);
    view.modelWord = 4321;
    link.encodeBlock(view);
    const QByteArray &after = vor ? link.blockOf(Families::Vor) : link.blockOf(Families::Standard);

    QCOMPARE(after.size(), before.size());
    for (int offset = 0; offset < before.size(); offset += 2) {
        if (written.contains(offset)) {
            // A written word must differ from the pattern, so the pattern may not happen to hold
            // the encoded value at these offsets. Keep that in mind when changing the seed, the
            // level or the model word.
            QVERIFY2(blockWord(after, offset) != blockWord(before, offset),
                     qPrintable(QString::number(offset)));
            continue;
        }
        QVERIFY2(blockWord(after, offset) == blockWord(before, offset), qPrintable(QString::number(offset)));
    }
}

void TestParamCodec::rewriteMovesWordsOntoTheirLevels()
{
    // Decoding and re-encoding without edits puts every interpreted word on
    // the encoded value of its level.
    ServoLink link(nullptr);
    using namespace ParamBlock;
    // 1350 lies in the window 1342 to 1413 of level 9, whose encoded word is 1377.
    setBlockWord(link.blockOf(Families::Standard), Std::MaxPower, 1350);
    // The upper word alone decides the level: 2900 decodes to -7, and all three words are then
    // rewritten from it as 2904, 1852 and 800. The earlier middle and lower values are lost.
    setBlockWord(link.blockOf(Families::Standard), Std::CenterUpper, 2900);
    setBlockWord(link.blockOf(Families::Standard), Std::CenterMiddle, 2048);
    setBlockWord(link.blockOf(Families::Standard), Std::CenterLower, 1200);
    setBlockWord(link.blockOf(Families::Standard), Std::ModelWord, 4421);
    ParamView view;
    DebugCapture debug;
    link.decodeBlock(view);
    link.encodeBlock(view);
    QCOMPARE(blockWord(link.blockOf(Families::Standard), Std::MaxPower), quint16(1377));
    QCOMPARE(blockWord(link.blockOf(Families::Standard), Std::CenterUpper), quint16(2904));
    QCOMPARE(blockWord(link.blockOf(Families::Standard), Std::CenterMiddle), quint16(1852));
    QCOMPARE(blockWord(link.blockOf(Families::Standard), Std::CenterLower), quint16(800));
    QCOMPARE(blockWord(link.blockOf(Families::Standard), Std::ModelWord), quint16(4421));

    link.family = &Families::Vor;
    // 35 cuts down to level 1 and is written back as 30, whereas 160 falls in the torque window
    // 156 to 165 of level 7 and moves up to 165.
    setBlockWord(link.blockOf(Families::Vor), Vor::TurnBrake, 35);
    setBlockWord(link.blockOf(Families::Vor), Vor::MaxTorque, 160);
    link.decodeBlock(view);
    link.encodeBlock(view);
    QCOMPARE(blockWord(link.blockOf(Families::Vor), Vor::TurnBrake), quint16(30));
    QCOMPARE(blockWord(link.blockOf(Families::Vor), Vor::MaxTorque), quint16(165));
}

void TestParamCodec::roundTripEveryLevel_data()
{
    QTest::addColumn<bool>("vor");
    QTest::newRow("standard") << false;
    QTest::newRow("vor") << true;
}

void TestParamCodec::roundTripEveryLevel()
{
    QFETCH(bool, vor);
    ServoLink link(nullptr);
    link.family = vor ? &Families::Vor : &Families::Standard;
    DebugCapture debug;

    // Every level of every control, against every level of the others in turn.
    for (const FieldRange &swept : formRanges) {
        for (int level = swept.first; level <= swept.last; ++level) {
            // Base picks the levels of the fields not being swept, each wrapped to its own range.
            // Base 4 gives responseLevel 1 + 4 % 3 = 2, softStart 0 and centerAdjust -6.
            for (int base = 0; base < 10; ++base) {
                ParamView view;
                for (const FieldRange &other : formRanges)
                    fieldOf(view, other.field) = qint16(other.first + base % (other.last - other.first + 1));
                // Must follow the loop above, which has also given the swept field a base level.
                fieldOf(view, swept.field) = qint16(level);
                // Vor encoding leaves the model word alone, so decoding returns the zero of the
                // new block; any other number here would fail the comparison.
                view.modelWord = vor ? 0 : qint16(4221 + base);
                link.encodeBlock(view);
                // Decoding into markers rather than into a copy of view, so that a field the
                // decoder skips cannot look like a successful round trip.
                ParamView decoded = allFields(Unchanged);
                link.decodeBlock(decoded);
                if (!sameView(decoded, view))
                    QFAIL(qPrintable(describe(view) + " came back as " + describe(decoded)));
            }
        }
        debug.lines.clear();
    }
}

void TestParamCodec::encodeRepairsABlockOfTheWrongSize()
{
    // A block replaced from outside with a wrong length still ends up with
    // the family's length and every encoded word in place.
    ServoLink link(nullptr);
    // One block is too short and one too long, to cover both growing and cutting.
    link.blockOf(Families::Standard) = QByteArray(10, char(0x11));
    link.blockOf(Families::Vor) = patternBlock(40, 3);
    const ParamView view = allFields(3);
    link.encodeBlock(view);
    link.family = &Families::Vor;
    link.encodeBlock(view);

    QCOMPARE(link.blockOf(Families::Standard).size(), 86);
    // Bytes that were present and are not encoded keep their value, and the part added at the end
    // is zero.
    QCOMPARE(link.blockOf(Families::Standard).left(6), QByteArray(6, char(0x11)));
    QCOMPARE(blockWord(link.blockOf(Families::Standard), ParamBlock::Std::ResponseLevel), quint16(3));
    QCOMPARE(link.blockOf(Families::Standard).mid(76), zeros(10));
    QCOMPARE(link.blockOf(Families::Vor).size(), 22);
    // The last three vor words are not written by the encoder, so they still hold the original
    // pattern after the cut to 22 bytes.
    QCOMPARE(link.blockOf(Families::Vor).mid(16), patternBlock(40, 3).mid(16, 6));

    ParamView decoded;
    DebugCapture debug;
    link.decodeBlock(decoded);
    link.family = &Families::Standard;
    link.decodeBlock(decoded);
    QCOMPARE(int(decoded.responseLevel), 3);
}

void TestParamCodec::randomAnswers()
{
    // Whatever a servo sends, the check, the decode and a write of what the
    // form would show stay inside the blocks and keep their promises.
    QRandomGenerator random(20261231);
    const quint8 knownTypes[] = {READ_ANSWER, CONNECT_ANSWER, WRITE_ANSWER, DISCONNECT_ANSWER};
    const QRegularExpression versionPattern("^(v1\\.\\d+ [A-Z0-9]+-\\d\\d|XX-XX-XX)$");
    ServoLink link(nullptr);
    DebugCapture debug;

    for (int i = 0; i < 20000; ++i) {
        // 92 to 94 bytes. The block starts at byte 4 and takes up to 86 bytes, so even the
        // shortest frame holds a whole standard block.
        QByteArray frame(92 + int(random.bounded(3)), '\0');
        for (char &byte : frame)
            byte = char(random.bounded(256));
        // A random type byte would seldom be one of the four known ones, so about half the frames
        // get one on purpose. The rest still cover unknown types.
        if (random.bounded(2))
            frame[2] = char(knownTypes[random.bounded(4)]);
        // Any family byte other than StdFamily counts as vor, so without this nearly every block
        // would go to vor.
        if (random.bounded(2))
            frame[1] = char(ServoFrame::StdFamily);

        // Copies taken before the check, since checkResponse() may replace a block. They also hold
        // what the previous round's encode wrote.
        const QByteArray oldStd = link.blockOf(Families::Standard);
        const QByteArray oldVor = link.blockOf(Families::Vor);
        const quint8 type = quint8(frame.at(2));
        const bool carriesBlock = type == READ_ANSWER || type == CONNECT_ANSWER;
        const bool known = carriesBlock || type == WRITE_ANSWER || type == DISCONNECT_ANSWER;

        QCOMPARE(link.checkResponse(frame), known);
        QCOMPARE(link.blockOf(Families::Standard).size(), 86);
        QCOMPARE(link.blockOf(Families::Vor).size(), 22);
        if (carriesBlock) {
            const bool vor = quint8(frame.at(1)) != ServoFrame::StdFamily;
            QCOMPARE((link.family == &Families::Vor), vor);
            QCOMPARE(vor ? link.blockOf(Families::Vor) : link.blockOf(Families::Standard),
                     frame.mid(4, vor ? 22 : 86));
            // An answer for one family must leave the other family's block as it was.
            QCOMPARE(vor ? link.blockOf(Families::Standard) : link.blockOf(Families::Vor),
                     vor ? oldStd : oldVor);
            QVERIFY2(versionPattern.match(link.versionText).hasMatch(), qPrintable(link.versionText));
        } else {
            // Write and disconnect answers are accepted but bring no block, and unknown types are
            // refused; in both cases neither block may change.
            QCOMPARE(link.blockOf(Families::Standard), oldStd);
            QCOMPARE(link.blockOf(Families::Vor), oldVor);
        }

        // Fields for which the word has no level stay at 77, and asCollected() then brings them to
        // the top of their control. A vor torque word of 300 thus ends as level 10 and is written
        // as 220.
        ParamView view = allFields(Unchanged);
        link.decodeBlock(view);
        const ParamView collected = asCollected(view);
        link.encodeBlock(collected);
        ParamView again = collected;
        link.decodeBlock(again);
        ParamView expected = collected;
        if ((link.family == &Families::Vor) && expected.softStart != 0)
            expected.softStart = 1; // the vor word only knows off and on
        if (!sameView(again, expected))
            QFAIL(qPrintable(describe(expected) + " came back as " + describe(again)));
        // Uses the model word of the random block, so negative and unknown codes are compared too,
        // against the separate table in expectedModelRow().
        QCOMPARE(int(link.modelRow(view.modelWord)), expectedModelRow(view.modelWord));
        debug.lines.clear();
    }
}

void TestParamCodec::formView_data()
{
    // maxPower, turnBoost, deadBand, responseLevel, maxTorque, turnBrake, softStart, centerAdjust
    QTest::addColumn<QVector<int>>("shown");
    QTest::addColumn<QVector<int>>("form");
    // Values that a control can hold must come back unchanged, the ends of the ranges included.
    QTest::newRow("in range") << QVector<int> {1, 10, 5, 3, 2, 9, 1, -10}
                              << QVector<int> {1, 10, 5, 3, 2, 9, 1, -10};
    QTest::newRow("below") << QVector<int> {0, -3, 0, 0, -1, 0, 0, -11}
                           << QVector<int> {1, 1, 1, 1, 1, 1, 0, -10};
    QTest::newRow("above") << QVector<int> {11, 99, 253, 4, 12, 11, 1, 11}
                           << QVector<int> {10, 10, 10, 3, 10, 10, 1, 10};
    // Soft start is not clamped like the others: 5 becomes -1, meaning no item, rather than 1.
    QTest::newRow("soft start neither off nor on")
        << QVector<int> {5, 5, 5, 2, 5, 5, 5, 0} << QVector<int> {5, 5, 5, 2, 5, 5, -1, 0};
    QTest::newRow("soft start none") << QVector<int> {5, 5, 5, 2, 5, 5, -1, 0}
                                     << QVector<int> {5, 5, 5, 2, 5, 5, -1, 0};
}

void TestParamCodec::formView()
{
    QFETCH(QVector<int>, shown);
    QFETCH(QVector<int>, form);
    // The loops pair entry i of this table with column i of the rows, so the order of the eight
    // numbers in formView_data() must follow the order of Params.
    const auto &params = ParamRanges::Params;
    ParamView view;
    view.modelWord = 4205;
    for (int i = 0; i < 8; ++i)
        view.*params[i].field = qint16(shown.at(i));
    // The leading :: is required, because inside the class the plain name finds this test slot and
    // not the free function.
    const ParamView result = ::formView(view);
    // The model word has no control and must pass through unclamped.
    QCOMPARE(result.modelWord, qint16(4205));
    for (int i = 0; i < 8; ++i)
        QCOMPARE(int(result.*params[i].field), form.at(i));
}

// Guiless is enough, as the tests work on views and blocks without creating widgets. The class
// with Q_OBJECT is declared in a .cpp, which is why the moc file is included after it.
QTEST_GUILESS_MAIN(TestParamCodec)
#include "tst_paramcodec.moc"
