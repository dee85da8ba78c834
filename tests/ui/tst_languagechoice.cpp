// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the window comes up in: the choice from the system's UI
// languages, the same choice made from the environment by a real start,
// English when nothing fits or the translation is missing or damaged, and an
// English window that is the same as one that never looked for a translation.

#include "windowtestcase.h"

#include "app/startup.h"
#include "app/translations.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// One executable plays two parts: main() looks for this variable and, when it is set, acts as the
// program starting up and prints what it chose; otherwise it runs the tests. Most tests call
// Translations directly in this process and then build a window to read its texts, while
// startFollowsTheEnvironment launches the executable again, so that the choice is made from a
// fresh environment. The installed translation belongs to the process, not to a window, so it is
// installed before the window is built and tearDown() takes it back.
const char ChildVariable[] = "QUILLOMAR_LANGUAGES_CHILD";

// Every text the form shows, one per line, by object name.
QStringList formTexts(const MainWindow &window)
{
    // The list follows the order of findChildren, so two windows built alike can be compared line
    // by line. Widgets without an object name are kept and show up as "=text".
    QStringList texts;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts.append(name + QLatin1Char('=') + button->text());
        else if (auto *label = qobject_cast<QLabel *>(widget))
            texts.append(name + QLatin1Char('=') + label->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            texts.append(name + QLatin1Char('=') + group->title());
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts.append(name + QLatin1Char('=') + combo->itemText(i));
        else if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts.append(name + QLatin1Char('=') + tabs->tabText(i));
    }
    return texts;
}

// A start as main() makes it, in the environment the test gives: prints
// the language installed and the first tab's title.
int startChild(int argc, char *argv[])
{
    // Has to come before the QApplication, since Qt takes up settings such as scaling when the
    // application object is constructed.
    applyStartupSettings();
    QApplication app(argc, argv);
    // Called without a list, unlike in the other tests, so the languages come from the environment
    // the parent test prepared. The window is built afterwards and takes its texts from the
    // result.
    const QString language = Translations::install();
    MainWindow window(nullptr, [] { return QStringList(); });
    const auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // The title is written as UTF-8 whatever the locale, because the parent decodes it as UTF-8
    // and a C locale could lose the letters of "Réglages" or "設定". When no language was installed
    // the first line is empty but still printed, so the title stays on the second.
    std::printf("%s\n%s\n", qPrintable(language), tabs->tabText(0).toUtf8().constData());
    return 0;
}

} // namespace

// Qt Test runs each test once for every row its _data partner adds. The window and createWindow()
// come from the base class.
class TestLanguageChoice : public WindowTestCase
{
    Q_OBJECT

private slots:
    void pickFromUiLanguages_data();
    void pickFromUiLanguages();
    void everyLanguageLoads_data();
    void everyLanguageLoads();
    void startFollowsTheEnvironment_data();
    void startFollowsTheEnvironment();
    void badResourceGivesEnglish_data();
    void badResourceGivesEnglish();
    void englishWindowUnchanged_data();
    void englishWindowUnchanged();
    void qtTextsTranslatedToo();

private:
    // Without this a German row would leak into the next test: englishWindowUnchanged, for one,
    // takes its reference window before it installs anything.
    void tearDown() override { Translations::install({QStringLiteral("C")}); }
};

void TestLanguageChoice::pickFromUiLanguages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    // Languages are separated by "|". SkipEmptyParts turns "" into an empty list instead of a list
    // holding one empty string.
    const auto row = [](const char *name, const char *languages, const char *language) {
        QTest::newRow(name) << QString::fromLatin1(languages).split(QLatin1Char('|'), Qt::SkipEmptyParts)
                            << QString::fromLatin1(language);
    };
    row("nothing", "", "");
    row("C", "C", "");
    row("POSIX", "POSIX", "");
    row("C.UTF-8", "C.UTF-8", "");
    row("German of Germany", "de-DE|de|de-Latn-DE", "de");
    row("German of Switzerland", "de-CH", "de");
    row("Spanish of Mexico", "es-MX", "es");
    row("French of Canada", "fr-CA", "fr");
    row("Japanese", "ja-JP|ja|ja-Jpan-JP", "ja");
    row("Chinese of China", "zh-CN|zh|zh-Hans-CN", "zh_CN");
    row("Chinese, simplified", "zh-Hans", "zh_CN");
    row("Chinese of Singapore", "zh-SG", "zh_CN");
    // Traditional Chinese must not be served the simplified translation: both zh entries are
    // passed over and French is taken. With Hong Kong alone, in the next row, nothing is left and
    // the result is English.
    row("Chinese of Taiwan, then French", "zh-TW|zh-Hant-TW|fr", "fr");
    row("Chinese of Hong Kong", "zh-HK", "");
    // English ends the search, as it needs no translation; the German behind it must not win. "C"
    // does not end it: in "xx|C|de|de-DE" below, German is still found.
    row("English first", "en-US|de-DE", "");
    row("English of Britain first", "en-GB|ja", "");
    row("untranslated, then French", "pt-BR|pt|fr-FR", "fr");
    row("untranslated only", "pt-BR|pt|pt-Latn-BR", "");
    row("unknown, C, then German", "xx|C|de|de-DE", "de");
    row("unknown country", "xx-YY|C", "");
    row("garbage", "!!@@|%%", "");
    row("blanks around", " de-DE ", "de");
    row("underscore form", "ja_JP", "ja");
}

