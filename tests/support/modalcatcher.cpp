// SPDX-License-Identifier: GPL-3.0-or-later
#include "modalcatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

// Polls every 5 ms for the active modal widget; the timer also fires inside a box's nested event
// loop, which is what lets poll() close a box while the program is blocked in it. Boxes with OK
// are recorded and clicked away, questions go to answerQuestion() when an answer is queued, and
// file dialogs use up m_fileAnswers. Answers must be queued before the dialog they are meant for
// is polled.
ModalCatcher::ModalCatcher(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &ModalCatcher::poll);
    m_timer->start(5);
}

void ModalCatcher::queueFileAnswer(const QString &path)
{
    m_fileAnswers.enqueue(path);
}

void ModalCatcher::queueBoxAnswer(const QString &buttonText, std::function<bool()> ready)
{
    m_boxAnswers.enqueue({buttonText, std::move(ready)});
}

QStringList ModalCatcher::boxTexts() const
{
    QStringList texts;
    for (const CaughtBox &box : m_boxes)
        texts.append(box.text);
    return texts;
}

QVector<CaughtBox> ModalCatcher::takeBoxes()
{
    // Swapping empties the member, so the next call returns only boxes caught since this one.
    QVector<CaughtBox> taken;
    taken.swap(m_boxes);
    return taken;
}

QStringList ModalCatcher::takeFileDialogs()
{
    QStringList taken;
    taken.swap(m_fileDialogs);
    return taken;
}

void ModalCatcher::clear()
{
    m_boxes.clear();
    m_fileDialogs.clear();
    m_fileAnswers.clear();
    m_boxAnswers.clear();
    m_unexpected = 0;
}

void ModalCatcher::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        // A box with OK never uses up a queued answer. A question with nothing queued ends with
        // result 0 and does not count as unexpected.
        if (ok || m_boxAnswers.isEmpty()) {
            m_boxes.append({box->windowTitle(), box->text(), box->informativeText()});
            if (ok)
                ok->click();
            else
                box->done(0);
            return;
        }
        answerQuestion(box);
        return;
    }
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        m_fileDialogs.append(dialog->windowTitle());
        if (m_fileAnswers.isEmpty()) {
            ++m_unexpected;
            dialog->reject();
            return;
        }
        const QString answer = m_fileAnswers.dequeue();
        if (answer.isEmpty()) {
            dialog->reject();
            return;
        }
        // Type the name as a user would; accept() then takes it as is.
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(answer);
        dialog->selectFile(answer);
        QMetaObject::invokeMethod(dialog, "accept"); // protected in QFileDialog, a slot of QDialog
        return;
    }
    ++m_unexpected;
    modal->close();
}

void ModalCatcher::answerQuestion(QMessageBox *box)
{
    // A ready() that runs an event loop lets the timer call poll() again; without this guard it
    // would be asked again from inside itself.
    if (m_asking)
        return;
    // The same box is polled many times while it waits, but is recorded once.
    if (m_waitingBox != box) {
        m_boxes.append({box->windowTitle(), box->text(), box->informativeText()});
        m_waitingBox = box;
    }
    const BoxAnswer &answer = m_boxAnswers.head();
    if (answer.ready) {
        m_asking = true;
        const bool ready = answer.ready();
        m_asking = false;
        // The box may have gone meanwhile, closed by the program.
        if (!ready || m_waitingBox != box)
            return;
    }
    // The answer is taken and the waiting box forgotten before the click, because the click may
    // lead straight to the next box.
    const QString buttonText = m_boxAnswers.dequeue().buttonText;
    m_waitingBox = nullptr;
    const auto buttons = box->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->text() == buttonText) {
            button->click();
            return;
        }
    }
    // No button has exactly this text; the answer is used up all the same.
    ++m_unexpected;
    box->done(0);
}
