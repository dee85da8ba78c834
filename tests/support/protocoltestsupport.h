#pragma once
// Helpers of the protocol-library tests: a port that records each write,
// a debug-line recorder, and hex spelling of frames.

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// A QBuffer port that remembers every write call separately, so a test can
// tell one frame in one write from a frame split over several.
class RecordingPort : public QBuffer
{
public:
    RecordingPort() { open(QIODevice::ReadWrite); }
    QList<QByteArray> writes;

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        writes.append(QByteArray(data, int(length)));
        return QBuffer::writeData(data, length);
    }
};

// Collects the debug lines written while it lives; other messages go on to
// the handler that was installed before (QtTest's).
class DebugLines
{
public:
    DebugLines()
    {
        previous = qInstallMessageHandler(&DebugLines::handle);
        active() = this;
    }
    ~DebugLines()
    {
        active() = nullptr;
        qInstallMessageHandler(previous);
    }
    DebugLines(const DebugLines &) = delete;
    DebugLines &operator=(const DebugLines &) = delete;

    QStringList lines;

private:
    static DebugLines *&active()
    {
        static DebugLines *current = nullptr;
        return current;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        DebugLines *self = active();
        if (self && type == QtDebugMsg) {
            self->lines.append(message);
            return;
        }
        if (self && self->previous)
            self->previous(type, context, message);
    }
    QtMessageHandler previous = nullptr;
};

// "5A A5 FE 00" -> bytes; spaces are ignored.
inline QByteArray fromHex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

inline QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

// A block of `length` bytes where byte i is (i * 7 + seed) & 0xFF: every
// byte different from its neighbours, so a misplaced copy shows.
inline QByteArray patternBlock(int length, int seed)
{
    QByteArray block(length, '\0');
    for (int i = 0; i < length; ++i)
        block[i] = char((i * 7 + seed) & 0xFF);
    return block;
}
