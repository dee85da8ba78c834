// SPDX-License-Identifier: GPL-3.0-or-later
#include "servo/servolink.h"

#include "params/paramblock.h"
#include "params/paramcodec.h"
#include "servo/logging.h"
#include "servo/servoframes.h"

#include <QIODevice>

// Holds one parameter block for each family and sends the frames that carry them. `family` selects
// the block that the family methods, the codec calls and the defaults work on, and checkResponse
// moves it to the family that answered, so a read or connect answer should be taken in before its
// block is decoded, changed and written back. Model words are looked up in the model table for
// names, version text and default blocks. The 92-byte requests pass through sendRequest, which
// keeps the last one for resending.
ServoLink::ServoLink(QIODevice *p, FamilyTable familyTable, ModelTable modelTable)
    : port(p)
    , families(familyTable)
    , models(modelTable)
    , family(familyTable.count > 0 ? familyTable.rows[0] : &Families::Standard)
{
    // Blocks are appended in the order of the table's rows; blockOf relies on both having the same
    // index.
    for (const FamilyRow *row : families)
        m_blocks.append(QByteArray(row->blockLength, '\0'));
}

static void writeFrame(QIODevice *port, const QByteArray &frame)
{
    if (port)
        port->write(frame);
}

void ServoLink::sendRequest(const QByteArray &frame)
{
    // Kept before the write and even without a port, so resendRequest has it whatever became of
    // this write.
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
    // Goes around sendRequest on purpose of lastRequest: a resend after a test position repeats
    // the request before it.
    writeFrame(port, buildTestPositionFrame(pulseWidth));
}

void ServoLink::sendWrite(const FamilyRow &writeFamily, const QByteArray &block)
{
    const QByteArray frame =
        buildServoRequest(writeFamily.writeFrameByte, WRITE_CMD, block.left(writeFamily.blockLength));
    sendRequest(frame);
    if (writeFamily.verboseDebugLines)
        debugDump(frame.constData() + ServoFrame::PayloadOffset, writeFamily.blockLength);
}

// Rows are compared by address, not by content, so `of` must be the table's own row and not a copy
// of it.
QByteArray &ServoLink::blockOf(const FamilyRow &of)
{
    for (int i = 0; i < m_blocks.size(); ++i)
        if (families.rows[i] == &of)
            return m_blocks[i];
    Q_ASSERT_X(false, "ServoLink::blockOf", "a family outside the link's table");
    return m_blocks[0];
}

const QByteArray &ServoLink::blockOf(const FamilyRow &of) const
{
    // The lookup changes nothing, and the result is handed out as const again, so both overloads
    // can share it.
    return const_cast<ServoLink *>(this)->blockOf(of);
}

QByteArray &ServoLink::familyBlock()
{
    return blockOf(*family);
}

const QByteArray &ServoLink::familyBlock() const
{
    return blockOf(*family);
}

void ServoLink::sendFamilyWrite()
{
    sendWrite(*family, familyBlock());
}

void ServoLink::buildFamilyVersionText()
{
    buildVersionText(*family, familyBlock());
}

bool ServoLink::checkResponse(const QByteArray &frame)
{
    // The size is tested first because the type, the family byte and the block are all read at
    // fixed offsets.
    if (frame.size() < ServoFrame::Length) {
        qCDebug(lcServo) << "short_answer_" << frame.size();
        return false;
    }
    const quint8 type = quint8(frame.at(ServoFrame::TypeOffset));
    qCDebug(lcServo) << uint(type);

    // Write and disconnect answers are accepted by type alone, before the family byte is looked
    // at; only read and connect answers go on to the block.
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

    const FamilyRow *answered = familyOfAnswer(quint8(frame.at(ServoFrame::FamilyOffset)), families);
    if (!answered)
        return false;
    // The family has to change first: familyBlock() resolves through it, and the answer would
    // otherwise overwrite the block of the family before.
    family = answered;
    familyBlock() = frame.mid(ServoFrame::PayloadOffset, family->blockLength);
    buildFamilyVersionText();
    qCDebug(lcServo) << "is_vor_servo_" << family->verboseDebugLines;
    qCDebug(lcServo) << (type == READ_ANSWER ? "READ_CMD -1" : "CONNECT_CMD -1");
    return true;
}

