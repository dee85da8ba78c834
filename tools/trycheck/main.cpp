// SPDX-License-Identifier: GPL-3.0-or-later
// quillomar-try-check: the real window, as tools/try-emulator.sh --check runs
// it in place of the program. It waits until the port box lists the port
// named on the command line, chooses it, presses Connect and waits for the
// log to report the servo, then closes the window. Exit code 0 when the
// servo connected, 1 otherwise; either way one line on stdout says what
// happened. The shipped program has no hook of this kind on purpose.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "modalcatcher.h"
#include "programtexts.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int DefaultTimeoutMs = 20000;

// Formats the list for messages: two entries give "[ttyS0,ttyS1]", and an empty box gives "[]"
// rather than nothing.
QString itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Polls the window from a timer in two phases, first until the port is listed and then until the
// log shows success. Every outcome goes through finish(), which closes the window and leaves the
// exit code in result().
class ConnectCheck : public QObject
{
public:
    ConnectCheck(MainWindow &window, QString port, int timeoutMs)
        : m_window(window)
        , m_port(std::move(port))
        , m_timeoutMs(timeoutMs)
        , m_success(QTextDocumentFragment::fromHtml(ProgramText::ConnectServo).toPlainText().trimmed())
    {
        m_combo = window.findChild<QComboBox *>(QStringLiteral("comboBox_com"));
        m_connect = window.findChild<QPushButton *>(QStringLiteral("pushButton_connect"));
        m_log = window.findChild<QTextEdit *>(QStringLiteral("textEdit"));
        connect(&m_timer, &QTimer::timeout, this, &ConnectCheck::poll);
        // One clock covers both phases. With a timeout of 20000 ms, a port listed after 15000 ms
        // leaves about 5000 ms for the servo to answer.
        m_clock.start();
        m_timer.start(10);
    }

    int result() const { return m_result; }

private:
    void poll()
    {
        // Checked here rather than in the constructor, so that finish() closes the window while
        // the event loop is already running.
        if (!m_combo || !m_connect || !m_log)
            return finish(false,
                          QStringLiteral("the form lacks comboBox_com, pushButton_connect or textEdit"));
        // Looked at before the log, so a caught box fails the run even when the success text is
        // already there.
        const QStringList boxes = m_catcher.boxTexts();
        if (!boxes.isEmpty())
            return finish(false, QStringLiteral("a box said: %1").arg(boxes.join(QLatin1String(" | "))));
        if (m_listedAfterMs < 0) {
            // findText() matches the whole text by default, so "ttyS1" does not pick "ttyS10".
            const int index = m_combo->findText(m_port);
            if (index < 0) {
                if (m_clock.elapsed() > m_timeoutMs)
                    finish(false, QStringLiteral("%1 was never listed; the port box lists %2")
                                      .arg(m_port, itemsOf(m_combo)));
                return;
            }
            // Setting this ends the first phase, so later polls skip the search and Connect is
            // pressed only once.
            m_listedAfterMs = m_clock.elapsed();
            m_listed = itemsOf(m_combo);
            m_combo->setCurrentIndex(index);
            m_connect->click();
            return;
        }
        if (m_log->toPlainText().contains(m_success)) {
            return finish(true, QStringLiteral("the port box listed %1 after %2 ms (%3); \"%4\" after %5 ms")
                                    .arg(m_port)
                                    .arg(m_listedAfterMs)
                                    .arg(m_listed, m_success)
                                    .arg(m_clock.elapsed()));
        }
        // Tested after the log, so success found on a late poll still counts.
        if (m_clock.elapsed() > m_timeoutMs)
            finish(false, QStringLiteral("no \"%1\"; the log reads: %2")
                              .arg(m_success, m_log->toPlainText().simplified()));
    }

    void finish(bool ok, const QString &what)
    {
        // Stopped first so that no later poll can print a second line or change the result.
        m_timer.stop();
        m_result = ok ? 0 : 1;
        QTextStream(stdout) << (ok ? "try-check: ok: " : "try-check: FAIL: ") << what << Qt::endl;
        m_window.close();
    }

    // Must outlive this object; main() declares the window first, so it is destroyed last.
    MainWindow &m_window;
    const QString m_port;
    const int m_timeoutMs;
    // Plain text, because poll() searches the log's toPlainText(), where markup no longer appears.
    const QString m_success;
    QComboBox *m_combo = nullptr;
    QPushButton *m_connect = nullptr;
    QTextEdit *m_log = nullptr;
    ModalCatcher m_catcher;
    QTimer m_timer;
    QElapsedTimer m_clock;
    // -1 means not listed yet; 0 would not do, since a port can be listed within the first
    // millisecond.
    qint64 m_listedAfterMs = -1;
    QString m_listed;
    // Starts as failure, so a window closed before finish() runs still gives exit code 1.
    int m_result = 1;
};

} // namespace

int main(int argc, char *argv[])
{
    applyStartupSettings();
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); // the box catcher closes Qt's own boxes
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Starts the window, connects to the servo on PORT and exits 0 when that worked."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("port"),
                                 QStringLiteral("Port name as the port box lists it, e.g. ttyS0."));
    const QCommandLineOption timeoutOption(
        QStringLiteral("timeout-ms"),
        QStringLiteral("Give up after this long (default %1).").arg(DefaultTimeoutMs), QStringLiteral("ms"),
        QString::number(DefaultTimeoutMs));
    parser.addOption(timeoutOption);
    parser.process(app);
    // showHelp() ends the process with code 2, so constFirst() below has exactly one argument to
    // read.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    MainWindow window;
    window.show();
    ConnectCheck check(window, parser.positionalArguments().constFirst(),
                       parser.value(timeoutOption).toInt());
    app.exec();
    return check.result();
}
