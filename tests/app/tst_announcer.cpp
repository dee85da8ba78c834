// SPDX-License-Identifier: GPL-3.0-or-later
// Each log message reaches a screen reader once, as its plain text, in a way
// Orca speaks without the focus moving: on Qt before 6.8 a notification
// object shown with the message as its name (the bridge sends its showing),
// on Qt 6.8 and later an announcement, recorded through Qt's accessibility
// update handler. The headless platform has no bridge, so the showing is
// recorded from the show events; tests/a11y sees both through the real one.

#include "windowtestcase.h"

#include "app/messages.h"
#include "ui/styling.h"

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

struct Spoken {
    QAccessible::Event type;
    QAccessible::Role role;
    QString text;
};

QVector<Spoken> spoken;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void recordUpdate(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    if (iface && event->type() == QAccessible::Announcement)
        spoken.append(
            {event->type(), iface->role(), static_cast<QAccessibleAnnouncementEvent *>(event)->message()});
}
#endif

// The show events of notifications, with the name each has when it shows.
class ShowRecorder : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(watched);
        if (iface && iface->role() == QAccessible::Notification)
            spoken.append({QAccessible::ObjectShow, iface->role(), iface->text(QAccessible::Name)});
        return false;
    }
};

QStringList spokenTexts()
{
    QStringList texts;
    for (const Spoken &s : qAsConst(spoken))
        texts.append(s.text);
    return texts;
}

} // namespace

class TestAnnouncer : public WindowTestCase
{
    Q_OBJECT

private slots:
    void messageIsSpoken_data();
    void messageIsSpoken();
    void eachMessageOnceInOrder();
    void notificationsStayOutOfSight();
    void pagesAndValuesSpoken_data();
    void pagesAndValuesSpoken();
    void keyOfAnOffButtonSaysWhy();

protected:
    void setUp() override
    {
        spoken.clear();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessible::installUpdateHandler(recordUpdate);
        QAccessible::setActive(true);
#endif
        qApp->installEventFilter(&showRecorder);
        createWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void tearDown() override
    {
        qApp->removeEventFilter(&showRecorder);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessible::installUpdateHandler(nullptr);
#endif
    }

    ShowRecorder showRecorder;
};

void TestAnnouncer::messageIsSpoken_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("boxOpen");
    QTest::newRow("success") << QByteArray(Messages::ConnectServoSuccess) << "Connect servo success!"
                             << false;
    QTest::newRow("failure") << QByteArray(Messages::OpenFileFail) << "Open file fail!" << false;
    QTest::newRow("card wait, a pre block") << QByteArray(Messages::ConnectLcdWait) << "Connect." << false;
    QTest::newRow("double space kept as one")
        << QByteArray(Messages::DefaultServoSuccess) << "Default servo success!" << false;
    QTest::newRow("while a box is open")
        << QByteArray(Messages::ReadServoSuccess) << "Read servo success!" << true;
}

void TestAnnouncer::messageIsSpoken()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, text);
    QFETCH(bool, boxOpen);

    QPointer<QMessageBox> box;
    if (boxOpen) {
        box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Error"),
                              QStringLiteral("Please connect!"), QMessageBox::Ok, window.get());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        QTRY_VERIFY(box->isVisible());
    }
    QWidget *focused = QApplication::focusWidget();
    MainWindowTestAccess::postLog(*window, message.constData());

    QCOMPARE(spokenTexts(), QStringList {text});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(spoken.constFirst().type, QAccessible::Announcement);
#endif
    QCOMPARE(QApplication::focusWidget(), focused);
    if (box)
        box->close();
    catcher->takeBoxes();
}

void TestAnnouncer::eachMessageOnceInOrder()
{
    // More messages than the log keeps, one right after the other: none is
    // lost or spoken with another's text.
    const QList<const char *> messages = {Messages::ConnectServoSuccess, Messages::ReadServoSuccess,
                                          Messages::WriteServoSuccess,   Messages::SaveFileSuccess,
                                          Messages::OpenFileFail,        Messages::DisconnectServoSuccess};
    for (const char *message : messages)
        MainWindowTestAccess::postLog(*window, message);
    QCOMPARE(spokenTexts(),
             (QStringList {"Connect servo success!", "Read servo success!", "Write servo success!",
                           "Save file success!", "Open file fail!", "Disconnect servo success!"}));
}

