// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests read (and, for fixtures, set) the window's protocol state here.
#include "app/mainwindow.h"
#include "servo/servolink.h"
#include "ui/mainwindowform.h"

// Forwards to members of a MainWindow through static functions, so no object of this type is
// needed. The state lies in three places: the window itself, its servo part and its upgradeRun.
// Accessors that return a non-const reference hand out the member and not a copy, so a write
// through them changes the window at once, and the reference must not outlive the window. The rest
// read state or call a window method directly.
struct MainWindowTestAccess {
    static MainWindowForm *form(MainWindow &w) { return w.ui; }
    static QSerialPort *port(MainWindow &w) { return w.serialPort; }
    static ServoLink *servoLink(MainWindow &w) { return &w.servo.link; }
    static UpgradeRun &upgradeRun(MainWindow &w) { return w.upgradeRun; }
    static QStringList &knownPorts(MainWindow &w) { return w.knownPorts; }
    static QTimer *comTimer(MainWindow &w) { return w.comTimer; }
    static QTimer *systemTimer(MainWindow &w) { return w.systemTimer; }
    static QTimer *lcdTimer(MainWindow &w) { return w.lcdTimer; }
    static QByteArray &servoRx(MainWindow &w) { return w.servo.session.servoRx; }
    static QByteArray &lcdRx(MainWindow &w) { return w.upgradeRun.lcdRx; }
    static QByteArray &firmwareImage(MainWindow &w) { return w.firmwareImage; }
    static ServoOp &servoOp(MainWindow &w) { return w.servo.session.servoOp; }
    // This and the next two are references, so a test can set them to chosen values instead of
    // waiting for time to pass.
    static quint64 &servoTick(MainWindow &w) { return w.servo.session.servoTick; }
    static quint64 &servoOpStart(MainWindow &w) { return w.servo.session.servoOpStart; }
    static quint64 &servoOpTimeout(MainWindow &w) { return w.servo.session.servoOpTimeout; }
    static ParamView &paramView(MainWindow &w) { return w.servo.view; }
    static qint16 &servoModelWord(MainWindow &w) { return w.servo.modelWord; }
    static quint8 &progressDots(MainWindow &w) { return w.servo.session.progressDots; }
    static quint64 &msTick(MainWindow &w) { return w.upgradeRun.msTick; }
    static LcdState &lcdState(MainWindow &w) { return w.upgradeRun.lcdState; }
    static quint32 &programPos(MainWindow &w) { return w.upgradeRun.programPos; }
    static quint16 &wordCount(MainWindow &w) { return w.upgradeRun.wordCount; }
    // Points at the first word and carries no length, so the caller has to know how far it may
    // read.
    static const quint32 *sentWords(MainWindow &w) { return w.upgradeRun.sentWords.data(); }
    static QStringList &messageLog(MainWindow &w) { return w.messageLog; }
    static const SessionLog &sessionLog(MainWindow &w) { return w.sessionLog; }
    static QString logReport(MainWindow &w) { return w.logReport(); }
    static QStringList probePorts(MainWindow &w) { return w.probePorts(); }
    // Calls the handler directly, so a test need not wait for a timer; lcdTicks() does the same
    // for its own handler.
    static void comDetectTimeout(MainWindow &w) { w.com_detect_timeout(); }
    static void lcdTicks(MainWindow &w) { w.lcd_Ticks(); }
    static void postLog(MainWindow &w, const char *message) { w.postLog(message); }
    static const QByteArray &runImage(MainWindow &w) { return w.upgradeRun.runImage; }
    // Before any run: the hold the window takes for each run.
    static void setSleepInhibitor(MainWindow &w, std::unique_ptr<SleepInhibitor> inhibitor)
    {
        // Ownership passes to the window, and the pointer the caller moved in is empty afterwards.
        w.sleepInhibitor = std::move(inhibitor);
    }
    // What a logout does during a run (QSessionManager cannot be made in a test).
    static bool sessionMayEnd(MainWindow &w, bool mayAsk) { return w.sessionMayEnd(mayAsk); }
};
