// SPDX-License-Identifier: GPL-3.0-or-later
// Several ports at once: one file into a batch of servos with backups, and
// a batch where some ports fail (silent, cannot open, lost mid-write, a
// servo that stores something else) while the others finish. Results come
// as each port finishes, one line a port.

#include "clirig.h"
#include "clitest.h"

#include "debugoutput.h"
#include "tools/emulator/servopersona.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

using namespace Fixture;

namespace {
void profileRows()
{
    QTest::addColumn<QString>("profile");
    for (const QString &profile : cliProfiles())
        QTest::newRow(qPrintable(profile)) << profile;
}

// The objects by their port; an empty map when a port is missing or twice.
QMap<QString, QJsonObject> byPort(const QVector<QJsonObject> &objects)
{
    QMap<QString, QJsonObject> map;
    for (const QJsonObject &object : objects) {
        const QString port = object.value(QStringLiteral("port")).toString();
        if (port.isEmpty() || map.contains(port))
            return {};
        map.insert(port, object);
    }
    return map;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestCliBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugOutput::silence(); }
    void fileIntoBatchWithBackups_data();
    void fileIntoBatchWithBackups();
    void failingPortsDoNotStopTheOthers_data();
    void failingPortsDoNotStopTheOthers();
    void noisyAndGarblingServos_data();
    void noisyAndGarblingServos();
    void servoAnsweringTwice();
    void noPortOpens_data();
    void noPortOpens();
};

void TestCliBatch::fileIntoBatchWithBackups_data()
{
    profileRows();
}

void TestCliBatch::fileIntoBatchWithBackups()
{
    QFETCH(QString, profile);
    constexpr int Servos = 4;
    CliRig rig;
    QVERIFY2(rig.open(Servos, profile), qPrintable(rig.errorString()));
    QVector<QByteArray> before;
    for (int i = 0; i < Servos; ++i) {
        // Each servo holds its own block under the file's model word.
        QByteArray block = stdDefaultRow0(4205);
        putWord(block, 0, quint16(0x1000 + i));
        rig.device(i).servo().play(ServoFamily::Standard, block);
        before << block;
    }
    QVERIFY(QDir(rig.dirPath()).mkpath(QStringLiteral("backups")));
    const QString backups = rig.filePath(QStringLiteral("backups"));
    const QString file = rig.writeFile(QStringLiteral("setup.bat"), stdFixtureBlock());

    // The order given is not the order the ptys were made in.
    const QStringList ports = {rig.path(2), rig.path(0), rig.path(3), rig.path(1)};
    const CliOutcome outcome =
        rig.run(QStringList {"write"} + ports + QStringList {file, "--backup", backups, "--json"});
    QCOMPARE(outcome.exitCode, 0);
    const QMap<QString, QJsonObject> objects = byPort(outcome.json());
    QCOMPARE(objects.size(), Servos);
    for (int i = 0; i < Servos; ++i) {
        QVERIFY(objects.contains(ports.at(i)));
        QCOMPARE(jsonMismatches(objects.value(ports.at(i)),
                                jsonObject(R"({"ok":true,"verified":true,"model":"H4512V1"})")),
                 QStringList());
    }
    for (int i = 0; i < Servos; ++i) {
        QCOMPARE(rig.servoFrameHex(i), (QStringList {CliFrames::connectFrame(),
                                                     CliFrames::writeFrame(false, stdFixtureBlockReencoded()),
                                                     CliFrames::readFrame(), CliFrames::disconnectFrame()}));
        // The backup holds the block Connect's answer gave, named by port, model and time.
        const QString backup = objects.value(rig.path(i)).value(QStringLiteral("backup")).toString();
        const QString portPart = QFileInfo(rig.path(i)).fileName();
        QVERIFY2(QRegularExpression(QStringLiteral("^%1_H4512V1_\\d{8}-\\d{6}\\.bat$").arg(portPart))
                     .match(QFileInfo(backup).fileName())
                     .hasMatch(),
                 qPrintable(backup));
        QCOMPARE(QFileInfo(backup).absolutePath(), QFileInfo(backups).absoluteFilePath());
        QCOMPARE(readAll(backup).toHex(' '), before.at(i).toHex(' '));
    }
    // Each port's result is its line on stdout; stderr has nothing to add.
    QCOMPARE(outcome.err, QByteArray());

    // A second batch a moment later keeps the first backups and adds its own.
    const CliOutcome again =
        rig.run(QStringList {"defaults", rig.path(0), rig.path(1), "--backup", backups, "--quiet"});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(QDir(backups).entryList(QDir::Files).size(), Servos + 2);
    QCOMPARE(again.err, QByteArray());
    const QStringList lines = again.outLines();
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < 2; ++i)
        QVERIFY2(
            QRegularExpression(
                QStringLiteral("^(%1|%2) +ok      H4512V1, defaults restored, verified, backup /")
                    .arg(QRegularExpression::escape(rig.path(0)), QRegularExpression::escape(rig.path(1))))
                .match(lines.at(i))
                .hasMatch(),
            qPrintable(lines.at(i)));
    QCOMPARE(lines.at(2), QStringLiteral("2 ports: 2 ok, 0 failed"));
}

