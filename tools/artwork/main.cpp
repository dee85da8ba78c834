// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the window's background picture, the window icon and the desktop
// icons. Usage: quillomar_artwork <repository root>
//
// Everything is drawn with QPainter from the shapes below, so the files can
// be regenerated at any time; the fonts come from the machine (DejaVu Sans
// is asked for and present on Debian).

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>

namespace {

const QColor EmblemRed(218, 37, 29);
const QColor EmblemDark(29, 29, 29);
const QColor EmblemWhite(250, 250, 250);

enum class EmblemStyle { Colour, Watermark };

// The emblem in a 100 x 100 box: a toothed wheel (a servo's output gear)
// around a "Q" whose tail is a quill feather.
QPainterPath gearPath()
{
    constexpr int Teeth = 10;
    constexpr qreal Outer = 48.0;
    constexpr qreal Root = 41.5;
    const QPointF centre(50.0, 50.0);
    QPainterPath gear;
    for (int i = 0; i < Teeth * 4; ++i) {
        // Each tooth: rise, top, fall, gap, in equal angular steps.
        const qreal angle = qDegreesToRadians(360.0 * i / (Teeth * 4) - 90.0);
        const bool onTop = (i % 4 == 1) || (i % 4 == 2);
        const qreal radius = onTop ? Outer : Root;
        const QPointF point = centre + QPointF(qCos(angle), qSin(angle)) * radius;
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    return gear;
}

QPainterPath innerDisc()
{
    QPainterPath disc;
    disc.addEllipse(QPointF(50.0, 50.0), 34.0, 34.0);
    return disc;
}

QPainterPath letterPath()
{
    QPainterPath ring;
    ring.addEllipse(QPointF(47.0, 47.0), 20.0, 20.0);
    QPainterPath hole;
    hole.addEllipse(QPointF(47.0, 47.0), 12.5, 12.5);
    QPainterPath letter = ring.subtracted(hole);

    // The quill: a slim curved blade crossing the ring's lower right.
    QPainterPath quill;
    quill.moveTo(49.0, 51.0);
    quill.cubicTo(58.0, 52.0, 70.0, 62.0, 79.0, 79.0);
    quill.cubicTo(66.0, 71.0, 56.0, 64.0, 49.0, 51.0);
    quill.closeSubpath();
    return letter.united(quill);
}

void drawEmblem(QPainter &painter, const QRectF &box, EmblemStyle style,
                const QColor &watermarkColour = QColor())
{
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / 100.0, box.height() / 100.0);
    painter.setPen(Qt::NoPen);
    if (style == EmblemStyle::Colour) {
        QLinearGradient red(0.0, 0.0, 0.0, 100.0);
        red.setColorAt(0.0, EmblemRed.lighter(118));
        red.setColorAt(1.0, EmblemRed.darker(125));
        painter.setBrush(red);
        painter.drawPath(gearPath());
        QRadialGradient dark(QPointF(44.0, 40.0), 40.0);
        dark.setColorAt(0.0, EmblemDark.lighter(170));
        dark.setColorAt(1.0, EmblemDark);
        painter.setBrush(dark);
        painter.drawPath(innerDisc());
        painter.setBrush(EmblemWhite);
        painter.drawPath(letterPath());
    } else {
        painter.setBrush(watermarkColour);
        painter.drawPath(gearPath().subtracted(innerDisc()));
        painter.drawPath(letterPath());
    }
    painter.restore();
}

void drawRing(QPainter &painter, const QPointF &centre, qreal radius, qreal width, const QColor &colour)
{
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

// 720 x 428 form pixels, drawn at `scale` device pixels each (2 for the
// @2x picture of 200 % desktops). The form covers most of it; what shows is
// the band above the tab widget (y < 145), the strip below it and the
// margins. The caption sits left of the log pane and above the open/save
// buttons (x < 300, y < 105).
QImage backgroundPicture(int scale)
{
    QImage image(720 * scale, 428 * scale, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);

    QLinearGradient base(0.0, 0.0, 0.0, 428.0);
    base.setColorAt(0.0, QColor(20, 20, 22));
    base.setColorAt(1.0, QColor(8, 8, 9));
    painter.fillRect(QRectF(0.0, 0.0, 720.0, 428.0), base);

    // Faint emblem watermark in a staggered grid.
    const QColor watermark(255, 255, 255, 12);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 9; ++column) {
            const qreal x = column * 90.0 + (row % 2 ? 45.0 : 0.0) - 20.0;
            const qreal y = row * 80.0 - 18.0;
            drawEmblem(painter, QRectF(x, y, 46.0, 46.0), EmblemStyle::Watermark, watermark);
        }
    }

