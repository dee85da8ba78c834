// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where things live:
//   app/     entry and start-up settings (main.cpp, startup.cpp), the
//            language the window speaks (translations.cpp), and this
//            window, the only code that touches widgets and timers: fields,
//            construction, receive routing, opening and closing the port,
//            timer sleep, message log, port-error handling (mainwindow.cpp);
//            the 10 ms scheduler (lcd_Ticks, applying the ServoSession's
//            actions), connect/read/reset-default and the test positions
//            (mainwindow_servo.cpp); showing and collecting the parameters,
//            the write handler, parameter files (mainwindow_params.cpp); the
//            1 ms upgrade tick (System_Ticks on the window's UpgradeRun,
//            applying its actions), its two buttons, the run's sleep hold and
//            what a close or a logout does to a run (mainwindow_lcd.cpp); port
//            discovery and the device-folder watch (mainwindow_ports.cpp);
//            what the window keeps of the servo: the block it holds, the
//            undo of the last write, the close question of values not
//            written and the backups (mainwindow_edits.cpp), the marks of
//            those values (unwrittenedits) and their texts (edittexts.h);
//            keeping the system awake during a run (sleepinhibitor); each
//            log message, the new page and a box's value spoken by screen
//            readers (announcer); every text the window shows the user
//            (messages.h); the help: each parameter's tooltip (paramhelp),
//            the whole log of the run (sessionlog) with Copy log and Save
//            log, and what to check when Connect fails (mainwindow_help.cpp)
//   ui/      the form (MainWindowForm, mainwindowform), styling, resources
//            (quillomar.qrc), GaugeCircle (gaugecircle);
//            names, roles and Tab order for screen readers, and the texts
//            said or logged beside the messages (accessibility);
//            the window's keys and the keyboard's focus ring (keyboard);
//            the mark of a value not written (changemark)
//   servo/   servo frames (servoframes), ServoLink (servolink), the
//            operation that waits for an answer (servoop), answers put
//            together from pieces (answerassembly), one servo's session:
//            the scheduler's state and what a start, a read, a tick, an
//            answer and a lost port do to it (servosession), the
//            connected servo as one piece: link, session, values and
//            model word (connectedservo), the test
//            widths and the gauge's angle for each (testposition), the
//            serial line's fixed settings, the driver's low-latency
//            request, the port-loss watch, the tick lengths and the one
//            line object holding them all (serialline), the
//            servo's and the line's debug categories (logging), the system's
//            ports with their adapters (portlist), why a port would not open
//            and what to check (porterror)
//   params/  block layouts (paramblock), each servo family and model in one
//            table (servofamily), the values the Settings page shows
//            (paramview), decode/encode (paramcodec), the table of the
//            eight parameters, their names and ranges (paramranges), default
//            blocks (defaultblocks), parameter files (paramfile), the backups
//            of blocks read (backupstore), the parameters' debug category
//            (logging)
//   lcd/     LCD-card frames and CRCs (lcdframe), LcdRequester
//            (lcdrequester), the upgrade's steps (lcdstate), what the upgrade
//            sequence decides step by step (upgradesequence), one run's
//            fields, engine, received bytes and image with its tick
//            (upgraderun), firmware images (firmwareimage), the card's
//            debug category (logging)
//   cli/     quillomar-cli, a console program on the same protocol library
//            (main): arguments (options), each command described once
//            (commands), the work on one port and what it
//            found (job, jobresult), one servo job a port (servojob), the
//            upgrade job (upgradejob), a parameter file seen as a servo's
//            answer (fileview), backup names (backupname), output (report),
//            a checked stdout (output), progress and the hold's countdown
//            (progressbar), Ctrl-C (interrupt)
//   tools/   device emulator (servo and LCD card on a pseudo-terminal, with
//            the delivery of USB adapters and a seeded misbehaving line,
//            linechaos), soak program, CI scripts, artwork, the README's
//            screenshots (screenshots.sh), the Windows build (windows/),
//            the window against the emulator without root (try-emulator.sh,
//            with its connect check in trycheck/)
// servo/, params/ and lcd/ are the protocol library: Qt Core and SerialPort
// only, no widget, no timer, no text of messages.h.
//
// Some names are fixed and misleading on purpose: do not "fix" them.
// receieve_bytes_update is spelled so; System_Ticks (1 ms) drives the LCD
// upgrade and lcd_Ticks (10 ms) the servo, not the other way round; the
// form's tab_2 is tab 0 (Settings).

