// SPDX-License-Identifier: GPL-3.0-or-later
// The driver of the Wine rows, linked only into quillomar-driven.exe with the
// program's own main(): once the window is up it runs the steps of the file
// named by QUILLOMAR_DRIVER_SCRIPT through the window's widgets, by object
// name, and closes the boxes and file dialogs they open. Each step's outcome
// goes to QUILLOMAR_DRIVER_REPORT; the first failure ends the program with
// exit code 1.
//
// Steps, one a line (# starts a comment; the last argument takes the rest of
// the line, so texts and paths may hold spaces):
//   select <combo> <text>     choose an item, waiting for it to be listed
//   click <button>            click it (a box or dialog it opens is closed)
//   set <spinbox> <value>     set a spin box
//   tab <index>               show a page of tabWidget
//   file <path>               the answer to the next file dialog
//   log <text>                wait for a new log line that reads <text>, as
//                             shown (HTML folds runs of spaces into one)
//   box <text>                wait for a box that said <text> (* for any)
//   text <widget> <text>      wait for a line edit or button to read <text>
//   frames <hex>[,<hex>...]   wait for the peer's next frames, exactly these
//   filehex <hex> <path>      the file holds exactly these bytes
//   touch <path>              make an empty file (the peer watches for it)
//   hold <port> / release     keep a port open, as another program would
//   items <combo> <a,b,...>   wait for the combo box to list exactly these
//   serialcomm hide <port>    take the port out of the system's port map
//   serialcomm restore        put it back
//   devicechange arrival|removal <port>
//                             send the window the WM_DEVICECHANGE Windows
//                             sends when a port comes or goes
//   sleep <ms>                let time pass
//   quit                      close the window; unclaimed boxes fail the run
#include "modalcatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QSerialPort>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>

#include <functional>

#include <windows.h>

#include <dbt.h>

namespace {

constexpr int StepTimeoutMs = 20000;

class Driver : public QObject
{
public:
    Driver(QStringList steps, const QString &reportPath)
        : m_steps(std::move(steps))
        , m_report(reportPath)
    {
        m_report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
        connect(&m_timer, &QTimer::timeout, this, &Driver::tick);
        m_timer.start(10);
    }

private:
    enum class Outcome { Done, Waiting, Failed };

