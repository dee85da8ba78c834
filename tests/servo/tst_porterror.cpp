// SPDX-License-Identifier: GPL-3.0-or-later
// Why a port would not open, as the library tells both shells: a missing
// port, a port another opener holds (named by its lock), and the checks the
// window lists for each trouble, with the holder and the README's section.

#include "servo/porterror.h"

#include <QCoreApplication>
#include <QFile>
#include <QSerialPort>
#include <QtTest>

#include <pty.h>
#include <unistd.h>

// Needed to use the enum as a data column.
Q_DECLARE_METATYPE(ConnectTrouble)

class TestPortError : public QObject
{
    Q_OBJECT

private slots:
    void missingPort();
    void portHeldByAnotherOpener();
    void checks_data();
    void checks();
};

// The reason is taken from the port object after its failed open, so open has to be called before
// openFailure or openFailureText.
void TestPortError::missingPort()
{
    QSerialPort port;
    port.setPortName(QStringLiteral("/dev/quillomar-no-such-port"));
    QVERIFY(!port.open(QIODevice::ReadWrite));
    QCOMPARE(openFailure(port).trouble, ConnectTrouble::NoSuchPort);
    QCOMPARE(openFailureText(port), QStringLiteral("no such port; `quillomar-cli ports` lists the ports"));
}

// A pseudo-terminal stands in for the adapter, so the test needs no hardware. Two QSerialPort
// objects in one process compete for it, which makes the expected holder this very process.
void TestPortError::portHeldByAnotherOpener()
{
    int master = -1;
    int slave = -1;
    char name[128] = {};
    QCOMPARE(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    ::close(slave);
    // openpty has filled in the path of the slave side. The descriptor it opened is closed, as
    // QSerialPort opens the path itself, while the master stays open to keep the terminal alive.
    const QString path = QString::fromLocal8Bit(name);
    QSerialPort first;
    first.setPortName(path);
    QVERIFY2(first.open(QIODevice::ReadWrite), qPrintable(first.errorString()));

    // The first one's lock names this process.
    QSerialPort second;
    second.setPortName(path);
    QVERIFY(!second.open(QIODevice::ReadWrite));
    const PortOpenFailure failure = openFailure(second);
    QCOMPARE(failure.trouble, ConnectTrouble::InUse);
    // The kernel's own name for the process, which can be shorter than the program's file name. It
    // ends with a newline, hence the trimming before it goes into the form "PID 1234 (name)".
    QFile comm(QStringLiteral("/proc/self/comm"));
    QVERIFY(comm.open(QIODevice::ReadOnly));
    const QString holder = QStringLiteral("PID %1 (%2)")
                               .arg(QCoreApplication::applicationPid())
                               .arg(QString::fromLocal8Bit(comm.readAll()).trimmed());
    QCOMPARE(failure.holder, holder);
    QCOMPARE(openFailureText(second),
             QStringLiteral("the port is in use by %1; close it and try again").arg(holder));
    // The whole list is compared: with a known holder, closing that program is the only advice
    // given.
    QCOMPARE(
        connectChecks(failure.trouble, failure.holder),
        QStringList {QStringLiteral("The port is in use by %1. Close that program, then press Connect again.")
                         .arg(holder)});
    // The port closes before the master, while its terminal still exists.
    first.close();
    ::close(master);
}

// The texts are fragments, so the wording around them may change without breaking a row.
void TestPortError::checks_data()
{
    QTest::addColumn<ConnectTrouble>("trouble");
    QTest::addColumn<QStringList>("says"); // each in one of the checks

    QTest::newRow("no answer") << ConnectTrouble::NoAnswer
                               << QStringList {"does not power it", "signal pin", "Unplug the adapter",
                                               "a kind Quillomar supports"};
    QTest::newRow("no such port") << ConnectTrouble::NoSuchPort
                                  << QStringList {"choose its port in the list"};
    // checks() passes no holder, so the advice has to speak of another program instead of naming
    // one.
    QTest::newRow("in use, holder unknown") << ConnectTrouble::InUse << QStringList {"another program"};
    QTest::newRow("no permission") << ConnectTrouble::NoPermission
                                   << QStringList {"dialout group", "udev rule",
                                                   "See \"First use with a real adapter\" in the README."};
    QTest::newRow("anything else") << ConnectTrouble::Other << QStringList {"Is the adapter plugged in"};
}

void TestPortError::checks()
{
    QFETCH(ConnectTrouble, trouble);
    QFETCH(QStringList, says);
    const QStringList checks = connectChecks(trouble);
    QVERIFY(!checks.isEmpty());
    // Joined so that a fragment may stand in any of the checks. The newline between them keeps a
    // fragment from matching across the end of one and the start of the next.
    const QString all = checks.join(QLatin1Char('\n'));
    for (const QString &text : says)
        QVERIFY2(all.contains(text), qPrintable(all));
}

QTEST_GUILESS_MAIN(TestPortError)
#include "tst_porterror.moc"
