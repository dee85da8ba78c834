#pragma once
// Closes the program's modal boxes and file dialogs from a timer, so the real
// nested event loop runs, and records what each box said.
// Needs Qt::AA_DontUseNativeDialogs (set by QuillomarTest::initApplication).

#include <QObject>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QVector>

class QTimer;

struct CaughtBox {
    QString title;
    QString text;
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

    QTimer *m_timer;
    QVector<CaughtBox> m_boxes;
    QStringList m_fileDialogs;
    QQueue<QString> m_fileAnswers;
    int m_unexpected = 0;
};
