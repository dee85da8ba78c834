// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window in the user's language. The English texts of messages.h and of
// the form are the source; translations/quillomar_<language>.ts hold the
// others, compiled in as :/i18n/quillomar_<language>.qm.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace Translations {

// The languages that have a translation, as named in the .qm files, in the
// order of the one list in cmake/translations.cmake.
QStringList available();

// The first of `uiLanguages` (most wanted first, as QLocale::uiLanguages
// gives them) that has a translation; empty for English. English ends the
// search; C, POSIX, names that are no language and languages without a
// translation are passed over, and when nothing is left it is English.
QString pick(const QStringList &uiLanguages);

// Installs the window's translation for the language pick() chooses, and
// Qt's own for its dialogs and buttons where the system has them. Returns
// the language installed, empty when the window stays English: also when
// the translation in `folder` is missing or damaged. Needs the application.
QString install(const QStringList &uiLanguages = QLocale::system().uiLanguages(),
                const QString &folder = QStringLiteral(":/i18n"));

} // namespace Translations

// A text of messages.h (or any "MainWindow" text) in the installed language.
QString uiText(const char *text);
