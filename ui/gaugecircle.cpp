// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gaugecircle.h"

#include <QAccessible>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Everything is drawn in a fixed logical space and scaled to the widget,
// keeping the aspect ratio. The scale is an upper half circle: the minimum
// lies at nine o'clock, the maximum at three o'clock.
constexpr qreal LogicalWidth = 260.0;
constexpr qreal LogicalHeight = 140.0;
const QPointF Centre(130.0, 111.0);
constexpr qreal PanelRadius = 107.0;
constexpr qreal PanelBottom = 139.0;
constexpr qreal BandRadius = 98.0;
constexpr qreal BandWidth = 6.0;
constexpr qreal TickOuterRadius = 93.0;
constexpr qreal MajorTickLength = 11.0;
constexpr qreal MinorTickLength = 5.5;
constexpr qreal LabelRadius = 70.0;
constexpr qreal NeedleLength = 85.0;
constexpr qreal NeedleTail = 9.0;
constexpr qreal HubRadius = 7.0;
const QRectF ValueWindow(104.0, 121.0, 52.0, 15.0);

const QColor TextColor(235, 235, 235);
const QColor PanelTop(74, 72, 71);
const QColor PanelBottomColor(22, 22, 22);
const QColor BezelColor(120, 118, 116);

QPointF polar(qreal radius, qreal degrees)
{
    const qreal radians = qDegreesToRadians(degrees);
    return QPointF(Centre.x() + radius * qCos(radians), Centre.y() - radius * qSin(radians));
}

QRectF circleRect(qreal radius)
{
    return QRectF(Centre.x() - radius, Centre.y() - radius, 2 * radius, 2 * radius);
}

QString scaleText(double value)
{
    // Whole numbers without a decimal point, others with one decimal.
    if (qFuzzyCompare(value + 1.0, qRound(value) + 1.0))
        return QString::number(qRound(value));
    return QString::number(value, 'f', 1);
}

// Maps a value to its angle on the scale, clamped to the scale's ends.
qreal angleFor(double value, double minValue, double maxValue)
{
    const double span = maxValue - minValue;
    if (span <= 0.0)
        return 180.0;
    const double fraction = qBound(0.0, (value - minValue) / span, 1.0);
    return 180.0 - 180.0 * fraction;
}

void useLogicalCoordinates(QPainter &painter, const QSize &size)
{
    const qreal scale = qMin(size.width() / LogicalWidth, size.height() / LogicalHeight);
    painter.translate((size.width() - LogicalWidth * scale) / 2.0,
                      (size.height() - LogicalHeight * scale) / 2.0);
    painter.scale(scale, scale);
}

} // namespace

GaugeCircle::GaugeCircle(QWidget *parent)
    : QWidget(parent)
{
}

QSize GaugeCircle::sizeHint() const
{
    return QSize(261, 141);
}

void GaugeCircle::setMinValue(double minValue)
{
    m_minValue = minValue;
    invalidateFace();
}

void GaugeCircle::setMaxValue(double maxValue)
{
    m_maxValue = maxValue;
    invalidateFace();
}

void GaugeCircle::setScaleMajor(int scaleMajor)
{
    m_scaleMajor = scaleMajor;
    invalidateFace();
}

void GaugeCircle::setScaleMinor(int scaleMinor)
{
    m_scaleMinor = scaleMinor;
    invalidateFace();
}

void GaugeCircle::setUsedColor(const QColor &color)
{
    m_usedColor = color;
    update(); // the used part of the band follows the value, so it is not in the face
}

void GaugeCircle::setFreeColor(const QColor &color)
{
    m_freeColor = color;
    invalidateFace();
}

void GaugeCircle::setScaleColor(const QColor &color)
{
    m_scaleColor = color;
    invalidateFace();
}

void GaugeCircle::setPointerColor(const QColor &color)
{
    m_pointerColor = color;
    update();
}

void GaugeCircle::setOverlayColor(const QColor &color)
{
    m_overlayColor = color;
    invalidateFace();
}

void GaugeCircle::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
    // Screen readers follow the pointer (the value interface is makeAccessible's).
    QAccessibleValueChangeEvent moved(this, value);
    QAccessible::updateAccessibility(&moved);
    emit valueChanged(value);
}

void GaugeCircle::invalidateFace()
{
    m_face = QPixmap();
    update();
}

void GaugeCircle::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    invalidateFace();
}