void TestLanguageChoice::pickFromUiLanguages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(Translations::pick(uiLanguages), language);
}

void TestLanguageChoice::everyLanguageLoads_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("settingsTab");
    // Paired by index with Translations::available(), here zh_CN, de, es, fr, ja. A new language
    // needs its title at the same position; the size check notices a missing title, and a wrong
    // order fails in the rows themselves.
    const QStringList tabs = {QString::fromUtf8("设置"), QStringLiteral("Einstellungen"),
                              QStringLiteral("Ajustes"), QStringLiteral("Réglages"),
                              QString::fromUtf8("設定")};
    const QStringList languages = Translations::available();
    QCOMPARE(languages.size(), tabs.size());
    for (int i = 0; i < languages.size(); ++i)
        QTest::newRow(qPrintable(languages.at(i))) << languages.at(i) << tabs.at(i);
}

void TestLanguageChoice::everyLanguageLoads()
{
    // Each language the program offers is compiled in and chosen by its own name.
    QFETCH(QString, language);
    QFETCH(QString, settingsTab);
    QCOMPARE(Translations::pick({language}), language);
    // install() returns the language it really loaded, so this also fails when the choice is right
    // but the translation cannot be loaded.
    QCOMPARE(Translations::install({language}), language);
    createWindow();
    QCOMPARE(window->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->tabText(0), settingsTab);
}

void TestLanguageChoice::startFollowsTheEnvironment_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstTab");
    const QString settings = QStringLiteral("Settings");
    const QString einstellungen = QStringLiteral("Einstellungen");
    // Splits at blanks, so a value cannot contain one. "LANGUAGE=" stays in the list and sets the
    // variable to an empty value.
    const auto vars = [](const char *list) { return QString::fromLatin1(list).split(QLatin1Char(' ')); };
    QTest::newRow("LANG=de_DE, LANGUAGE empty") << vars("LANG=de_DE LANGUAGE=") << "de" << einstellungen;
    QTest::newRow("LANGUAGE=xx:de") << vars("LANGUAGE=xx:de LANG=C.UTF-8") << "de" << einstellungen;
    QTest::newRow("LC_ALL over LANG")
        << vars("LC_ALL=ja_JP.UTF-8 LANG=de_DE.UTF-8") << "ja" << QString::fromUtf8("設定");
    QTest::newRow("LC_MESSAGES") << vars("LC_MESSAGES=fr_FR.UTF-8 LANG=C") << "fr"
                                 << QStringLiteral("Réglages");
    QTest::newRow("LANG=zh_CN.UTF-8") << vars("LANG=zh_CN.UTF-8") << "zh_CN" << QString::fromUtf8("设置");
    QTest::newRow("LANGUAGE=pt:es") << vars("LANGUAGE=pt:es LANG=pt_BR.UTF-8") << "es"
                                    << QStringLiteral("Ajustes");
    // English heads LANGUAGE, so neither the German after it nor the German in LANG is used.
    QTest::newRow("LANGUAGE=en:de") << vars("LANGUAGE=en:de LANG=de_DE.UTF-8") << "" << settings;
    QTest::newRow("LANG=C") << vars("LANG=C") << "" << settings;
    QTest::newRow("LANG=POSIX") << vars("LANG=POSIX") << "" << settings;
    QTest::newRow("nothing set") << vars("LANG=") << "" << settings;
    QTest::newRow("LANG=pt_BR.UTF-8") << vars("LANG=pt_BR.UTF-8") << "" << settings;
    QTest::newRow("LANG=zh_TW.UTF-8") << vars("LANG=zh_TW.UTF-8") << "" << settings;
    QTest::newRow("LANG malformed") << vars("LANG=!!@@ LANGUAGE=") << "" << settings;
    QTest::newRow("LANG=xx_YY") << vars("LANG=xx_YY") << "" << settings;
    QTest::newRow("LANGUAGE=:") << vars("LANGUAGE=: LANG=") << "" << settings;
}

