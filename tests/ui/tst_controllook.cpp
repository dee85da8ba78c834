// How the form's controls look when they are off, and that the look of the
// controls that are on is still exactly the one the sheets gave them before
// their rules for :disabled were added. Drawn on a private Xvfb display with
// the program's start-up settings and a real pointer; the second CTest entry
// runs it again with QT_SCALE_FACTOR=2, as on a desktop at 200 %.

#include "formsheets.h"
#include "pixels.h"
#include "virtualdisplay.h"
#include "windowtestcase.h"

#include "app/startup.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

#include <cstdio>

namespace {

QImage shot(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// How far the text stands out from the face: the largest grey-level distance
// from the face inside the frame (the edges are left out: 5 form pixels).
int textContrast(const QImage &image)
{
    const int gray = qGray(Pixels::dominant(image).rgb());
    const int margin = qRound(5 * image.devicePixelRatio());
    int contrast = 0;
    for (int y = margin; y < image.height() - margin; ++y) {
        for (int x = margin; x < image.width() - margin; ++x)
            contrast = qMax(contrast, qAbs(qGray(image.pixel(x, y)) - gray));
    }
    return contrast;
}

} // namespace

class TestControlLook : public WindowTestCase
{
    Q_OBJECT

private slots:
    void drawnAtTheScreensScale();
    void offLooksOff_data();
    void offLooksOff();
    void onLookUnchanged_data();
    void onLookUnchanged();

private:
    void setUp() override;
    void showPage(int tab);
    // The real pointer onto the control, or off the window altogether.
    bool pointAt(QWidget *control);
    bool pointAway();
};

void TestControlLook::setUp()
{
    createWindow();
}

void TestControlLook::showPage(int tab)
{
    MainWindowTestAccess::form(*window)->tabWidget->setCurrentIndex(tab);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

bool TestControlLook::pointAt(QWidget *control)
{
    QCursor::setPos(control->mapToGlobal(control->rect().center()));
    return QTest::qWaitFor([control] { return control->underMouse(); }, 3000);
}

bool TestControlLook::pointAway()
{
    const QRect screen = window->screen()->geometry();
    QCursor::setPos(screen.bottomRight() - QPoint(5, 5));
    return QTest::qWaitFor([this] { return !window->underMouse(); }, 3000);
}

void TestControlLook::drawnAtTheScreensScale()
{
    // The 2x entry must really draw at twice the pixels.
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    const qreal expected = factor.isEmpty() ? 1.0 : factor.toDouble();
    showPage(0);
    QCOMPARE(window->devicePixelRatioF(), expected);
    QCOMPARE(shot(MainWindowTestAccess::form(*window)->pushButton_connect).width(), qRound(81 * expected));
}

void TestControlLook::offLooksOff_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");

    QTest::newRow("white button") << "pushButton_readData" << 0;
    QTest::newRow("red Connect") << "pushButton_connect" << 0;
    QTest::newRow("black pulse button") << "pushButton_p1" << 1;
    QTest::newRow("white port box") << "comboBox_com" << 0;
    QTest::newRow("black value box") << "comboBox_s8" << 0;
    QTest::newRow("firmware path field") << "lineEdit_lcdfirmware" << 2;
}

void TestControlLook::offLooksOff()
{
    QFETCH(QString, name);
    QFETCH(int, tab);

    MainWindowForm *ui = MainWindowTestAccess::form(*window);
    // Text to dim: a port in the box (nothing is opened) and a path.
    ui->comboBox_com->addItem(QStringLiteral("ttyUSB0"));
    ui->lineEdit_lcdfirmware->setText(QStringLiteral("/home/user/Quillomar.bin"));
    showPage(tab);
    auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    auto *button = qobject_cast<QPushButton *>(control);

    QVERIFY(pointAway());
    QVector<QImage> on = {shot(control)};
    QVERIFY(pointAt(control));
    if (button) {
        // The hover look is drawn once the pointer's move has been handled
        // all the way, which on a busy machine can come after underMouse():
        // wait for it rather than take the first picture.
        QTRY_VERIFY2(Pixels::dominant(shot(control)) != Pixels::dominant(on.at(0)),
                     "no hover look to compare with");
    }
    on.append(shot(control));
    if (button) {
        button->setDown(true);
        on.append(shot(control));
        button->setDown(false);
    }

    // Off with the pointer still on it, held down, and with the pointer gone.
    control->setEnabled(false);
    QVector<QImage> off = {shot(control)};
    if (button) {
        button->setDown(true);
        off.append(shot(control));
        button->setDown(false);
    }
    QVERIFY(pointAway());
    const QImage offAlone = shot(control);
    for (const QImage &image : off)
        QVERIFY2(image == offAlone, qPrintable(QStringLiteral("hover or press shows while off: ") +
                                               Pixels::difference(image, offAlone)));

    // Unlike every state on: another face, and the text closer to it.
    const QColor offFace = Pixels::dominant(offAlone);
    const int offContrast = textContrast(offAlone);
    for (const QImage &image : on) {
        QVERIFY2(Pixels::dominant(image) != offFace, qPrintable(offFace.name()));
        QVERIFY2(offContrast < textContrast(image),
                 qPrintable(QStringLiteral("%1 against %2").arg(offContrast).arg(textContrast(image))));
    }
    // Dimmed in the dark look: darker than mid-grey, yet apart from the page.
    QVERIFY2(qGray(offFace.rgb()) < 128 && qGray(offFace.rgb()) > 29 + 16, qPrintable(offFace.name()));
    QVERIFY(offContrast > 32); // still legible

    control->setEnabled(true);
    QVERIFY2(shot(control) == on.at(0), qPrintable(Pixels::difference(shot(control), on.at(0))));
}

void TestControlLook::onLookUnchanged_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("pointedAt"); // empty: the pointer is off the window

    QTest::newRow("Settings page") << 0 << QString();
    QTest::newRow("Servo Test page") << 1 << QString();
    QTest::newRow("Information page") << 2 << QString();
    QTest::newRow("pointer on Connect") << 0 << "pushButton_connect";
    QTest::newRow("pointer on a pulse button") << 1 << "pushButton_p3";
    QTest::newRow("pointer on the port box") << 0 << "comboBox_com";
}

void TestControlLook::onLookUnchanged()
{
    QFETCH(int, tab);
    QFETCH(QString, pointedAt);

    showPage(tab);
    if (pointedAt.isEmpty())
        QVERIFY(pointAway());
    else
        QVERIFY(pointAt(window->findChild<QWidget *>(pointedAt)));
    const QImage now = shot(window.get());

    // The sheets as they were before they had rules for :disabled. Only
    // those that differ: a sheet set again repolishes the widget's children.
    for (const FormSheets::Styled &styled : FormSheets::table()) {
        if (!styled.mayTurnOff)
            continue;
        for (const QString &name : styled.names) {
            QWidget *widget = window->findChild<QWidget *>(name);
            QVERIFY2(widget, qPrintable(name));
            widget->setStyleSheet(styled.sheet);
        }
    }
    const QImage before = shot(window.get());
    QVERIFY2(now == before, qPrintable(Pixels::difference(now, before)));
}

int main(int argc, char *argv[])
{
    VirtualDisplay display;
    if (!display.start(QUILLOMAR_XVFB)) {
        std::fprintf(stderr, "FAIL: cannot start %s\n", QUILLOMAR_XVFB);
        return 1;
    }
    qputenv("DISPLAY", display.name());
    qputenv("QT_QPA_PLATFORM", "xcb");
    applyStartupSettings();
    QApplication app(argc, argv);
    TestControlLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_controllook.moc"
