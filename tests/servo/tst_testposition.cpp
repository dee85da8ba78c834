// SPDX-License-Identifier: GPL-3.0-or-later
// The gauge's angle for each test width, and the widths that leave it alone.

#include "servo/testposition.h"

#include <QtTest>

// Checks two free functions against tables of widths. Qt Test runs each `_data` slot first, then
// calls the slot of the same name once per row, so a new case needs only a new row. Both functions
// are pure lookups here, so no state passes between rows.
class TestTestPosition : public QObject
{
    Q_OBJECT

private slots:
    void gaugeAngle_data();
    void gaugeAngle();
    void testWidthAllowed_data();
    void testWidthAllowed();
};

void TestTestPosition::gaugeAngle_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("broad");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<int>("angle");

    QTest::newRow("broad 500") << 500 << true << true << -90;
    QTest::newRow("broad 900") << 900 << true << true << -60;
    QTest::newRow("broad 1500") << 1500 << true << true << 0;
    QTest::newRow("broad 2100") << 2100 << true << true << 60;
    QTest::newRow("broad 2500") << 2500 << true << true << 90;
    QTest::newRow("narrow 500") << 500 << false << true << -60;
    QTest::newRow("narrow 750") << 750 << false << true << 0;
    QTest::newRow("narrow 1000") << 1000 << false << true << 60;
    QTest::newRow("release") << 0 << false << false << 0;
    // 750 lies between 500 and 900, which both move the broad gauge, yet must give no angle:
    // interpolating between the rows would fail here.
    QTest::newRow("broad 750") << 750 << true << false << 0;
    QTest::newRow("narrow 1500") << 1500 << false << false << 0;
}

void TestTestPosition::gaugeAngle()
{
    QFETCH(int, width);
    QFETCH(bool, broad);
    QFETCH(bool, moves);
    QFETCH(int, angle);

    // The leading `::` is needed, since the slot of the same name hides the free function.
    const std::optional<int> result = ::gaugeAngle(quint16(width), broad);
    QCOMPARE(result.has_value(), moves);
    // Rows that expect no angle carry an unused 0, unlike broad 1500, where 0 is a real angle.
    if (moves)
        QCOMPARE(*result, angle);
}

void TestTestPosition::testWidthAllowed_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("standard");
    QTest::addColumn<bool>("vor");
    QTest::newRow("499") << 499 << false << false;
    QTest::newRow("500") << 500 << true << true;
    QTest::newRow("2100") << 2100 << true << true;
    // One past the Vor limit of 2100, while Standard goes on to 2500 inclusive.
    QTest::newRow("2101") << 2101 << true << false;
    QTest::newRow("2500") << 2500 << true << false;
    QTest::newRow("2501") << 2501 << false << false;
    QTest::newRow("release") << 0 << false << false;
}

void TestTestPosition::testWidthAllowed()
{
    QFETCH(int, width);
    QFETCH(bool, standard);
    QFETCH(bool, vor);
    QCOMPARE(::testWidthAllowed(quint16(width), Families::Standard), standard);
    QCOMPARE(::testWidthAllowed(quint16(width), Families::Vor), vor);
}

QTEST_APPLESS_MAIN(TestTestPosition)
#include "tst_testposition.moc"