void GaugeCircle::paintEvent(QPaintEvent *)
{
    // The face is cached in device pixels, so it is as sharp as the screen;
    // moved to a screen of another pixel ratio, it is drawn anew. Rounded up,
    // a fractional ratio still covers the whole widget.
    const qreal ratio = devicePixelRatioF();
    if (m_face.isNull() || !qFuzzyCompare(m_face.devicePixelRatio(), ratio)) {
        m_face = QPixmap(qCeil(width() * ratio), qCeil(height() * ratio));
        m_face.setDevicePixelRatio(ratio);
        m_face.fill(Qt::transparent);
        QPainter facePainter(&m_face);
        facePainter.setRenderHint(QPainter::Antialiasing);
        facePainter.setRenderHint(QPainter::TextAntialiasing);
        useLogicalCoordinates(facePainter, size());
        drawFace(facePainter);
    }

    QPainter painter(this);
    painter.drawPixmap(0, 0, m_face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    useLogicalCoordinates(painter, size());
    drawValue(painter);
}

void GaugeCircle::drawFace(QPainter &painter) const
{
    // The dial: an arch-shaped panel with a bezel.
    QPainterPath panel;
    panel.moveTo(Centre.x() - PanelRadius, PanelBottom - 6.0);
    panel.lineTo(Centre.x() - PanelRadius, Centre.y());
    panel.arcTo(circleRect(PanelRadius), 180.0, -180.0);
    panel.lineTo(Centre.x() + PanelRadius, PanelBottom - 6.0);
    panel.quadTo(Centre.x() + PanelRadius, PanelBottom, Centre.x() + PanelRadius - 6.0, PanelBottom);
    panel.lineTo(Centre.x() - PanelRadius + 6.0, PanelBottom);
    panel.quadTo(Centre.x() - PanelRadius, PanelBottom, Centre.x() - PanelRadius, PanelBottom - 6.0);
    panel.closeSubpath();

    QLinearGradient panelFill(0.0, Centre.y() - PanelRadius, 0.0, PanelBottom);
    panelFill.setColorAt(0.0, PanelTop);
    panelFill.setColorAt(1.0, PanelBottomColor);
    painter.setPen(QPen(BezelColor, 2.0));
    painter.setBrush(panelFill);
    painter.drawPath(panel);

    // The band in the free colour; the used part is laid over it with the value.
    painter.setPen(QPen(m_freeColor, BandWidth, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(circleRect(BandRadius), 0, 180 * 16);

    // Ticks and labels.
    const int majors = qMax(1, m_scaleMajor);
    const int minors = qMax(1, m_scaleMinor);
    const int steps = majors * minors;
    for (int step = 0; step <= steps; ++step) {
        const qreal angle = 180.0 - 180.0 * step / steps;
        const bool major = step % minors == 0;
        const qreal length = major ? MajorTickLength : MinorTickLength;
        painter.setPen(QPen(m_scaleColor, major ? 2.0 : 1.0, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(polar(TickOuterRadius, angle), polar(TickOuterRadius - length, angle));
    }

    QFont labelFont = font();
    labelFont.setPixelSize(11);
    labelFont.setBold(true);
    painter.setFont(labelFont);
    painter.setPen(m_scaleColor);
    for (int major = 0; major <= majors; ++major) {
        const double value = m_minValue + (m_maxValue - m_minValue) * major / majors;
        const QPointF anchor = polar(LabelRadius, 180.0 - 180.0 * major / majors);
        painter.drawText(QRectF(anchor.x() - 20.0, anchor.y() - 8.0, 40.0, 16.0), Qt::AlignCenter,
                         scaleText(value));
    }

    // A faint glass reflection over the upper half of the dial. It stays
    // inside the band, so used and free parts keep their true colours.
    constexpr qreal GlossRadius = BandRadius - BandWidth / 2.0 - 1.0;
    QColor glossTop = m_overlayColor;
    glossTop.setAlpha(34);
    QColor glossEnd = m_overlayColor;
    glossEnd.setAlpha(0);
    QLinearGradient gloss(0.0, Centre.y() - GlossRadius, 0.0, Centre.y() - PanelRadius * 0.35);
    gloss.setColorAt(0.0, glossTop);
    gloss.setColorAt(1.0, glossEnd);
    QPainterPath glossPath;
    glossPath.moveTo(polar(GlossRadius, 165.0));
    glossPath.arcTo(circleRect(GlossRadius), 165.0, -150.0);
    glossPath.quadTo(QPointF(Centre.x(), Centre.y() - PanelRadius * 0.45), polar(GlossRadius, 165.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawPath(glossPath);

    // The window that holds the value text.
    painter.setPen(QPen(BezelColor, 1.0));
    painter.setBrush(QColor(10, 10, 10));
    painter.drawRoundedRect(ValueWindow, 3.0, 3.0);
}

void GaugeCircle::drawValue(QPainter &painter) const
{
    const qreal angle = angleFor(m_value, m_minValue, m_maxValue);

    // The used part of the band, from the minimum up to the value.
    const int spanSixteenths = qRound((180.0 - angle) * 16.0);
    if (spanSixteenths > 0) {
        painter.setPen(QPen(m_usedColor, BandWidth, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(circleRect(BandRadius), 180 * 16, -spanSixteenths);
    }

    // The needle: a tapered blade through the hub with a short tail.
    const qreal radians = qDegreesToRadians(angle);
    const QPointF along(qCos(radians), -qSin(radians));
    const QPointF across(-along.y(), along.x());
    const QPointF tip = Centre + along * NeedleLength;
    const QPointF tail = Centre - along * NeedleTail;
    const QPolygonF needle(
        {tip, Centre + across * 3.2, tail + across * 2.0, tail - across * 2.0, Centre - across * 3.2});
    painter.setPen(QPen(m_pointerColor.darker(150), 0.8));
    painter.setBrush(m_pointerColor);
    painter.drawPolygon(needle);

    QRadialGradient hub(Centre, HubRadius, Centre - QPointF(2.0, 2.0));
    hub.setColorAt(0.0, QColor(150, 150, 150));
    hub.setColorAt(1.0, QColor(35, 35, 35));
    painter.setPen(QPen(m_pointerColor, 1.5));
    painter.setBrush(hub);
    painter.drawEllipse(Centre, HubRadius, HubRadius);

    QFont valueFont = font();
    valueFont.setPixelSize(13);
    valueFont.setBold(true);
    painter.setFont(valueFont);
    painter.setPen(TextColor);
    painter.drawText(ValueWindow, Qt::AlignCenter, QString::number(m_value));
}
