// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/announcer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QWidget>

namespace {

// The plain text of a log fragment (HTML), as it is spoken.
QString spokenText(const QString &html)
{
    // The markup goes first, then simplified() trims the ends and folds line breaks and runs of
    // spaces into single spaces, so the break that a trailing <br/> leaves is not spoken. A
    // fragment with nothing but tags comes out empty, and say() drops it.
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Enough that a name is read before its notification is shown again.
constexpr int NotificationCount = 4;
constexpr char NotificationName[] = "quillomar_announcement";
constexpr char RingName[] = "quillomar_announcements";

class AnnouncementWidget : public QWidget
{
public:
    explicit AnnouncementWidget(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QLatin1String(NotificationName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }

    QString message;

protected:
    void paintEvent(QPaintEvent *) override {}
};

class AnnouncementAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncementAccessible(AnnouncementWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<AnnouncementWidget *>(widget())->message;
        return QAccessibleWidget::text(t);
    }
};

// Gets its answer from the object's C++ type, not the class name passed in: AnnouncementWidget has
// no Q_OBJECT, so Qt's meta-object system reports it as a plain QWidget. Returning null leaves
// other objects to Qt's other factories.
QAccessibleInterface *announcementFactory(const QString &, QObject *object)
{
    auto *widget = dynamic_cast<AnnouncementWidget *>(object);
    return widget ? new AnnouncementAccessible(widget) : nullptr;
}

// The notifications of one window; the one shown longest ago is next.
class NotificationRing : public QObject
{
public:
    explicit NotificationRing(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QLatin1String(RingName));
    }

    // The list grows in step with m_next: calls one to four append and use widgets 0 to 3, and the
    // fifth wraps round to widget 0. The index is therefore in range at each call.
    void show(const QString &text)
    {
        if (m_widgets.size() < NotificationCount)
            m_widgets.append(new AnnouncementWidget(m_window));
        AnnouncementWidget *next = m_widgets.at(m_next);
        m_next = (m_next + 1) % NotificationCount;
        // Showing a widget that is already visible does nothing, so a reused one has to be hidden
        // first. The text is set in between, so that the name is already the new one when the
        // widget appears.
        next->hide();
        next->message = text;
        next->show();
    }

private:
    QWidget *m_window;
    // Owned by the window as their parent; the ring, itself a child of the window, only points to
    // them.
    QList<AnnouncementWidget *> m_widgets;
    int m_next = 0;
};

void showNotification(QWidget *window, const QString &text)
{
    // Runs once per process, and before the first notification widget exists, so that Qt asks the
    // factory when it needs an interface for one.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(announcementFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)

    auto *ring = static_cast<NotificationRing *>(
        window->findChild<QObject *>(QLatin1String(RingName), Qt::FindDirectChildrenOnly));
    if (!ring)
        ring = new NotificationRing(window);
    ring->show(text);
}
#endif

} // namespace

namespace Announcer {

void announce(QWidget *window, const QString &html)
{
    say(window, spokenText(html));
}

void say(QWidget *window, const QString &text)
{
    if (!window || text.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
#else
    showNotification(window, text);
#endif
}

void speakPages(QWidget *window, QTabWidget *tabs)
{
    QObject::connect(tabs, &QTabWidget::currentChanged, window, [window, tabs](int index) {
        // The index is -1 when no page is left, and then there is no name to say.
        if (!window->isVisible() || index < 0 || QApplication::focusWidget() == tabs->tabBar())
            return;
        say(window, tabs->tabText(index));
    });
}

namespace {

constexpr char ValueLineProperty[] = "quillomarValueLine";
constexpr char NoteProperty[] = "quillomarNote";
constexpr char HelpProperty[] = "quillomarHelp";

} // namespace

// Rebuilds the whole description from the stored properties, so the setters below may be called in
// any order and as often as needed.
void describe(QWidget *field)
{
    QStringList parts;
    if (auto *box = qobject_cast<QComboBox *>(field)) {
        const QString line = box->property(ValueLineProperty).toString();
        // A value line that has been set replaces the box's current text; an empty one brings the
        // current text back.
        parts << (line.isEmpty() ? box->currentText() : line);
    }
    parts << field->property(NoteProperty).toString() << field->property(HelpProperty).toString();
    // Unset parts would leave stray separators. With the value "9600", no note and the help
    // "Speed", the result is "9600. Speed".
    parts.removeAll(QString());
    // Each setting is an event: a screen reader speaks the description of
    // the focused box, so only the box that is about to take the focus, or
    // has none, gets its value this way.
    // One line: a screen reader reads a description as a single utterance.
    const QString text = parts.join(QStringLiteral(". ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (field->accessibleDescription() != text)
        field->setAccessibleDescription(text);
}

// The line stays when another item is chosen, so the caller has to set a new one along with the
// choice.
void setValueLine(QComboBox *box, const QString &line)
{
    box->setProperty(ValueLineProperty, line);
    describe(box);
}

void setNote(QWidget *field, const QString &note)
{
    field->setProperty(NoteProperty, note);
    describe(field);
}

void setHelp(QWidget *field, const QString &help)
{
    field->setProperty(HelpProperty, help);
    describe(field);
}

namespace {

class DescribeOnFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            describe(static_cast<QComboBox *>(watched));
        // False passes the event on, so the box still handles its own focus change.
        return false;
    }
};

} // namespace

// Meant to be called once per box, since each call adds another filter and another connection.
void speakValue(QWidget *window, QComboBox *box)
{
    describe(box);
    box->installEventFilter(new DescribeOnFocus(box));
    QObject::connect(box, &QComboBox::currentTextChanged, window, [window, box] {
        // A focused box with its list closed has the new value announced and keeps its old
        // description; the filter refreshes that at the next FocusIn. In the other cases the
        // description is updated and nothing is announced.
        if (box->hasFocus() && !box->view()->isVisible())
            say(window, box->currentText());
        else
            describe(box);
    });
}

} // namespace Announcer
