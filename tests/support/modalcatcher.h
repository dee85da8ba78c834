// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Closes the program's modal boxes and file dialogs from a timer, so the real
// nested event loop runs, and records what each box said.
// Needs Qt::AA_DontUseNativeDialogs (set by QuillomarTest::initApplication).

#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QMessageBox;
class QTimer;

struct CaughtBox {
    QString title;
    QString text;
    QString informativeText; // what to check, below the text
};

class ModalCatcher : public QObject
{
    Q_OBJECT
public:
    explicit ModalCatcher(QObject *parent = nullptr);

    // Answers for the next file dialogs, in order: a path to accept, or an
    // empty string to cancel. A dialog with no queued answer is cancelled
    // and recorded as unexpected.
    void queueFileAnswer(const QString &path);

    // Answers for the next message boxes that have no OK button (questions),
    // in order: the button with `buttonText` is clicked once `ready` holds
    // (at once without it); until then the box stays open, its nested event
    // loop running, and `ready` is asked every few milliseconds. A question
    // with no queued answer is closed unanswered, as by Escape.
    void queueBoxAnswer(const QString &buttonText, std::function<bool()> ready = {});
    // Queued answers no question has taken yet (a box the program closed
    // itself leaves its answer here).
    int pendingBoxAnswers() const { return m_boxAnswers.size(); }

    // Message boxes seen so far (closed with OK), oldest first.
    const QVector<CaughtBox> &boxes() const { return m_boxes; }
    QStringList boxTexts() const;
    QVector<CaughtBox> takeBoxes();
    // File dialogs seen: their window titles.
    const QStringList &fileDialogs() const { return m_fileDialogs; }
    QStringList takeFileDialogs();
    int unexpectedDialogs() const { return m_unexpected; }
    void clear();

private:
    void poll();
    void answerQuestion(QMessageBox *box);

    QTimer *m_timer;
    QVector<CaughtBox> m_boxes;
    QStringList m_fileDialogs;
    QQueue<QString> m_fileAnswers;
    struct BoxAnswer {
        QString buttonText;
        std::function<bool()> ready;
    };
    QQueue<BoxAnswer> m_boxAnswers;
    QPointer<QMessageBox> m_waitingBox; // recorded, waiting for its answer to be ready
    bool m_asking = false;              // inside a `ready`, which may run event loops of its own
    int m_unexpected = 0;
};
