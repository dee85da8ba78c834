// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the firmware through the file dialog, and what the upgrade button
// refuses before a run starts.
#include "emulatedtestcase.h"

using namespace Fixture;

namespace {
// Drives the firmware file dialog and the upgrade button of an emulated window. The loading rows
// begin with this one-word image in place, so a refused or cancelled choice shows by the old image
// and path still being there. The refusal rows skip loading and set the path, image and port item
// directly, then expect one error box and an idle window. The last two tests open the port
// themselves, one to run an upgrade over it and one to check that frames arriving outside a run
// are not kept.
const QByteArray PreviousImage = QByteArray::fromHex("0A0B0C0D");
}

class TestLcdUpgradeStart : public EmulatedTestCase
{
    Q_OBJECT

private slots:
    void loadsThroughDialog_data();
    void loadsThroughDialog();
    void refusesStart_data();
    void refusesStart();
    void startsOnAnAlreadyOpenPort();
    void idleLineDoesNotFillTheBuffer();

protected:
    EmulatedWindow::PortList portList() const override;
};

// The choice hangs on the names of the running test and data row, so renaming
// startsOnAnAlreadyOpenPort or a row that begins with "no port" changes the port list it gets. A
// test without data has a null tag, which becomes an empty QByteArray and matches no prefix.
EmulatedWindow::PortList TestLcdUpgradeStart::portList() const
{
    const bool noPorts = QByteArray(QTest::currentTestFunction()) == "startsOnAnAlreadyOpenPort" ||
                         QByteArray(QTest::currentDataTag()).startsWith("no port");
    return noPorts ? EmulatedWindow::PortList::Empty : EmulatedWindow::PortList::Emulator;
}

void TestLcdUpgradeStart::loadsThroughDialog_data()
{
    QTest::addColumn<QString>("fileName"); // empty: the dialog is cancelled
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("box");      // expected error text, empty for none
    QTest::addColumn<QByteArray>("image"); // the image afterwards
    QTest::addColumn<bool>("pathShown");   // the line edit shows the new file

    const QByteArray eight = QByteArray::fromHex("005000209D010008");
    const QByteArray five = QByteArray::fromHex("0102030405");
    const QString wrongName = ProgramText::ChooseRightFirmware;
    QTest::newRow("exact name") << "new/Quillomar.bin" << eight << QString() << eight << true;
    // Five bytes gain three of 0xFF to reach eight, the next multiple of the four-byte word.
    QTest::newRow("padded to a word")
        << "new/Quillomar.bin" << five << QString() << five + QByteArray(3, char(0xFF)) << true;
    QTest::newRow("other case") << "new/quillomar.bin" << eight << wrongName << PreviousImage << false;
    QTest::newRow("longer name") << "new/Quillomar.bin.old" << eight << wrongName << PreviousImage << false;
    QTest::newRow("empty file") << "new/Quillomar.bin" << QByteArray() << ProgramText::FirmwareEmpty
                                << PreviousImage << false;
    // Padded to whole words this would be 240004 bytes, the size that the oversized row of
    // refusesStart_data puts in directly.
    QTest::newRow("too large") << "new/Quillomar.bin" << QByteArray(240001, '\x11')
                               << ProgramText::FirmwareTooLarge << PreviousImage << false;
    QTest::newRow("cancelled") << QString() << QByteArray() << QString() << PreviousImage << false;
}

void TestLcdUpgradeStart::loadsThroughDialog()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, box);
    QFETCH(QByteArray, image);
    QFETCH(bool, pathShown);

    rig->loadFirmware(PreviousImage);
    const QString previousPath = rig->form()->lineEdit_lcdfirmware->text();
    // The first image lies directly in the test directory while the rows write below new/, so the
    // two paths differ even when the file name is the same.
    QCOMPARE(previousPath, rig->files.filePath(QStringLiteral("Quillomar.bin")));

    // An empty path stands for cancelling the dialog, and no file is written for it.
    const QString path = fileName.isEmpty() ? QString() : rig->writeFile(fileName, content);
    rig->chooseFirmware(path);
    // Two titles are expected because loadFirmware() above went through the dialog as well.
    QCOMPARE(rig->catcher.takeFileDialogs(), (QStringList {QStringLiteral("Open"), QStringLiteral("Open")}));
    const QVector<CaughtBox> boxes = rig->catcher.takeBoxes();
    if (box.isEmpty()) {
        QCOMPARE(boxes.size(), 0);
    } else {
        // The size is checked first: a failed QCOMPARE leaves the test, so first() is not reached
        // on an empty list.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, ProgramText::ErrorTitle);
        QCOMPARE(boxes.first().text, box);
    }
    QCOMPARE(MainWindowTestAccess::firmwareImage(rig->w()).toHex(), image.toHex());
    QCOMPARE(rig->form()->lineEdit_lcdfirmware->text(), pathShown ? path : previousPath);
}

