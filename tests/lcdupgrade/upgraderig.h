/*
 * Drives a MainWindow through firmware upgrades against an emulated card and works out the frames
 * and image bytes to compare with. A test calls setUp first, loads an image, clicks upgrade, runs
 * the event loop until a message appears, and ends with tearDown. Signals of the window fill two
 * lists on the way, the posted messages and the progress values, and the waits and checks read
 * those lists. The free functions at the end need no rig, and build their results from the image
 * alone.
 */
#pragma once
// The real window on one end of a pseudo-terminal, the emulated LCD card on
// the other, and the boxes and file dialogs closed by a ModalCatcher.
#include "lcd/lcdframe.h"
#include "mainwindowtestaccess.h"
#include "modalcatcher.h"
#include "quillomartest.h"
#include "tools/emulator/deviceemulator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

// One log message with the window's millisecond tick at the moment it appeared, so that a test can
// check times as well as order.
struct PostedMessage {
    quint64 tick;
    QString text;
};

namespace UpgradeTexts {
// These texts are compared whole, markup and line break included, so a change of one character in
// the window's message makes the waits time out.
const QString ConnectFail =
    QStringLiteral("<span style=' color:#ff0000;'>Connect LCD card fail!</span><br/>");
const QString ConnectSuccess =
    QStringLiteral("<span style=' color:#0080ff;'>Connect LCD card success!</span><br/>");
const QString BeginUpdate =
    QStringLiteral("<span style=' color:#0080ff;'>Begin update LCD card success!</span><br/>");
const QString UpgradeSuccess =
    QStringLiteral("<span style=' color:#0080ff;'>Upgrade LCD card success!</span><br/>");
const QString UpgradeFail =
    QStringLiteral("<span style=' color:#ff0000;'>Upgrade LCD card fail!</span><br/>");
const QString ConnectWait = QStringLiteral("Connect.<pre>\r\n</pre>");
} // namespace UpgradeTexts

class UpgradeRig
{
public:
    // Empty gives the window an enumerator that finds no port at all.
    enum class PortList { Emulator, Empty };

    // Call from init(); check QTest::currentTestFailed() afterwards.
    void setUp(PortList ports = PortList::Emulator)
    {
        // The emulator has to be open before its slave path is asked for below.
        QVERIFY2(emulator.open(), qPrintable(emulator.errorString()));
        QVERIFY(files.isValid());
        const QString slave = emulator.slavePath();
        // Captures by value, so that the enumerator stays usable after setUp has returned and its
        // locals are gone.
        PortEnumerator enumerator = [ports, slave] {
            return ports == PortList::Emulator ? QStringList {slave} : QStringList();
        };
        window = std::make_unique<MainWindow>(nullptr, enumerator);
        // The text box only says that something changed; the message itself is read from the end
        // of the window's log. With the window as context, the connection ends when the window
        // does.
        QObject::connect(form()->textEdit, &QTextEdit::textChanged, window.get(), [this] {
            const QStringList &log = MainWindowTestAccess::messageLog(*window);
            if (!log.isEmpty())
                posted.append({MainWindowTestAccess::msTick(*window), log.last()});
        });
        // Setting the bar to the value it already has emits nothing, so progress lists changes and
        // not calls.
        QObject::connect(form()->progressBar, &QProgressBar::valueChanged, window.get(),
                         [this](int value) { progress.append(value); });
        window->show();
        if (ports == PortList::Emulator)
            QCOMPARE(form()->comboBox_com->currentText(), slave);
    }

    // Call from cleanup(): nothing may be left open or unexplained.
    void tearDown()
    {
        // The window goes first, while the lists its signals write to still exist, and so that the
        // next check sees only windows left behind.
        window.reset();
        QVERIFY(QuillomarTest::noStrayWindows());
        QCOMPARE(catcher.unexpectedDialogs(), 0);
        // A box text the catcher still holds at this point fails the test.
        QCOMPARE(catcher.boxTexts(), QStringList());
    }

    // These four dereference the window, so they hold only between setUp and tearDown.
    MainWindowForm *form() { return MainWindowTestAccess::form(*window); }
    QSerialPort *port() { return MainWindowTestAccess::port(*window); }
    LcdState state() { return MainWindowTestAccess::lcdState(*window); }
    quint64 tick() { return MainWindowTestAccess::msTick(*window); }

    QString writeFile(const QString &relativePath, const QByteArray &content)
    {
        const QString path = files.filePath(relativePath);
        // QFile creates no folders, so those named in relativePath are made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qWarning() << "cannot write" << path;
        return path;
    }

    // Chooses `path` in the program's own file dialog (an empty path cancels it).
    void chooseFirmware(const QString &path)
    {
        // The answer is queued before the click, since the click is what opens the dialog.
        catcher.queueFileAnswer(path);
        form()->pushButton_lcdfirmware->click();
    }

