// SPDX-License-Identifier: GPL-3.0-or-later
#include "servo/servolink.h"

#include "params/defaultblocks.h"
#include "params/paramblock.h"
#include "params/paramcodec.h"
#include "servo/logging.h"
#include "servo/servoframes.h"

#include <QIODevice>

namespace {

struct ModelEntry {
    quint16 code;
    const char *name;
    quint16 row;
};

constexpr quint16 FirstVorRow = 3;

constexpr ModelEntry modelTable[] = {
    {42, "H4512V1", 0}, {43, "H4512V2", 1}, {44, "H4512P1", 2}, {20, "N7730V1", 3}, {21, "N7730P1", 4},
};

} // namespace

ServoLink::ServoLink(QIODevice *p)
    : port(p)
    , stdBlock(ParamBlock::StdLength, '\0')
    , vorBlock(ParamBlock::VorLength, '\0')
{
    for (const ModelEntry &entry : modelTable) {
        modelNames.insert(entry.code, QString::fromLatin1(entry.name));
        modelRows.insert(entry.code, entry.row);
    }
}

static void writeFrame(QIODevice *port, const QByteArray &frame)
{
    if (port)
        port->write(frame);
}

void ServoLink::sendRequest(const QByteArray &frame)
{
    lastRequest = frame;
    writeFrame(port, frame);
}

void ServoLink::sendConnect()
{
    sendRequest(buildServoRequest(ServoFrame::StdFamily, CONNECT_CMD));
}

void ServoLink::sendDisconnect()
{
    sendRequest(buildServoRequest(ServoFrame::StdFamily, DISCONNECT_CMD));
}

void ServoLink::sendRead()
{
    sendRequest(buildServoRequest(ServoFrame::StdFamily, READ_CMD));
}

void ServoLink::resendRequest()
{
    if (!lastRequest.isEmpty())
        writeFrame(port, lastRequest);
}

void ServoLink::sendTestPosition(quint16 pulseWidth)
{
    writeFrame(port, buildTestPositionFrame(pulseWidth));
}

void ServoLink::sendWrite(const QByteArray &block)
{
    sendRequest(buildServoRequest(ServoFrame::StdFamily, WRITE_CMD, block.left(ParamBlock::StdLength)));
}

void ServoLink::sendWriteVor(const QByteArray &block)
{
    const QByteArray frame =
        buildServoRequest(ServoFrame::VorFamily, WRITE_CMD, block.left(ParamBlock::VorLength));
    sendRequest(frame);
    debugDump(frame.constData() + ServoFrame::PayloadOffset, ParamBlock::VorLength);
}

QByteArray &ServoLink::familyBlock()
{
    return isVorServo ? vorBlock : stdBlock;
}

const QByteArray &ServoLink::familyBlock() const
{
    return isVorServo ? vorBlock : stdBlock;
}

void ServoLink::sendFamilyWrite()
{
    if (isVorServo)
        sendWriteVor(vorBlock);
    else
        sendWrite(stdBlock);
}

void ServoLink::buildFamilyVersionText()
{
    if (isVorServo)
        buildVorVersionText(vorBlock);
    else
        buildVersionText(stdBlock);
}

bool ServoLink::checkResponse(const QByteArray &frame)
{
    if (frame.size() < ServoFrame::Length) {
        qCDebug(lcServo) << "short_answer_" << frame.size();
        return false;
    }
    const quint8 type = quint8(frame.at(ServoFrame::TypeOffset));
    qCDebug(lcServo) << uint(type);

    switch (type) {
    case READ_ANSWER:
    case CONNECT_ANSWER:
        break;
    case WRITE_ANSWER:
    case DISCONNECT_ANSWER:
        return true;
    default:
        return false;
    }

    if (quint8(frame.at(ServoFrame::FamilyOffset)) == ServoFrame::StdFamily) {
        stdBlock = frame.mid(ServoFrame::PayloadOffset, ParamBlock::StdLength);
        buildVersionText(stdBlock);
        isVorServo = false;
    } else {
        vorBlock = frame.mid(ServoFrame::PayloadOffset, ParamBlock::VorLength);
        buildVorVersionText(vorBlock);
        isVorServo = true;
    }
    qCDebug(lcServo) << "is_vor_servo_" << isVorServo;
    qCDebug(lcServo) << (type == READ_ANSWER ? "READ_CMD -1" : "CONNECT_CMD -1");
    return true;
}

quint16 ServoLink::modelRow(qint16 modelWord) const
{
    const int code = modelCodeOf(modelWord);
    if (code < 0)
        return UnsupportedModelRow;
    return modelRows.value(quint16(code), UnsupportedModelRow);
}

bool ServoLink::loadDefaultBlock(qint16 modelWord)
{
    const quint16 row = modelRow(modelWord);
    const bool rowInFamily = isVorServo ? row >= FirstVorRow && row < FirstVorRow + DefaultVorBlockCount
                                        : row < DefaultStdBlockCount;
    if (row == UnsupportedModelRow || !rowInFamily)
        return false;
    if (isVorServo) {
        qCDebug(lcServo) << "----index" << row - FirstVorRow;
        vorBlock = defaultVorBlock(row - FirstVorRow);
    } else {
        stdBlock = defaultStdBlock(row);
    }
    return true;
}

QString ServoLink::modelName(qint16 modelWord) const
{
    const int code = modelCodeOf(modelWord);
    return code < 0 ? QString() : modelNames.value(quint16(code));
}

void ServoLink::decodeBlock(ParamView &view) const
{
    ParamCodec::decode(isVorServo, familyBlock(), view);
}

qint16 ServoLink::takeBlock(ParamView &view)
{
    decodeBlock(view);
    buildFamilyVersionText();
    return view.modelWord;
}

void ServoLink::encodeBlock(const ParamView &view)
{
    if (isVorServo)
        ParamCodec::encodeVor(vorBlock, view);
    else
        ParamCodec::encodeStd(stdBlock, view);
}

// Both families spell the model word the same way once it is widened; only
// the signedness of the read differs.
static QString versionTextFor(const QMap<quint16, QString> &modelNames, int word, bool reportMiss)
{
    const int code = modelCodeOf(word);
    const auto name = code >= 0 ? modelNames.constFind(quint16(code)) : modelNames.constEnd();
    if (name == modelNames.constEnd()) {
        if (reportMiss)
            qCDebug(lcServo) << "not find version" << code;
        return QStringLiteral("XX-XX-XX");
    }
    const int tail = ((word / 10) % 10) * 10 + (word % 10);
    QString tailText;
    if (tail < 10)
        tailText = QStringLiteral("0") + QString::number(tail);
    else if (tail <= 20)
        tailText = QString::number(tail);
    else
        tailText = QStringLiteral("00");
    const int line = ((word / 10000) % 10) + 1;
    QString text = QStringLiteral("v1.%1 %2-%3").arg(line).arg(name.value()).arg(tailText);
    qCDebug(lcServo).noquote() << text;
    return text;
}

void ServoLink::buildVersionText(const QByteArray &block)
{
    versionText = versionTextFor(modelNames, qint16(blockWord(block, ParamBlock::Std::ModelWord)), false);
}

void ServoLink::buildVorVersionText(const QByteArray &block)
{
    versionText = versionTextFor(modelNames, blockWord(block, ParamBlock::Vor::ModelWord), true);
}

void ServoLink::debugDump(const char *bytes, int length)
{
    if (!bytes)
        return;
    for (int i = 0; i < length; ++i)
        qCDebug(lcServo) << uint(quint8(bytes[i]));
}
