// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <vector>

static void initTranslationResources()
{
    // The .qm files live in a static library; make sure the linker keeps them.
    Q_INIT_RESOURCE(quillomar_translations);
}

namespace {

Q_LOGGING_CATEGORY(lcTranslations, "quillomar.translations", QtWarningMsg)

// The translators now installed, ours first; replaced by the next install().
std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void removeInstalled()
{
    for (const auto &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
}

QString qtTranslationsPath()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

// Qt's own texts (the box buttons, the file dialog). Debian ships them in a
// package of their own, the Windows folder next to the program; without
// them Qt's parts stay English.
void installQtTranslations(const QString &language)
{
    const QStringList paths = {qtTranslationsPath(),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const char *catalog : {"qtbase", "qtserialport"}) {
        auto translator = std::make_unique<QTranslator>();
        const QString name = QString::fromLatin1(catalog);
        const bool loaded = std::any_of(paths.cbegin(), paths.cend(), [&](const QString &path) {
            return translator->load(QLocale(language), name, QStringLiteral("_"), path);
        });
        if (!loaded) {
            qCDebug(lcTranslations) << "no" << catalog << "translation for" << language << "in" << paths;
            continue;
        }
        QCoreApplication::installTranslator(translator.get());
        installed().push_back(std::move(translator));
    }
}

} // namespace

namespace Translations {

QStringList available()
{
    // From the build's one list of languages (cmake/translations.cmake).
    return QString::fromLatin1(QUILLOMAR_LANGUAGES).split(QLatin1Char(','));
}

QString pick(const QStringList &uiLanguages)
{
    const QStringList offered = available();
    for (const QString &name : uiLanguages) {
        const QLocale locale(name.trimmed());
        // C and POSIX, and what QLocale makes of a name it cannot read:
        // LANGUAGE=xx:de lists "xx", "C", "de". A later choice may still be one.
        if (locale.language() == QLocale::C)
            continue;
        if (locale.language() == QLocale::English)
            return QString();
        // The script counts too: zh_CN is the simplified one, so zh_TW
        // reads the next choice.
        for (const QString &language : offered) {
            const QLocale translation(language);
            if (translation.language() == locale.language() && translation.script() == locale.script())
                return language;
        }
    }
    return QString();
}

QString install(const QStringList &uiLanguages, const QString &folder)
{
    initTranslationResources();
    removeInstalled();
    const QString language = pick(uiLanguages);
    if (language.isEmpty())
        return QString();

    auto translator = std::make_unique<QTranslator>();
    const QString file = QStringLiteral("quillomar_") + language;
    // A damaged file does not load; an empty one loads but knows nothing.
    if (!translator->load(file, folder) || translator->isEmpty()) {
        qCWarning(lcTranslations) << "the" << language << "translation in" << folder
                                  << "does not load; the window stays English";
        return QString();
    }
    QCoreApplication::installTranslator(translator.get());
    installed().push_back(std::move(translator));
    installQtTranslations(language);
    return language;
}

} // namespace Translations

QString uiText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}
