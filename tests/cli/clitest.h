// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the quillomar-cli tests: the frames a servo must see, from the
// tests' own fixtures, and a check of JSON objects against the fields a row expects.

#include "fixtures.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace CliFrames {
inline QString hex(const QByteArray &frame)
{
    return QString::fromLatin1(frame.toHex(' '));
}
inline QString connectFrame()
{
    return hex(Fixture::request(Fixture::StdFamily, 0xFE));
}
inline QString disconnectFrame()
{
    return hex(Fixture::request(Fixture::StdFamily, 0xFC));
}
inline QString readFrame()
{
    return hex(Fixture::request(Fixture::StdFamily, 0x02));
}
inline QString writeFrame(bool vor, const QByteArray &block)
{
    return hex(Fixture::request(vor ? Fixture::VorFamily : Fixture::StdFamily, 0x04, block));
}
// The 8-byte test position: 5A A5 06 00, the width and the sum of bytes 0..5, low bytes first.
inline QString positionFrame(quint16 width)
{
    QByteArray frame = Fixture::fromHex("5A A5 06 00");
    frame.append(char(width & 0xFF));
    frame.append(char(width >> 8));
    quint16 sum = 0;
    for (char byte : frame)
        sum = quint16(sum + quint8(byte));
    frame.append(char(sum & 0xFF));
    frame.append(char(sum >> 8));
    return hex(frame);
}
} // namespace CliFrames

inline QJsonObject jsonObject(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The fields of `expected` that `actual` lacks or holds otherwise, one a line.
inline QStringList jsonMismatches(const QJsonObject &actual, const QJsonObject &expected)
{
    QStringList mismatches;
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        if (!actual.contains(it.key()))
            mismatches << QStringLiteral("%1 missing").arg(it.key());
        else if (actual.value(it.key()) != it.value())
            mismatches << QStringLiteral("%1: %2, expected %3")
                              .arg(it.key(),
                                   QString::fromUtf8(
                                       QJsonDocument(QJsonObject {{it.key(), actual.value(it.key())}})
                                           .toJson(QJsonDocument::Compact)),
                                   QString::fromUtf8(QJsonDocument(QJsonObject {{it.key(), it.value()}})
                                                         .toJson(QJsonDocument::Compact)));
    }
    return mismatches;
}