#include "app/sessionlog.h"
#include "app/sleepinhibitor.h"
#include "app/unwrittenedits.h"
#include "lcd/firmwareimage.h"
#include "lcd/upgraderun.h"
#include "params/paramview.h"
#include "servo/connectedservo.h"
#include "servo/servoop.h"
#include "servo/servosession.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QSerialPort>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class MainWindowForm;
class SerialLine;
class QCloseEvent;
class QMessageBox;
class QPushButton;
class QSessionManager;
class QFileSystemWatcher;
class QTimer;
struct FamilyRow;
struct TestButton;

// Lists the names of the candidate serial ports, in enumeration order.
// The program uses the system's list; tests hand in their own.
using PortEnumerator = std::function<QStringList()>;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int MaxImageWords = MaxFirmwareWords;

    explicit MainWindow(QWidget *parent = nullptr, PortEnumerator portEnumerator = PortEnumerator());
    ~MainWindow() override;

    // The message log: keeps the 4 newest HTML fragments and returns them
    // concatenated, oldest first.
    QString appendLog(const char *message);

    // Names of the system's serial ports (QSerialPortInfo::availablePorts).
    static QStringList systemPortNames();

protected:
    // During an upgrade run a close asks first: closing leaves the card half written.
    void closeEvent(QCloseEvent *event) override;

private slots:
    // sic: the line's bytes received; lcdRx during an upgrade run, else servoRx
    void receieve_bytes_update(const QByteArray &chunk);
    void com_detect_timeout();
    void on_pushButton_open_clicked();
    void on_pushButton_connect_clicked();
    void on_pushButton_save_clicked();
    void on_pushButton_lcdfirmware_clicked();
    void on_pushButton_lcdupgrade_clicked();
    void System_Ticks(); // 1 ms (systemTimer): drives the LCD-card upgrade, not the servo
    void lcd_Ticks();    // 10 ms (lcdTimer): drives the servo commands, not the LCD card
    void on_pushButton_p1_clicked();
    void on_pushButton_p2_clicked();
    void on_pushButton_p3_clicked();
    void on_pushButton_p4_clicked();
    void on_pushButton_p5_clicked();
    void on_pushButton_p6_clicked();
    void on_pushButton_p7_clicked();
    void on_pushButton_p8_clicked();
    void on_pushButton_readData_clicked();
    void on_pushButton_writeData_clicked();
    void on_pushButton_Default_clicked();
    void on_tabWidget_currentChanged(int index);

private:
    friend struct MainWindowTestAccess; // tests read the protocol state

    // Port discovery.
    QStringList probePorts();
    void fillPortList(const QStringList &names);
    void startPortWatch();
    void watchPortDirectory(const QString &portName);

    // An open port that reports ResourceError, ReadError or PermissionError
    // is gone (the line's loss watch): close it once and end whatever used it.
    void closeLostPort();

    // Shared helpers of the servo and upgrade slots.
    void postLog(const char *message);   // appendLog, then show it in textEdit
    void postText(const QString &line);  // the same for a line translated already
    void showError(const QString &text); // QMessageBox::critical "Error"
    void showError(const char *text);    // one of Messages
    void showErrorWithChecks(const QString &text, const QStringList &checks); // what to check below
    void showPortOpenError();     // the port's error and its checks
    bool servoConnected() const;  // the session's: a Connect was answered
    void showServoDisconnected(); // no servo any more; pushButton_connect reads "Connect" again
    bool requireConnectedServo(); // else the "Please connect!" box
    bool formMatchesServo();      // else the "Different kinds of servo!" line
    bool openPortFromList();      // fixed line settings; else the port's error box
    void closePort();             // driver settings back, then close

    // The help (mainwindow_help.cpp).
    void installHelp();                    // the log's actions and menu, the port box's tooltip
    void showParamHelpFor(bool connected); // the rows' help, with the model's defaults once connected
    QString logReport() const;             // the whole log with what a helper needs first
    void copyLog();
    void saveLog();
    void describePorts();  // each port's adapter beside its name in the list
    void showChosenPort(); // the box's tooltip and description: the chosen port's adapter
    void resumeTimer(QTimer *timer, QElapsedTimer &pause, quint64 &tick); // counts the pause in
    void pauseTimer(QTimer *timer, QElapsedTimer &pause);
    void startServoOp(ServoOp op); // record, empty servoRx; caller sends
    void applyServoActions(const ServoSession::Actions &actions);
    void updateLineButtons(); // the card's run and a servo operation keep each other off the line
    void sendTestPosition(quint16 pulseWidth, bool broadBand);
    void sendTestPosition(const TestButton &button);
    void showParamView();    // the block of the current family into the form
    qint16 showServoBlock(); // the same, and its version text; returns its model word
    void fillParamForm();
    void collectParamView();
    void applyUpgradeActions(const UpgradeSequence::Actions &actions);
    void endUpgradeRun(const char *message); // close the port, free pushButton_connect
    bool prepareFreshRun();                  // the upgrade button's checks and the port
    void loseUpgradeRun();                   // the port went away during the run
    void abandonUpgradeRun();                // stop at once, send nothing more, close the port
    void upgradeRunOver();                   // release the sleep hold, settle an open close question
    bool askCloseDuringRun();                // the close question; true when the window may close
    bool sessionMayEnd(bool mayAsk);         // a logout during a run: asks as a close does
    // endUpgradeRun, with `note` posted after the message
    void endUpgradeRun(const char *message, const QString &note);
