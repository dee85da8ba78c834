// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/upgradesequence.h"
#include "lcd/upgraderun.h"

#include "lcd/logging.h"

namespace {
// imageCrc32 of one more word after `crc`: over a single word w the
// function steps the register from 0xFFFFFFFF ^ w, so feed it crc ^ w with
// that start undone.
quint32 extendImageCrc32(quint32 crc, quint32 word)
{
    const quint32 input = crc ^ word ^ 0xFFFFFFFFu;
    return imageCrc32(&input, 1);
}

// Unlock, erase, programming and finish all end a run the same way on a timeout.
UpgradeSequence::Actions failOnTimeout(UpgradeRun &run, LcdResult result, UpgradeSequence::Notice message)
{
    UpgradeSequence::Actions actions;
    if (result != LcdResult::Timeout)
        return actions;
    run.lcdState = LcdState::Idle;
    qCDebug(lcLcd) << "Request_timeout!";
    actions.endRun = message;
    return actions;
}

// One exchange of `command` with the card through the run's engine.
LcdResult exchange(UpgradeRun &run, QIODevice *port, quint8 command)
{
    const quint8 attempts = run.requester.attempts;
    const LcdResult result =
        run.requester.request(port, run.lcdRx, run.msTick, command, run.lcdParam, run.lcdData);
    if (command != LCD_POLL_CMD && attempts > 0 && run.requester.attempts > attempts)
        ++run.resends;
    return result;
}

quint8 stepCommand(LcdState state)
{
    switch (state) {
    case LcdState::Connect:
        return LCD_REQUEST_CMD;
    case LcdState::OpenLock:
        return LCD_OPENLOCK_CMD;
    case LcdState::Erase:
        return LCD_ERASE_CMD;
    case LcdState::Update:
        return LCD_UPDATE_CMD;
    case LcdState::Finish:
        return LCD_FINISH_CMD;
    case LcdState::Idle:
    case LcdState::Ready:
    case LcdState::Done:
    case LcdState::Poll:
        break;
    }
    return 0;
}

// What the request engine's result means while the card is asked to connect.
UpgradeSequence::Actions connectExchanged(UpgradeRun &run, LcdResult result)
{
    using UpgradeSequence::Notice;
    UpgradeSequence::Actions actions = failOnTimeout(run, result, Notice::ConnectLcdFail);
    if (result == LcdResult::Answered) {
        qCDebug(lcLcd) << "[]--request!";
        run.lcdState = LcdState::Poll;
        actions.lines[0] = Notice::ConnectLcdSuccess;
        actions.lines[1] = Notice::BeginUpdateSuccess;
    } else if (result == LcdResult::Pending && run.msTick % UpgradeSequence::ConnectDotTicks == 0) {
        actions.lines[0] = Notice::ConnectLcdWait;
    }
    return actions;
}

// What the engine's result for the step's command means for the run.
UpgradeSequence::Actions exchanged(UpgradeRun &run, LcdResult result)
{
    if (run.lcdState == LcdState::Connect)
        return connectExchanged(run, result);
    if (result != LcdResult::Answered)
        return failOnTimeout(run, result, UpgradeSequence::Notice::UpgradeLcdFail);
    switch (run.lcdState) {
    case LcdState::OpenLock:
        qCDebug(lcLcd) << "[]--openlock!";
        run.lcdState = LcdState::Erase;
        break;
    case LcdState::Erase:
        qCDebug(lcLcd) << "[]--erase!";
        run.lcdState = LcdState::Update;
        break;
    case LcdState::Update:
        qCDebug(lcLcd) << "[]--update!";
        if (run.lastWordFetched) {
            run.lcdState = LcdState::Finish;
            run.lastWordFetched = false;
        }
        run.needNextWord = true;
        break;
    case LcdState::Finish:
        qCDebug(lcLcd) << "[]--finish!";
        run.lcdState = LcdState::Done;
        break;
    case LcdState::Idle:
    case LcdState::Connect:
    case LcdState::Ready:
    case LcdState::Done:
    case LcdState::Poll:
        break;
    }
    return UpgradeSequence::Actions();
}
} // namespace

UpgradeSequence::Notice UpgradeSequence::lostPortNotice(LcdState state)
{
    return state == LcdState::Connect ? Notice::ConnectLcdFail : Notice::UpgradeLcdFail;
}

void UpgradeSequence::begin(UpgradeRun &run)
{
    run.lastWordFetched = false;
    run.lcdState = LcdState::Connect;
    run.wordCount = 0;
    run.programPos = 0;
    run.needNextWord = true;
    run.resends = 0;
}

