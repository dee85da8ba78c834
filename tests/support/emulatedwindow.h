// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real window on one end of a pseudo-terminal and the device emulator on
// the other, with real timers and the program's boxes and file dialogs closed
// by a ModalCatcher. Helpers drive it like a user, through the real buttons,
// and it records what the window posted, showed and how far its progress
// bar went. No QtTest in here, so the soak program can drive it too.

#include "mainwindowtestaccess.h"
#include "modalcatcher.h"

#include "tools/emulator/deviceemulator.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <functional>
#include <memory>

class QAbstractButton;
class BoxWatcher;

// A line the window posted to its message log, and the tick it came at.
struct PostedMessage {
    quint64 tick;
    QString text;
};

// What the window looked like at the moment a box appeared: the box runs a
// nested event loop, so everything must be settled by then.
struct BoxSnapshot {
    QString text;
    quint64 tick = 0;
    ServoOp op = ServoOp::Idle;
    bool portOpen = false;
    QString buttonText;
    int servoRxSize = 0;
};

class EmulatedWindow
{
public:
    enum class PortList { Emulator, Empty };

    EmulatedWindow();
    ~EmulatedWindow();
    EmulatedWindow(const EmulatedWindow &) = delete;
    EmulatedWindow &operator=(const EmulatedWindow &) = delete;

    // Opens the emulator's pseudo-terminal and builds the window with it as
    // the only port to choose (or with no port at all). False, with
    // errorString(), when the pty does not open or the window does not list it.
    bool open(PortList ports = PortList::Emulator);
    QString errorString() const { return m_error; }

    // Closes the window and says what it left behind: boxes nobody took,
    // file dialogs nobody expected, windows still open. Empty when clean.
    QStringList close();

    // A new device on a new pseudo-terminal, as when an adapter is plugged
    // back in: nothing the old one still had scheduled can reach the new
    // line. candidatePorts is left for the caller to change.
    bool plugInNewDevice();
    // Runs on every device open() and plugInNewDevice() bring up, before
    // the window sees it: the servo it carries, its line rate. Each device
    // first gets the delivery profile QUILLOMAR_TEST_DELIVERY names, if any.
    std::function<void(DeviceEmulator &)> setUpDevice;

    DeviceEmulator &emulator() const { return *m_emulator; }
    ServoPersona &servo() const { return m_emulator->servo(); }
    MainWindow &w() const { return *m_window; }
    MainWindowForm *form() const { return MainWindowTestAccess::form(*m_window); }
    QSerialPort *port() const { return MainWindowTestAccess::port(*m_window); }
    ServoLink *link() const { return MainWindowTestAccess::servoLink(*m_window); }
    ServoOp servoOp() const { return MainWindowTestAccess::servoOp(*m_window); }
    LcdState lcdState() const { return MainWindowTestAccess::lcdState(*m_window); }
    quint64 tick() const { return MainWindowTestAccess::msTick(*m_window); }
    QString buttonText() const;
    bool buttonEnabled() const;

    QStringList log() const { return MainWindowTestAccess::messageLog(*m_window); }
    QString lastLog() const;
    int logCount(const QString &line) const { return log().count(line); }
    // The log keeps four lines only; clearing it first makes every count exact.
    void clearLog() { MainWindowTestAccess::messageLog(*m_window).clear(); }
    QStringList takeBoxTexts();
    void click(QAbstractButton *button);

    // Everything the window posted since open(), oldest first.
    QVector<PostedMessage> posted;
    // The posted texts; the "Connect." waiting line and the window's own
    // notes beside the messages (ProgramText::isWindowNote) only when asked for.
    QStringList messageTexts(bool withConnectWait = false, bool withNotes = false) const;
    bool runUntilPosted(const QString &text, int timeoutMs);
    // Every value the progress bar took since open().
    QVector<int> progress;
    // The window as it was whenever a message box appeared since open().
    const QVector<BoxSnapshot> &boxSnapshots() const;

    // Writes `content` below the rig's own folder; returns the full path.
    QString writeFile(const QString &relativePath, const QByteArray &content);
    // Chooses `path` in the program's own file dialog (an empty path cancels it).
    void chooseFirmware(const QString &path);
    // Loads `content` as Quillomar.bin; true when the window shows the file.
    bool loadFirmware(const QByteArray &content);

    // The one way tests connect and read. Clicks Connect and runs until the
    // servo is connected and nothing is pending; false, with errorString(),
    // when it is not by then or a box came meanwhile.
    bool connectServo(int timeoutMs = 5000);
    // Clicks Read and runs until the read is over; true when it succeeded
    // (its line is the newest in the log) and no box came.
    bool readServo(int timeoutMs = 5000);
    // Ticks until the pending servo operation is over (by answer or timeout).
    bool waitIdle(int timeoutMs = 3000);
    QVector<QByteArray> servoFrames() const { return m_emulator->servoFrames(); }
    bool waitForServoFrames(int count, int timeoutMs = 3000);
    void startUpgrade();

    // EventLoop::runUntil and runFor (eventloop.h), where the tests name the rig.
    static bool runUntil(const std::function<bool()> &done, int timeoutMs);
    static void runFor(int ms);

    ModalCatcher catcher;
    // What the system would list as serial ports. Tests change it as a user
    // would plug and unplug: pty numbers are reused by other processes at
    // once, so a gone port's name may well open again elsewhere.
    QStringList candidatePorts;
    QTemporaryDir files;

private:
    void record();
    bool ranClean(const char *what, bool done, int boxesBefore);

    std::unique_ptr<DeviceEmulator> m_emulator;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<BoxWatcher> m_boxWatcher;
    QString m_error;
};