const ServoModel *ServoLink::modelOf(int modelWord) const
{
    // A negative code stands for a word that has no model, so the table is not searched for it.
    const int code = modelCodeOf(modelWord);
    if (code < 0)
        return nullptr;
    for (const ServoModel &model : models)
        if (model.code == code)
            return &model;
    return nullptr;
}

quint16 ServoLink::modelRow(qint16 modelWord) const
{
    const ServoModel *model = modelOf(modelWord);
    // The model points into the table's own rows, so the pointer difference is its row index.
    return model ? quint16(model - models.rows) : UnsupportedModelRow;
}

bool ServoLink::loadDefaultBlock(qint16 modelWord)
{
    const QByteArray block = defaultBlock(modelWord);
    if (block.isEmpty())
        return false;
    // A block that is not empty proves that modelOf found a model for this word, so its result can
    // be dereferenced here.
    if (family->verboseDebugLines)
        qCDebug(lcServo) << "----index" << modelOf(modelWord)->defaultIndex;
    familyBlock() = block;
    return true;
}

QByteArray ServoLink::defaultBlock(qint16 modelWord) const
{
    const ServoModel *model = modelOf(modelWord);
    // Families place their fields differently, so another family's defaults would be misread in
    // the current block.
    if (!model || model->family != family)
        return QByteArray();
    return familyDefaultBlock(*family, model->defaultIndex);
}

std::optional<ParamView> ServoLink::defaultLevels(qint16 modelWord) const
{
    const QByteArray block = defaultBlock(modelWord);
    if (block.isEmpty())
        return std::nullopt;
    ParamView view {};
    ParamCodec::decode(*family, block, view, ParamCodec::Quietly);
    return view;
}

QString ServoLink::modelName(qint16 modelWord) const
{
    const ServoModel *model = modelOf(modelWord);
    return model ? QString::fromLatin1(model->name) : QString();
}

void ServoLink::decodeBlock(ParamView &view) const
{
    ParamCodec::decode(*family, familyBlock(), view);
}

// The block must already be in place, from checkResponse or through familyBlock(). The returned
// word is the one decodeBlock has just put into `view`.
qint16 ServoLink::takeBlock(ParamView &view)
{
    decodeBlock(view);
    buildFamilyVersionText();
    return view.modelWord;
}

void ServoLink::encodeBlock(const ParamView &view)
{
    // Changes only the block held here; nothing reaches the servo until sendFamilyWrite.
    ParamCodec::encode(*family, familyBlock(), view);
}

// Every family spells the model word the same way once it is widened; only
// where it sits and the signedness of the read differ.
void ServoLink::buildVersionText(const FamilyRow &of, const QByteArray &block)
{
    // Read by the layout of `of`, which need not be the current family; versionText is replaced
    // either way.
    const int word = familyModelWord(of, block);
    const ServoModel *model = modelOf(word);
    if (!model) {
        if (of.verboseDebugLines)
            qCDebug(lcServo) << "not find version" << modelCodeOf(word);
        versionText = QStringLiteral("XX-XX-XX");
        return;
    }
    // The last two decimal digits: 14215 gives 1 * 10 + 5 = 15 and the text "15", 4205 gives "05",
    // and 4221 gives 21, which is above 20 and becomes "00".
    const int tail = ((word / 10) % 10) * 10 + (word % 10);
    QString tailText;
    if (tail < 10)
        tailText = QStringLiteral("0") + QString::number(tail);
    else if (tail <= 20)
        tailText = QString::number(tail);
    else
        tailText = QStringLiteral("00");
    const int line = ((word / 10000) % 10) + 1;
    versionText = QStringLiteral("v1.%1 %2-%3").arg(line).arg(QString::fromLatin1(model->name)).arg(tailText);
    qCDebug(lcServo).noquote() << versionText;
}

void ServoLink::debugDump(const char *bytes, int length)
{
    if (!bytes)
        return;
    // `length` must not run past the bytes given. Going through quint8 makes 0xFF print as 255
    // where char is signed, too.
    for (int i = 0; i < length; ++i)
        qCDebug(lcServo) << uint(quint8(bytes[i]));
}
