// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Compact JSON has no line breaks of its own, so the added one makes every object exactly one
// line.
QByteArray jsonLine(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Four lower-case digits with leading zeros: 0x403 gives "0403".
QString hexId(quint16 value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

// Soft start is a switch, not a number: level 1 is true and every other level false. levelText()
// draws the same line between on and off.
QJsonValue levelJson(bool softStart, qint16 level)
{
    if (softStart)
        return level == 1;
    return level;
}

QString levelText(bool softStart, qint16 level)
{
    if (softStart)
        return level == 1 ? QStringLiteral("on") : QStringLiteral("off");
    return QString::number(level);
}
} // namespace

// `toKey` lets the caller name the other side of the comparison, while the servo's own level is
// under "servo" in each entry. QJsonObject sorts its keys, so the order of `changes` is not kept.
QJsonObject changesJson(const QVector<ParamChange> &changes, const char *toKey)
{
    QJsonObject object;
    for (const ParamChange &change : changes)
        object.insert(change.name,
                      QJsonObject {{QStringLiteral("servo"), levelJson(change.softStart, change.from)},
                                   {QLatin1String(toKey), levelJson(change.softStart, change.to)}});
    return object;
}

namespace {
QJsonObject jsonResult(const Options &options, const JobResult &r)
{
    QJsonObject object;
    const CommandInfo &command = commandInfo(options.command);
    // For a command that runs on files, r.port carries the file, so only the key changes.
    object.insert(command.runs == Runs::Files ? QStringLiteral("file") : QStringLiteral("port"), r.port);
    object.insert(QStringLiteral("ok"), r.ok);
    if (!r.ok)
        object.insert(QStringLiteral("error"), r.error);
    // r.family is dereferenced here, so `connected` may be set only together with it. A job that
    // failed after Connect still reports which servo it was.
    if (r.connected) {
        object.insert(QStringLiteral("family"), familyName(*r.family));
        object.insert(QStringLiteral("model_word"), r.modelWord);
        // An unknown model is null rather than an empty string; model_word still identifies it.
        object.insert(QStringLiteral("model"),
                      r.model.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(r.model));
        object.insert(QStringLiteral("version"), r.version);
    }
    if (command.form == ResultForm::ServoParams && r.hasParams) {
        QJsonObject params;
        // The table drives this loop and the one in blockText(), so both show the same parameters.
        // Each entry's member pointer picks its field out of r.params, and comparing that pointer
        // finds soft start.
        for (const ParamName &param : paramNames())
            params.insert(QLatin1String(param.name),
                          levelJson(param.field == &ParamView::softStart, r.params.*param.field));
        object.insert(QStringLiteral("params"), params);
        // Set only once the block has been written to a file; a read to stdout leaves the key out.
        if (!r.saved.isEmpty())
            object.insert(QStringLiteral("file"), r.saved);
    }
    // Called for failed results too, so a command's function must cope with fields the job never
    // filled. It comes last, and inserting a key that is already there replaces its value.
    if (command.jsonFields)
        command.jsonFields(options, r, object);
    return object;
}

QString changeLines(const QVector<ParamChange> &changes)
{
    QString text;
    for (const ParamChange &change : changes)
        text += QStringLiteral("  %1: %2 \u2192 %3\n")
                    .arg(change.name, levelText(change.softStart, change.from),
                         levelText(change.softStart, change.to));
    return text;
}

// Dereferences r.family at once, so it must be set. resultOutput() comes here only with a result
// that is ok.
QString blockText(const Options &options, const JobResult &r)
{
    QString text = r.port + QLatin1Char('\n');
    // Pads labels to 16 characters so that the values line up; a longer label is not cut but
    // pushes its value to the right.
    auto line = [&text](const QString &label, const QString &value) {
        text += QStringLiteral("  ") + label.leftJustified(16) + value + QLatin1Char('\n');
    };
    line(QStringLiteral("family"), familyName(*r.family));
    line(QStringLiteral("model word"), QString::number(r.modelWord));
    line(QStringLiteral("model"), r.model.isEmpty() ? QStringLiteral("(unknown)") : r.model);
    line(QStringLiteral("version"), r.version);
    if (commandInfo(options.command).form == ResultForm::Servo || !r.hasParams)
        return text;
    for (const ParamName &param : paramNames())
        line(QLatin1String(param.name),
             levelText(param.field == &ParamView::softStart, r.params.*param.field));
    if (!r.saved.isEmpty())
        line(QStringLiteral("saved"),
             r.replaced ? r.saved + QStringLiteral(" (replaced the file that was there)") : r.saved);
    return text;
}

QString doneText(const Options &options, const JobResult &r)
{
    const CommandInfo &command = commandInfo(options.command);
    QStringList parts;
    if (command.doneText)
        parts = command.doneText(options, r);
    // Prepended after the command's parts are in, because the assignment above replaces the whole
    // list. The model thus leads the line.
    if (r.connected)
        parts.prepend(r.model.isEmpty() ? QStringLiteral("model word %1").arg(r.modelWord) : r.model);
    return parts.join(QStringLiteral(", "));
}

bool differs(const Options &options, const JobResult &r)
{
    // A comparison can find changes and the job still fail afterwards, at Disconnect for instance.
    // Asking for r.ok keeps such a port from being counted both as failed and as differing in the
    // summary.
    return commandInfo(options.command).comparesFile && r.ok && !r.changes.isEmpty();
}
} // namespace

QByteArray portsOutput(const QVector<PortEntry> &ports, bool json)
{
    QByteArray out;
    if (json) {
        for (const PortEntry &entry : ports) {
            QJsonObject object;
            object.insert(QStringLiteral("port"), entry.name);
            object.insert(QStringLiteral("path"), entry.path);
            object.insert(QStringLiteral("description"), entry.description);
            object.insert(QStringLiteral("manufacturer"), entry.manufacturer);
            object.insert(QStringLiteral("serial_number"), entry.serialNumber);
            object.insert(QStringLiteral("vid"),
                          entry.hasIds ? QJsonValue(hexId(entry.vendorId)) : QJsonValue());
            // Null and not "0000" when the system gives no IDs.
            object.insert(QStringLiteral("pid"),
                          entry.hasIds ? QJsonValue(hexId(entry.productId)) : QJsonValue());
            out += jsonLine(object);
        }
        return out;
    }
    // The name column is as wide as the longest name, but at least 4: with ttyS0 and ttyUSB10 it
    // is 8.
    int width = 4;
    for (const PortEntry &entry : ports)
        width = qMax(width, entry.name.size());
    for (const PortEntry &entry : ports) {
        QStringList details;
        if (entry.hasIds)
            details << QStringLiteral("USB %1:%2").arg(hexId(entry.vendorId), hexId(entry.productId));
        if (!entry.serialNumber.isEmpty())
            details << QStringLiteral("sn:%1").arg(entry.serialNumber);
        for (const QString &text : {entry.description, entry.manufacturer})
            if (!text.isEmpty())
                details << text;
        QString line = entry.name.leftJustified(width) + QStringLiteral("  ") + entry.path;
        if (!details.isEmpty())
            line += QStringLiteral("  ") + details.join(QStringLiteral(", "));
        out += line.toUtf8() + '\n';
    }
    return out;
}

QByteArray resultOutput(const Options &options, const JobResult &r, int width)
{
    if (options.json)
        return jsonLine(jsonResult(options, r));
    const QString port = r.port.leftJustified(width);
    // The text line names only the port; the reason in r.error is not part of it. In JSON the
    // reason goes into the object.
    if (!r.ok)
        return (port + QStringLiteral("  FAILED\n")).toUtf8();
    const CommandInfo &command = commandInfo(options.command);
    if (command.form != ResultForm::Done)
        return blockText(options, r).toUtf8();
    QString status = QStringLiteral("ok    ");
    // All three words take six characters, so that what follows lines up from port to port.
    if (command.comparesFile)
        status = r.changes.isEmpty() ? QStringLiteral("same  ") : QStringLiteral("differ");
    QString text = port + QStringLiteral("  ") + status + QStringLiteral("  ") + doneText(options, r) +
                   QLatin1Char('\n');
    // A dry run sets `compared` as well, so its changes are listed below a line that says ok.
    if (r.compared)
        text += changeLines(r.changes);
    return text.toUtf8();
}

QByteArray summaryOutput(const Options &options, const QVector<JobResult> &results)
{
    const CommandInfo &command = commandInfo(options.command);
    // A single result needs no totals, and JSON output stays one object per port.
    if (options.json || results.size() < 2 || command.runs == Runs::Files)
        return QByteArray();
    int failed = 0;
    int differ = 0;
    for (const JobResult &r : results) {
        failed += r.ok ? 0 : 1;
        differ += differs(options, r) ? 1 : 0;
    }
    // Failed and differing ports are disjoint, so the rest are ok or the same: of 5 ports with 1
    // failed and 1 differing, 3 remain.
    const int ok = int(results.size()) - failed - differ;
    if (command.comparesFile)
        return QStringLiteral("%1 ports: %2 same, %3 differ, %4 failed\n")
            .arg(results.size())
            .arg(ok)
            .arg(differ)
            .arg(failed)
            .toUtf8();
    return QStringLiteral("%1 ports: %2 ok, %3 failed\n").arg(results.size()).arg(ok).arg(failed).toUtf8();
}