void TestCliBatch::failingPortsDoNotStopTheOthers_data()
{
    profileRows();
}

void TestCliBatch::failingPortsDoNotStopTheOthers()
{
    QFETCH(QString, profile);
    enum { Good, Silent, Lost, Unfaithful, SecondGood, Devices };
    CliRig rig;
    QVERIFY2(rig.open(Devices, profile), qPrintable(rig.errorString()));
    for (int i = 0; i < Devices; ++i)
        rig.device(i).servo().play(ServoFamily::Standard, stdFixtureBlock());
    ServoFaults silent;
    silent.silent = true;
    rig.device(Silent).servo().setFaults(silent);
    ServoFaults unfaithful;
    unfaithful.corruptStoredByte = 12; // Dead Band's word
    rig.device(Unfaithful).servo().setFaults(unfaithful);
    // The adapter is pulled as the write arrives, before the servo answers.
    DeviceEmulator &lost = rig.device(Lost);
    lost.servo().setFaults([] {
        ServoFaults slow;
        slow.storeMs = 500;
        return slow;
    }());
    QObject::connect(&lost, &DeviceEmulator::frameReceived, &lost, [&lost](const QByteArray &frame) {
        if (frame.size() > 2 && quint8(frame.at(2)) == 0x04)
            QTimer::singleShot(50, &lost, [&lost]() { lost.closeDevice(); });
    });
    const QString missing = rig.filePath(QStringLiteral("ttyGone0"));

    const QStringList ports = {rig.path(Good), rig.path(Silent),     missing,
                               rig.path(Lost), rig.path(Unfaithful), rig.path(SecondGood)};
    const CliOutcome outcome =
        rig.run(QStringList {"write"} + ports + QStringList {"--set", "max-power=4", "--json", "--quiet"});
    QCOMPARE(outcome.exitCode, 1);
    const QMap<QString, QJsonObject> objects = byPort(outcome.json());
    QCOMPARE(objects.size(), ports.size());
    const QStringList errors = {
        QString(), "no answer to connect", "no such port", "port lost", "verify failed: dead_band differ",
        QString()};
    for (int i = 0; i < ports.size(); ++i) {
        const QJsonObject object = objects.value(ports.at(i));
        QCOMPARE(object.value(QStringLiteral("ok")).toBool(), errors.at(i).isEmpty());
        QVERIFY2(object.value(QStringLiteral("error")).toString().contains(errors.at(i)),
                 qPrintable(object.value(QStringLiteral("error")).toString()));
    }
    QCOMPARE(objects.value(rig.path(Silent)).contains(QStringLiteral("family")), false);

    QByteArray edited = stdFixtureBlockReencoded();
    putWord(edited, 54, 1016); // Max Power level 4
    using namespace CliFrames;
    const QStringList full = {connectFrame(), writeFrame(false, edited), readFrame(), disconnectFrame()};
    QCOMPARE(rig.servoFrameHex(Good), full);
    QCOMPARE(rig.servoFrameHex(SecondGood), full);
    QCOMPARE(rig.servoFrameHex(Unfaithful), full);
    // Nothing is written to a servo that did not answer Connect.
    QCOMPARE(rig.servoFrameHex(Silent), QStringList {connectFrame()});
    QCOMPARE(rig.servoFrameHex(Lost), (QStringList {connectFrame(), writeFrame(false, edited)}));
    QCOMPARE(rig.device(Good).servo().block().toHex(' '), edited.toHex(' '));
}

void TestCliBatch::noisyAndGarblingServos_data()
{
    profileRows();
}