    // Large light-grey rings.
    drawRing(painter, QPointF(585.0, 250.0), 235.0, 22.0, QColor(205, 205, 205, 70));
    drawRing(painter, QPointF(585.0, 250.0), 200.0, 3.0, QColor(215, 215, 215, 90));
    drawRing(painter, QPointF(95.0, 545.0), 215.0, 16.0, QColor(205, 205, 205, 60));
    drawRing(painter, QPointF(95.0, 545.0), 250.0, 2.0, QColor(215, 215, 215, 80));
    drawRing(painter, QPointF(330.0, -120.0), 175.0, 10.0, QColor(200, 200, 200, 45));

    // Caption: the emblem, the name and a subtitle.
    drawEmblem(painter, QRectF(14.0, 14.0, 70.0, 70.0), EmblemStyle::Colour);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(36);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(245, 245, 245));
    painter.drawText(QPointF(94.0, 54.0), QStringLiteral("Quillomar"));
    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(13);
    painter.setFont(subtitle);
    painter.setPen(QColor(190, 190, 190));
    painter.drawText(QPointF(96.0, 78.0), QStringLiteral("Servo setup & LCD upgrade"));
    painter.setPen(QPen(EmblemRed, 2.0));
    painter.drawLine(QPointF(96.0, 86.0), QPointF(280.0, 86.0));
    painter.end();
    return image;
}

QImage emblemIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawEmblem(painter, QRectF(0.0, 0.0, size, size), EmblemStyle::Colour);
    painter.end();
    return image;
}

// A Windows icon file with one 32-bit image (BGRA with straight alpha plus
// the 1-bit mask), written by hand so the bit depth is certain.
QByteArray icoFile(const QImage &icon)
{
    const QImage image = icon.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const int maskStride = ((width + 31) / 32) * 4;
    const quint32 pixelBytes = quint32(width * height * 4);
    const quint32 maskBytes = quint32(maskStride * height);
    const quint32 dibBytes = 40 + pixelBytes + maskBytes;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(1);                   // header: icon, one image
    out << quint8(width) << quint8(height) << quint8(0) << quint8(0) // directory entry
        << quint16(1) << quint16(32) << dibBytes << quint32(6 + 16);
    out << quint32(40) << qint32(width) << qint32(height * 2) // BITMAPINFOHEADER
        << quint16(1) << quint16(32) << quint32(0) << quint32(pixelBytes + maskBytes) << qint32(0)
        << qint32(0) << quint32(0) << quint32(0);
    for (int y = height - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            out << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
                << quint8(qAlpha(line[x]));
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray mask(maskStride, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0)
                mask[x / 8] = char(quint8(mask[x / 8]) | (0x80 >> (x % 8)));
        }
        out.writeRawData(mask.constData(), mask.size());
    }
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

bool writePng(const QString &path, const QImage &image)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: quillomar_artwork <repository root>\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));

    // The @2x files are what Qt picks on desktops scaled above 100 %.
    bool ok = writePng(root.filePath(QStringLiteral("ui/img/back2.png")), backgroundPicture(1));
    ok = writePng(root.filePath(QStringLiteral("ui/img/back2@2x.png")), backgroundPicture(2)) && ok;
    ok = writeFile(root.filePath(QStringLiteral("ui/logo.ico")), icoFile(emblemIcon(48))) && ok;
    ok = writeFile(root.filePath(QStringLiteral("ui/logo@2x.ico")), icoFile(emblemIcon(96))) && ok;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral("packaging/icons/hicolor/%1x%1/apps/quillomar.png").arg(size);
        ok = writePng(root.filePath(path), emblemIcon(size)) && ok;
    }
    return ok ? 0 : 1;
}
