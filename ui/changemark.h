// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mark beside a field whose value the servo does not hold yet: a dark
// red dot on the white plate of the field's row (7:1 against white), drawn
// in device pixels so it stays round at 2x. It shows only while needed; a
// window without marks is the window as it always was.
#include <QColor>
#include <QWidget>

class ChangeMark : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Size = 14; // form pixels, square
    static QColor color();

    // Hidden, just right of `field`, on `plate`, the button the field's row
    // lies on (so the page's own children stay as they are).
    ChangeMark(QWidget *field, QWidget *plate);

protected:
    void paintEvent(QPaintEvent *event) override;
};
