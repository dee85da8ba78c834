// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a firmware file: the name rule, the 0xFF padding and the size limits.
#include "lcd/firmwareimage.h"

#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(FirmwareLoad)

class TestFirmwareImage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void loads_data();
    void loads();
    void hugeFileIsRefusedBySize();
    void missingFileCannotBeOpened();
    void imageCheck_data();
    void imageCheck();

private:
    QScopedPointer<QTemporaryDir> dir;
};

void TestFirmwareImage::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void TestFirmwareImage::loads_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<FirmwareLoad>("result");
    QTest::addColumn<QByteArray>("image"); // what the image holds afterwards

    const QByteArray previous = QByteArray::fromHex("01020304");
    const QByteArray eight = QByteArray::fromHex("005000209D010008");
    const QByteArray five = QByteArray::fromHex("0102030405");
    QTest::newRow("multiple of 4 unchanged") << "Quillomar.bin" << eight << FirmwareLoad::Loaded << eight;
    QTest::newRow("5 bytes get 3 pads")
        << "Quillomar.bin" << five << FirmwareLoad::Loaded << five + QByteArray(3, char(0xFF));
    QTest::newRow("6 bytes get 2 pads")
        << "Quillomar.bin" << five.left(2) + eight.left(4) << FirmwareLoad::Loaded
        << five.left(2) + eight.left(4) + QByteArray(2, char(0xFF));
    QTest::newRow("7 bytes get 1 pad") << "Quillomar.bin" << eight.left(7) << FirmwareLoad::Loaded
                                       << eight.left(7) + QByteArray(1, char(0xFF));
    QTest::newRow("largest allowed") << "Quillomar.bin" << QByteArray(240000, 'x') << FirmwareLoad::Loaded
                                     << QByteArray(240000, 'x');
    QTest::newRow("padded up to the limit")
        << "Quillomar.bin" << QByteArray(239999, 'x') << FirmwareLoad::Loaded
        << QByteArray(239999, 'x') + QByteArray(1, char(0xFF));
    QTest::newRow("one byte too large")
        << "Quillomar.bin" << QByteArray(240001, 'x') << FirmwareLoad::TooLarge << previous;
    QTest::newRow("empty") << "Quillomar.bin" << QByteArray() << FirmwareLoad::Empty << previous;
    QTest::newRow("other case") << "quillomar.bin" << eight << FirmwareLoad::WrongName << previous;
    QTest::newRow("name with a suffix")
        << "Quillomar.bin.old" << eight << FirmwareLoad::WrongName << previous;
    QTest::newRow("name with a prefix") << "xQuillomar.bin" << eight << FirmwareLoad::WrongName << previous;
    QTest::newRow("in a sub folder") << "sub/Quillomar.bin" << eight << FirmwareLoad::Loaded << eight;
    QTest::newRow("folder named like the file")
        << "Quillomar.bin/other.bin" << eight << FirmwareLoad::WrongName << previous;
}

void TestFirmwareImage::loads()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(FirmwareLoad, result);
    QFETCH(QByteArray, image);

    const QString path = dir->filePath(fileName);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
    file.close();

    QByteArray loaded = QByteArray::fromHex("01020304");
    QCOMPARE(loadFirmwareImage(path, loaded), result);
    QCOMPARE(loaded.size(), image.size());
    QVERIFY(loaded == image);
}

void TestFirmwareImage::hugeFileIsRefusedBySize()
{
    // Sparse, so it costs no disk; it must be refused without being read.
    const QString path = dir->filePath(QStringLiteral("Quillomar.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(qint64(8) << 30));
    file.close();

    QByteArray image("keep");
    QCOMPARE(loadFirmwareImage(path, image), FirmwareLoad::TooLarge);
    QCOMPARE(image, QByteArray("keep"));
}

void TestFirmwareImage::missingFileCannotBeOpened()
{
    QByteArray image("keep");
    QCOMPARE(loadFirmwareImage(dir->filePath(QStringLiteral("Quillomar.bin")), image),
             FirmwareLoad::CannotOpen);
    QCOMPARE(image, QByteArray("keep"));
}

void TestFirmwareImage::imageCheck_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<FirmwareLoad>("check");
    QTest::newRow("empty") << QByteArray() << FirmwareLoad::Empty;
    QTest::newRow("one word") << QByteArray(4, '\0') << FirmwareLoad::Loaded;
    QTest::newRow("largest") << QByteArray(240000, '\0') << FirmwareLoad::Loaded;
    QTest::newRow("one word too many") << QByteArray(240004, '\0') << FirmwareLoad::TooLarge;
}

void TestFirmwareImage::imageCheck()
{
    QFETCH(QByteArray, image);
    QFETCH(FirmwareLoad, check);
    QCOMPARE(checkFirmwareImage(image), check);
}

QTEST_APPLESS_MAIN(TestFirmwareImage)
#include "tst_firmwareimage.moc"
