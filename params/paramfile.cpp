// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/paramfile.h"

#include "params/logging.h"
#include "params/paramblock.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool readParamFile(const QString &fileName, QByteArray &buffer, qint64 &length)
{
    // Only a regular file can be a parameter file: a FIFO would block the
    // window in open(), a device could be read forever.
    if (length < 0 || !QFileInfo(fileName).isFile())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One byte more than expected is enough to tell a longer file.
    const QByteArray content = file.read(length + 1);
    if (content.size() != length)
        return false;
    length = content.size();
    buffer = content;
    return true;
}

bool writeParamFile(const QString &fileName, const QByteArray &buffer, qint64 length)
{
    if (length < 0 || length > buffer.size())
        return false;
    QSaveFile file(fileName);
    // In a folder where the user may change a file but not create one, no
    // temporary file can be made beside it: write that file in place, as a
    // plain save would. Everywhere else the save stays atomic.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() does not notice a flush that failed half-way (a full disk),
    // and would put the short file in place: flush first, and give up on
    // the temporary file when that fails. Until commit() an earlier file is
    // untouched.
    if (file.write(buffer.constData(), length) != length || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

ParamFileOpen readParamBlockFile(const QString &fileName, QByteArray &block, const FamilyRow *&fileFamily,
                                 FamilyTable families)
{
    const qint64 fileLength = QFileInfo(fileName).size();
    qCDebug(lcParams) << "t size " << fileLength << " vor size " << Families::Vor.blockLength;
    fileFamily = familyOfFileLength(fileLength, families);
    if (!fileFamily)
        return ParamFileOpen::Unreadable;
    if (fileFamily->verboseDebugLines)
        qCDebug(lcParams) << fileFamily->name << "servo";
    qint64 length = fileFamily->blockLength;
    return readParamFile(fileName, block, length) ? ParamFileOpen::Opened : ParamFileOpen::Unreadable;
}

ParamFileOpen openParamFile(const QString &fileName, const FamilyRow &servoFamily, QByteArray &block,
                            FamilyTable families, const FamilyRow **fileFamily)
{
    QByteArray read;
    const FamilyRow *readFamily = nullptr;
    const ParamFileOpen result = readParamBlockFile(fileName, read, readFamily, families);
    if (fileFamily)
        *fileFamily = readFamily;
    if (result != ParamFileOpen::Opened)
        return result;
    if (readFamily != &servoFamily)
        return ParamFileOpen::OtherFamily;
    block = read;
    return ParamFileOpen::Opened;
}
