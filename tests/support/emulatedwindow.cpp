// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulatedwindow.h"

#include "deliveryprofiles.h"
#include "eventloop.h"
#include "programtexts.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

// Takes a BoxSnapshot the moment a message box is shown.
class BoxWatcher : public QObject
{
public:
    // The filter sits on the application because the window creates its boxes itself, so there is
    // no box to watch beforehand. It reads the window at each box, so the watcher must go before
    // the window does.
    explicit BoxWatcher(MainWindow *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }

    QVector<BoxSnapshot> snapshots;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (!box)
            return false;
        MainWindow &w = *m_window;
        // An application filter runs before the box gets its own Show event, so this is the state
        // the box was opened in. Returning false afterwards lets the box appear as usual.
        snapshots.append({box->text(), MainWindowTestAccess::servoTick(w), MainWindowTestAccess::servoOp(w),
                          MainWindowTestAccess::port(w)->isOpen(),
                          MainWindowTestAccess::form(w)->pushButton_connect->text(),
                          int(MainWindowTestAccess::servoRx(w).size())});
        return false;
    }

private:
    MainWindow *m_window;
};

EmulatedWindow::EmulatedWindow() = default;

EmulatedWindow::~EmulatedWindow()
{
    // The watcher holds a plain pointer to the window, so it goes first.
    m_boxWatcher.reset();
    m_window.reset(); // closes the port before its far end goes
    m_emulator.reset();
}

bool EmulatedWindow::open(PortList ports)
{
    // The device comes first because its pty path becomes the only candidate port.
    if (!plugInNewDevice())
        return false;
    if (ports == PortList::Emulator)
        candidatePorts = QStringList {m_emulator->slavePath()};
    // The window's backups go below the rig's folder, a fresh one each rig.
    qputenv("XDG_DATA_HOME", QFile::encodeName(files.filePath(QStringLiteral("data"))));
    // The window gets a function rather than a list, so a later change to candidatePorts shows the
    // next time it asks.
    m_window = std::make_unique<MainWindow>(nullptr, [this] { return candidatePorts; });
    record();
    const QString shown = form()->comboBox_com->currentText();
    if (ports == PortList::Emulator && shown != m_emulator->slavePath()) {
        m_error = QStringLiteral("the window lists %1, not %2").arg(shown, m_emulator->slavePath());
        return false;
    }
    return true;
}

void EmulatedWindow::record()
{
    posted.clear();
    progress.clear();
    // Each change of the text is taken as one new line, the newest in the log. This keeps the full
    // history although the log itself drops old lines. With the window as context object, the
    // connection ends with it.
    QObject::connect(form()->textEdit, &QTextEdit::textChanged, m_window.get(), [this] {
        const QStringList &lines = MainWindowTestAccess::messageLog(*m_window);
        if (!lines.isEmpty())
            posted.append({tick(), lines.last()});
    });
    // valueChanged fires only on a real change, so setting the same value twice leaves one entry.
    QObject::connect(form()->progressBar, &QProgressBar::valueChanged, m_window.get(),
                     [this](int value) { progress.append(value); });
    m_boxWatcher = std::make_unique<BoxWatcher>(m_window.get());
}

QStringList EmulatedWindow::close()
{
    // The window goes before anything is counted, so the visible widgets found below are those
    // that outlived it. The emulator stays until the rig ends or a new device replaces it.
    m_boxWatcher.reset();
    m_window.reset();
    QStringList leftovers;
    for (const QString &text : catcher.boxTexts())
        leftovers.append(QStringLiteral("box nobody took: ") + text);
    if (catcher.unexpectedDialogs() > 0)
        leftovers.append(QStringLiteral("unexpected dialogs: %1").arg(catcher.unexpectedDialogs()));
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets)
        if (widget->isVisible())
            leftovers.append(
                QStringLiteral("window left open: %1 %2")
                    .arg(QLatin1String(widget->metaObject()->className()), widget->windowTitle()));
    return leftovers;
}

bool EmulatedWindow::plugInNewDevice()
{
    // The assignment destroys the old device before the new one opens its pseudo-terminal.
    // References taken earlier from emulator() or servo() dangle from here on.
    m_emulator = std::make_unique<DeviceEmulator>();
    if (!m_emulator->open()) {
        m_error =
            QStringLiteral("the emulator's pseudo-terminal did not open: %1").arg(m_emulator->errorString());
        return false;
    }
    const QString delivery = chosenDeliveryProfile();
    // The profile is applied before setUpDevice, so a test that sets its own delivery there has
    // the last word.
    if (!delivery.isEmpty() && !applyDeliveryProfile(*m_emulator, delivery)) {
        m_error = QStringLiteral("QUILLOMAR_TEST_DELIVERY names no delivery profile: %1").arg(delivery);
        return false;
    }
    if (setUpDevice)
        setUpDevice(*m_emulator);
    return true;
}

QString EmulatedWindow::buttonText() const
{
    return form()->pushButton_connect->text();
}

