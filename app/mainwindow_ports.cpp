// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include "ui/mainwindowform.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSerialPortInfo>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <functional>

#include <windows.h>

#include <dbt.h>
#endif

namespace {
// Where the system's serial device nodes come and go.
const QString DeviceDirectory = QStringLiteral("/dev");
// A new node may come before the system lists it; ask once more after that.
constexpr int ChecksAfterChange = 2;

#ifdef Q_OS_WIN
// Windows sends every top-level window WM_DEVICECHANGE when a COM port comes
// or goes; no registration is needed for ports.
class PortChangeFilter
    : public QObject
    , public QAbstractNativeEventFilter
{
public:
    PortChangeFilter(QObject *parent, std::function<void()> onChange)
        : QObject(parent)
        , onChange(std::move(onChange))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *) override
#else
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
#endif
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message != WM_DEVICECHANGE)
            return false;
        if (msg->wParam != DBT_DEVICEARRIVAL && msg->wParam != DBT_DEVICEREMOVECOMPLETE)
            return false;
        const auto *header = reinterpret_cast<const DEV_BROADCAST_HDR *>(msg->lParam);
        if (header && header->dbch_devicetype == DBT_DEVTYP_PORT)
            onChange();
        return false;
    }

private:
    std::function<void()> onChange;
};
#endif
} // namespace

QStringList MainWindow::systemPortNames()
{
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names.append(info.portName());
    return names;
}

QStringList MainWindow::probePorts()
{
    // Opening a port raises DTR and RTS, which resets many boards, and takes
    // the port from other programs for that moment: a listed port is never
    // opened again. A new one is listed only if it opens right now; absent,
    // busy or forbidden ones are left out without a word and tried again.
    QStringList found;
    portsLeftOut = false;
    const QStringList candidates = portEnumerator();
    for (const QString &name : candidates) {
        watchPortDirectory(name);
        if (knownPorts.contains(name)) {
            found.append(name);
            continue;
        }
        QSerialPort probe;
        probe.setPortName(name);
        if (!probe.open(QIODevice::ReadWrite)) {
            portsLeftOut = true;
            continue;
        }
        found.append(name);
        probe.close();
    }
    return found;
}

void MainWindow::fillPortList(const QStringList &names)
{
    for (const QString &name : names) {
        knownPorts.append(name);
        ui->comboBox_com->addItem(name);
    }
    describePorts();
}

void MainWindow::startPortWatch()
{
#ifdef Q_OS_WIN
    new PortChangeFilter(this, [this] { portChecksDue = ChecksAfterChange; });
    portChangesSeen = true;
#else
    // Asking the system for its ports walks every tty it has; do it only
    // when a device node came or went. Without a watch, ask every second.
    auto *watcher = new QFileSystemWatcher(this);
    if (!watcher->addPath(DeviceDirectory)) {
        delete watcher;
        return;
    }
    portWatcher = watcher;
    portChangesSeen = true;
    connect(portWatcher, &QFileSystemWatcher::directoryChanged, this,
            [this] { portChecksDue = ChecksAfterChange; });
#endif
}

void MainWindow::watchPortDirectory(const QString &portName)
{
    // A candidate named by its path (a pseudo-terminal, say) may live
    // elsewhere; its folder is watched from the first time it is named.
    if (!portWatcher || !QDir::isAbsolutePath(portName))
        return;
    const QString folder = QFileInfo(portName).absolutePath();
    if (!portWatcher->directories().contains(folder))
        portWatcher->addPath(folder);
}

void MainWindow::com_detect_timeout()
{
    if (serialPort->isOpen()) {
        portChecksDue = 1; // catch up on the first tick after it closes
        return;
    }
    if (portChangesSeen && portChecksDue == 0 && !portsLeftOut)
        return;
    portChecksDue = qMax(0, portChecksDue - 1);
    const QStringList found = probePorts();
    if (found == knownPorts)
        return;
    // A port that appears is the adapter just plugged in: it becomes the
    // chosen one. Otherwise the chosen port stays chosen while it is there,
    // so Connect never points at another servo than the user's by itself.
    QString chosen = ui->comboBox_com->currentText();
    for (const QString &name : found) {
        if (!knownPorts.contains(name)) {
            chosen = name;
            break;
        }
    }
    ui->comboBox_com->clear();
    knownPorts.clear();
    fillPortList(found);
    const int index = knownPorts.indexOf(chosen);
    if (index > 0)
        ui->comboBox_com->setCurrentIndex(index);
}
