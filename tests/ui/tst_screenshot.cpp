// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, launched and captured by the launch check on a private
// Xvfb display at 100 % and 200 %, is pixel for pixel the README's
// screenshots in docs/: what a user sees of the form has not moved by one
// pixel (the port box aside, whose list is the machine's). A change meant to
// alter the look takes new screenshots with it, captured the same way
// (launchcheck ... --screenshot FILE).

#include "pixels.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void matchesTheDocs_data();
    void matchesTheDocs();
};

void TestScreenshot::matchesTheDocs_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("reference");

    QTest::newRow("100 %") << 96 << QStringLiteral(QUILLOMAR_DOCS "/screenshot.png");
    QTest::newRow("200 %") << 192 << QStringLiteral(QUILLOMAR_DOCS "/screenshot-200.png");
}

void TestScreenshot::matchesTheDocs()
{
    QFETCH(int, dpi);
    QFETCH(QString, reference);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("shot.png"));
    QProcess check;
    check.setProcessChannelMode(QProcess::ForwardedChannels);
    check.start(QStringLiteral(QUILLOMAR_LAUNCHCHECK),
                {QStringLiteral(QUILLOMAR_XVFB), QStringLiteral(QUILLOMAR_PROGRAM), QStringLiteral("--dpi"),
                 QString::number(dpi), QStringLiteral("--xrdb"), QStringLiteral(QUILLOMAR_XRDB),
                 QStringLiteral("--screenshot"), path});
    QVERIFY(check.waitForFinished(100000));
    QCOMPARE(check.exitStatus(), QProcess::NormalExit);
    QCOMPARE(check.exitCode(), 0);

    const QImage shot = QImage(path).convertToFormat(QImage::Format_RGB32);
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!expected.isNull(), qPrintable(reference));
    QCOMPARE(shot.size(), expected.size());
    // The port box lists this machine's ports (or none, or not one that is
    // busy elsewhere): its pixels are left out. Its look, empty or filled,
    // is ui_controllook's.
    const qreal scale = dpi / 96.0;
    const QRect portBox =
        QRectF(518 * scale, 55 * scale, 91 * scale, 22 * scale).toAlignedRect().adjusted(-1, -1, 1, 1);
    const QString differs = Pixels::difference(shot, expected, portBox);
    if (!differs.isEmpty()) {
        // Kept for a look; the folder goes with the test.
        const QString kept = QDir::current().filePath(QStringLiteral("screenshot-%1dpi.png").arg(dpi));
        QFile::remove(kept);
        QFile::copy(path, kept);
        QFAIL(qPrintable(differs + QStringLiteral(" from %1; the capture is %2").arg(reference, kept)));
    }
}

QTEST_GUILESS_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
