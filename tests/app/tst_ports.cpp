// SPDX-License-Identifier: GPL-3.0-or-later
// Port discovery against real pseudo-terminals: the list holds the ports
// that open right now, follows changes once a second, and is left alone
// while the window's own port is open.

#include "windowtestcase.h"

#include "tools/emulator/deviceemulator.h"

#include <QComboBox>
#include <QTimer>

#include <memory>

namespace {

// Stands in for every index below zero in the data tables: it is enumerated like a port, but the
// probe cannot open it.
const QString MissingPort = QStringLiteral("/dev/quillomar-no-such-port");

// Returns the texts in row order, so one comparison with the expected list also catches an extra,
// missing or misplaced row.
QStringList comboItems(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

} // namespace

class TestPorts : public WindowTestCase
{
    Q_OBJECT

private slots:
    void initialFill_data();
    void initialFill();
    void equalListLeavesTheBoxAlone();
    void changedListRebuilds_data();
    void changedListRebuilds();
    void busyPortIsListedOnceReleased();
    void noProbeWhileThePortIsOpen();

private:
    void setUp() override;
    void tearDown() override;
    // Hides the base class overload that takes the enumeration callable, so each test here gets
    // the counting one.
    void createWindow();
    QString port(int index) const { return emulators[index]->slavePath(); }
    QComboBox *portBox() const { return MainWindowTestAccess::form(*window)->comboBox_com; }

