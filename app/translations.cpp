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
    return {QStringLiteral("zh_CN"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
            QStringLiteral("ja")};
}

QString pick(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        const QLocale locale(name.trimmed());
        switch (locale.language()) {
        case QLocale::C:
            // C and POSIX, and what QLocale makes of a name it cannot read:
            // LANGUAGE=xx:de lists "xx", "C", "de". A later choice may still be one.
            continue;
        case QLocale::English:
            return QString();
        case QLocale::Chinese:
            // Only the simplified script is translated; zh_TW reads the next choice.
            if (locale.script() == QLocale::SimplifiedHanScript)
                return QStringLiteral("zh_CN");
            continue;
        case QLocale::German:
            return QStringLiteral("de");
        case QLocale::Spanish:
            return QStringLiteral("es");
        case QLocale::French:
            return QStringLiteral("fr");
        case QLocale::Japanese:
            return QStringLiteral("ja");
        default:
            continue;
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
