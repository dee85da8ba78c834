// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QStringList>

void applyStartupSettings()
{
    // The form is laid out in fixed pixels; scaled as a whole it keeps every
    // text in its place on a high-DPI desktop. Qt 6 always scales.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    // 125 % and 150 % desktops get 1.25 and 1.5, not a rounded 1 or 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    // The form's font is a Windows face. WenQuanYi Micro Hei was made to
    // stand in for it and is narrow enough for the fixed-size widgets; the
    // others are last resorts where it is not installed.
    QFont::insertSubstitutions(QString::fromUtf8("微软雅黑"), {QStringLiteral("WenQuanYi Micro Hei"),
                                                               QStringLiteral("DejaVu Sans Condensed"),
                                                               QStringLiteral("Liberation Sans Narrow")});
}
