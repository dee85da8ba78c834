// SPDX-License-Identifier: GPL-3.0-or-later
// The .ts files against the code: each language has exactly the texts the
// code marks for translation (none missing, none obsolete), every one
// finished, and each keeps what is not words byte for byte: a log line's
// markup and colours, %1-style placeholders, a file filter's pattern, the
// form's leading blanks. No window; the files are read from the source tree.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <iterator>

namespace {

const char *const Languages[] = {"zh_CN", "de", "es", "fr", "ja"};

// The contexts checked: the form's and the log's texts, and the names that
// only screen readers say.
const char *const Contexts[] = {"MainWindow", "Accessibility", "Upgrade"};

struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished" or empty
};

// Reads the checked contexts of a .ts file; false when it is not one.
bool readTs(const QString &path, QString &language, QList<Entry> &entries, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    QString *text = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                entry = Entry();
                entry.context = context;
            } else if (name == QLatin1String("source")) {
                text = &entry.source;
            } else if (name == QLatin1String("translation")) {
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                text = &entry.translation;
            } else if (name == QLatin1String("byte")) {
                // lupdate writes control characters as <byte value="xd"/>.
                const QString value = xml.attributes().value(QLatin1String("value")).toString();
                if (text)
                    text->append(QChar(value.mid(1).toInt(nullptr, 16)));
            }
        } else if (xml.isCharacters() && text) {
            text->append(xml.text());
        } else if (xml.isEndElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("source") || name == QLatin1String("translation"))
                text = nullptr;
            else if (name == QLatin1String("message") &&
                     std::find(std::begin(Contexts), std::end(Contexts), context) != std::end(Contexts))
                entries.append(entry);
        }
    }
    error = xml.errorString();
    return !xml.hasError();
}

// A context and a text as one key.
QString keyed(const QString &context, const QString &text)
{
    return context + QLatin1String(": ") + text;
}

// Every text a source file marks with QT_TRANSLATE_NOOP(context, ...), keyed
// by its context: the string literals joined, their escapes read as the
// compiler does.
QSet<QString> markedTexts(const QString &path, const QString &context)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString code = QString::fromUtf8(file.readAll());
    const QRegularExpression marker(
        QStringLiteral(R"re(QT_TRANSLATE_NOOP\(\s*"%1"\s*,((?:\s*"(?:[^"\\]|\\.)*")+)\s*\))re").arg(context));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QSet<QString> texts;
    for (auto match = marker.globalMatch(code); match.hasNext();) {
        QString text;
        for (auto part = literal.globalMatch(match.next().captured(1)); part.hasNext();) {
            const QString raw = part.next().captured(1);
            for (int i = 0; i < raw.size(); ++i) {
                if (raw.at(i) != QLatin1Char('\\') || i + 1 == raw.size()) {
                    text.append(raw.at(i));
                    continue;
                }
                const QChar escaped = raw.at(++i);
                text.append(escaped == QLatin1Char('r')   ? QChar(u'\r')
                            : escaped == QLatin1Char('n') ? QChar(u'\n')
                                                          : escaped);
            }
        }
        texts.insert(keyed(context, text));
    }
    return texts;
}

