// The real sleep inhibitor against a logind played on a private bus daemon,
// which the window takes for the system bus: the inhibitor is asked for
// when a run starts, its descriptor stays open for the run and is closed
// when the run ends.
#include "emulatedtestcase.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusUnixFileDescriptor>
#include <QProcess>

#include <poll.h>
#include <unistd.h>

using namespace Fixture;

namespace {
// org.freedesktop.login1.Manager's Inhibit: hands out the write end of a
// pipe and keeps the read end, which reads end-of-file once every copy of
// the write end is closed, that is once the hold is released.
class FakeLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    ~FakeLogind() override
    {
        for (int fd : qAsConst(readEnds))
            ::close(fd);
    }

    struct Call {
        QString what;
        QString who;
        QString why;
        QString mode;
    };
    QVector<Call> calls;
    QVector<int> readEnds;

    // True while someone still holds the write end of inhibitor `index`.
    bool held(int index) const
    {
        pollfd fd {readEnds.at(index), POLLIN, 0};
        return ::poll(&fd, 1, 0) == 0;
    }

public slots:
    Q_SCRIPTABLE QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                                 const QString &mode)
    {
        calls.append({what, who, why, mode});
        int ends[2] = {-1, -1};
        if (::pipe(ends) != 0)
            return QDBusUnixFileDescriptor();
        readEnds.append(ends[0]);
        const QDBusUnixFileDescriptor writeEnd(ends[1]); // a copy of its own
        ::close(ends[1]);
        return writeEnd;
    }
};
} // namespace

class TestLogindHold : public EmulatedTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void holdFollowsTheRun();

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

QTEST_MAIN(TestLogindHold)
#include "tst_logindhold.moc"