void TestAnnouncer::notificationsStayOutOfSight()
{
    for (int i = 0; i < 5; ++i)
        MainWindowTestAccess::postLog(*window, Messages::ConnectServoSuccess);
    const QImage withNotifications = window->grab().toImage();
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    QList<QWidget *> notifications;
    for (QWidget *child : children) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
        if (iface && iface->role() == QAccessible::Notification)
            notifications.append(child);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QVERIFY(notifications.isEmpty()); // an announcement needs none
    return;
#endif
    QVERIFY(!notifications.isEmpty());

    // They draw nothing: the window looks the same without them.
    for (QWidget *notification : qAsConst(notifications))
        notification->hide();
    QCOMPARE(window->grab().toImage(), withNotifications);
    for (QWidget *notification : qAsConst(notifications))
        notification->show();

    // Tab never stops on one.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    for (int i = 0; i < 80; ++i) {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window.get(), Qt::Key_Tab);
        QVERIFY2(!notifications.contains(QApplication::focusWidget()), "Tab stopped on a notification");
    }
}

void TestAnnouncer::pagesAndValuesSpoken_data()
{
    // Where the focus is, what changes, and what is then said beside the
    // log. The tabs and a box's open list speak for themselves.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QString>("softStartDescription");

    QTest::newRow("page, from a bottom button") << "pushButton_readData"
                                                << "next page" << QStringList {"Servo Test"} << "OFF";
    QTest::newRow("page, from the tabs") << "qt_tabwidget_tabbar"
                                         << "next page" << QStringList() << "OFF";
    QTest::newRow("Soft Start by keyboard") << "comboBox_s8"
                                            << "Down" << QStringList {"ON"} << "OFF";
    QTest::newRow("Soft Start set, the focus elsewhere") << "pushButton_readData"
                                                         << "Soft Start ON" << QStringList() << "ON";
}

void TestAnnouncer::pagesAndValuesSpoken()
{
    QFETCH(QString, focus);
    QFETCH(QString, change);
    QFETCH(QStringList, said);
    QFETCH(QString, softStartDescription);

    MainWindowForm *ui = MainWindowTestAccess::form(*window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget *focused = window->findChild<QWidget *>(focus);
    QVERIFY(focused);
    focused->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    // What a box says on focus is its description.
    // The value comes first, the box's help after it.
    QVERIFY(ui->comboBox_s8->accessibleDescription().startsWith(QStringLiteral("OFF. ")));
    spoken.clear();

    if (change == QLatin1String("next page"))
        ui->tabWidget->setCurrentIndex(1);
    else if (change == QLatin1String("Down"))
        QTest::keyClick(focused, Qt::Key_Down);
    else
        ui->comboBox_s8->setCurrentIndex(1);

    QCOMPARE(spokenTexts(), said);
    QVERIFY(ui->comboBox_s8->accessibleDescription().startsWith(softStartDescription + QStringLiteral(". ")));
    QCOMPARE(QApplication::focusWidget(), focused);
}

void TestAnnouncer::keyOfAnOffButtonSaysWhy()
{
    MainWindowForm *ui = MainWindowTestAccess::form(*window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    setControlEnabled(ui->pushButton_readData, false, QStringLiteral("An upgrade is under way."));
    spoken.clear();
    QTest::keyClick(window.get(), Qt::Key_F5);
    QCOMPARE(spokenTexts(), QStringList {"An upgrade is under way."});

    // Off with no reason given: the tooltip only names the key.
    setControlEnabled(ui->pushButton_readData, true, QString());
    ui->pushButton_readData->setEnabled(false);
    spoken.clear();
    QTest::keyClick(window.get(), Qt::Key_F5);
    QCOMPARE(spokenTexts(), QStringList());
    catcher->takeBoxes();
}

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
