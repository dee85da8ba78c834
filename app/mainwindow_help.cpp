// SPDX-License-Identifier: GPL-3.0-or-later
// The window explains itself: each parameter's help, what to check when
// Connect fails, the whole log for a report (Copy log, Save log...), and the
// adapter of the chosen port.
#include "app/mainwindow.h"

#include "app/announcer.h"
#include "app/messages.h"
#include "app/paramhelp.h"
#include "app/translations.h"

#include "servo/porterror.h"
#include "servo/portlist.h"
#include "servo/servolink.h"
#include "ui/keyboard.h"
#include "ui/mainwindowform.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QStyledItemDelegate>
#include <QSysInfo>
#include <QTextEdit>

#include <functional>

namespace {

// The text arrives in a variable, which the translation tools cannot extract, so callers wrap
// their literals in QT_TRANSLATE_NOOP. The lookup runs on each call and gives the source text back
// when there is no translation.
QString help(const char *text)
{
    return QCoreApplication::translate(HelpContext, text);
}

// The log pane is read-only and has no menu of its own; its context-menu
// events pass here first.
class ContextMenuFilter : public QObject
{
public:
    // In the initializer the inner show is the parameter, which hides the member of the same name.
    ContextMenuFilter(QObject *parent, std::function<void(const QPoint &)> show)
        : QObject(parent)
        , show(std::move(show))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The type check makes the cast below valid; returning false lets the watched widget
        // handle its other events as usual.
        if (event->type() != QEvent::ContextMenu)
            return false;
        // QMenu::popup wants screen coordinates, hence the global position.
        show(static_cast<QContextMenuEvent *>(event)->globalPos());
        // True ends the event here, so the text pane does not open its standard menu as well.
        return true;
    }

private:
    std::function<void(const QPoint &)> show;
};

// Beside a port's name in the drop-down list: its adapter.
constexpr int PortDetailsRole = Qt::UserRole + 1;

// Adds the adapter only to what the open list draws. The item's own text stays the bare port name,
// which describePorts and logReport look up with findPort.
class PortItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call fills option->text from the item, so it has to come before the details are
        // appended.
        QStyledItemDelegate::initStyleOption(option, index);
        // An item without stored details yields an invalid QVariant, which becomes an empty
        // string, and the name is drawn alone.
        const QString details = index.data(PortDetailsRole).toString();
        if (!details.isEmpty())
            option->text += QStringLiteral(" — ") + details;
    }
};

// As QMessageBox::critical makes it (one OK button, no default), with what
// to check below the text.
void showBox(QWidget *parent, const QString &title, const QString &text, const QStringList &checks)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::NoButton, parent);
    box.addButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::NoButton);
    QString items;
    for (const QString &check : checks)
        items += QStringLiteral("<li>") + check.toHtmlEscaped() + QStringLiteral("</li>");
    // The markup makes the message box treat this as rich text, so the heading and each check are
    // escaped before they go in.
    box.setInformativeText(QStringLiteral("<p>") +
                           help(QT_TRANSLATE_NOOP("Help", "What to check:")).toHtmlEscaped() +
                           QStringLiteral("</p><ul>") + items + QStringLiteral("</ul>"));
    box.exec();
}

} // namespace

void MainWindow::installHelp()
{
    auto *copyAction = new QAction(help(QT_TRANSLATE_NOOP("Help", "Copy log")), this);
    copyAction->setObjectName(QStringLiteral("actionCopyLog"));
    copyAction->setShortcut(portableKeys("Ctrl+Shift+C"));
    connect(copyAction, &QAction::triggered, this, &MainWindow::copyLog);
    auto *saveAction = new QAction(help(QT_TRANSLATE_NOOP("Help", "Save log…")), this);
    saveAction->setObjectName(QStringLiteral("actionSaveLog"));
    saveAction->setShortcut(portableKeys("Ctrl+Shift+S"));
    connect(saveAction, &QAction::triggered, this, &MainWindow::saveLog);
    // Added to the window, so their keys work wherever the focus is.
    addAction(copyAction);
    addAction(saveAction);

    // The menu holds the same two actions as the window, so a shortcut and a menu entry end in the
    // same slot. The window owns the menu and the filter, whose lambda keeps a bare pointer to the
    // menu.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("logMenu"));
    menu->addAction(copyAction);
    menu->addAction(saveAction);
    auto *filter = new ContextMenuFilter(this, [menu](const QPoint &at) { menu->popup(at); });
    // A right click reaches the viewport, while the keyboard's menu key goes to the text edit that
    // has the focus. Both need the filter, or one of the two ways would miss this menu.
    ui->textEdit->installEventFilter(filter);
    ui->textEdit->viewport()->installEventFilter(filter);

    ui->comboBox_com->setItemDelegate(new PortItemDelegate(ui->comboBox_com));
    // The signal has more than one overload in Qt 5, so the one with the index is picked by type.
    connect(ui->comboBox_com, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::showChosenPort);
}

void MainWindow::showParamHelpFor(bool connected)
{
    // Default levels depend on the model word, so they are looked up only for a connected servo;
    // otherwise levels stays as ServoDefaults creates it.
    ServoDefaults defaults;
    defaults.connected = connected;
    if (connected)
        defaults.levels = servo.link.defaultLevels(servo.modelWord);
    showParamHelp(ui, defaults);
}

void MainWindow::showErrorWithChecks(const QString &text, const QStringList &checks)
{
    const QString title = uiText(Messages::ErrorTitle);
    // Logged before the box opens, because showBox returns only when the user has closed it. Each
    // check gets an entry of its own: an error with two checks makes three entries.
    sessionLog.addMessage((title + QStringLiteral(": ") + text).toHtmlEscaped());
    for (const QString &check : checks)
        sessionLog.addMessage(QStringLiteral("- ") + check.toHtmlEscaped());
    showBox(this, title, text, checks);
}