void TestLcdUpgradeStart::refusesStart_data()
{
    QTest::addColumn<QString>("typedPath"); // put into the line edit instead of loading
    QTest::addColumn<QByteArray>("image");  // firmwareImage as the start finds it
    QTest::addColumn<QString>("portItem");  // an extra item chosen in comboBox_com
    QTest::addColumn<QString>("box");

    const QByteArray word(4, '\x22');
    // The image is a valid word here, so the refusal can only come from the empty path.
    QTest::newRow("nothing loaded") << QString() << word << QString() << ProgramText::LoadFirmware;
    QTest::newRow("typed path, empty image")
        << QStringLiteral("/tmp/Quillomar.bin") << QByteArray() << QString() << ProgramText::FirmwareEmpty;
    QTest::newRow("typed path, oversized image")
        << QStringLiteral("/tmp/Quillomar.bin") << QByteArray(240004, '\x33') << QString()
        << ProgramText::FirmwareTooLarge;
    QTest::newRow("no port to choose")
        << QStringLiteral("/tmp/Quillomar.bin") << word << QString() << ProgramText::CheckConnection;
    // The system words the open error, so the row carries a marker instead of a text, and
    // refusesStart() compares the box with the port's own errorString().
    QTest::newRow("no port, chosen one cannot open")
        << QStringLiteral("/tmp/Quillomar.bin") << word << QStringLiteral("/dev/quillomar-absent-port")
        << QStringLiteral("<port error>");
}

void TestLcdUpgradeStart::refusesStart()
{
    QFETCH(QString, typedPath);
    QFETCH(QByteArray, image);
    QFETCH(QString, portItem);
    QFETCH(QString, box);

    // Setting the text and the image behind the dialog's back produces combinations that loading
    // refuses, such as a path with an empty or oversized image.
    rig->form()->lineEdit_lcdfirmware->setText(typedPath);
    MainWindowTestAccess::firmwareImage(rig->w()) = image;
    if (!portItem.isEmpty()) {
        rig->form()->comboBox_com->addItem(portItem);
        // The added item is the last one, at count() - 1, and has to be selected explicitly to be
        // the one the start tries.
        rig->form()->comboBox_com->setCurrentIndex(rig->form()->comboBox_com->count() - 1);
    }
    rig->startUpgrade();

    const QVector<CaughtBox> boxes = rig->catcher.takeBoxes();
    // Exactly one box: a start that went on to a later check after the first refusal could raise a
    // second.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, ProgramText::ErrorTitle);
    if (box == QLatin1String("<port error>")) {
        QVERIFY(!boxes.first().text.isEmpty());
        QCOMPARE(boxes.first().text, rig->port()->errorString());
    } else {
        QCOMPARE(boxes.first().text, box);
    }
    // A refused start must leave nothing behind: no state entered, no port held open, and the
    // connect button still usable.
    QCOMPARE(rig->lcdState(), LcdState::Idle);
    QVERIFY(!rig->port()->isOpen());
    QVERIFY(rig->form()->pushButton_connect->isEnabled());
}

void TestLcdUpgradeStart::startsOnAnAlreadyOpenPort()
{
    // The servo side opened the port; no port is listed to choose from.
    QCOMPARE(rig->form()->comboBox_com->count(), 0);
    // With an empty list the start has no item to take a name from, and in refusesStart() that
    // ends in CheckConnection. Here the name is set on the port object itself, so the run has to
    // use the port as it finds it.
    rig->port()->setPortName(rig->emulator().slavePath());
    QVERIFY(rig->port()->open(QIODevice::ReadWrite));
    const QByteArray image = patternImage(8);
    rig->loadFirmware(image);
    rig->startUpgrade();

    QVERIFY(rig->runUntilPosted(ProgramText::UpgradeLcdSuccess, 10000));
    verifyWoundUp();
    // Eight bytes are two whole words, so the card's image equals the loaded one without padding.
    QCOMPARE(rig->emulator().card().image(), image);
}

void TestLcdUpgradeStart::idleLineDoesNotFillTheBuffer()
{
    // The port is open but no run is under way; the line keeps sending card frames.
    rig->port()->setPortName(rig->emulator().slavePath());
    QVERIFY(rig->port()->open(QIODevice::ReadWrite));
    const QByteArray frame = LcdCardPersona::buildFrame(LCD_POLL_CMD, nullptr, nullptr);
    // Only bytes written after this point count towards the 200 frames, whatever the emulator sent
    // earlier.
    const qint64 sentBefore = rig->emulator().bytesWritten();
    for (int i = 0; i < 200; ++i)
        rig->emulator().send(frame, i * 2);

    // However the adapter packs them, all 200 frames reach the window.
    QVERIFY(rig->runUntil([&] { return rig->emulator().bytesWritten() - sentBefore >= 200 * frame.size(); },
                          5000));
    // The emulator having written everything does not mean the window has read it yet, so the
    // buffer is polled until it is empty.
    QTRY_COMPARE(MainWindowTestAccess::lcdRx(rig->w()).size(), 0);
    // No run was started that would give the port back, so the test closes what it opened.
    rig->port()->close();
}

QTEST_MAIN(TestLcdUpgradeStart)
#include "tst_lcdupgrade_start.moc"
