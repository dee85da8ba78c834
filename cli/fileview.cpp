// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fileview.h"

#include "cli/options.h"

#include "params/paramfile.h"
#include "params/paramranges.h"
#include "servo/servolink.h"

// Decodes a parameter file through a temporary ServoLink, as a servo's answer would be, and lists
// where two decoded views differ. A file that cannot be read leaves the result untouched.
bool viewParamFile(const QString &path, JobResult &into, QByteArray &block)
{
    const FamilyRow *fileFamily = nullptr;
    if (readParamBlockFile(path, block, fileFamily) != ParamFileOpen::Opened)
        return false;
    ServoLink link(nullptr);
    link.family = fileFamily;
    link.familyBlock() = block;
    ParamView view;
    link.decodeBlock(view);
    link.buildFamilyVersionText();
    into.connected = true;
    into.family = fileFamily;
    into.modelWord = view.modelWord;
    into.model = link.modelName(view.modelWord);
    into.version = link.versionText;
    into.hasParams = true;
    into.params = formView(view);
    return true;
}

QVector<ParamChange> paramChanges(const ParamView &from, const ParamView &to)
{
    QVector<ParamChange> changes;
    // The model word is compared by itself, ahead of the named parameters.
    if (from.modelWord != to.modelWord)
        changes.append({QStringLiteral("model_word"), false, from.modelWord, to.modelWord});
    for (const ParamName &param : paramNames()) {
        // Each row's member pointer picks the field, so 5 against 8 is recorded as from 5, to 8;
        // comparing that pointer marks the on/off parameter.
        if (from.*param.field != to.*param.field)
            changes.append({QLatin1String(param.name), param.field == &ParamView::softStart,
                            from.*param.field, to.*param.field});
    }
    return changes;
}
