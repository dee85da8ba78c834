// SPDX-License-Identifier: GPL-3.0-or-later
// The gauge as drawn: the pointer follows setValue across the scale, the
// used part of the band grows with the value, and the cached face follows
// every setting and is as sharp as the screen. CTest runs this twice: on a
// plain screen and (ui_gauge_2x) on one of pixel ratio 2.

#include "ui/gaugecircle.h"

#include <QtTest>

#include <cmath>

namespace {

const QColor Pointer(218, 37, 29);
const QColor Used(0, 0, 255);
const QColor Free(0, 255, 0);

struct Centroid {
    int count = 0;
    double x = 0.0;
    double y = 0.0;
};

Centroid centroidOf(const QImage &image, const QColor &colour)
{
    Centroid c;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Near matches too: edges are antialiased.
            const QColor pixel = image.pixelColor(x, y);
            const int distance = qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
                                 qAbs(pixel.blue() - colour.blue());
            if (distance < 60) {
                ++c.count;
                c.x += x;
                c.y += y;
            }
        }
    }
    if (c.count > 0) {
        c.x /= c.count;
        c.y /= c.count;
    }
    return c;
}

} // namespace

class TestGauge : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pointerFollowsValue();
    void valueBeyondScaleStopsAtTheEnd_data();
    void valueBeyondScaleStopsAtTheEnd();
    void faceFollowsSettings_data();
    void faceFollowsSettings();
    void faceIsAsSharpAsTheScreen();

private:
    QImage render();

    GaugeCircle *gauge = nullptr;
};

void TestGauge::init()
{
    gauge = new GaugeCircle;
    gauge->resize(261, 141);
    gauge->setMinValue(-90.0);
    gauge->setMaxValue(90.0);
    gauge->setScaleMajor(6);
    gauge->setScaleMinor(5);
    gauge->setUsedColor(Used);
    gauge->setFreeColor(Free);
    gauge->setScaleColor(Qt::white);
    gauge->setPointerColor(Pointer);
    gauge->setOverlayColor(QColor(255, 170, 127));
}

void TestGauge::cleanup()
{
    delete gauge;
    gauge = nullptr;
}

QImage TestGauge::render()
{
    QImage image(gauge->size(), QImage::Format_ARGB32);
    image.fill(QColor(29, 29, 29));
    gauge->render(&image);
    return image;
}

void TestGauge::pointerFollowsValue()
{
    // Left to right across the scale: the pointer's pixels move right, and
    // the used part of the band grows at the expense of the free part.
    const int values[] = {-90, -60, -30, 0, 30, 60, 90};
    Centroid previousPointer;
    int previousUsed = -1;
    int previousFree = INT_MAX;
    for (int value : values) {
        gauge->setValue(value);
        const QImage image = render();
        const Centroid pointer = centroidOf(image, Pointer);
        const int used = centroidOf(image, Used).count;
        const int free = centroidOf(image, Free).count;
        QVERIFY2(pointer.count > 100, qPrintable(QString::number(value)));
        if (previousUsed >= 0) {
            QVERIFY2(pointer.x > previousPointer.x + 1.0, qPrintable(QString::number(value)));
            QVERIFY2(used > previousUsed, qPrintable(QString::number(value)));
            QVERIFY2(free < previousFree, qPrintable(QString::number(value)));
        }
        previousPointer = pointer;
        previousUsed = used;
        previousFree = free;
    }

    // Upright at 0, level at the ends, and mirrored for opposite values.
    gauge->setValue(0);
    const Centroid upright = centroidOf(render(), Pointer);
    gauge->setValue(-90);
    const Centroid left = centroidOf(render(), Pointer);
    gauge->setValue(90);
    const Centroid right = centroidOf(render(), Pointer);
    QVERIFY(upright.y < left.y - 15.0);
    QVERIFY(qAbs(left.y - right.y) < 2.0);
    QVERIFY(qAbs((left.x + right.x) / 2.0 - upright.x) < 2.0);
}

