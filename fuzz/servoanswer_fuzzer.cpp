// SPDX-License-Identifier: GPL-3.0-or-later
// The servo answer path on arbitrary 92-byte frames: checkResponse, then
// decodeBlock of both families, the version texts and the model row, and
// the way back out (encodeBlock and the write frame), as the window does
// after a read or connect answer and before a write.
//
// Input: the first 92 bytes are the frame (zero-filled when shorter); bit 0
// of byte 92, when present, is the family of the servo known before it.

#include "fuzzsupport.h"
#include "params/paramblock.h"
#include "servo/servoframes.h"
#include "servo/servolink.h"

#include <QBuffer>

namespace {

constexpr char OldStdFill = char(0xE7);
constexpr char OldVorFill = char(0x7E);

// Offsets of the standard words the program does not interpret (pairs).
constexpr int StdCarriedWords[] = {0,  2,  4,  14, 16, 18, 20, 22, 26, 28, 30, 34, 36, 38, 40, 42,
                                   44, 46, 48, 50, 52, 56, 58, 60, 66, 70, 72, 76, 78, 80, 82, 84};
constexpr int VorCarriedWords[] = {18, 20};

QString versionTextFor(ServoLink &link, bool vor)
{
    if (vor)
        link.buildVersionText(Families::Vor, link.blockOf(Families::Vor));
    else
        link.buildVersionText(Families::Standard, link.blockOf(Families::Standard));
    return link.versionText;
}

void checkVersionText(const QString &text)
{
    FUZZ_CHECK(text == QLatin1String("XX-XX-XX") || text.startsWith(QLatin1String("v1.")));
}

// What a write of the decoded form sends: a whole frame with a true checksum,
// and the words the program does not interpret carried unchanged.
void checkWriteBack(ServoLink &link, bool vor)
{
    link.family = vor ? &Families::Vor : &Families::Standard;
    ParamView view;
    link.decodeBlock(view);
    const QByteArray blockBefore = vor ? link.blockOf(Families::Vor) : link.blockOf(Families::Standard);
    FUZZ_CHECK(view.modelWord ==
               qint16(blockWord(blockBefore, vor ? ParamBlock::Vor::ModelWord : ParamBlock::Std::ModelWord)));
    const quint16 row = link.modelRow(view.modelWord);
    FUZZ_CHECK(row <= 4 || row == UnsupportedModelRow);

    link.encodeBlock(view);
    const QByteArray &block = vor ? link.blockOf(Families::Vor) : link.blockOf(Families::Standard);
    FUZZ_CHECK(block.size() == (vor ? ParamBlock::VorLength : ParamBlock::StdLength));
    if (vor) {
        for (int offset : VorCarriedWords)
            FUZZ_CHECK(blockWord(block, offset) == blockWord(blockBefore, offset));
    } else {
        for (int offset : StdCarriedWords)
            FUZZ_CHECK(blockWord(block, offset) == blockWord(blockBefore, offset));
    }

    auto *port = static_cast<QBuffer *>(link.port);
    port->buffer().clear();
    port->seek(0);
    if (vor)
        link.sendWrite(Families::Vor, link.blockOf(Families::Vor));
    else
        link.sendWrite(Families::Standard, link.blockOf(Families::Standard));
    const QByteArray frame = port->buffer();
    FUZZ_CHECK(frame.size() == ServoFrame::Length);
    FUZZ_CHECK(quint8(frame[0]) == ServoFrame::Header);
    FUZZ_CHECK(quint8(frame[1]) == (vor ? ServoFrame::VorFamily : ServoFrame::StdFamily));
    FUZZ_CHECK(quint8(frame[2]) == WRITE_CMD);
    FUZZ_CHECK(frame.mid(ServoFrame::PayloadOffset, block.size()) == block);
    const quint16 sum = servoChecksum(frame.constData(), ServoFrame::ChecksumOffset);
    FUZZ_CHECK(blockWord(frame, ServoFrame::ChecksumOffset) == sum);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    DebugOutput::silence(); // a debug line per frame would drown the findings
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray frame = FuzzSupport::bytesOf(data, qMin<size_t>(size, ServoFrame::Length));
    frame.append(ServoFrame::Length - frame.size(), '\0');
    const bool knownVor = size > size_t(ServoFrame::Length) && (data[ServoFrame::Length] & 1);

    QBuffer port;
    port.open(QIODevice::ReadWrite);
    ServoLink link(&port);
    link.blockOf(Families::Standard).fill(OldStdFill);
    link.blockOf(Families::Vor).fill(OldVorFill);
    link.family = knownVor ? &Families::Vor : &Families::Standard;
    link.versionText = QStringLiteral("before");
    const QByteArray oldStd = link.blockOf(Families::Standard);
    const QByteArray oldVor = link.blockOf(Families::Vor);

    const bool accepted = link.checkResponse(frame);

    const quint8 type = quint8(frame[ServoFrame::TypeOffset]);
    const bool stdFamily = quint8(frame[ServoFrame::FamilyOffset]) == ServoFrame::StdFamily;
    FUZZ_CHECK(link.blockOf(Families::Standard).size() == ParamBlock::StdLength);
    FUZZ_CHECK(link.blockOf(Families::Vor).size() == ParamBlock::VorLength);
    switch (type) {
    case READ_ANSWER:
    case CONNECT_ANSWER:
        FUZZ_CHECK(accepted);
        FUZZ_CHECK((link.family == &Families::Vor) == !stdFamily);
        if (stdFamily) {
            FUZZ_CHECK(link.blockOf(Families::Standard) ==
                       frame.mid(ServoFrame::PayloadOffset, ParamBlock::StdLength));
            FUZZ_CHECK(link.blockOf(Families::Vor) == oldVor);
        } else {
            FUZZ_CHECK(link.blockOf(Families::Vor) ==
                       frame.mid(ServoFrame::PayloadOffset, ParamBlock::VorLength));
            FUZZ_CHECK(link.blockOf(Families::Standard) == oldStd);
        }
        checkVersionText(link.versionText);
        FUZZ_CHECK(link.versionText == versionTextFor(link, (link.family == &Families::Vor)));
        break;
    case WRITE_ANSWER:
    case DISCONNECT_ANSWER:
        FUZZ_CHECK(accepted);
        FUZZ_CHECK((link.family == &Families::Vor) == knownVor);
        FUZZ_CHECK(link.blockOf(Families::Standard) == oldStd && link.blockOf(Families::Vor) == oldVor);
        FUZZ_CHECK(link.versionText == QLatin1String("before"));
        break;
    default:
        FUZZ_CHECK(!accepted);
        FUZZ_CHECK((link.family == &Families::Vor) == knownVor);
        FUZZ_CHECK(link.blockOf(Families::Standard) == oldStd && link.blockOf(Families::Vor) == oldVor);
        FUZZ_CHECK(link.versionText == QLatin1String("before"));
        break;
    }

    // Whatever the answer left in the blocks, both families decode, name
    // their model and go back out as a well-formed write.
    for (bool vor : {false, true}) {
        checkVersionText(versionTextFor(link, vor));
        checkWriteBack(link, vor);
    }

    // A frame of any other length is refused without a look at its bytes
    // past the end (the scheduler only ever passes exactly 92).
    if (size < size_t(ServoFrame::Length)) {
        ServoLink shortLink(&port);
        FUZZ_CHECK(!shortLink.checkResponse(FuzzSupport::bytesOf(data, size)));
    }
    return 0;
}
