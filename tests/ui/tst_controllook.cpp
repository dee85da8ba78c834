// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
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
    void mousePassUnchanged();
    void softStartListReadable();
    void focusRingAfterTab_data();
    void focusRingAfterTab();
    void ringWhenArrowsTurnThePageAtStart();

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

void TestControlLook::mousePassUnchanged()
{
    // A mouse user who clicks through the tabs (and on a plate) sees the
    // window as it was before the keyboard and screen-reader work: no ring,
    // no focus moved onto a plate, the log pane as it looked while disabled.
    // The references are this Qt's and this scale's; QUILLOMAR_CAPTURE=DIR
    // writes them instead of comparing, for a change meant to alter the look.
    showPage(0);
    QVERIFY(pointAway());
    MainWindowForm *ui = MainWindowTestAccess::form(*window);
    const QString scale = window->devicePixelRatioF() > 1.5 ? QStringLiteral("2x") : QStringLiteral("1x");
    const QString qt = QStringLiteral("qt%1").arg(QT_VERSION_MAJOR);
    const QString capture = qEnvironmentVariable("QUILLOMAR_CAPTURE");
    // Enough lines in the pane for its scroll bar, whose look also stays.
    for (const char *line : {"<span style='color:#0080ff'>Connect servo success!</span> <br/>",
                             "<span style=' color:#0080ff;'>Read servo success!</span> <br/>",
                             "<span style=' color:#ff0000;'>Different kinds of servo!</span><br/>",
                             "Please wait! It needs seconds to read. Please wait! It needs seconds to read. "
                             "Please wait! It needs seconds to read. Please wait! It needs seconds to read. "
                             "Please wait! It needs seconds to read.......<br/>"})
        ui->textEdit->setHtml(window->appendLog(line));
    QTabBar *bar = ui->tabWidget->tabBar();
    for (int tab : {1, 2, 0}) {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
        QCOMPARE(ui->tabWidget->currentIndex(), tab);
        if (tab == 0) {
            // Clicks that do nothing: a plate, the log pane (off before).
            QTest::mouseClick(ui->pushButton_s5, Qt::LeftButton, Qt::NoModifier, QPoint(300, 5));
            QTest::mouseClick(ui->textEdit->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 40));
        }
        QTest::qWait(50);
        const QImage now = shot(window.get());
        const QString name = QStringLiteral("mouse-%1-%2-tab%3.png").arg(qt, scale).arg(tab);
        if (!capture.isEmpty()) {
            QVERIFY(now.save(QDir(capture).filePath(name)));
            continue;
        }
        const QImage expected(QStringLiteral(QUILLOMAR_LOOKS "/") + name);
        QVERIFY2(!expected.isNull(), qPrintable(name));
        const QImage reference = expected.convertToFormat(QImage::Format_ARGB32);
        if (now != reference) {
            now.save(QDir::current().filePath(name));
            QFAIL(qPrintable(name + QStringLiteral(": ") + Pixels::difference(now, reference)));
        }
    }
}

void TestControlLook::softStartListReadable()
{
    // Every item of the open list stands out from its face by 4.5:1 or
    // more, the highlighted one (the current item) too.
    showPage(0);
    QVERIFY(pointAway());
    QComboBox *box = MainWindowTestAccess::form(*window)->comboBox_s8;
    box->showPopup();
    QAbstractItemView *list = box->view();
    QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }, 3000));
    QTest::qWait(100);
    QCOMPARE(list->currentIndex().row(), 0);
    for (int row = 0; row < box->count(); ++row) {
        const QImage item = list->viewport()
                                ->grab(list->visualRect(list->model()->index(row, 0)))
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        const QRgb face = Pixels::dominant(item).rgb();
        double best = 1;
        for (int y = 0; y < item.height(); ++y) {
            for (int x = 0; x < item.width(); ++x)
                best = qMax(best, Pixels::contrast(item.pixel(x, y), face));
        }
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1: %2:1 on %3")
                                             .arg(box->itemText(row))
                                             .arg(best, 0, 'f', 2)
                                             .arg(QColor(face).name())));
    }
    box->hidePopup();
}

void TestControlLook::focusRingAfterTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");

    QTest::newRow("value on its plate") << 0 << "spinBox_1";
    QTest::newRow("Soft Start") << 0 << "comboBox_s8";
    QTest::newRow("red Connect") << 0 << "pushButton_connect";
    QTest::newRow("white button on the picture") << 0 << "pushButton_open";
    QTest::newRow("log pane") << 0 << "textEdit";
    QTest::newRow("Ver. field") << 0 << "lineEdit";
    QTest::newRow("tab bar") << 1 << "qt_tabwidget_tabbar";
    QTest::newRow("black pulse button") << 1 << "pushButton_p6";
    QTest::newRow("firmware path") << 2 << "lineEdit_lcdfirmware";
    QTest::newRow("button on the bottom bar") << 0 << "pushButton_readData";
    QTest::newRow("gauge") << 1 << "gaugeCircle";
}