void MainWindow::showPortOpenError()
{
    // The port keeps only its latest error, so this has to run before anything else is done with
    // the port after the failed open.
    const PortOpenFailure failure = openFailure(*serialPort);
    showErrorWithChecks(serialPort->errorString(), connectChecks(failure.trouble, failure.holder));
}

// The header is built anew on each call, so it tells the port and the servo as they are when the
// log is copied or saved, not as they were when its lines were written.
QString MainWindow::logReport() const
{
    QStringList header;
    header << QStringLiteral("Quillomar %1, log of %2")
                  .arg(QStringLiteral(QUILLOMAR_VERSION), QDateTime::currentDateTime().toString(Qt::ISODate));
    header << QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()));
    header << QStringLiteral("System: %1, %2 %3, %4")
                  .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                       QSysInfo::currentCpuArchitecture());
    // The port as chosen; the list stays as it is while the port is open.
    const QString port = ui->comboBox_com->currentText();
    if (port.isEmpty()) {
        header << QStringLiteral("Port: none chosen");
    } else {
        // The adapters are listed afresh. A port that has since been unplugged is not found, and
        // its name stands alone.
        const QVector<PortEntry> adapters = listPorts();
        const PortEntry *entry = findPort(adapters, port);
        const QString details = entry ? adapterDetails(*entry) : QString();
        header << QStringLiteral("Port: %1%2")
                      .arg(port, details.isEmpty() ? QString() : QStringLiteral(" — ") + details);
    }
    if (!servoConnected()) {
        header << QStringLiteral("Servo: not connected");
    } else {
        const QString model = servo.link.modelName(servo.modelWord);
        // Each arg call fills the lowest markers left: the first takes %1 and %2, then the model
        // word becomes %3 and the version %4. Reordering the calls would swap the values. A model
        // without a name is still identified by its word.
        header << QStringLiteral("Servo: %1 family, model %2 (model word %3), version %4")
                      .arg(QString::fromLatin1(servo.link.family->name),
                           model.isEmpty() ? QStringLiteral("unknown") : model)
                      .arg(servo.modelWord)
                      .arg(servo.link.versionText);
    }
    return sessionLog.report(header);
}

void MainWindow::copyLog()
{
    QGuiApplication::clipboard()->setText(logReport());
}

void MainWindow::saveLog()
{
    const QString path =
        QFileDialog::getSaveFileName(this, help(QT_TRANSLATE_NOOP("Help", "Save log")),
                                     QDir::home().filePath(QStringLiteral("quillomar-log.txt")),
                                     help(QT_TRANSLATE_NOOP("Help", "Text files (*.txt)")));
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // save leaves an earlier log at that path as it was.
    QSaveFile file(path);
    const QByteArray report = logReport().toUtf8();
    // The steps stop at the first failure. The count is compared in UTF-8 bytes, so a short write
    // is a failure too, and commit is then not reached.
    if (file.open(QIODevice::WriteOnly) && file.write(report) == report.size() && file.commit())
        return;
    // The log stays in memory for another try; the path is the user's
    // business, so it goes in the box but not in the log.
    const QString text = help(QT_TRANSLATE_NOOP("Help", "The log could not be saved."));
    const QString title = uiText(Messages::ErrorTitle);
    sessionLog.addMessage((title + QStringLiteral(": ") + text).toHtmlEscaped());
    // The file's error string names the reason of the step that failed; the box shows it after the
    // path.
    showBox(this, title, text,
            {QDir::toNativeSeparators(path) + QStringLiteral(": ") + file.errorString(),
             help(QT_TRANSLATE_NOOP("Help", "Choose a folder you may write to."))});
}

// Expects the drop-down to hold the port names already and only adds roles to its items; the names
// and the chosen index do not change.
void MainWindow::describePorts()
{
    QComboBox *box = ui->comboBox_com;
    if (box->count() == 0)
        return;
    const QVector<PortEntry> adapters = listPorts();
    for (int index = 0; index < box->count(); ++index) {
        const QString name = box->itemText(index);
        const PortEntry *entry = findPort(adapters, name);
        const QString details = entry ? adapterDetails(*entry) : QString();
        if (details.isEmpty())
            continue; // the name alone
        const QString line = name + QStringLiteral(" — ") + details;
        // The delegate draws the details after the name, so this role leaves the name out. The
        // tooltip and the accessible description stand alone and carry both: COM3 with details
        // "USB adapter" gives "COM3 — USB adapter".
        box->setItemData(index, details, PortDetailsRole);
        box->setItemData(index, line, Qt::ToolTipRole);
        box->setItemData(index, line, Qt::AccessibleDescriptionRole);
    }
    // The closed box keeps its size and shows the name; the open list is
    // as wide as its longest line.
    QAbstractItemView *list = box->view();
    // The size hint comes from the delegate and so counts the details too. The frame is added for
    // both sides: a hint of 200 with a frame of 1 gives 202.
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth());
    // Setting item data does not change the index, so currentIndexChanged would not bring the new
    // line to the closed box.
    showChosenPort();
}

void MainWindow::showChosenPort()
{
    // With no port chosen, or none described, this is empty, and the lines below clear what the
    // previous port left.
    const QString line = ui->comboBox_com->currentData(Qt::ToolTipRole).toString();
    ui->comboBox_com->setToolTip(line);
    Announcer::setValueLine(ui->comboBox_com, line);
}
