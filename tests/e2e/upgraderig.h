#pragma once
// The upgrade tests' rig: the shared emulated window, shown, with every
// posted message (and the tick it came at) and every progress value recorded.
#include "emulatedwindowtest.h"
#include "lcd/lcdframe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

struct PostedMessage {
    quint64 tick;
    QString text;
};

class UpgradeRig : public EmulatedWindow
{
public:
    // Call from init(); a failure here skips the test function.
    void setUp(PortList ports = PortList::Emulator)
    {
        EMULATED_OPEN(*this, ports);
        QVERIFY(files.isValid());
        QObject::connect(form()->textEdit, &QTextEdit::textChanged, &w(), [this] {
            const QStringList &log = MainWindowTestAccess::messageLog(w());
            if (!log.isEmpty())
                posted.append({tick(), log.last()});
        });
        QObject::connect(form()->progressBar, &QProgressBar::valueChanged, &w(),
                         [this](int value) { progress.append(value); });
        w().show();
    }

    void startUpgrade() { form()->pushButton_lcdupgrade->click(); }

    bool runUntilPosted(const QString &text, int timeoutMs)
    {
        return runUntil([this, text] { return messageTexts().contains(text); }, timeoutMs);
    }

    QStringList messageTexts(bool withConnectWait = false) const
    {
        QStringList texts;
        for (const PostedMessage &message : posted)
            if (withConnectWait || message.text != ProgramText::ConnectLcdWait)
                texts.append(message.text);
        return texts;
    }

    // The run is over and the port is given back to the servo side.
    void verifyWoundUp()
    {
        QCOMPARE(lcdState(), LcdState::Idle);
        QVERIFY(!port()->isOpen());
        QVERIFY(buttonEnabled());
        QCOMPARE(buttonText(), ProgramText::ConnectButton);
    }

    QVector<PostedMessage> posted;
    QVector<int> progress;
};

// Every upgrade test: a fresh rig per test function, torn down clean.
class UpgradeTestCase : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase() { QuillomarTest::initApplication(); }
    void init()
    {
        rig = std::make_unique<UpgradeRig>();
        rig->setUp(portList());
    }
    void cleanup()
    {
        EMULATED_CLOSE(*rig);
        rig.reset();
    }

protected:
    // The ports the window is given for the current test.
    virtual EmulatedWindow::PortList portList() const { return EmulatedWindow::PortList::Emulator; }

    std::unique_ptr<UpgradeRig> rig;
};

// The frames a clean run of `image` puts on the line, in order.
inline QVector<QByteArray> expectedRunFrames(const QByteArray &image)
{
    const LcdFrameCodec codec;
    QVector<QByteArray> frames(4);
    codec.buildRequest(frames[0]);
    codec.buildPoll(frames[1]);
    codec.buildOpenLock(frames[2]);
    codec.buildErase(frames[3]);
    QVector<quint32> words;
    for (int offset = 0; offset < image.size(); offset += 4) {
        const quint8 param[3] = {quint8(offset), quint8(offset >> 8), quint8(offset >> 16)};
        const auto *data = reinterpret_cast<const quint8 *>(image.constData() + offset);
        words.append(quint32(data[0]) | quint32(data[1]) << 8 | quint32(data[2]) << 16 |
                     quint32(data[3]) << 24);
        frames.append(QByteArray());
        codec.buildUpdate(frames.last(), param, data);
    }
    const quint32 crc = imageCrc32(words.constData(), quint16(words.size()));
    const quint8 param[3] = {quint8(words.size()), quint8(words.size() >> 8), 0};
    const quint8 data[4] = {quint8(crc), quint8(crc >> 8), quint8(crc >> 16), quint8(crc >> 24)};
    frames.append(QByteArray());
    codec.buildFinish(frames.last(), param, data);
    return frames;
}

inline QStringList toHex(const QVector<QByteArray> &frames)
{
    QStringList lines;
    for (const QByteArray &frame : frames)
        lines.append(QString::fromLatin1(frame.toHex(' ')));
    return lines;
}