    // Held by pointer, so an emulator stays at its address while the vector grows. The index into
    // this vector is the port number used throughout the tests.
    std::vector<std::unique_ptr<DeviceEmulator>> emulators;
    // What the system is said to list. The window's callable reads it afresh on each call, so a
    // test plugs or unplugs a port by changing it after the window exists.
    QStringList candidates;
    // Counts how often the window asks for the list, not how many ports it opens.
    int probes = 0;
};

void TestPorts::setUp()
{
    emulators.clear();
    for (int i = 0; i < 3; ++i) {
        auto emulator = std::make_unique<DeviceEmulator>();
        QVERIFY2(emulator->open(), qPrintable(emulator->errorString()));
        emulators.push_back(std::move(emulator));
    }
    // Qt Test runs all functions and rows on one object, so the list and the count would otherwise
    // carry over from the row before.
    candidates.clear();
    probes = 0;
}

void TestPorts::tearDown()
{
    emulators.clear();
}

void TestPorts::createWindow()
{
    WindowTestCase::createWindow([this] {
        ++probes;
        return candidates;
    });
}

void TestPorts::initialFill_data()
{
    QTest::addColumn<QList<int>>("listed"); // emulator indexes; -1: a path that does not exist
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("no port at all") << QList<int> {} << QList<int> {};
    QTest::newRow("one port") << QList<int> {0} << QList<int> {0};
    QTest::newRow("enumeration order kept") << QList<int> {2, 0, 1} << QList<int> {2, 0, 1};
    QTest::newRow("vanished port left out") << QList<int> {0, -1, 1} << QList<int> {0, 1};
    QTest::newRow("only vanished ports") << QList<int> {-1} << QList<int> {};
}

void TestPorts::initialFill()
{
    // For "vanished port left out", {0, -1, 1} enumerates port 0, the missing path and port 1; the
    // box must then hold port 0 and port 1, in that order.
    QFETCH(QList<int>, listed);
    QFETCH(QList<int>, expected);
    for (int index : listed)
        candidates.append(index < 0 ? MissingPort : port(index));
    QStringList expectedNames;
    for (int index : expected)
        expectedNames.append(port(index));

    // The candidates must be set before this call, since the checks follow it without waiting for
    // a tick: the list is filled during creation.
    createWindow();
    QCOMPARE(MainWindowTestAccess::knownPorts(*window), expectedNames);
    QCOMPARE(comboItems(portBox()), expectedNames);
    QCOMPARE(portBox()->currentIndex(), expectedNames.isEmpty() ? -1 : 0);
    for (int i = 0; i < portBox()->count(); ++i) {
        QVERIFY(portBox()->itemIcon(i).isNull());
        QVERIFY(!portBox()->itemData(i).isValid());
    }
    // The probe released every port it opened.
    for (int index : expected) {
        // QSerialPort opens a device exclusively, so this open fails if the probe still holds the
        // port. Leaving the loop body closes it again.
        QSerialPort again;
        again.setPortName(port(index));
        QVERIFY2(again.open(QIODevice::ReadWrite), qPrintable(again.errorString()));
    }
}

void TestPorts::equalListLeavesTheBoxAlone()
{
    candidates = QStringList {port(0), port(1)};
    createWindow();
    portBox()->setCurrentIndex(1); // the user's choice
    // Watches the model because a rebuild with the same names could end with the same texts and
    // the same choice. The spies start after the first fill, so its rows are not counted.
    QSignalSpy removed(portBox()->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(portBox()->model(), &QAbstractItemModel::rowsInserted);
    const int probesBefore = probes;

    // The first tick asks the system again and finds the same ports.
    QVERIFY(waitForComTicks(1));
    QVERIFY(waitForComTicks(1));
    // Shows that the system was asked again; without this, zero row changes could just mean that
    // no check ran.
    QVERIFY(probes > probesBefore);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(portBox()->currentIndex(), 1);
    QCOMPARE(MainWindowTestAccess::knownPorts(*window), (QStringList {port(0), port(1)}));
}

void TestPorts::changedListRebuilds_data()
{
    QTest::addColumn<QList<int>>("after"); // emulator indexes; -1: a path that does not exist
    QTest::addColumn<QList<int>>("expected");
    // With {2, 0, 1} port 2 is new and sits in row 0, so 0 is expected. With {1, 0} nothing is
    // new, and the chosen port 1 has moved from row 1 to row 0.
    QTest::addColumn<int>("current"); // the current item afterwards; port(1) was chosen

    QTest::newRow("port plugged in") << QList<int> {0, 1, 2} << QList<int> {0, 1, 2} << 2;
    QTest::newRow("port plugged in first") << QList<int> {2, 0, 1} << QList<int> {2, 0, 1} << 0;
    QTest::newRow("port unplugged") << QList<int> {1} << QList<int> {1} << 0;
    QTest::newRow("same ports reordered") << QList<int> {1, 0} << QList<int> {1, 0} << 0;
    QTest::newRow("port vanished before opening") << QList<int> {0, -1} << QList<int> {0} << 0;
    QTest::newRow("all gone") << QList<int> {} << QList<int> {} << -1;
}

void TestPorts::changedListRebuilds()
{
    QFETCH(QList<int>, after);
    QFETCH(QList<int>, expected);
    QFETCH(int, current);
    candidates = QStringList {port(0), port(1)};
    createWindow();
    // Row 1 rather than the default row 0, so that following the port differs from keeping the row
    // number.
    portBox()->setCurrentIndex(1);

    // Changed before the first tick, which always asks the system again.
    candidates.clear();
    for (int index : after)
        candidates.append(index < 0 ? MissingPort : port(index));
    QStringList expectedNames;
    for (int index : expected)
        expectedNames.append(port(index));

    QTRY_COMPARE_WITH_TIMEOUT(MainWindowTestAccess::knownPorts(*window), expectedNames, 3000);
    QCOMPARE(comboItems(portBox()), expectedNames);
    // A port that appeared is chosen; else the chosen one while it is there.
    QCOMPARE(portBox()->currentIndex(), current);
}

void TestPorts::busyPortIsListedOnceReleased()
{
    candidates = QStringList {port(0), port(1)};
    QSerialPort otherProgram;
    otherProgram.setPortName(port(0));
    // Opened before the window is created, so that the very first probe already finds port 0
    // taken.
    QVERIFY2(otherProgram.open(QIODevice::ReadWrite), qPrintable(otherProgram.errorString()));

    createWindow();
    QCOMPARE(MainWindowTestAccess::knownPorts(*window), QStringList {port(1)});
    QVERIFY(waitForComTicks(1));
    QCOMPARE(MainWindowTestAccess::knownPorts(*window), QStringList {port(1)});

    // The candidates stay the same throughout this test; only whether port 0 opens changes, so the
    // window must notice more than a different enumeration.
    otherProgram.close();
    QTRY_COMPARE_WITH_TIMEOUT(MainWindowTestAccess::knownPorts(*window), (QStringList {port(0), port(1)}),
                              3000);
    QCOMPARE(comboItems(portBox()), (QStringList {port(0), port(1)}));
}

void TestPorts::noProbeWhileThePortIsOpen()
{
    candidates = QStringList {port(0), port(1)};
    createWindow();
    QSerialPort *own = MainWindowTestAccess::port(*window);
    own->setPortName(port(0));
    QVERIFY2(own->open(QIODevice::ReadWrite), qPrintable(own->errorString()));

    // Differs from the known list at both ends, so a probe during the open spell would show in the
    // box as well as in the count.
    candidates = QStringList {port(1), port(2)};
    const int probesBefore = probes;
    QVERIFY(waitForComTicks(1));
    QVERIFY(waitForComTicks(1));
    // An equal count means the system was not even asked, not merely that its answer was ignored.
    QCOMPARE(probes, probesBefore);
    QCOMPARE(MainWindowTestAccess::knownPorts(*window), (QStringList {port(0), port(1)}));
    QCOMPARE(comboItems(portBox()), (QStringList {port(0), port(1)}));

    // The first tick after the port closes catches up.
    own->close();
    QTRY_COMPARE_WITH_TIMEOUT(MainWindowTestAccess::knownPorts(*window), (QStringList {port(1), port(2)}),
                              3000);
    QVERIFY(probes > probesBefore);
}

QTEST_MAIN(TestPorts)
#include "tst_ports.moc"
