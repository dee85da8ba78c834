#include "modalcatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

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

QStringList ModalCatcher::boxTexts() const
{
    QStringList texts;
    for (const CaughtBox &box : m_boxes)
        texts.append(box.text);
    return texts;
}

QVector<CaughtBox> ModalCatcher::takeBoxes()
{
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
    m_unexpected = 0;
}

void ModalCatcher::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        m_boxes.append({box->windowTitle(), box->text()});
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        if (ok)
            ok->click();
        else
            box->done(0);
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
