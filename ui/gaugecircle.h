// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A round instrument: a scale from minValue to maxValue with major and minor
// ticks, a coloured arc, a pointer at the last setValue and the value as text.

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QPainter;

class GaugeCircle : public QWidget
{
    Q_OBJECT
public:
    explicit GaugeCircle(QWidget *parent = nullptr);

    void setMinValue(double minValue);
    void setMaxValue(double maxValue);
    void setScaleMajor(int scaleMajor);
    void setScaleMinor(int scaleMinor);
    void setUsedColor(const QColor &color);
    void setFreeColor(const QColor &color);
    void setScaleColor(const QColor &color);
    void setPointerColor(const QColor &color);
    void setOverlayColor(const QColor &color);
    void setValue(int value);

    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    int scaleMajor() const { return m_scaleMajor; }
    int scaleMinor() const { return m_scaleMinor; }
    QColor usedColor() const { return m_usedColor; }
    QColor freeColor() const { return m_freeColor; }
    QColor scaleColor() const { return m_scaleColor; }
    QColor pointerColor() const { return m_pointerColor; }
    QColor overlayColor() const { return m_overlayColor; }
    int value() const { return m_value; }

    QSize sizeHint() const override;

signals:
    void valueChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void invalidateFace();
    void drawFace(QPainter &painter) const;  // dial, free band, ticks, labels: cached
    void drawValue(QPainter &painter) const; // used band, needle, value text: every paint

    double m_minValue = 0.0;
    double m_maxValue = 100.0;
    int m_scaleMajor = 10;
    int m_scaleMinor = 10;
    QColor m_usedColor {96, 93, 92};
    QColor m_freeColor {60, 60, 60};
    QColor m_scaleColor {255, 255, 255};
    QColor m_pointerColor {218, 37, 29};
    QColor m_overlayColor {255, 255, 255};
    int m_value = 0;
    QPixmap m_face; // static part, redrawn only when a setting or the size changes
};
