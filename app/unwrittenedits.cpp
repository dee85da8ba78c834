// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/unwrittenedits.h"

#include "app/announcer.h"
#include "app/edittexts.h"
#include "ui/changemark.h"
#include "ui/mainwindowform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>

namespace {
const QString TitleMarker = QStringLiteral("[*]");
}

UnwrittenEdits::UnwrittenEdits(QMainWindow *window, MainWindowForm *ui)
    : QObject(window)
    , m_window(window)
{
    // Slots 0 to 6 take the spin boxes and slot 7 the combo box. formValues() casts each widget by
    // its slot without a check, and the plates below pair up by the same index, so the three lists
    // must keep one order.
    const std::array<QSpinBox *, FieldCount - 1> spinBoxes = {ui->spinBox_1, ui->spinBox_2, ui->spinBox_3,
                                                              ui->spinBox_4, ui->spinBox_5, ui->spinBox_6,
                                                              ui->spinBox_7};
    for (int i = 0; i < FieldCount - 1; ++i) {
        m_fields[i] = spinBoxes[i];
        connect(spinBoxes[i], qOverload<int>(&QSpinBox::valueChanged), this, &UnwrittenEdits::update);
    }
    m_fields[FieldCount - 1] = ui->comboBox_s8;
    connect(ui->comboBox_s8, qOverload<int>(&QComboBox::currentIndexChanged), this, &UnwrittenEdits::update);
    const std::array<QWidget *, FieldCount> plates = {ui->pushButton_s1, ui->pushButton_s2, ui->pushButton_s3,
                                                      ui->pushButton_s4, ui->pushButton_s5, ui->pushButton_s6,
                                                      ui->pushButton_s7, ui->pushButton_s8};
    for (int i = 0; i < FieldCount; ++i)
        m_marks[i] = new ChangeMark(m_fields[i], plates[i]);
}

UnwrittenEdits::Values UnwrittenEdits::formValues() const
{
    Values values {};
    for (int i = 0; i < FieldCount - 1; ++i)
        values[i] = static_cast<QSpinBox *>(m_fields[i])->value();
    // The index is -1 while the combo box has no selection, and it is compared like any other
    // value.
    values[FieldCount - 1] = static_cast<QComboBox *>(m_fields[FieldCount - 1])->currentIndex();
    return values;
}

void UnwrittenEdits::setHeld(const Values &values)
{
    m_held = values;
    // No field signal fires when only the held block changes, so the marks are recomputed here.
    update();
}

void UnwrittenEdits::forget()
{
    m_held.reset();
    // With m_held empty the comparison in update() is false for all fields, which clears the marks
    // and the title.
    update();
}

bool UnwrittenEdits::anyMarked() const
{
    for (bool marked : m_marked)
        if (marked)
            return true;
    return false;
}

void UnwrittenEdits::update()
{
    const Values values = formValues();
    // Held 1500 and shown 1510 marks the field; going back to 1500 unmarks it. Testing m_held
    // first keeps an empty optional from being dereferenced.
    for (int i = 0; i < FieldCount; ++i)
        mark(i, m_held && values[i] != (*m_held)[i]);

    // Qt shows the marker only while the window is modified; the title
    // carries it only then, so the window's title reads as it always did.
    QString title = m_window->windowTitle();
    if (anyMarked()) {
        // Later edits find the placeholder already there and do not add a second one. It goes in
        // before the modified flag is set and comes out after the flag is cleared, since Qt
        // expects it in a modified window's title.
        if (!title.contains(TitleMarker))
            m_window->setWindowTitle(title + TitleMarker);
        m_window->setWindowModified(true);
    } else if (title.contains(TitleMarker)) {
        m_window->setWindowModified(false);
        m_window->setWindowTitle(title.remove(TitleMarker));
    }
}

void UnwrittenEdits::mark(int index, bool changed)
{
    // update() passes through here for all eight fields on any change; only a field whose state
    // flips touches its note and mark.
    if (m_marked[index] == changed)
        return;
    m_marked[index] = changed;
    Announcer::setNote(m_fields[index], changed ? editText(EditTexts::ChangedNotWritten) : QString());
    m_marks[index]->setVisible(changed);
}

QString editText(const char *text)
{
    return QCoreApplication::translate("Edits", text);
}
