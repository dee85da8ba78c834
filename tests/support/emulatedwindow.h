#pragma once
// The real window on one end of a pseudo-terminal and the device emulator on
// the other, with real timers and the program's boxes and file dialogs closed
// by a ModalCatcher. Helpers drive it like a user, through the real buttons.
// No QtTest in here, so the soak program can drive it too.

#include "mainwindowtestaccess.h"
#include "modalcatcher.h"

#include "tools/emulator/deviceemulator.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class EmulatedWindow
{
public:
    enum class PortList { Emulator, Empty };

    EmulatedWindow() = default;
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

    DeviceEmulator &emulator() const { return *m_emulator; }
    MainWindow &w() const { return *m_window; }
    MainWindowForm *form() const { return MainWindowTestAccess::form(*m_window); }
    QSerialPort *port() const { return MainWindowTestAccess::port(*m_window); }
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

    // Writes `content` below the rig's own folder; returns the full path.
    QString writeFile(const QString &relativePath, const QByteArray &content);
    // Chooses `path` in the program's own file dialog (an empty path cancels it).
    void chooseFirmware(const QString &path);
    // Loads `content` as Quillomar.bin; true when the window shows the file.
    bool loadFirmware(const QByteArray &content);

    // Clicks Connect and runs until the servo is connected and nothing is pending.
    bool connectServo(int timeoutMs = 5000);
    // Clicks Read and runs until the read is over; true when it succeeded.
    bool readServo(int timeoutMs = 5000);

    // Runs the event loop until `done` holds or `timeoutMs` have passed.
    // QTest::qWait (behind QTRY_*) sleeps 10 ms between its turns, which
    // would slow the 1 ms upgrade tick tenfold; a run must see its real pace.
    static bool runUntil(const std::function<bool()> &done, int timeoutMs);
    // Runs the event loop for `ms`, as the program would while the user waits.
    static void runFor(int ms);

    ModalCatcher catcher;
    // What the system would list as serial ports. Tests change it as a user
    // would plug and unplug: pty numbers are reused by other processes at
    // once, so a gone port's name may well open again elsewhere.
    QStringList candidatePorts;
    QTemporaryDir files;

private:
    std::unique_ptr<DeviceEmulator> m_emulator;
    std::unique_ptr<MainWindow> m_window;
    QString m_error;
};
