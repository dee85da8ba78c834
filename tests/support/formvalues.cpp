// SPDX-License-Identifier: GPL-3.0-or-later
#include "formvalues.h"

#include "ui/mainwindowform.h"

#include <QComboBox>
#include <QSpinBox>

namespace Fixture {

// Reads the widgets anew on each call; the last of the eight numbers is a combo box index, which
// Qt gives as -1 for no selection.
QVector<int> formValues(const MainWindowForm *form)
{
    return {form->spinBox_1->value(), form->spinBox_2->value(),         form->spinBox_3->value(),
            form->spinBox_4->value(), form->spinBox_5->value(),         form->spinBox_6->value(),
            form->spinBox_7->value(), form->comboBox_s8->currentIndex()};
}

} // namespace Fixture