void TestLanguageChoice::startFollowsTheEnvironment()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, language);
    QFETCH(QString, firstTab);
    // The rest of the environment is kept, as the child needs it to run at all; just the locale
    // variables are cleared, so the tester's own language cannot decide a row.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    // Cut at the first "=": "LANG=de_DE" gives the name LANG and the value de_DE.
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    // Sends the child into startChild(). Without it the child would run the whole test again and
    // start children of its own.
    environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // "de\nEinstellungen\n" becomes "de", "Einstellungen" and an empty rest. value() gives an
    // empty string for a line that is not there, so a silent child passes the language check of an
    // English row but fails on the tab title.
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), language);
    QCOMPARE(lines.value(1), firstTab);
}

void TestLanguageChoice::badResourceGivesEnglish_data()
{
    QTest::addColumn<QByteArray>("content"); // of quillomar_de.qm; null: no file
    // The damaged files are made from the real German translation, so that they differ from a
    // working one only by the cut. The size check below makes sure that both cuts really shorten
    // it.
    QFile good(QStringLiteral(":/i18n/quillomar_de.qm"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray qm = good.readAll();
    QVERIFY(qm.size() > 100);
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("not a translation") << QByteArray("<TS>this is no .qm file</TS>\n").repeated(20);
    QTest::newRow("cut after the magic") << qm.left(16);
    QTest::newRow("cut in half") << qm.left(qm.size() / 2);
    QTest::newRow("sound, as a control") << qm;
}

void TestLanguageChoice::badResourceGivesEnglish()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Asks for null, not for empty: the "empty" row must still write a file of zero bytes, while
    // "missing" leaves the folder bare. The file is closed at the end of the block, which flushes
    // it before install() reads it.
    if (!content.isNull()) {
        QFile file(folder.filePath(QStringLiteral("quillomar_de.qm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
    }
    // The expectation hangs on the row's name, so renaming the control row means changing this
    // too.
    const bool sound = QByteArray(QTest::currentDataTag()).startsWith("sound");
    // Set up before install() gives the warning. An expected message that never comes fails the
    // test, so this also demands the warning, and the control row must not ask for it.
    if (!sound)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not load")));
    QCOMPARE(Translations::install({QStringLiteral("de-DE")}, folder.path()),
             sound ? QStringLiteral("de") : QString());
    createWindow();
    const auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->tabText(0), sound ? QStringLiteral("Einstellungen") : QStringLiteral("Settings"));
}

void TestLanguageChoice::englishWindowUnchanged_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::newRow("C") << QStringList {QStringLiteral("C")};
    QTest::newRow("untranslated") << QStringList {QStringLiteral("pt-BR"), QStringLiteral("pt")};
    QTest::newRow("English before German") << QStringList {QStringLiteral("en-US"), QStringLiteral("de")};
}

void TestLanguageChoice::englishWindowUnchanged()
{
    // The window as it was before any translation existed: nothing looked up.
    QFETCH(QStringList, uiLanguages);
    createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList before = formTexts(*window);
    const QImage beforeShot = window->grab().toImage();
    // The texts and the picture are copies and outlive the window, so the second window is built
    // with the first one gone.
    window.reset();

    QCOMPARE(Translations::install(uiLanguages), QString());
    createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(formTexts(*window), before);
    QVERIFY(window->grab().toImage() == beforeShot);
}

void TestLanguageChoice::qtTextsTranslatedToo()
{
    QCOMPARE(Translations::install({QStringLiteral("de-DE")}), QStringLiteral("de"));
    // Debian's qttranslations5-l10n / qt6-translations-l10n (setup-debian.sh).
    QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") == QLatin1String("Abbrechen"),
             "Qt's own German translation (qtbase_de.qm) was not installed");
    // Going back to "C" must also remove Qt's own translation; translate() then returns the source
    // text.
    Translations::install({QStringLiteral("C")});
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

int main(int argc, char *argv[])
{
    // Decided before any QApplication exists, because startChild() applies its settings first and
    // then creates its own, and a process can hold only one at a time.
    if (qEnvironmentVariableIsSet(ChildVariable))
        return startChild(argc, argv);
    QApplication app(argc, argv);
    TestLanguageChoice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languagechoice.moc"
