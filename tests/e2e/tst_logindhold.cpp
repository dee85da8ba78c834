// SPDX-License-Identifier: GPL-3.0-or-later
// The real sleep inhibitor against a logind played on a private bus daemon,
// which the window takes for the system bus: the inhibitor is asked for
// when a run starts, its descriptor stays open for the run and is closed
// when the run ends; a refusal or a reply that comes too late never holds
// up a run nor leaves a hold behind.
#include "debugoutput.h"
#include "emulatedtestcase.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QProcess>

#include <poll.h>
#include <unistd.h>

using namespace Fixture;

namespace {
// org.freedesktop.login1.Manager's Inhibit: hands out the write end of a
// pipe and keeps the read end, which reads end-of-file once every copy of
// the write end is closed, that is once the hold is released.
class FakeLogind
    : public QObject
    , protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    enum class Mode { Answer, Refuse, AnswerLater };

    ~FakeLogind() override { reset(Mode::Answer); }

    void reset(Mode newMode)
    {
        for (int fd : qAsConst(readEnds))
            ::close(fd);
        readEnds.clear();
        calls.clear();
        mode = newMode;
    }

    struct Call {
        QString what;
        QString who;
        QString why;
        QString mode;
    };
    Mode mode = Mode::Answer;
    QVector<Call> calls;
    QVector<int> readEnds;

    // True while someone still holds the write end of inhibitor `index`.
    bool held(int index) const
    {
        pollfd fd {readEnds.at(index), POLLIN, 0};
        return ::poll(&fd, 1, 0) == 0;
    }

    // Sends the reply held back in AnswerLater.
    void answerNow() { m_lateConnection.send(m_lateCall.createReply(QVariant::fromValue(newInhibitor()))); }

public slots:
    Q_SCRIPTABLE QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                                 const QString &how)
    {
        calls.append({what, who, why, how});
        switch (mode) {
        case Mode::Answer:
            return newInhibitor();
        case Mode::Refuse:
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Permission denied"));
            break;
        case Mode::AnswerLater:
            setDelayedReply(true);
            m_lateCall = message();
            m_lateConnection = connection();
            break;
        }
        return QDBusUnixFileDescriptor();
    }

private:
    QDBusUnixFileDescriptor newInhibitor()
    {
        int ends[2] = {-1, -1};
        if (::pipe(ends) != 0)
            return QDBusUnixFileDescriptor();
        readEnds.append(ends[0]);
        const QDBusUnixFileDescriptor writeEnd(ends[1]); // a copy of its own
        ::close(ends[1]);
        return writeEnd;
    }

    QDBusMessage m_lateCall;
    QDBusConnection m_lateConnection {QString()};
};
} // namespace

Q_DECLARE_METATYPE(FakeLogind::Mode)

class TestLogindHold : public EmulatedTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void holdFollowsTheRun();
    void runsWithoutTheHold_data();
    void runsWithoutTheHold();

private:
    QProcess busDaemon;
    FakeLogind logind;
};

void TestLogindHold::initTestCase()
{
    EmulatedTestCase::initTestCase();
    // A session bus lets anyone own any name; the window uses it as the
    // system bus, which it has not reached yet in this process.
    busDaemon.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1"), QStringLiteral("--address=unix:tmpdir=/tmp")});
    QVERIFY2(busDaemon.waitForStarted(5000), "dbus-daemon did not start (tools/setup-debian.sh installs it)");
    QVERIFY(busDaemon.waitForReadyRead(5000));
    const QByteArray address = busDaemon.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);

    QDBusConnection bus =
        QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("logind"));
    QVERIFY2(bus.isConnected(), qPrintable(bus.lastError().message()));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.login1")));
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &logind,
                               QDBusConnection::ExportScriptableSlots));
}

void TestLogindHold::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
    busDaemon.terminate();
    busDaemon.waitForFinished(5000);
}

void TestLogindHold::holdFollowsTheRun()
{
    EmulatedWindow &r = *rig;
    logind.reset(FakeLogind::Mode::Answer);
    const QByteArray image = patternImage(400);
    QVERIFY(r.loadFirmware(image));

    for (int run = 0; run < 2; ++run) {
        r.startUpgrade();
        RIG_TRY_COMPARE(logind.calls.size(), run + 1, 5000);
        const FakeLogind::Call &call = logind.calls.last();
        QCOMPARE(call.what, QStringLiteral("sleep:idle:shutdown"));
        QCOMPARE(call.who, QStringLiteral("Quillomar"));
        QVERIFY(!call.why.isEmpty());
        QCOMPARE(call.mode, QStringLiteral("block"));
        RIG_TRY_VERIFY(r.emulator().card().requestCount(LCD_UPDATE_CMD) >= 20 * (run + 1), 10000);
        QVERIFY(logind.held(run));

        r.posted.clear();
        QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdSuccess, 15000));
        QCOMPARE(r.emulator().card().image(), image);
        QVERIFY(!logind.held(run));
    }
    QCOMPARE(logind.calls.size(), 2);
}

void TestLogindHold::runsWithoutTheHold_data()
{
    QTest::addColumn<FakeLogind::Mode>("mode");
    QTest::newRow("logind refuses") << FakeLogind::Mode::Refuse;
    QTest::newRow("logind answers after the run") << FakeLogind::Mode::AnswerLater;
}

void TestLogindHold::runsWithoutTheHold()
{
    QFETCH(FakeLogind::Mode, mode);
    EmulatedWindow &r = *rig;
    logind.reset(mode);
    DebugCapture capture;
    const QByteArray image = patternImage(64);
    QVERIFY(r.loadFirmware(image));

    r.startUpgrade();
    QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdSuccess, 10000));
    QCOMPARE(r.emulator().card().image(), image);
    QCOMPARE(logind.calls.size(), 1);
    if (mode == FakeLogind::Mode::Refuse) {
        QCOMPARE(capture.lines.filter(QStringLiteral("sleep is not held off")).size(), 1);
        return;
    }
    // The hold the run asked for comes after it: the window lets it go at once.
    logind.answerNow();
    RIG_TRY_COMPARE(logind.readEnds.size(), 1, 2000);
    RIG_TRY_VERIFY(!logind.held(0), 2000);

    // The next run holds the system as it should.
    logind.mode = FakeLogind::Mode::Answer;
    r.posted.clear();
    r.startUpgrade();
    RIG_TRY_COMPARE(logind.readEnds.size(), 2, 5000);
    RIG_TRY_VERIFY(logind.held(1), 2000);
    QVERIFY(r.runUntilPosted(ProgramText::UpgradeLcdSuccess, 10000));
    QVERIFY(!logind.held(1));
}

QTEST_MAIN(TestLogindHold)
#include "tst_logindhold.moc"
