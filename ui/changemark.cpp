// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/changemark.h"

#include <QPainter>

namespace {
// Places and paints a round mark beside a field; the constructor only sets its position and leaves
// it hidden, so the owner decides when to show it.
constexpr int Gap = 7;      // between the field and the mark
constexpr qreal Dot = 10.0; // diameter
} // namespace

QColor ChangeMark::color()
{
    return QColor(176, 0, 32);
}

ChangeMark::ChangeMark(QWidget *field, QWidget *plate)
    : QWidget(plate)
{
    setObjectName(QStringLiteral("changeMark_") + field->objectName());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Assumes the plate's parent is also an ancestor of the field: the field's corner is mapped
    // there, then shifted into plate coordinates.
    const QRect at(field->mapTo(plate->parentWidget(), QPoint(0, 0)) - plate->pos(), field->size());
    // The + 1 offsets QRect::center() rounding down: a 26 pixel high field at y 12 gives 24, so
    // the mark starts at 18 and both have their middle at 25.
    setGeometry(at.right() + Gap, at.center().y() - Size / 2 + 1, Size, Size);
    hide();
}

void ChangeMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    const QRectF area(rect());
    painter.drawEllipse(QRectF(area.center().x() - Dot / 2, area.center().y() - Dot / 2, Dot, Dot));
}