void TestCliBatch::noisyAndGarblingServos()
{
    QFETCH(QString, profile);
    enum { Noisy, Garbling, Devices };
    CliRig rig;
    QVERIFY2(rig.open(Devices, profile), qPrintable(rig.errorString()));
    for (int i = 0; i < Devices; ++i)
        rig.device(i).servo().play(ServoFamily::Standard, stdFixtureBlock());
    // Stray bytes and an old answer's tail ahead of every answer.
    ServoFaults noisy;
    noisy.leadIn = {{fromHex("00 FF 5A 13"), 8}, {QByteArray(40, '\x5A'), 4}};
    rig.device(Noisy).servo().setFaults(noisy);
    // 92 bytes of something that is no answer.
    ServoFaults garbling;
    garbling.replacement = patternBlock(92, 5);
    rig.device(Garbling).servo().setFaults(garbling);

    const CliOutcome outcome =
        rig.run({"write", rig.path(Noisy), rig.path(Garbling), "--set", "turn-brake=2", "--json", "--quiet"});
    QCOMPARE(outcome.exitCode, 1);
    const QVector<QJsonObject> objects = outcome.json();
    QCOMPARE(objects.size(), 2);
    QCOMPARE(jsonMismatches(objects.at(0), jsonObject(R"({"ok":true,"verified":true,"model_word":4205})")),
             QStringList());
    QCOMPARE(jsonMismatches(objects.at(1), jsonObject(R"({"ok":false,"error":"no answer to connect"})")),
             QStringList());
    QCOMPARE(rig.device(Noisy).servoFrames().size(), 4);
    QCOMPARE(rig.servoFrameHex(Garbling), QStringList {CliFrames::connectFrame()});
    QCOMPARE(rig.device(Garbling).servo().writesStored(), 0);
}

// A second copy of the connect answer, right behind the first, is what the
// window's next idle tick takes for a servo gone; the next step must wait
// for that tick rather than clear it away with its own request.
void TestCliBatch::servoAnsweringTwice()
{
    enum { Twice, Fine, Devices };
    CliRig rig;
    QVERIFY2(rig.open(Devices, QStringLiteral("whole")), qPrintable(rig.errorString()));
    for (int i = 0; i < Devices; ++i)
        rig.device(i).servo().play(ServoFamily::Standard, stdFixtureBlock());
    ServoFaults twice;
    twice.copies = 2;
    twice.copyGapMs = 3;
    rig.device(Twice).servo().setFaults(twice);

    const CliOutcome outcome =
        rig.run({"write", rig.path(Twice), rig.path(Fine), "--set", "turn-brake=2", "--json", "--quiet"});
    QCOMPARE(outcome.exitCode, 1);
    const QVector<QJsonObject> objects = outcome.json();
    QCOMPARE(objects.size(), 2);
    QCOMPARE(jsonMismatches(objects.at(0),
                            jsonObject(R"x({"ok":false,"error":"servo disconnected (it spoke unasked)"})x")),
             QStringList());
    QCOMPARE(jsonMismatches(objects.at(1), jsonObject(R"({"ok":true,"verified":true})")), QStringList());
    QCOMPARE(rig.servoFrameHex(Twice), QStringList {CliFrames::connectFrame()});
    QCOMPARE(rig.device(Twice).servo().writesStored(), 0);
}

void TestCliBatch::noPortOpens_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("ports");
    QTest::newRow("info, one port") << "info" << 1;
    QTest::newRow("read, two ports") << "read" << 2;
    QTest::newRow("upgrade") << "upgrade" << 1;
}

// Every port fails before the event loop has anything to do: the program
// still reports each one once and ends.
void TestCliBatch::noPortOpens()
{
    QFETCH(QString, command);
    QFETCH(int, ports);
    CliRig rig;
    QVERIFY2(rig.open(0), qPrintable(rig.errorString()));
    QStringList arguments = {command};
    QStringList missing;
    for (int i = 0; i < ports; ++i)
        missing << rig.filePath(QStringLiteral("ttyGone%1").arg(i));
    arguments += missing;
    if (command == QLatin1String("upgrade"))
        arguments << rig.writeFile(QStringLiteral("Quillomar.bin"), QByteArray(8, '\x11'));
    arguments << QStringLiteral("--json");

    const CliOutcome outcome = rig.run(arguments, 10000);
    QVERIFY2(outcome.exited, outcome.err.constData());
    QCOMPARE(outcome.exitCode, 1);
    const QVector<QJsonObject> objects = outcome.json();
    QCOMPARE(objects.size(), ports);
    for (int i = 0; i < ports; ++i) {
        QCOMPARE(objects.at(i).value(QStringLiteral("port")).toString(), missing.at(i));
        QVERIFY(objects.at(i)
                    .value(QStringLiteral("error"))
                    .toString()
                    .contains(QStringLiteral("no such port; `quillomar-cli ports` lists the ports")));
    }
}

QTEST_GUILESS_MAIN(TestCliBatch)
#include "tst_batch.moc"
