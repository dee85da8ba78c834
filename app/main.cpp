#include "app/mainwindow.h"

#include <QApplication>
#include <QFont>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Lets desktops match the window to its installed entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quillomar.Quillomar"));
    // The form's font is a Windows face; where it is missing, a narrow face
    // keeps the texts inside their fixed-size widgets.
    QFont::insertSubstitutions(QString::fromUtf8("微软雅黑"), {QStringLiteral("DejaVu Sans Condensed"),
                                                               QStringLiteral("Liberation Sans Narrow")});
    MainWindow window;
    window.show();
    return app.exec();
}
