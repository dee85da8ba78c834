// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ctrl-C and SIGTERM (Ctrl-C, Ctrl-Break and closing the console on
// Windows) reach the main thread as a signal: no Qt call is made inside the
// handler itself.

#include <QObject>

class QSocketNotifier;

class Interrupt : public QObject
{
    Q_OBJECT
public:
    explicit Interrupt(QObject *parent = nullptr);
    ~Interrupt() override;

    // The exit status for the signal that came: 130 for SIGINT, 143 for SIGTERM.
    static int exitStatus(int signalNumber);

signals:
    void received(int signalNumber);

private:
    QSocketNotifier *m_notifier = nullptr;
};
