// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    applyStartupSettings();
    QApplication app(argc, argv);
    Translations::install();
    // Lets desktops match the window to its installed entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quillomar.Quillomar"));
    MainWindow window;
    window.show();
    return app.exec();
}
