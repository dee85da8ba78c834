// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sessionlog.h"

#include <QDateTime>
#include <QTextDocumentFragment>

namespace {
QString timeOf(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toString(QStringLiteral("hh:mm:ss.zzz"));
}
} // namespace

qint64 SessionLog::now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

void SessionLog::addMessage(const QString &html, qint64 msecsSinceEpoch)
{
    // The pane's markup carries nothing a reader of the report needs.
    QString text = QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
    text.squeeze();
    messages.push_back({msecsSinceEpoch, text});
    while (messages.size() > std::size_t(MaxMessages)) {
        messages.pop_front();
        ++messagesDropped;
    }
}

void SessionLog::addFrame(Direction direction, const QByteArray &bytes, qint64 msecsSinceEpoch)
{
    // A copy of the bytes alone: a read hands over its whole buffer, often
    // kilobytes for a few bytes, and two thousand of those add up.
    frames.push_back({msecsSinceEpoch, direction, QByteArray(bytes.constData(), bytes.size())});
    while (frames.size() > std::size_t(MaxFrames)) {
        frames.pop_front();
        ++framesDropped;
    }
}

QString SessionLog::report(const QStringList &header) const
{
    QString out;
    for (const QString &line : header)
        out += line + QLatin1Char('\n');
    out += QStringLiteral("\nMessages");
    if (messagesDropped > 0)
        out += QStringLiteral(" (the first %1 dropped)").arg(messagesDropped);
    out += QStringLiteral(":\n");
    for (const Message &message : messages) {
        // A message of several lines keeps them together under its time.
        QString text = message.text;
        text.replace(QLatin1Char('\n'), QStringLiteral("\n              "));
        out += timeOf(message.at) + QStringLiteral("  ") + text + QLatin1Char('\n');
    }
    out += QStringLiteral("\nFrames");
    if (framesDropped > 0)
        out += QStringLiteral(" (the first %1 dropped)").arg(framesDropped);
    out += QStringLiteral(":\n");
    for (const Frame &frame : frames) {
        out += timeOf(frame.at) +
               (frame.direction == Direction::Sent ? QStringLiteral("  sent      ")
                                                   : QStringLiteral("  received  ")) +
               QString::fromLatin1(frame.bytes.toHex(' ').toUpper()) + QLatin1Char('\n');
    }
    return out;
}

qint64 LoggedSerialPort::writeData(const char *data, qint64 size)
{
    const qint64 written = QSerialPort::writeData(data, size);
    if (written > 0)
        log.addFrame(SessionLog::Direction::Sent, QByteArray(data, int(written)));
    return written;
}
