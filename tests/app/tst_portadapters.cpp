// SPDX-License-Identifier: GPL-3.0-or-later
// Which adapter is which: the port list names each port's adapter beside
// it, as the system lists it (here a file of `ports --json` lines in
// QUILLOMAR_TEST_PORTS, for pseudo-terminals that have no adapter), while
// the closed box keeps showing the bare name; and a rebuilt list keeps the
// user's choice, or chooses the port that just appeared.

#include "windowtestcase.h"

#include "tools/emulator/deviceemulator.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

class TestPortAdapters : public WindowTestCase
{
    Q_OBJECT

private slots:
    void adapterBesideTheName();
    void choiceAfterAChange_data();
    void choiceAfterAChange();

private:
    void setUp() override;
    void tearDown() override;
    QString port(int index) const { return emulators[index]->slavePath(); }
    QComboBox *portBox() const { return MainWindowTestAccess::form(*window)->comboBox_com; }
    QStringList ports(const QList<int> &indexes) const;

    std::vector<std::unique_ptr<DeviceEmulator>> emulators;
    QStringList candidates;
    QTemporaryDir folder;
};

void TestPortAdapters::setUp()
{
    emulators.clear();
    for (int i = 0; i < 3; ++i) {
        auto emulator = std::make_unique<DeviceEmulator>();
        QVERIFY2(emulator->open(), qPrintable(emulator->errorString()));
        emulators.push_back(std::move(emulator));
    }
    candidates.clear();
}

void TestPortAdapters::tearDown()
{
    qunsetenv("QUILLOMAR_TEST_PORTS");
    emulators.clear();
}

QStringList TestPortAdapters::ports(const QList<int> &indexes) const
{
    QStringList names;
    for (int index : indexes)
        names << port(index);
    return names;
}

void TestPortAdapters::adapterBesideTheName()
{
    // The first with everything, the second with nothing the system knows,
    // the third with ids and a serial number but no product.
    const QString list = folder.filePath(QStringLiteral("ports.jsonl"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral(
            R"({"port":"x0","path":"%1","description":"FT232R USB UART","manufacturer":"FTDI","serial_number":"A50285BI","vid":"0403","pid":"6001"})"
            "\n"
            R"({"port":"x1","path":"%2","description":"","manufacturer":"","serial_number":"","vid":null,"pid":null})"
            "\n"
            R"({"port":"x2","path":"%3","description":"","manufacturer":"","serial_number":"0001","vid":"10c4","pid":"ea60"})"
            "\n")
            .arg(port(0), port(1), port(2))
            .toUtf8());
    file.close();
    qputenv("QUILLOMAR_TEST_PORTS", QFile::encodeName(list));
    candidates = ports({0, 1, 2});
    createWindow([this] { return candidates; });

    QComboBox *box = portBox();
    const QStringList lines = {port(0) + QStringLiteral(" — FT232R USB UART, 0403:6001, sn A50285BI"),
                               QString(), port(2) + QStringLiteral(" — 10c4:ea60, sn 0001")};
    QCOMPARE(box->count(), 3);
    for (int i = 0; i < 3; ++i) {
        // The text the port is opened by stays the bare name.
        QCOMPARE(box->itemText(i), port(i));
        QCOMPARE(box->itemData(i, Qt::ToolTipRole).toString(), lines[i]);
        QCOMPARE(box->itemData(i, Qt::AccessibleDescriptionRole).toString(), lines[i]);
        QVERIFY(!box->itemData(i).isValid());
    }
    // The open list is wide enough for the longest line; the box keeps its size.
    QVERIFY(box->view()->minimumWidth() > box->view()->fontMetrics().horizontalAdvance(lines[0]));
    QCOMPARE(box->geometry(), QRect(518, 55, 91, 22));

    // The closed box says the chosen port's adapter.
    QCOMPARE(box->currentText(), port(0));
    QCOMPARE(box->toolTip(), lines[0]);
    QCOMPARE(box->accessibleDescription(), lines[0]);
    box->setCurrentIndex(1);
    QCOMPARE(box->toolTip(), QString());
    // A port with no adapter details is described by its name alone.
    QCOMPARE(box->accessibleDescription(), port(1));
    box->setCurrentIndex(2);
    QCOMPARE(box->toolTip(), lines[2]);
}

void TestPortAdapters::choiceAfterAChange_data()
{
    QTest::addColumn<QList<int>>("before"); // emulator indexes
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<int>("expected"); // the emulator whose port is chosen afterwards; -1 none

    QTest::newRow("a port appears") << QList<int> {0, 1} << 0 << QList<int> {0, 1, 2} << 2;
    QTest::newRow("a port appears first") << QList<int> {0, 1} << 1 << QList<int> {2, 0, 1} << 2;
    QTest::newRow("another port goes") << QList<int> {0, 1, 2} << 2 << QList<int> {1, 2} << 2;
    QTest::newRow("the order changes") << QList<int> {0, 1, 2} << 1 << QList<int> {2, 0, 1} << 1;
    QTest::newRow("one goes, one comes") << QList<int> {0, 1} << 0 << QList<int> {0, 2} << 2;
    QTest::newRow("the chosen port goes") << QList<int> {0, 1, 2} << 1 << QList<int> {2, 0} << 2;
    QTest::newRow("all go") << QList<int> {0, 1} << 1 << QList<int> {} << -1;
}

void TestPortAdapters::choiceAfterAChange()
{
    QFETCH(QList<int>, before);
    QFETCH(int, chosen);
    QFETCH(QList<int>, after);
    QFETCH(int, expected);
    candidates = ports(before);
    createWindow([this] { return candidates; });
    portBox()->setCurrentIndex(before.indexOf(chosen)); // the user's choice

    candidates = ports(after);
    QTRY_COMPARE_WITH_TIMEOUT(MainWindowTestAccess::knownPorts(*window), candidates, 3000);
    QCOMPARE(portBox()->currentText(), expected < 0 ? QString() : port(expected));
}

QTEST_MAIN(TestPortAdapters)
#include "tst_portadapters.moc"