    void loadFirmware(const QByteArray &content)
    {
        chooseFirmware(writeFile(QStringLiteral("Quillomar.bin"), content));
    }

    void startUpgrade() { form()->pushButton_lcdupgrade->click(); }

    // Runs the event loop until `done` holds or `timeoutMs` have passed.
    // QTRY_* waits sleep 10 ms between event passes, which would slow the
    // 1 ms upgrade tick tenfold; a run must see its real pace.
    static bool runUntil(const std::function<bool()> &done, int timeoutMs)
    {
        // A condition that already holds returns at once, without running any events.
        if (done())
            return true;
        QEventLoop loop;
        QTimer check;
        check.setTimerType(Qt::PreciseTimer);
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        // The loop is the timer's context, so a timeout still pending when the loop is destroyed
        // is dropped with it.
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        check.start(1);
        loop.exec();
        // The loop ends either way, by condition or by timeout, so the condition is asked once
        // more to tell which.
        return done();
    }

    // Looks through everything posted since setUp, so a text from an earlier run in the same test
    // satisfies it at once. ConnectWait is filtered out of the list and can't be waited for here.
    bool runUntilPosted(const QString &text, int timeoutMs)
    {
        return runUntil([this, text] { return messageTexts().contains(text); }, timeoutMs);
    }

    QStringList messageTexts(bool withConnectWait = false) const
    {
        QStringList texts;
        for (const PostedMessage &message : posted)
            if (withConnectWait || message.text != UpgradeTexts::ConnectWait)
                texts.append(message.text);
        return texts;
    }

    // The run is over and the port is given back to the servo side.
    void verifyWoundUp()
    {
        QCOMPARE(state(), LcdState::Idle);
        QVERIFY(!port()->isOpen());
        QVERIFY(form()->pushButton_connect->isEnabled());
        QCOMPARE(form()->pushButton_connect->text(), QStringLiteral("Connect"));
    }

    // Members are destroyed in reverse order, so the window, declared later, goes before the
    // emulator at the other end of its port.
    DeviceEmulator emulator;
    ModalCatcher catcher;
    QTemporaryDir files;
    std::unique_ptr<MainWindow> window;
    QVector<PostedMessage> posted;
    QVector<int> progress;
};

// The frames a clean run of `image` puts on the line, in order.
inline QVector<QByteArray> expectedRunFrames(const QByteArray &image)
{
    const LcdFrameCodec codec;
    // Four opening frames, then one for each word, then the finish frame: an image of 8 bytes
    // gives 4 + 2 + 1 = 7.
    QVector<QByteArray> frames(4);
    codec.buildRequest(frames[0]);
    codec.buildPoll(frames[1]);
    codec.buildOpenLock(frames[2]);
    codec.buildErase(frames[3]);
    QVector<quint32> words;
    // The image size must be a multiple of four, because each step reads four bytes.
    for (int offset = 0; offset < image.size(); offset += 4) {
        // The byte offset goes low byte first: offset 300 is 0x012C and gives 2C 01 00.
        const quint8 param[3] = {quint8(offset), quint8(offset >> 8), quint8(offset >> 16)};
        const auto *data = reinterpret_cast<const quint8 *>(image.constData() + offset);
        // Words are put together low byte first, so the bytes 01 02 03 04 become 0x04030201 on any
        // host.
        words.append(quint32(data[0]) | quint32(data[1]) << 8 | quint32(data[2]) << 16 |
                     quint32(data[3]) << 24);
        frames.append(QByteArray());
        codec.buildUpdate(frames.last(), param, data);
    }
    const quint32 crc = imageCrc32(words.constData(), quint16(words.size()));
    // Here the parameter is the word count and no longer an offset. 60000 is 0xEA60 and gives 60
    // EA 00; the third byte stays 0 because the count has 16 bits.
    const quint8 param[3] = {quint8(words.size()), quint8(words.size() >> 8), 0};
    const quint8 data[4] = {quint8(crc), quint8(crc >> 8), quint8(crc >> 16), quint8(crc >> 24)};
    frames.append(QByteArray());
    codec.buildFinish(frames.last(), param, data);
    return frames;
}

// Turns frames into text, so that a failed comparison prints readable bytes.
inline QStringList toHex(const QVector<QByteArray> &frames)
{
    QStringList lines;
    for (const QByteArray &frame : frames)
        lines.append(QString::fromLatin1(frame.toHex(' ')));
    return lines;
}

// i * 7 alone would repeat every 256 bytes. Adding i / 251 shifts the pattern, so that a misplaced
// stretch shows: byte 0 is 0x00, but byte 256 is 1792 + 1, or 0x01.
inline QByteArray patternImage(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 7 + i / 251) & 0xFF);
    return image;
}
