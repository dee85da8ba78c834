#include "cli/report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSerialPortInfo>
#include <QTextStream>

#include <cstdio>

namespace {
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void printJson(const QJsonObject &object)
{
    out() << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n';
}

QJsonValue hexOrNull(bool has, quint16 value)
{
    if (!has)
        return QJsonValue::Null;
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

QString levelText(const ParamName &param, qint16 level)
{
    if (param.field == &ParamView::softStart)
        return level == 1 ? QStringLiteral("on") : QStringLiteral("off");
    return QString::number(level);
}

QJsonObject jsonResult(const Options &options, const JobResult &r)
{
    QJsonObject object;
    object.insert(QStringLiteral("port"), r.port);
    object.insert(QStringLiteral("ok"), r.ok);
    if (!r.ok)
        object.insert(QStringLiteral("error"), r.error);
    if (options.command == Command::Upgrade)
        return object;
    if (r.connected) {
        object.insert(QStringLiteral("family"), familyName(r.vor));
        object.insert(QStringLiteral("model_word"), r.modelWord);
        object.insert(QStringLiteral("model"),
                      r.model.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(r.model));
        object.insert(QStringLiteral("version"), r.version);
    }
    if (options.command == Command::Read && r.hasParams) {
        QJsonObject params;
        for (const ParamName &param : paramNames()) {
            const qint16 level = r.params.*param.field;
            if (param.field == &ParamView::softStart)
                params.insert(QLatin1String(param.jsonName), level == 1);
            else
                params.insert(QLatin1String(param.jsonName), level);
        }
        object.insert(QStringLiteral("params"), params);
        if (!r.saved.isEmpty())
            object.insert(QStringLiteral("file"), r.saved);
    }
    if (options.command == Command::Write || options.command == Command::Defaults) {
        object.insert(QStringLiteral("verified"), r.verified);
        object.insert(QStringLiteral("backup"),
                      r.backup.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(r.backup));
    }
    return object;
}

void printBlock(const Options &options, const JobResult &r)
{
    out() << r.port << '\n';
    auto line = [](const QString &label, const QString &value) {
        out() << "  " << label.leftJustified(16) << value << '\n';
    };
    if (!r.ok)
        line(QStringLiteral("error"), r.error);
    if (!r.connected)
        return;
    line(QStringLiteral("family"), familyName(r.vor));
    line(QStringLiteral("model word"), QString::number(r.modelWord));
    line(QStringLiteral("model"), r.model.isEmpty() ? QStringLiteral("(unknown)") : r.model);
    line(QStringLiteral("version"), r.version);
    if (options.command != Command::Read || !r.hasParams)
        return;
    for (const ParamName &param : paramNames())
        line(QLatin1String(param.name), levelText(param, r.params.*param.field));
    if (!r.saved.isEmpty())
        line(QStringLiteral("saved"), r.saved);
}

QString doneText(const Options &options, const JobResult &r)
{
    QStringList parts;
    switch (options.command) {
    case Command::Write:
    case Command::Defaults:
        parts << (options.command == Command::Write ? QStringLiteral("written")
                                                    : QStringLiteral("defaults restored"));
        parts << (r.verified ? QStringLiteral("verified") : QStringLiteral("not verified"));
        if (!r.backup.isEmpty())
            parts << QStringLiteral("backup %1").arg(r.backup);
        break;
    case Command::Test:
        parts << QStringLiteral("test position %1 us, then released").arg(options.width);
        break;
    case Command::Upgrade:
        parts << QStringLiteral("LCD card upgraded");
        break;
    default:
        break;
    }
    if (r.connected)
        parts.prepend(r.model.isEmpty() ? QStringLiteral("model word %1").arg(r.modelWord) : r.model);
    return parts.join(QStringLiteral(", "));
}
} // namespace

void printPorts(bool json)
{
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    if (json) {
        for (const QSerialPortInfo &info : ports) {
            QJsonObject object;
            object.insert(QStringLiteral("port"), info.portName());
            object.insert(QStringLiteral("path"), info.systemLocation());
            object.insert(QStringLiteral("description"), info.description());
            object.insert(QStringLiteral("manufacturer"), info.manufacturer());
            object.insert(QStringLiteral("serial_number"), info.serialNumber());
            object.insert(QStringLiteral("vid"),
                          hexOrNull(info.hasVendorIdentifier(), info.vendorIdentifier()));
            object.insert(QStringLiteral("pid"),
                          hexOrNull(info.hasProductIdentifier(), info.productIdentifier()));
            printJson(object);
        }
        out().flush();
        return;
    }
    int width = 4;
    for (const QSerialPortInfo &info : ports)
        width = qMax(width, info.portName().size());
    for (const QSerialPortInfo &info : ports) {
        QString ids;
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            ids = QStringLiteral("%1:%2")
                      .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                      .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        QStringList details;
        for (const QString &text : {info.description(), info.manufacturer(), ids})
            if (!text.isEmpty())
                details << text;
        out() << info.portName().leftJustified(width) << "  " << info.systemLocation();
        if (!details.isEmpty())
            out() << "  " << details.join(QStringLiteral(", "));
        out() << '\n';
    }
    if (ports.isEmpty())
        std::fputs("no serial ports found\n", stderr);
    out().flush();
}

void printResults(const Options &options, const QVector<JobResult> &results)
{
    if (options.json) {
        for (const JobResult &r : results)
            printJson(jsonResult(options, r));
        out().flush();
        return;
    }
    const bool blocks = options.command == Command::Info || options.command == Command::Read;
    int width = 4;
    for (const JobResult &r : results)
        width = qMax(width, r.port.size());
    int failed = 0;
    for (const JobResult &r : results) {
        failed += r.ok ? 0 : 1;
        if (blocks) {
            printBlock(options, r);
            continue;
        }
        out() << r.port.leftJustified(width) << "  " << (r.ok ? "ok    " : "FAILED") << "  "
              << (r.ok ? doneText(options, r) : r.error) << '\n';
    }
    if (results.size() > 1)
        out() << results.size() << " ports: " << results.size() - failed << " ok, " << failed << " failed\n";
    out().flush();
}
