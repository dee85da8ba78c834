// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A QBuffer port that remembers every write call separately, so a test can
// tell one frame in one write from a frame split over several.

#include <QBuffer>
#include <QByteArray>
#include <QList>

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
