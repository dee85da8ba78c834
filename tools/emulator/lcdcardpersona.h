// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tools/emulator/emulatorreply.h"

#include <QMap>
#include <QVector>

// How the emulated card misbehaves on a matching request.
struct LcdCardFault {
    enum Kind {
        DropAnswer,        // no answer to this request
        CorruptCrc,        // an answer whose CRC does not match
        PrependStrayBytes, // `strayCount` bytes before the answer, as their own write
        AnswerTwice,       // the answer, then a copy `delayMs` later
        AnswerLate,        // the answer `delayMs` after the request
        StaySilent,        // no answer to this request nor to any later one
    };
    static constexpr quint8 AnyCommand = 0;
    static constexpr int EveryTime = 0;

    Kind kind = DropAnswer;
    quint8 command = AnyCommand;
    int occurrence = EveryTime; // 1-based among the requests with `command`
    int delayMs = 0;
    int strayCount = 3;
};

// An LCD card taking a firmware upgrade on the emulated line. It answers
// every well-formed request with a valid frame that echoes the request's
// command and payload, stores the update words at their offsets, and checks
// the finish frame against what it stored.
class LcdCardPersona
{
public:
    enum class FinishCheck {
        NotFinished,
        Matched, // word count and CRC both agree with the stored words
        WrongCount,
        WrongCrc,
    };

    // Answer to one complete 13-byte request.
    EmulatorReply handleFrame(const QByteArray &frame);

    // The card's own codec, written apart from the program's so that the two
    // cannot share a mistake (the tests build their expected frames with it):
    // a 13-byte frame "ABC", command, 3 param and 4 data bytes (zeros for a
    // null pointer), CRC-16/XMODEM of bytes 3..10, low byte first.
    static QByteArray buildFrame(quint8 command, const quint8 *param, const quint8 *data);
    // The finish CRC over the image's words.
    static quint32 imageCrc(const QVector<quint32> &words);

    void addFault(const LcdCardFault &fault);
    void clearFaults() { m_faults.clear(); }
    // Forgets the image and the counters; the faults stay.
    void resetCounters();

    // The image as written by the update frames since the last erase.
    const QByteArray &image() const { return m_image; }
    FinishCheck finishCheck() const { return m_finishCheck; }
    quint16 finishWordCount() const { return m_finishWordCount; }
    quint32 finishCrc() const { return m_finishCrc; }
    // Requests seen with `command` (AnyCommand: all), answered or not.
    int requestCount(quint8 command = LcdCardFault::AnyCommand) const;
    int updateResends() const { return m_updateResends; }
    // The commands of the requests taken, in order, and the offsets of the
    // update frames taken since the last erase, in order.
    const QVector<quint8> &commandsTaken() const { return m_commandsTaken; }
    const QVector<quint32> &updateOffsets() const { return m_updateOffsets; }
    int answersSent() const { return m_answersSent; }
    int badRequests() const { return m_badRequests; }

private:
    void storeWord(const QByteArray &frame);
    void checkFinish(const QByteArray &frame);

    QVector<LcdCardFault> m_faults;
    QMap<quint8, int> m_requestCounts;
    int m_totalRequests = 0;
    int m_answersSent = 0;
    int m_badRequests = 0;
    int m_updateResends = 0;
    bool m_silent = false;
    QByteArray m_image;
    QVector<bool> m_wordWritten;
    QVector<quint8> m_commandsTaken;
    QVector<quint32> m_updateOffsets;
    FinishCheck m_finishCheck = FinishCheck::NotFinished;
    quint16 m_finishWordCount = 0;
    quint32 m_finishCrc = 0;
};