// What must come through a translation unchanged: every markup tag and the
// text between tags except the words (the longest run of text), then the
// placeholders, file patterns and the blanks at either end.
QStringList fixedParts(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QStringList parts;
    QStringList runs;
    int at = 0;
    for (auto match = tag.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        runs.append(text.mid(at, found.capturedStart() - at));
        parts.append(found.captured());
        at = found.capturedEnd();
    }
    runs.append(text.mid(at));
    int words = 0;
    for (int i = 1; i < runs.size(); ++i)
        if (runs.at(i).trimmed().size() > runs.at(words).trimmed().size())
            words = i;
    for (int i = 0; i < runs.size(); ++i)
        parts.append(i == words ? QStringLiteral("(words)") : runs.at(i));

    static const QRegularExpression placeholder(QStringLiteral(R"(%L?\d+|\(\*\.\w+\))"));
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        parts.append(match.next().captured());
    static const QRegularExpression ends(QStringLiteral(R"(^(\s*).*?(\s*)$)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const auto blanks = ends.match(runs.at(words));
    parts << QLatin1String("lead:") + blanks.captured(1) << QLatin1String("trail:") + blanks.captured(2);
    return parts;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyMessageMarked();
    void sameTextsAsTheCode_data();
    void sameTextsAsTheCode();
    void entryFinished_data();
    void entryFinished();
    void fixedPartsFound_data();
    void fixedPartsFound();
    void fixedPartsCatchChanges_data();
    void fixedPartsCatchChanges();

private:
    QHash<QString, QList<Entry>> m_files;
    QSet<QString> m_marked;
};

void TestTranslations::initTestCase()
{
    const QDir source(QStringLiteral(QUILLOMAR_SOURCE_DIR));
    for (const char *file : {"app/messages.h", "ui/mainwindowform.cpp"})
        m_marked.unite(markedTexts(source.filePath(QString::fromLatin1(file)), QStringLiteral("MainWindow")));
    m_marked.unite(markedTexts(source.filePath(QStringLiteral("ui/accessibility.cpp")),
                               QStringLiteral("Accessibility")));
    m_marked.unite(markedTexts(source.filePath(QStringLiteral("app/messages.h")), QStringLiteral("Upgrade")));
    QVERIFY2(m_marked.size() > 50, "the marked texts were not found");
    for (const char *language : Languages) {
        const QString path = source.filePath(QStringLiteral("translations/quillomar_%1.ts").arg(language));
        QString declared;
        QList<Entry> entries;
        QString error;
        QVERIFY2(readTs(path, declared, entries, error), qPrintable(path + QLatin1String(": ") + error));
        QCOMPARE(declared, QString::fromLatin1(language));
        m_files.insert(declared, entries);
    }
}

void TestTranslations::everyMessageMarked()
{
    // A text added to messages.h without QT_TRANSLATE_NOOP reaches no .ts
    // file and stays English; the window's title alone is a name.
    QFile file(QDir(QStringLiteral(QUILLOMAR_SOURCE_DIR)).filePath(QStringLiteral("app/messages.h")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString code = QString::fromUtf8(file.readAll());
    static const QRegularExpression constant(QStringLiteral(R"(constexpr\s+char\s+(\w+)\[\]\s*=\s*(\S+))"));
    QStringList unmarked;
    int constants = 0;
    for (auto match = constant.globalMatch(code); match.hasNext();) {
        const auto found = match.next();
        ++constants;
        if (!found.captured(2).startsWith(QLatin1String("QT_TRANSLATE_NOOP(")) &&
            found.captured(1) != QLatin1String("WindowTitle"))
            unmarked.append(found.captured(1));
    }
    QVERIFY(constants > 30);
    QVERIFY2(unmarked.isEmpty(),
             qPrintable(QLatin1String("not marked: ") + unmarked.join(QLatin1String(", "))));
}

void TestTranslations::sameTextsAsTheCode_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : Languages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTranslations::sameTextsAsTheCode()
{
    // A text the code marks and the file lacks shows in English; one the
    // file has and the code no longer marks is obsolete. Either way: run
    // the update_translations target and finish what it adds.
    QFETCH(QString, language);
    QSet<QString> inFile;
    for (const Entry &entry : m_files.value(language))
        if (entry.type != QLatin1String("obsolete") && entry.type != QLatin1String("vanished"))
            inFile.insert(keyed(entry.context, entry.source));
    QStringList missing = QSet<QString>(m_marked).subtract(inFile).values();
    QStringList obsolete = QSet<QString>(inFile).subtract(m_marked).values();
    missing.sort();
    obsolete.sort();
    QVERIFY2(missing.isEmpty(),
             qPrintable(QLatin1String("not in the file: ") + missing.join(QLatin1String(" | "))));
    QVERIFY2(obsolete.isEmpty(),
             qPrintable(QLatin1String("obsolete: ") + obsolete.join(QLatin1String(" | "))));
}

void TestTranslations::entryFinished_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("translation");
    for (auto file = m_files.cbegin(); file != m_files.cend(); ++file)
        for (const Entry &entry : file.value())
            QTest::newRow(qPrintable(file.key() + QLatin1String(": ") + keyed(entry.context, entry.source)))
                << entry.type << entry.translation;
}

void TestTranslations::entryFinished()
{
    QFETCH(QString, type);
    QFETCH(QString, translation);
    QCOMPARE(type, QString());
    QVERIFY(!translation.trimmed().isEmpty());
}

void TestTranslations::fixedPartsFound_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    for (auto file = m_files.cbegin(); file != m_files.cend(); ++file)
        for (const Entry &entry : file.value())
            QTest::newRow(qPrintable(file.key() + QLatin1String(": ") + keyed(entry.context, entry.source)))
                << entry.source << entry.translation;
}

void TestTranslations::fixedPartsFound()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QCOMPARE(fixedParts(translation), fixedParts(source));
}

void TestTranslations::fixedPartsCatchChanges_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::newRow("colour") << QStringLiteral("<span style=' color:#ff0000;'>Save file fail!</span><br/>")
                            << QStringLiteral("<span style=' color:#0080ff;'>X</span><br/>");
    QTest::newRow("blank before the break")
        << QStringLiteral("<span style='color:#0080ff'>Connect servo success!</span> <br/>")
        << QStringLiteral("<span style='color:#0080ff'>X</span><br/>");
    QTest::newRow("tag dropped") << QStringLiteral("Connect.<pre>\r\n</pre>") << QStringLiteral("X.\r\n");
    QTest::newRow("leading blank") << QStringLiteral(" Connect") << QStringLiteral("X");
    QTest::newRow("file pattern") << QStringLiteral("binary(*.bin)") << QStringLiteral("X(*.bat)");
    QTest::newRow("placeholder") << QStringLiteral("%1 of %2") << QStringLiteral("%1 von");
}

void TestTranslations::fixedPartsCatchChanges()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QVERIFY(fixedParts(source) != fixedParts(translation));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