UpgradeSequence::Actions UpgradeSequence::step(UpgradeRun &run, QIODevice *port)
{
    Actions actions;
    switch (run.lcdState) {
    case LcdState::Ready:
        run.lcdState = LcdState::OpenLock;
        return actions;
    case LcdState::Update:
        if (run.needNextWord) {
            run.needNextWord = false;
            const quint32 word = imageWordAt(run.runImage, run.programPos);
            keepSentWord(run, word);
            if (fetchNextWord(run, word))
                run.lastWordFetched = true;
            actions.wordFetched = true;
        }
        break;
    case LcdState::Finish: {
        const quint32 crc = sentWordsCrc32(run);
        run.lcdParam[0] = quint8(run.wordCount & 0xFF);
        run.lcdParam[1] = quint8(run.wordCount >> 8);
        run.lcdParam[2] = 0x00;
        for (int i = 0; i < LcdDataLength; ++i)
            run.lcdData[i] = quint8(crc >> (8 * i));
        break;
    }
    case LcdState::Done:
        run.lcdState = LcdState::Idle;
        actions.endRun = Notice::UpgradeLcdSuccess;
        return actions;
    case LcdState::Poll:
        // Its own step, poll(), which runs after this one on every tick.
    case LcdState::Idle:
    case LcdState::Connect:
    case LcdState::OpenLock:
    case LcdState::Erase:
        break;
    }
    const quint8 command = stepCommand(run.lcdState);
    if (command == 0)
        return actions;
    Actions answered = exchanged(run, exchange(run, port, command));
    answered.wordFetched = actions.wordFetched;
    return answered;
}

void UpgradeSequence::poll(UpgradeRun &run, QIODevice *port)
{
    if (run.lcdState != LcdState::Poll || run.msTick - quint64(run.lastPollTick) <= PollPauseTicks)
        return;
    switch (exchange(run, port, LCD_POLL_CMD)) {
    case LcdResult::Answered:
        run.lastPollTick = quint32(run.msTick);
        qCDebug(lcLcd) << "[]--poll!";
        run.lcdState = LcdState::Ready;
        break;
    case LcdResult::Timeout:
        // Polling has no end of its own: the next tick polls again.
        qCDebug(lcLcd) << "time_out";
        break;
    case LcdResult::Pending:
        break;
    }
}

quint32 UpgradeSequence::imageWordAt(const QByteArray &image, quint32 pos)
{
    const quint32 len = quint32(image.size());
    quint32 word = 0;
    for (quint32 i = 0; i < 4; ++i) {
        const quint32 at = pos + i;
        if (at < len)
            word |= quint32(quint8(image.at(int(at)))) << (8 * i);
    }
    return word;
}

bool UpgradeSequence::fetchNextWord(UpgradeRun &run, quint32 word)
{
    for (int i = 0; i < LcdDataLength; ++i)
        run.lcdData[i] = quint8(word >> (8 * i));
    run.lcdParam[0] = quint8(run.programPos & 0xFF);
    run.lcdParam[1] = quint8((run.programPos >> 8) & 0xFF);
    run.lcdParam[2] = quint8((run.programPos >> 16) & 0xFF);
    qCDebug(lcLcd) << "[program]--" << run.programPos;
    run.programPos += 4;
    qCDebug(lcLcd) << run.programPos;
    return run.programPos >= quint32(run.runImage.size());
}

void UpgradeSequence::keepSentWord(UpgradeRun &run, quint32 word)
{
    // The start refuses images over the table's size; this only guards the table.
    if (run.wordCount >= MaxFirmwareWords)
        return;
    // A new run overwrites from entry 0; start the kept CRC over from there.
    if (run.sentWordsCrcCount != run.wordCount)
        run.sentWordsCrc = imageCrc32(run.sentWords.data(), run.wordCount);
    run.sentWordsCrc = extendImageCrc32(run.sentWordsCrc, word);
    run.sentWords[run.wordCount++] = word;
    run.sentWordsCrcCount = run.wordCount;
}

quint32 UpgradeSequence::sentWordsCrc32(UpgradeRun &run)
{
    // The words cannot change while the run waits in Finish; the kept CRC
    // is the one over all of them.
    if (run.sentWordsCrcCount != run.wordCount) {
        run.sentWordsCrc = imageCrc32(run.sentWords.data(), run.wordCount);
        run.sentWordsCrcCount = run.wordCount;
    }
    return run.sentWordsCrc;
}

int UpgradeSequence::progressPercent(quint32 programPos, int imageSize)
{
    const quint32 len = quint32(imageSize);
    return len == 0 ? 100 : int(quint32(quint64(programPos) * 100 / len));
}
