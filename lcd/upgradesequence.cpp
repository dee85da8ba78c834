#include "lcd/upgradesequence.h"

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
UpgradeSequence::Actions failOnTimeout(const UpgradeSequence::Fields &fields, LcdResult result,
                                       UpgradeSequence::Notice message)
{
    UpgradeSequence::Actions actions;
    if (result != LcdResult::Timeout)
        return actions;
    fields.lcdState = LcdState::Idle;
    qCDebug(lcLcd) << "Request_timeout!";
    actions.endRun = message;
    return actions;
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
UpgradeSequence::Actions connectExchanged(const UpgradeSequence::Fields &fields, LcdResult result)
{
    using UpgradeSequence::Notice;
    UpgradeSequence::Actions actions = failOnTimeout(fields, result, Notice::ConnectLcdFail);
    if (result == LcdResult::Answered) {
        qCDebug(lcLcd) << "[]--request!";
        fields.lcdState = LcdState::Poll;
        actions.lines[0] = Notice::ConnectLcdSuccess;
        actions.lines[1] = Notice::BeginUpdateSuccess;
    } else if (result == LcdResult::Pending && fields.msTick % UpgradeSequence::ConnectDotTicks == 0) {
        actions.lines[0] = Notice::ConnectLcdWait;
    }
    return actions;
}

// What the engine's result for the step's command means for the run.
UpgradeSequence::Actions exchanged(const UpgradeSequence::Fields &fields, LcdResult result)
{
    if (fields.lcdState == LcdState::Connect)
        return connectExchanged(fields, result);
    if (result != LcdResult::Answered)
        return failOnTimeout(fields, result, UpgradeSequence::Notice::UpgradeLcdFail);
    switch (fields.lcdState) {
    case LcdState::OpenLock:
        qCDebug(lcLcd) << "[]--openlock!";
        fields.lcdState = LcdState::Erase;
        break;
    case LcdState::Erase:
        qCDebug(lcLcd) << "[]--erase!";
        fields.lcdState = LcdState::Update;
        break;
    case LcdState::Update:
        qCDebug(lcLcd) << "[]--update!";
        if (fields.lastWordFetched) {
            fields.lcdState = LcdState::Finish;
            fields.lastWordFetched = false;
        }
        fields.needNextWord = true;
        break;
    case LcdState::Finish:
        qCDebug(lcLcd) << "[]--finish!";
        fields.lcdState = LcdState::Done;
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

void UpgradeSequence::begin(const Fields &fields)
{
    fields.lastWordFetched = false;
    fields.lcdState = LcdState::Connect;
    fields.wordCount = 0;
    fields.programPos = 0;
    fields.needNextWord = true;
}

void UpgradeSequence::startRun(const Fields &fields, LcdRequester &requester, QByteArray &lcdRx)
{
    requester.reset();
    begin(fields);
    lcdRx.clear();
}

void UpgradeSequence::runTick(const Fields &fields, LcdRequester &requester, QByteArray &lcdRx,
                              const Exchange &exchange, const Apply &apply)
{
    if (requester.reader.readPos >= ConsumedRxLimit)
        requester.reader.discardConsumed(lcdRx); // a run may poll for ever on a chatty line
    apply(step(fields, exchange));
    poll(fields, exchange);
}

UpgradeSequence::Actions UpgradeSequence::step(const Fields &fields, const Exchange &exchange)
{
    Actions actions;
    switch (fields.lcdState) {
    case LcdState::Ready:
        fields.lcdState = LcdState::OpenLock;
        return actions;
    case LcdState::Update:
        if (fields.needNextWord) {
            fields.needNextWord = false;
            const quint32 word = imageWordAt(fields.firmwareImage, fields.programPos);
            keepSentWord(fields, word);
            if (fetchNextWord(fields, word))
                fields.lastWordFetched = true;
            actions.wordFetched = true;
        }
        break;
    case LcdState::Finish: {
        const quint32 crc = sentWordsCrc32(fields);
        fields.lcdParam[0] = quint8(fields.wordCount & 0xFF);
        fields.lcdParam[1] = quint8(fields.wordCount >> 8);
        fields.lcdParam[2] = 0x00;
        for (int i = 0; i < LcdDataLength; ++i)
            fields.lcdData[i] = quint8(crc >> (8 * i));
        break;
    }
    case LcdState::Done:
        fields.lcdState = LcdState::Idle;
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
    const quint8 command = stepCommand(fields.lcdState);
    if (command == 0)
        return actions;
    Actions answered = exchanged(fields, exchange(command));
    answered.wordFetched = actions.wordFetched;
    return answered;
}

void UpgradeSequence::poll(const Fields &fields, const Exchange &exchange)
{
    if (fields.lcdState != LcdState::Poll || fields.msTick - quint64(fields.lastPollTick) <= PollPauseTicks)
        return;
    switch (exchange(LCD_POLL_CMD)) {
    case LcdResult::Answered:
        fields.lastPollTick = quint32(fields.msTick);
        qCDebug(lcLcd) << "[]--poll!";
        fields.lcdState = LcdState::Ready;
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

bool UpgradeSequence::fetchNextWord(const Fields &fields, quint32 word)
{
    for (int i = 0; i < LcdDataLength; ++i)
        fields.lcdData[i] = quint8(word >> (8 * i));
    fields.lcdParam[0] = quint8(fields.programPos & 0xFF);
    fields.lcdParam[1] = quint8((fields.programPos >> 8) & 0xFF);
    fields.lcdParam[2] = quint8((fields.programPos >> 16) & 0xFF);
    qCDebug(lcLcd) << "[program]--" << fields.programPos;
    fields.programPos += 4;
    qCDebug(lcLcd) << fields.programPos;
    return fields.programPos >= quint32(fields.firmwareImage.size());
}

void UpgradeSequence::keepSentWord(const Fields &fields, quint32 word)
{
    // The start refuses images over the table's size; this only guards the table.
    if (fields.wordCount >= MaxFirmwareWords)
        return;
    // A new run overwrites from entry 0; start the kept CRC over from there.
    if (fields.sentWordsCrcCount != fields.wordCount)
        fields.sentWordsCrc = imageCrc32(fields.sentWords.data(), fields.wordCount);
    fields.sentWordsCrc = extendImageCrc32(fields.sentWordsCrc, word);
    fields.sentWords[fields.wordCount++] = word;
    fields.sentWordsCrcCount = fields.wordCount;
}

quint32 UpgradeSequence::sentWordsCrc32(const Fields &fields)
{
    // The words cannot change while the run waits in Finish; the kept CRC
    // is the one over all of them.
    if (fields.sentWordsCrcCount != fields.wordCount) {
        fields.sentWordsCrc = imageCrc32(fields.sentWords.data(), fields.wordCount);
        fields.sentWordsCrcCount = fields.wordCount;
    }
    return fields.sentWordsCrc;
}

int UpgradeSequence::progressPercent(quint32 programPos, int imageSize)
{
    const quint32 len = quint32(imageSize);
    return len == 0 ? 100 : int(quint32(quint64(programPos) * 100 / len));
}
