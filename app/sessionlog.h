// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole log of a run, for a report: every message the window posted or
// showed in a box, with its time, and the last frames sent and received, in
// memory and bounded. The log pane still shows its four messages; this is
// what "Copy log" and "Save log..." hand over.

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <deque>

class SessionLog
{
public:
    // Past these, the oldest entries go first.
    static constexpr int MaxMessages = 10000;
    static constexpr int MaxFrames = 2000;

    enum class Direction { Sent, Received };

    // `html` as posted: its plain text is kept.
    void addMessage(const QString &html, qint64 msecsSinceEpoch = now());
    void addFrame(Direction direction, const QByteArray &bytes, qint64 msecsSinceEpoch = now());

    int messageCount() const { return int(messages.size()); }
    int frameCount() const { return int(frames.size()); }
    // Entries dropped so far to keep within the bounds.
    qint64 droppedMessages() const { return messagesDropped; }
    qint64 droppedFrames() const { return framesDropped; }

    // The report: `header` (one line each), the messages, then the frames as
    // "hh:mm:ss.zzz sent 5A A5 FE ...", oldest first.
    QString report(const QStringList &header) const;

    static qint64 now();

private:
    struct Message {
        qint64 at;
        QString text;
    };
    struct Frame {
        qint64 at;
        Direction direction;
        QByteArray bytes;
    };
    std::deque<Message> messages;
    std::deque<Frame> frames;
    qint64 messagesDropped = 0;
    qint64 framesDropped = 0;
};

// The window's serial port, which hands every write to the log as well.
class LoggedSerialPort : public QSerialPort
{
public:
    explicit LoggedSerialPort(SessionLog &log)
        : log(log)
    {
    }

protected:
    qint64 writeData(const char *data, qint64 size) override;

private:
    SessionLog &log;
};
