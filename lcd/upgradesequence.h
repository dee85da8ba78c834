#pragma once
// What the 1 ms upgrade sequence decides, apart from the window: which
// exchange each step hands to the request engine, what the engine's result
// means for the run, when the card is polled, and the words and CRC the
// finish frame carries. The window owns the fields and hands them in; it
// runs the engine on its port and alone knows the texts.

#include "lcd/firmwareimage.h"
#include "lcd/lcdrequester.h"
#include "lcd/lcdstate.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <functional>

namespace UpgradeSequence {
constexpr quint64 ConsumedRxLimit = 64 * 1024; // bytes read before lcdRx is trimmed
constexpr quint32 NoWordsCrc = 0xFFFFFFFF;     // sentWordsCrc before any word was kept
constexpr quint64 PollPauseTicks = 500;        // after an answered poll, before the next
constexpr quint64 ConnectDotTicks = 1000;      // between two wait lines while the card is silent

using SentWords = std::array<quint32, MaxFirmwareWords>;

// The window's upgrade fields, under their own names.
struct Fields {
    LcdState &lcdState;
    const quint64 &msTick;
    quint32 &lastPollTick;
    bool &needNextWord;
    bool &lastWordFetched;
    quint32 &programPos;
    quint16 &wordCount;
    quint8 (&lcdParam)[LcdParamLength];
    quint8 (&lcdData)[LcdDataLength];
    const QByteArray &firmwareImage;
    SentWords &sentWords;
    // imageCrc32 of the first sentWordsCrcCount entries of sentWords, kept
    // up as words are fetched so a finish tick need not run over them all
    quint32 &sentWordsCrc;
    quint16 &sentWordsCrcCount;
};

// The fields with the values they start from, for a shell that holds them
// in one piece (the window keeps them as members under the same names).
struct State {
    LcdState lcdState = LcdState::Idle;
    quint64 msTick = 0;
    quint32 lastPollTick = 0;
    bool needNextWord = false;
    bool lastWordFetched = false;
    quint32 programPos = 0;
    quint16 wordCount = 0;
    quint8 lcdParam[LcdParamLength] = {};
    quint8 lcdData[LcdDataLength] = {};
    QByteArray firmwareImage;
    SentWords sentWords = {};
    quint32 sentWordsCrc = NoWordsCrc;
    quint16 sentWordsCrcCount = 0;

    Fields fields()
    {
        return {lcdState, msTick,  lastPollTick,  needNextWord, lastWordFetched, programPos,       wordCount,
                lcdParam, lcdData, firmwareImage, sentWords,    sentWordsCrc,    sentWordsCrcCount};
    }
};

// What the user is told, by meaning.
enum class Notice : quint8 {
    None,
    ConnectLcdSuccess,
    BeginUpdateSuccess,
    ConnectLcdWait,
    ConnectLcdFail,
    UpgradeLcdFail,
    UpgradeLcdSuccess,
};

// What the window does, in this order.
struct Actions {
    bool wordFetched = false; // programPos moved on: the progress bar follows
    Notice lines[2] = {};     // to post, in order
    // The run is over: close the port, posting this while it is still open.
    Notice endRun = Notice::None;
};

// One exchange of `command` with the card through the request engine.
using Exchange = std::function<LcdResult(quint8 command)>;

// What the user is told when the port goes away during a run in `state`:
// before the card answered the first request it never connected; after,
// the upgrade itself failed.
Notice lostPortNotice(LcdState state);

// The upgrade button starts a run.
void begin(const Fields &fields);

// A run's start as a shell makes it, once the image checks out and the port
// is open: the engine idle again, begin(), and lcdRx emptied.
void startRun(const Fields &fields, LcdRequester &requester, QByteArray &lcdRx);

// One 1 ms tick of a run under way, after msTick has moved on: lcdRx trimmed
// once the engine has read far into it, the step (its actions handed to
// `apply` before anything else happens), then the poll.
using Apply = std::function<void(const Actions &actions)>;
void runTick(const Fields &fields, LcdRequester &requester, QByteArray &lcdRx, const Exchange &exchange,
             const Apply &apply);

// The step of lcdState on a tick, its exchange included.
Actions step(const Fields &fields, const Exchange &exchange);

// The poll, run after the step on every tick of a run: the tick that
// enters Poll polls at once unless the last answered poll is too recent.
// Polling has no end of its own; it goes on while the card is silent.
void poll(const Fields &fields, const Exchange &exchange);

// The image word at `pos`, little-endian; bytes past the end read 0.
quint32 imageWordAt(const QByteArray &image, quint32 pos);
// Moves the word at programPos into lcdData and its offset into lcdParam,
// and steps programPos on. True when it was the image's last word.
bool fetchNextWord(const Fields &fields, quint32 word);
// Appends `word` to sentWords and the CRC kept over them.
void keepSentWord(const Fields &fields, quint32 word);
// The finish frame's CRC over the words sent.
quint32 sentWordsCrc32(const Fields &fields);
// The progress bar's value once programPos bytes of the image are sent.
int progressPercent(quint32 programPos, int imageSize);
} // namespace UpgradeSequence
