// SPDX-License-Identifier: GPL-3.0-or-later
// What port discovery does to the system while the user does nothing: a
// listed port is never opened again, the system is asked for its ports only
// when a device node came or went, and a change still shows within a tick
// or two. The "system" here is a private folder of links to pseudo-terminals,
// listed by the enumerator seam the way the platform lists /dev, so other
// tests making terminals in /dev/pts cannot disturb the counts.

#include "windowtestcase.h"

#include "tools/emulator/deviceemulator.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

#include <map>
#include <memory>

namespace {

// Counts the times a device node is opened, by anyone, through any name.
class OpenCounter
{
public:
    OpenCounter()
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
    }
    ~OpenCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenCounter(const OpenCounter &) = delete;
    OpenCounter &operator=(const OpenCounter &) = delete;

    bool watch(const QString &path)
    {
        const int wd = ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN);
        if (wd < 0)
            return false;
        m_paths[wd] = path;
        return true;
    }

    int opens(const QString &path)
    {
        drain();
        return m_opens.value(path);
    }

private:
    void drain()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                return;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++m_opens[m_paths[event->wd]];
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    int m_fd;
    std::map<int, QString> m_paths;
    QHash<QString, int> m_opens;
};

} // namespace

class TestPortWatch : public WindowTestCase
{
    Q_OBJECT

private slots:
    void idleListedPortsAreLeftAlone();
    void changesReachTheList_data();
    void changesReachTheList();
    void busyPortIsRetriedEachSecond();

private:
    void setUp() override;
    void tearDown() override;
    // A new pseudo-terminal, linked into the private device folder.
    QString plugIn(const QString &linkName);
    void unplug(const QString &linkName);
    QString link(const QString &linkName) const { return devices->filePath(linkName); }
    QStringList knownPorts() const { return MainWindowTestAccess::knownPorts(*window); }
    void createWindow();

    std::unique_ptr<QTemporaryDir> devices;
    std::map<QString, std::unique_ptr<DeviceEmulator>> emulators;
    std::unique_ptr<OpenCounter> counter; // per test: terminal numbers come back
    int asks = 0;
};

void TestPortWatch::setUp()
{
    devices = std::make_unique<QTemporaryDir>();
    QVERIFY(devices->isValid());
    counter = std::make_unique<OpenCounter>();
    asks = 0;
}

void TestPortWatch::tearDown()
{
    emulators.clear();
    devices.reset();
}

QString TestPortWatch::plugIn(const QString &linkName)
{
    auto emulator = std::make_unique<DeviceEmulator>();
    if (!emulator->open()) {
        qWarning() << "pseudo-terminal:" << emulator->errorString();
        return QString();
    }
    const QString slave = emulator->slavePath();
    if (!counter->watch(slave) || !QFile::link(slave, link(linkName)))
        return QString();
    emulators[linkName] = std::move(emulator);
    return slave;
}

void TestPortWatch::unplug(const QString &linkName)
{
    QFile::remove(link(linkName));
    emulators.erase(linkName);
}

void TestPortWatch::createWindow()
{
    WindowTestCase::createWindow([this] {
        ++asks;
        QStringList names;
        const QStringList links = QDir(devices->path()).entryList(QDir::System | QDir::Files, QDir::Name);
        for (const QString &name : links)
            names.append(link(name));
        return names;
    });
}

void TestPortWatch::idleListedPortsAreLeftAlone()
{
    const QString first = plugIn(QStringLiteral("quillomar-ttyA"));
    const QString second = plugIn(QStringLiteral("quillomar-ttyB"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    createWindow();
    QCOMPARE(knownPorts(),
             (QStringList {link(QStringLiteral("quillomar-ttyA")), link(QStringLiteral("quillomar-ttyB"))}));
    // Found by opening each once.
    QCOMPARE(counter->opens(first), 1);
    QCOMPARE(counter->opens(second), 1);

    // The first tick asks once more; the ten idle seconds after it ask
    // nothing and open nothing.
    QVERIFY(waitForComTicks(1));
    const int asksAfterFirstTick = asks;
    QVERIFY(waitForComTicks(10));
    QCOMPARE(asks, asksAfterFirstTick);
    QCOMPARE(counter->opens(first), 1);
    QCOMPARE(counter->opens(second), 1);
    QCOMPARE(knownPorts().size(), 2);
}

void TestPortWatch::changesReachTheList_data()
{
    QTest::addColumn<bool>("plugging"); // else unplugging
    QTest::newRow("port plugged in") << true;
    QTest::newRow("port unplugged") << false;
}

void TestPortWatch::changesReachTheList()
{
    QFETCH(bool, plugging);
    const QString kept = plugIn(QStringLiteral("quillomar-ttyA"));
    QString changed = plugging ? QString() : plugIn(QStringLiteral("quillomar-ttyB"));
    QVERIFY(!kept.isEmpty() && (plugging || !changed.isEmpty()));
    createWindow();
    QVERIFY(waitForComTicks(2)); // past the first tick's ask
    const int asksBefore = asks;

    if (plugging)
        changed = plugIn(QStringLiteral("quillomar-ttyB"));
    else
        unplug(QStringLiteral("quillomar-ttyB"));
    QVERIFY(!changed.isEmpty());
    // The next tick or the one after shows it.
    QVERIFY(waitForComTicks(2));
    const QStringList expected = plugging ? QStringList {link(QStringLiteral("quillomar-ttyA")),
                                                         link(QStringLiteral("quillomar-ttyB"))}
                                          : QStringList {link(QStringLiteral("quillomar-ttyA"))};
    QCOMPARE(knownPorts(), expected);
    QVERIFY(asks > asksBefore);

    // Once settled, idle seconds ask nothing again, and nothing listed is
    // opened again: the new port was opened once, to find it.
    QVERIFY(waitForComTicks(1));
    const int asksSettled = asks;
    QVERIFY(waitForComTicks(2));
    QCOMPARE(asks, asksSettled);
    QCOMPARE(counter->opens(kept), 1);
    if (plugging)
        QCOMPARE(counter->opens(changed), 1);
}

void TestPortWatch::busyPortIsRetriedEachSecond()
{
    const QString busy = plugIn(QStringLiteral("quillomar-ttyA"));
    QVERIFY(!busy.isEmpty());
    QSerialPort otherProgram;
    otherProgram.setPortName(link(QStringLiteral("quillomar-ttyA")));
    QVERIFY2(otherProgram.open(QIODevice::ReadWrite), qPrintable(otherProgram.errorString()));
    createWindow();
    QCOMPARE(knownPorts(), QStringList());

    // Nothing changes in the folder, yet each tick tries the busy port.
    const int asksBefore = asks;
    QVERIFY(waitForComTicks(2));
    QVERIFY(asks >= asksBefore + 2);
    QCOMPARE(knownPorts(), QStringList());

    otherProgram.close();
    QVERIFY(waitForComTicks(1));
    QCOMPARE(knownPorts(), QStringList {link(QStringLiteral("quillomar-ttyA"))});
    // Once listed it is left alone.
    const int opensWhenListed = counter->opens(busy);
    QVERIFY(waitForComTicks(2));
    QCOMPARE(counter->opens(busy), opensWhenListed);
}

QTEST_MAIN(TestPortWatch)
#include "tst_portwatch.moc"