void TestControlLook::focusRingAfterTab()
{
    // Once Tab has moved the focus, a ring of 2 px or more around the control
    // (inside the current tab, a band in from its edge, for the tab bar)
    // differs from what was there by 3:1 or more, and stands out from the
    // control's face as much. A mouse press takes it away again.
    QFETCH(int, tab);
    QFETCH(QString, name);
    showPage(tab);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(pointAway());
    QWidget *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    auto *bar = qobject_cast<QTabBar *>(control);
    const QImage before = shot(window.get());

    for (int i = 0; i < 40 && QApplication::focusWidget() != control; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (bar) { // the window opens on it: away and back
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    QCOMPARE(QApplication::focusWidget(), control);
    QTest::qWait(20);
    const QImage ringed = shot(window.get());

    // The ring: its first pixel out from the control (or in, on the tab
    // bar) stands out from the face; of the 4 px around it, at least as many
    // pixels as a band of 2 px has stand out from what was there before.
    const qreal ratio = ringed.devicePixelRatio();
    const QRect area(
        control->mapTo(window.get(), bar ? bar->tabRect(bar->currentIndex()).topLeft() : QPoint()),
        bar ? bar->tabRect(bar->currentIndex()).size() : control->size());
    const QRect inner =
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio)
            .toAlignedRect();
    const int width = qRound(2 * ratio);
    const QRect outer = bar ? inner.adjusted(width, width, -width, -width)
                            : inner.adjusted(-2 * width, -2 * width, 2 * width, 2 * width);
    const QRect hole = bar ? inner.adjusted(2 * width, 2 * width, -2 * width, -2 * width) : inner;
    const QRgb face = Pixels::dominant(before.copy(hole)).rgb();
    const QRect touching = bar ? hole.adjusted(-1, -1, 1, 1) : inner.adjusted(-1, -1, 1, 1);
    int apart = 0;
    double worstAgainstFace = 21;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (hole.contains(x, y))
                continue;
            if (Pixels::contrast(ringed.pixel(x, y), before.pixel(x, y)) >= 3.0)
                ++apart;
            if (touching.contains(x, y) && !(bar ? hole : inner).contains(x, y))
                worstAgainstFace = qMin(worstAgainstFace, Pixels::contrast(ringed.pixel(x, y), face));
        }
    }
    // The pixels of a 2 px band along where the ring lies.
    const QRect ringOuterEdge = bar ? outer : inner.adjusted(-width, -width, width, width);
    const int twoPixelBand = ringOuterEdge.width() * ringOuterEdge.height() -
                             (ringOuterEdge.width() - 2 * width) * (ringOuterEdge.height() - 2 * width);
    // A stray pixel of the background may be as light as the ring.
    QVERIFY2(
        apart >= twoPixelBand * 0.9,
        qPrintable(QStringLiteral("%1 pixels stand out, a 2 px band has %2").arg(apart).arg(twoPixelBand)));
    QVERIFY2(worstAgainstFace >= 3.0,
             qPrintable(QStringLiteral("%1:1 against the face").arg(worstAgainstFace)));

    // A mouse press anywhere and the ring is gone, though the focus stays.
    QTest::mouseClick(MainWindowTestAccess::form(*window)->frame, Qt::LeftButton, Qt::NoModifier,
                      QPoint(400, 20));
    QTest::qWait(20);
    const QImage clicked = shot(window.get());
    QCOMPARE(QApplication::focusWidget(), control);
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (!hole.contains(x, y) && !inner.contains(x, y))
                QVERIFY2(clicked.pixel(x, y) == before.pixel(x, y), "a ring after the mouse press");
        }
    }
}

void TestControlLook::ringWhenArrowsTurnThePageAtStart()
{
    // The window opens with the focus on the tabs and no ring; Right turns
    // the page there, and the new current tab shows the ring.
    showPage(0);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(pointAway());
    QTabBar *bar = MainWindowTestAccess::form(*window)->tabWidget->tabBar();
    QCOMPARE(QApplication::focusWidget(), bar);
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("focusRing")));
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->currentIndex(), 1);
    QWidget *ring = window->findChild<QWidget *>(QStringLiteral("focusRing"));
    QVERIFY(ring);
    QVERIFY(ring->isVisible());
    const QRect tab(bar->mapTo(ring->parentWidget(), bar->tabRect(1).topLeft()), bar->tabRect(1).size());
    QVERIFY2(tab.contains(ring->geometry()), "the ring is not on the new current tab");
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