void TestGauge::valueBeyondScaleStopsAtTheEnd_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("end");
    QTest::newRow("above") << 250 << 90;
    QTest::newRow("below") << -91 << -90;
}

void TestGauge::valueBeyondScaleStopsAtTheEnd()
{
    QFETCH(int, value);
    QFETCH(int, end);
    gauge->setValue(end);
    const Centroid atEnd = centroidOf(render(), Pointer);
    gauge->setValue(value);
    QCOMPARE(gauge->value(), value);
    const Centroid beyond = centroidOf(render(), Pointer);
    QVERIFY(qAbs(beyond.x - atEnd.x) < 1.0);
    QVERIFY(qAbs(beyond.y - atEnd.y) < 1.0);
}

void TestGauge::faceFollowsSettings_data()
{
    QTest::addColumn<QString>("setting");
    QTest::newRow("scale colour") << "scaleColor";
    QTest::newRow("free colour") << "freeColor";
    QTest::newRow("scale divisions") << "scaleMajor";
    QTest::newRow("range") << "range";
    QTest::newRow("size") << "size";
}

void TestGauge::faceFollowsSettings()
{
    QFETCH(QString, setting);
    gauge->setValue(20);
    const QImage before = render();
    QCOMPARE(render(), before); // a repaint with nothing changed draws the same

    const auto change = [&](bool apply) {
        if (setting == QLatin1String("scaleColor"))
            gauge->setScaleColor(apply ? QColor(255, 255, 0) : QColor(Qt::white));
        else if (setting == QLatin1String("freeColor"))
            gauge->setFreeColor(apply ? QColor(255, 0, 255) : Free);
        else if (setting == QLatin1String("scaleMajor"))
            gauge->setScaleMajor(apply ? 4 : 6);
        else if (setting == QLatin1String("range"))
            gauge->setMaxValue(apply ? 180.0 : 90.0);
        else
            gauge->resize(apply ? QSize(200, 120) : QSize(261, 141));
    };
    change(true);
    const QImage changed = render();
    QVERIFY(changed != before);
    change(false);
    QCOMPARE(render(), before);
}

void TestGauge::faceIsAsSharpAsTheScreen()
{
    const qreal ratio = gauge->devicePixelRatioF();
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    QCOMPARE(ratio, asked.isEmpty() ? 1.0 : asked.toDouble());
    gauge->setValue(90); // pointer and used band out of the way, see below
    const QImage shot = gauge->grab().toImage();
    QCOMPARE(shot.size(), gauge->size() * ratio);
    if (ratio < 2.0)
        return;

    // A face cached at one pixel per form pixel and scaled up shows as 2 x 2
    // blocks of one colour. Look where only the face is drawn: ticks, labels
    // and dial between the hub and the band, on the left, away from the
    // pointer at 90.
    const QPointF centre(130.0, 111.0);
    int detailed = 0;
    for (int y = 0; y + 1 < shot.height(); y += 2) {
        for (int x = 0; x + 1 < shot.width(); x += 2) {
            const QPointF offset = QPointF(x / ratio, y / ratio) - centre;
            const qreal radius = std::hypot(offset.x(), offset.y());
            if (radius < 55.0 || radius > 92.0 || offset.y() > -5.0 || offset.x() > -15.0)
                continue;
            const QRgb first = shot.pixel(x, y);
            for (const QPoint &other : {QPoint(x + 1, y), QPoint(x, y + 1), QPoint(x + 1, y + 1)}) {
                const QRgb pixel = shot.pixel(other);
                if (qAbs(qRed(pixel) - qRed(first)) + qAbs(qGreen(pixel) - qGreen(first)) +
                        qAbs(qBlue(pixel) - qBlue(first)) >
                    24) {
                    ++detailed;
                    break;
                }
            }
        }
    }
    QVERIFY2(detailed > 200, qPrintable(QString::number(detailed)));
}

QTEST_MAIN(TestGauge)
#include "tst_gauge.moc"
