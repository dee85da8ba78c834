#include "ui/gaugecircle.h"

#include <QPainter>

GaugeCircle::GaugeCircle(QWidget *parent)
    : QWidget(parent)
{
}

QSize GaugeCircle::sizeHint() const { return QSize(261, 141); }

void GaugeCircle::setMinValue(double minValue) { m_minValue = minValue; invalidateFace(); }
void GaugeCircle::setMaxValue(double maxValue) { m_maxValue = maxValue; invalidateFace(); }
void GaugeCircle::setScaleMajor(int scaleMajor) { m_scaleMajor = scaleMajor; invalidateFace(); }
void GaugeCircle::setScaleMinor(int scaleMinor) { m_scaleMinor = scaleMinor; invalidateFace(); }
void GaugeCircle::setUsedColor(const QColor &color) { m_usedColor = color; invalidateFace(); }
void GaugeCircle::setFreeColor(const QColor &color) { m_freeColor = color; invalidateFace(); }
void GaugeCircle::setScaleColor(const QColor &color) { m_scaleColor = color; invalidateFace(); }
void GaugeCircle::setPointerColor(const QColor &color) { m_pointerColor = color; update(); }
void GaugeCircle::setOverlayColor(const QColor &color) { m_overlayColor = color; invalidateFace(); }

void GaugeCircle::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
    emit valueChanged(value);
}

void GaugeCircle::invalidateFace()
{
    m_face = QPixmap();
    update();
}

void GaugeCircle::paintEvent(QPaintEvent *) {}
void GaugeCircle::resizeEvent(QResizeEvent *) { invalidateFace(); }