    QMainWindow *window() const
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *main = qobject_cast<QMainWindow *>(widget))
                return main;
        return nullptr;
    }

    template <typename T>
    T *widget(const QString &name)
    {
        QMainWindow *main = window();
        T *found = main ? main->findChild<T *>(name) : nullptr;
        if (!found)
            m_why = QStringLiteral("no widget %1").arg(name);
        return found;
    }

    void note(const QString &line)
    {
        m_report.write(line.toUtf8() + '\n');
        m_report.flush();
    }

    // New log lines since the last look: the log shows its newest lines, so
    // a line is new when the text that held it was not there before.
    void collectLog()
    {
        auto *edit = window() ? window()->findChild<QTextEdit *>(QStringLiteral("textEdit")) : nullptr;
        if (!edit)
            return;
        const QString text = edit->toPlainText();
        if (text == m_lastLogText)
            return;
        QStringList lines = text.split(QLatin1Char('\n'));
        const QStringList before = m_lastLogText.split(QLatin1Char('\n'));
        int kept = 0;
        // The longest tail of the old text that starts the new text.
        for (int n = qMin(before.size(), lines.size()); n > 0; --n) {
            if (before.mid(before.size() - n) == lines.mid(0, n)) {
                kept = n;
                break;
            }
        }
        for (const QString &line : lines.mid(kept))
            if (!line.trimmed().isEmpty())
                m_newLog.append(line.trimmed());
        m_lastLogText = text;
    }

    QStringList readFrames()
    {
        QFile file(m_framesPath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList frames = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return frames.mid(m_framesSeen);
    }

    Outcome run(const QString &verb, const QString &arg)
    {
        const QString first = arg.section(QLatin1Char(' '), 0, 0);
        const QString rest = arg.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("select")) {
            auto *combo = widget<QComboBox>(first);
            if (!combo)
                return Outcome::Failed;
            const int index = combo->findText(rest);
            if (index < 0) {
                m_why = QStringLiteral("%1 lists %2").arg(first, itemsOf(combo));
                return Outcome::Waiting;
            }
            combo->setCurrentIndex(index);
            return Outcome::Done;
        }
        if (verb == QLatin1String("click")) {
            auto *button = widget<QAbstractButton>(first);
            if (!button)
                return Outcome::Failed;
            button->click();
            return Outcome::Done;
        }
        if (verb == QLatin1String("set")) {
            auto *spin = widget<QSpinBox>(first);
            if (!spin)
                return Outcome::Failed;
            spin->setValue(rest.toInt());
            return Outcome::Done;
        }
        if (verb == QLatin1String("tab")) {
            auto *tabs = widget<QTabWidget>(QStringLiteral("tabWidget"));
            if (!tabs)
                return Outcome::Failed;
            tabs->setCurrentIndex(arg.toInt());
            return Outcome::Done;
        }
        if (verb == QLatin1String("file")) {
            m_catcher.queueFileAnswer(arg);
            return Outcome::Done;
        }
        if (verb == QLatin1String("log")) {
            collectLog();
            while (!m_newLog.isEmpty()) {
                if (m_newLog.takeFirst() == arg)
                    return Outcome::Done;
            }
            m_why = QStringLiteral("the log reads: %1").arg(m_lastLogText.simplified());
            return Outcome::Waiting;
        }
        if (verb == QLatin1String("box")) {
            QVector<CaughtBox> boxes = m_catcher.takeBoxes();
            m_boxes += boxes;
            for (int i = 0; i < m_boxes.size(); ++i) {
                if (arg == QLatin1String("*") ? !m_boxes.at(i).text.isEmpty() : m_boxes.at(i).text == arg) {
                    m_why = m_boxes.takeAt(i).text;
                    return Outcome::Done;
                }
            }
            m_why = QStringLiteral("boxes seen: %1").arg(boxTexts());
            return Outcome::Waiting;
        }
        if (verb == QLatin1String("text")) {
            QWidget *target = widget<QWidget>(first);
            if (!target)
                return Outcome::Failed;
            QString shown;
            if (auto *edit = qobject_cast<QLineEdit *>(target))
                shown = edit->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(target))
                shown = button->text();
            if (shown == rest)
                return Outcome::Done;
            m_why = QStringLiteral("%1 reads \"%2\"").arg(first, shown);
            return Outcome::Waiting;
        }
        if (verb == QLatin1String("framelog")) {
            m_framesPath = arg;
            m_framesSeen = 0;
            return Outcome::Done;
        }
        if (verb == QLatin1String("frames")) {
            const QStringList expected = arg.toLower().split(QLatin1Char(','));
            const QStringList seen = readFrames();
            if (seen.size() < expected.size()) {
                m_why = QStringLiteral("%1 of %2 frames: %3")
                            .arg(seen.size())
                            .arg(expected.size())
                            .arg(seen.join(QLatin1Char(',')));
                return Outcome::Waiting;
            }
            if (seen.mid(0, expected.size()) != expected) {
                m_why = QStringLiteral("frames were %1").arg(seen.join(QLatin1Char(',')));
                return Outcome::Failed;
            }
            m_framesSeen += expected.size();
            return Outcome::Done;
        }
        if (verb == QLatin1String("filehex")) {
            QFile file(rest);
            if (!file.open(QIODevice::ReadOnly)) {
                m_why = QStringLiteral("cannot open %1: %2").arg(rest, file.errorString());
                return Outcome::Failed;
            }
            const QByteArray bytes = file.readAll().toHex();
            if (bytes == first.toLatin1())
                return Outcome::Done;
            m_why = QStringLiteral("the file holds %1").arg(QString::fromLatin1(bytes));
            return Outcome::Failed;
        }
        if (verb == QLatin1String("touch")) {
            QFile file(arg);
            if (file.open(QIODevice::WriteOnly))
                return Outcome::Done;
            m_why = file.errorString();
            return Outcome::Failed;
        }
        if (verb == QLatin1String("hold")) {
            m_held.setPortName(arg);
            if (m_held.open(QIODevice::ReadWrite))
                return Outcome::Done;
            m_why = m_held.errorString();
            return Outcome::Failed;
        }
        if (verb == QLatin1String("release")) {
            m_held.close();
            return Outcome::Done;
        }
        if (verb == QLatin1String("items")) {
            auto *combo = widget<QComboBox>(first);
            if (!combo)
                return Outcome::Failed;
            const QString listed = itemsOf(combo);
            if (listed == QLatin1Char('[') + rest + QLatin1Char(']'))
                return Outcome::Done;
            m_why = QStringLiteral("%1 lists %2").arg(first, listed);
            return Outcome::Waiting;
        }
        if (verb == QLatin1String("serialcomm"))
            return serialComm(first, rest);
        if (verb == QLatin1String("devicechange"))
            return deviceChange(first, rest);
        if (verb == QLatin1String("sleep")) {
            return m_stepClock.elapsed() >= arg.toInt() ? Outcome::Done : Outcome::Waiting;
        }
        if (verb == QLatin1String("quit")) {
            m_boxes += m_catcher.takeBoxes();
            if (!m_boxes.isEmpty() || m_catcher.unexpectedDialogs() > 0) {
                m_why = QStringLiteral("unclaimed boxes: %1; unexpected dialogs: %2")
                            .arg(boxTexts())
                            .arg(m_catcher.unexpectedDialogs());
                return Outcome::Failed;
            }
            return Outcome::Done;
        }
        m_why = QStringLiteral("unknown step");
        return Outcome::Failed;
    }

    Outcome serialComm(const QString &action, const QString &port)
    {
        HKEY key = nullptr;
        if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ | KEY_WRITE,
                            &key) != ERROR_SUCCESS) {
            m_why = QStringLiteral("cannot open SERIALCOMM");
            return Outcome::Failed;
        }
        Outcome outcome = Outcome::Failed;
        if (action == QLatin1String("restore")) {
            const QString data = m_hiddenPort.second;
            if (::RegSetValueExW(key, reinterpret_cast<LPCWSTR>(m_hiddenPort.first.utf16()), 0, REG_SZ,
                                 reinterpret_cast<const BYTE *>(data.utf16()),
                                 DWORD((data.size() + 1) * 2)) == ERROR_SUCCESS)
                outcome = Outcome::Done;
        } else {
            wchar_t name[256];
            wchar_t data[256];
            for (DWORD i = 0;; ++i) {
                DWORD nameSize = 256;
                DWORD dataSize = sizeof data;
                DWORD type = 0;
                if (::RegEnumValueW(key, i, name, &nameSize, nullptr, &type, reinterpret_cast<BYTE *>(data),
                                    &dataSize) != ERROR_SUCCESS)
                    break;
                if (type != REG_SZ || QString::fromWCharArray(data) != port)
                    continue;
                m_hiddenPort = {QString::fromWCharArray(name), port};
                if (::RegDeleteValueW(key, name) == ERROR_SUCCESS)
                    outcome = Outcome::Done;
                break;
            }
        }
        ::RegCloseKey(key);
        if (outcome != Outcome::Done)
            m_why = QStringLiteral("SERIALCOMM unchanged");
        return outcome;
    }

    Outcome deviceChange(const QString &what, const QString &port)
    {
        const std::wstring name = port.toStdWString();
        QByteArray buffer(int(sizeof(DEV_BROADCAST_PORT_W) + name.size() * sizeof(wchar_t)), '\0');
        auto *broadcast = reinterpret_cast<DEV_BROADCAST_PORT_W *>(buffer.data());
        broadcast->dbcp_size = DWORD(buffer.size());
        broadcast->dbcp_devicetype = DBT_DEVTYP_PORT;
        wcscpy(broadcast->dbcp_name, name.c_str());
        const WPARAM event = what == QLatin1String("arrival") ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE;
        ::SendMessageW(reinterpret_cast<HWND>(window()->winId()), WM_DEVICECHANGE, event,
                       reinterpret_cast<LPARAM>(broadcast));
        return Outcome::Done;
    }

    static QString itemsOf(const QComboBox *combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }

    QString boxTexts() const
    {
        QStringList texts;
        for (const CaughtBox &box : m_boxes)
            texts.append(box.text);
        return texts.join(QLatin1String(" | "));
    }

    void tick()
    {
        if (!window())
            return;
        collectLog();
        while (m_next < m_steps.size()) {
            const QString line = m_steps.at(m_next).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
                ++m_next;
                continue;
            }
            if (!m_stepClock.isValid())
                m_stepClock.start();
            m_why.clear();
            const QString verb = line.section(QLatin1Char(' '), 0, 0);
            const Outcome outcome = run(verb, line.section(QLatin1Char(' '), 1));
            if (outcome == Outcome::Waiting && m_stepClock.elapsed() < StepTimeoutMs)
                return;
            if (outcome != Outcome::Done) {
                note(QStringLiteral("FAIL %1: %2 (%3)").arg(m_next + 1).arg(line, m_why));
                m_timer.stop();
                QCoreApplication::exit(1);
                return;
            }
            note(QStringLiteral("ok %1 (%2 ms): %3%4")
                     .arg(m_next + 1)
                     .arg(m_stepClock.elapsed())
                     .arg(line, m_why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m_why)));
            m_stepClock.invalidate();
            ++m_next;
            if (verb == QLatin1String("quit")) {
                m_timer.stop();
                window()->close();
                return;
            }
            return; // one step a tick, so what a step started gets its turn
        }
    }

    QStringList m_steps;
    QFile m_report;
    QTimer m_timer;
    ModalCatcher m_catcher;
    QVector<CaughtBox> m_boxes;
    int m_next = 0;
    QElapsedTimer m_stepClock;
    QString m_why;
    QString m_lastLogText;
    QStringList m_newLog;
    QString m_framesPath;
    int m_framesSeen = 0;
    QSerialPort m_held;
    QPair<QString, QString> m_hiddenPort; // SERIALCOMM value name, port
};

void startDriver()
{
    // Qt's own dialogs, which the catcher can fill in; the system's are not widgets.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QFile script(qEnvironmentVariable("QUILLOMAR_DRIVER_SCRIPT"));
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream(stderr) << "driver: cannot read the script " << script.fileName() << "\n";
        QTimer::singleShot(0, [] { QCoreApplication::exit(2); });
        return;
    }
    const QStringList steps = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'));
    new Driver(steps, qEnvironmentVariable("QUILLOMAR_DRIVER_REPORT"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
