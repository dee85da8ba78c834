#include "ui/gaugecircle.h"
// TODO: drawing
GaugeCircle::GaugeCircle(QWidget *parent) : QWidget(parent) {}
QSize GaugeCircle::sizeHint() const { return QSize(261, 141); }
void GaugeCircle::paintEvent(QPaintEvent *) {}
void GaugeCircle::resizeEvent(QResizeEvent *) {}
