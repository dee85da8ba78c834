#pragma once
// The servo tests' session: the shared emulated window, with what the window
// looked like whenever a box appeared, and the servo's fixture blocks.

#include "emulatedwindowtest.h"

#include "ui/gaugecircle.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <initializer_list>
#include <memory>

namespace ServoTest {

// What the window looked like at the moment a box appeared: the box runs a
// nested event loop, so everything must be settled by then.
struct BoxSnapshot {
    QString text;
    quint64 tick = 0;
    ServoOp op = ServoOp::Idle;
    bool portOpen = false;
    QString buttonText;
    int servoRxSize = 0;
};

class BoxWatcher : public QObject
{
public:
    explicit BoxWatcher(MainWindow *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }

    QVector<BoxSnapshot> snapshots;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (!box)
            return false;
        MainWindow &w = *m_window;
        snapshots.append({box->text(), MainWindowTestAccess::servoTick(w), MainWindowTestAccess::servoOp(w),
                          MainWindowTestAccess::port(w)->isOpen(),
                          MainWindowTestAccess::form(w)->pushButton_connect->text(),
                          MainWindowTestAccess::servoRx(w).size()});
        return false;
    }

private:
    MainWindow *m_window;
};

inline QByteArray wordsToBlock(std::initializer_list<quint16> words)
{
    QByteArray block;
    for (quint16 word : words) {
        block.append(char(word & 0xFF));
        block.append(char(word >> 8));
    }
    return block;
}

// Spin boxes 1..7, then the Soft Start index.
inline QVector<int> formValues(MainWindowForm *form)
{
    return {form->spinBox_1->value(), form->spinBox_2->value(),         form->spinBox_3->value(),
            form->spinBox_4->value(), form->spinBox_5->value(),         form->spinBox_6->value(),
            form->spinBox_7->value(), form->comboBox_s8->currentIndex()};
}

inline quint16 wordAt(const QByteArray &block, int offset)
{
    return quint16(quint8(block.at(offset)) | (quint8(block.at(offset + 1)) << 8));
}

inline void putWord(QByteArray &block, int offset, quint16 value)
{
    block[offset] = char(value & 0xFF);
    block[offset + 1] = char(value >> 8);
}

// Requests as they must appear on the wire.
inline QByteArray request(quint8 family, quint8 command, const QByteArray &payload = QByteArray())
{
    return ServoPersona::buildFrame(family, command, payload);
}

constexpr quint8 StdFamily = 0xA5;
constexpr quint8 VorFamily = 0xA6;

// A standard servo, model word 4205 ("v1.1 H4512V1-05"): Max Power 1350
// (level 9), position words 2900/2048/1200 (level -7), Turn Brake 28
// (level 7), and recognisable values in the words the program must carry.
inline QByteArray stdFixtureBlock()
{
    return wordsToBlock({0x1111, 0x2222, 0x3333, 2900, 2048, 1200,   2,      0x4444, 0x5555, 0x6666, 0x7777,
                         0x8888, 4205,   0x9999, 21,   0,    0,      1500,   10,     1,      1,      8,
                         1510,   100,    100,    10,   500,  1350,   0xABCD, 3000,   0,      10,     7,
                         0xBEEF, 28,     2,      8,    1,    0xCAFE, 2,      0,      0,      0x0F0F});
}

// A vor servo, model word 2005 ("v1.1 N7730V1-05"): Max Power 100 (10),
// Turn Boost 1300 (1), Dead Band 3, Response 200 (2), Max Torque 160 (7),
// Turn Brake 35 (1), Center 2104 (2), Soft Start 5 (on), two carried words.
inline QByteArray vorFixtureBlock()
{
    return wordsToBlock({100, 1300, 3, 200, 160, 35, 2104, 5, 2005, 0x1234, 0xBEEF});
}

// The shared emulated window with a BoxWatcher on it.
class Session : public EmulatedWindow
{
public:
    Session()
    {
        if (open())
            watcher = std::make_unique<BoxWatcher>(&w());
    }

    ServoLink *link() { return MainWindowTestAccess::servoLink(w()); }
    ServoPersona &servo() { return emulator().servo(); }

    QVector<QByteArray> servoFrames() const { return emulator().servoFrames(); }
    bool waitForServoFrames(int count, int timeoutMs = 3000)
    {
        return runUntil([&] { return emulator().servoFrames().size() >= count; }, timeoutMs);
    }

    // Ticks until the pending operation is over (by answer or timeout).
    bool waitIdle(int timeoutMs = 3000)
    {
        return runUntil([&] { return servoOp() == ServoOp::Idle; }, timeoutMs);
    }

    std::unique_ptr<BoxWatcher> watcher;
};

// Every session test: a fresh session per test function, torn down clean.
class SessionTestCase : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase() { QuillomarTest::initApplication(); }
    void init()
    {
        m_session = std::make_unique<Session>();
        QVERIFY2(m_session->watcher, qPrintable(m_session->errorString()));
    }
    void cleanup()
    {
        EMULATED_CLOSE(*m_session);
        m_session.reset();
    }

protected:
    std::unique_ptr<Session> m_session;
};

} // namespace ServoTest