#ifndef QT_NO_SESSIONMANAGER
    void commitSessionData(QSessionManager &manager);
#endif

    // What the window keeps of the servo (mainwindow_edits.cpp): the block
    // it holds, the marks of values it does not, the undo of the last
    // write, the close question of unwritten values and the backups.
    enum class WriteKind : quint8 { None, Write, Default, Undo };
    void setUpEdits();                                      // the marks, the undo button, the keys
    void servoOpStarted();                                  // a start replaces whatever was pending
    void recordWrite(WriteKind kind);                       // a write frame went out; what it sent
    void servoOpOver(const ServoSession::Actions &actions); // before the actions' box
    void forgetServoBlock();                                // no servo connected any more
    void keepBackup();                                      // of the block a Connect or a read received
    void showUndoButton();
    void undoLastWrite(); // Ctrl+Z, Alt+Z and the undo button
    void openBackup();    // Ctrl+Shift+O
    void openParamFileNamed(const QString &fileName);
    bool mayCloseWithEdits(); // asks while values are not written
    static QString backupFolder();

    MainWindowForm *ui;
    SerialLine *serialLine = nullptr;  // the port, its settings, flags and loss watch
    QSerialPort *serialPort = nullptr; // the line's port
    QStringList knownPorts;
    QTimer *comTimer = nullptr;
    QTimer *systemTimer = nullptr;
    QTimer *lcdTimer = nullptr;
    QByteArray firmwareImage;
    UpgradeRun upgradeRun; // the card's upgrade: its fields, engine, lcdRx and image
    ConnectedServo servo;  // on the line's port: link, session, the values shown and the model word
    QStringList messageLog;
    SessionLog sessionLog; // every message and the last frames, for Copy log / Save log

    // State that lives across ticks for the window's whole life.
    qint32 tabChangeCount = 0; // tab-change calls; the first comes from construction

    // The tick timers sleep while nothing needs them; the tick counts then go
    // on as if they had run, so every interval in ticks stays as it was.
    QElapsedTimer systemTimerPause;
    QElapsedTimer lcdTimerPause;

    PortEnumerator portEnumerator;
    QFileSystemWatcher *portWatcher = nullptr; // the /dev watch (Linux)
    bool portChangesSeen = false;              // the system tells of port changes; else ask every second
    int portChecksDue = 1;                     // ticks that must ask the system for its ports
    bool portsLeftOut = false;                 // the last probe could not open a new port

    std::unique_ptr<SleepInhibitor> sleepInhibitor = SleepInhibitor::forThisSystem();
    bool sleepHeld = false;              // taken for the run under way
    QPointer<QMessageBox> closeQuestion; // open while a close during a run waits for its answer

    UnwrittenEdits *edits = nullptr;
    QPushButton *undoButton = nullptr; // shown while the last write can be undone
    QByteArray heldBlock;              // what the connected servo holds, as far as it said; empty without one
    struct PendingWrite {
        WriteKind kind = WriteKind::None;
        QByteArray block;              // as sent
        UnwrittenEdits::Values values; // as the form showed it
        QByteArray before;             // what the servo held
        UnwrittenEdits::Values beforeValues;
    } pendingWrite;
    struct LastWrite {
        bool undoable = false;
        QByteArray before;
        UnwrittenEdits::Values beforeValues;
        QByteArray after; // what the write left in the servo
        const FamilyRow *family = nullptr;
        QString port;
    } lastWrite;
    QByteArray undoReadBack;             // the undo's block, while the servo is read back; else empty
    bool closeAfterWrite = false;        // the close question's Upload Data is under way
    QPointer<QMessageBox> editsQuestion; // open while a close waits for its answer
    bool backupFailureSaid = false;      // once a run
};