bool EmulatedWindow::buttonEnabled() const
{
    return form()->pushButton_connect->isEnabled();
}

QString EmulatedWindow::lastLog() const
{
    const QStringList lines = log();
    return lines.isEmpty() ? QString() : lines.last();
}

QStringList EmulatedWindow::takeBoxTexts()
{
    QStringList texts;
    for (const CaughtBox &box : catcher.takeBoxes())
        texts.append(box.text);
    return texts;
}

void EmulatedWindow::click(QAbstractButton *button)
{
    button->click();
}

QStringList EmulatedWindow::messageTexts(bool withConnectWait, bool withNotes) const
{
    QStringList texts;
    for (const PostedMessage &message : posted)
        if ((withConnectWait || message.text != ProgramText::ConnectLcdWait) &&
            (withNotes || !ProgramText::isWindowNote(message.text)))
            texts.append(message.text);
    return texts;
}

bool EmulatedWindow::runUntilPosted(const QString &text, int timeoutMs)
{
    // Looks at everything posted since open(), so a line that came before the call ends the wait
    // at once. The connect waiting line and the window's notes are filtered out by messageTexts()
    // and would only run into the timeout.
    return runUntil([this, text] { return messageTexts().contains(text); }, timeoutMs);
}

const QVector<BoxSnapshot> &EmulatedWindow::boxSnapshots() const
{
    // The function returns a reference, so the case without a watcher needs an object that lives
    // on. After close() the snapshots are gone and this empty list is returned; copy them first if
    // they are still needed.
    static const QVector<BoxSnapshot> none;
    return m_boxWatcher ? m_boxWatcher->snapshots : none;
}

QString EmulatedWindow::writeFile(const QString &relativePath, const QByteArray &content)
{
    const QString path = files.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed write only warns, and the path is returned all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qWarning() << "cannot write" << path;
    return path;
}

void EmulatedWindow::chooseFirmware(const QString &path)
{
    // The answer has to be queued before the click, because the file dialog comes up within it.
    catcher.queueFileAnswer(path);
    form()->pushButton_lcdfirmware->click();
}

bool EmulatedWindow::loadFirmware(const QByteArray &content)
{
    if (!files.isValid())
        return false;
    const QString path = writeFile(QStringLiteral("Quillomar.bin"), content);
    chooseFirmware(path);
    return form()->lineEdit_lcdfirmware->text() == path;
}

bool EmulatedWindow::connectServo(int timeoutMs)
{
    // Remembers how many boxes were caught so far, so ranClean() blames this operation only for
    // later ones.
    const int boxesBefore = catcher.boxes().size();
    form()->pushButton_connect->click();
    // Both conditions are needed: the button text shows the connection, the idle state that
    // nothing is still pending after it.
    const bool done = runUntil(
        [this] { return buttonText() == ProgramText::DisconnectButton && servoOp() == ServoOp::Idle; },
        timeoutMs);
    return ranClean("connect", done, boxesBefore);
}

bool EmulatedWindow::readServo(int timeoutMs)
{
    const int boxesBefore = catcher.boxes().size();
    form()->pushButton_readData->click();
    // Idle alone also fits a click that started nothing, so the newest log line decides. Call
    // clearLog() first where a line from an earlier read could still be there.
    const bool done = runUntil([this] { return servoOp() == ServoOp::Idle; }, timeoutMs) &&
                      lastLog() == ProgramText::ReadServo;
    return ranClean("read", done, boxesBefore);
}

bool EmulatedWindow::ranClean(const char *what, bool done, int boxesBefore)
{
    // With two boxes caught before and three now, mid(2) leaves just the new one. An operation
    // that ended but raised a box still fails, with a text such as "read ended; boxes: ...".
    const QStringList boxes = catcher.boxTexts().mid(boxesBefore);
    if (done && boxes.isEmpty())
        return true;
    m_error = QStringLiteral("%1 %2; boxes: %3")
                  .arg(QLatin1String(what), done ? QStringLiteral("ended") : QStringLiteral("did not end"),
                       boxes.join(QStringLiteral(" | ")));
    qWarning().noquote() << m_error;
    return false;
}

bool EmulatedWindow::waitIdle(int timeoutMs)
{
    // True at once when nothing is pending, so start the operation first.
    return runUntil([this] { return servoOp() == ServoOp::Idle; }, timeoutMs);
}

bool EmulatedWindow::waitForServoFrames(int count, int timeoutMs)
{
    // The count is the total in the emulator's list, not the number of frames arriving after the
    // call.
    return runUntil([this, count] { return m_emulator->servoFrames().size() >= count; }, timeoutMs);
}

void EmulatedWindow::startUpgrade()
{
    form()->pushButton_lcdupgrade->click();
}

bool EmulatedWindow::runUntil(const std::function<bool()> &done, int timeoutMs)
{
    return EventLoop::runUntil(done, timeoutMs);
}

void EmulatedWindow::runFor(int ms)
{
    EventLoop::runFor(ms);
}
