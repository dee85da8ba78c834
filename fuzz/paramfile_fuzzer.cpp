// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a parameter file with arbitrary contents: readParamFile for both
// block lengths, and the open rule of the window (the length alone tells the
// family: 22 bytes fill vorBlock, 86 bytes stdBlock, anything else is
// refused), followed by what the form does with the loaded block.

#include "fuzzsupport.h"
#include "params/paramblock.h"
#include "params/paramfile.h"
#include "servo/servolink.h"

namespace {

QString paramFilePath()
{
    static const QString path = FuzzSupport::scratchDir() + QStringLiteral("/set.bat");
    return path;
}

void checkRead(const QString &path, const QByteArray &contents, qint64 expected)
{
    const QByteArray sentinel("untouched");
    QByteArray buffer = sentinel;
    qint64 length = expected;
    const bool ok = readParamFile(path, buffer, length);
    FUZZ_CHECK(ok == (contents.size() == expected));
    if (ok) {
        FUZZ_CHECK(length == expected);
        FUZZ_CHECK(buffer == contents);
    } else {
        FUZZ_CHECK(buffer == sentinel);
    }
}

// The block a file loads into, or an empty array when it is refused.
QByteArray openRule(const QString &path, const QByteArray &contents, bool &vor)
{
    vor = contents.size() == ParamBlock::VorLength;
    QByteArray block;
    qint64 length = vor ? ParamBlock::VorLength : ParamBlock::StdLength;
    if (!readParamFile(path, block, length))
        return QByteArray();
    return block;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    DebugOutput::silence(); // a debug line per frame would drown the findings
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray contents = FuzzSupport::bytesOf(data, size);
    const QString path = paramFilePath();
    FuzzSupport::writeWholeFile(path, contents);

    checkRead(path, contents, ParamBlock::VorLength);
    checkRead(path, contents, ParamBlock::StdLength);

    bool vor = false;
    const QByteArray block = openRule(path, contents, vor);
    const bool loadable =
        contents.size() == ParamBlock::VorLength || contents.size() == ParamBlock::StdLength;
    FUZZ_CHECK(block.isEmpty() == !loadable);
    if (!loadable)
        return 0;

    // Shown as the window shows it: decoded, its version text built, and
    // ready to be written back.
    ServoLink link(nullptr);
    link.family = vor ? &Families::Vor : &Families::Standard;
    (vor ? link.blockOf(Families::Vor) : link.blockOf(Families::Standard)) = block;
    ParamView view;
    link.decodeBlock(view);
    if (vor)
        link.buildVersionText(Families::Vor, link.blockOf(Families::Vor));
    else
        link.buildVersionText(Families::Standard, link.blockOf(Families::Standard));
    FUZZ_CHECK(!link.versionText.isEmpty());
    link.encodeBlock(view);
    FUZZ_CHECK(link.blockOf(Families::Standard).size() == ParamBlock::StdLength);
    FUZZ_CHECK(link.blockOf(Families::Vor).size() == ParamBlock::VorLength);

    // Saving it and reading it back gives the same bytes.
    const QByteArray &saved = vor ? link.blockOf(Families::Vor) : link.blockOf(Families::Standard);
    const QString copy = path + QStringLiteral(".copy.bat");
    FUZZ_CHECK(writeParamFile(copy, saved, saved.size()));
    QByteArray reread;
    qint64 length = saved.size();
    FUZZ_CHECK(readParamFile(copy, reread, length));
    FUZZ_CHECK(reread == saved);
    return 0;
}
