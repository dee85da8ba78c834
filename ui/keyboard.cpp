// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard.h"

#include "ui/mainwindowform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace {

constexpr int RingWidth = 2;

// Return and Enter press a focused button, as Space does.
class ReturnPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !button->isEnabled())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

// A key that presses `button` while it is on; off, the key does nothing
// but say why, when the button's tooltip tells more than the key.
void pressWith(QMainWindow *window, QPushButton *button, const QKeySequence &keys,
               const std::function<void(const QString &)> &sayWhyOff)
{
    auto *shortcut = new QShortcut(keys, window);
    shortcut->setAutoRepeat(false);
    const QString keyText = keys.toString(QKeySequence::NativeText);
    QObject::connect(shortcut, &QShortcut::activated, button, [button, keyText, sayWhyOff] {
        if (button->isEnabled() && button->isVisible())
            button->click();
        else if (sayWhyOff && button->toolTip() != keyText)
            sayWhyOff(button->toolTip());
    });
    button->setToolTip(keyText);
}

void switchTabWith(QMainWindow *window, QTabWidget *tabs, const QKeySequence &keys, int step)
{
    auto *shortcut = new QShortcut(keys, window);
    QObject::connect(shortcut, &QShortcut::activated, tabs, [tabs, step] {
        const int count = tabs->count();
        tabs->setCurrentIndex((tabs->currentIndex() + step + count) % count);
    });
}

double luminance(QRgb rgb)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of `candidates` that stands out best from nearly all of
// `pixels` (a few stray ones of a picture may not) and from `face`, if given.
QColor standOut(std::initializer_list<QColor> candidates, const std::vector<QRgb> &pixels, const QRgb *face,
                double *score = nullptr)
{
    QColor best;
    double bestScore = -1;
    for (const QColor &candidate : candidates) {
        std::vector<double> ratios;
        ratios.reserve(pixels.size());
        for (QRgb pixel : pixels)
            ratios.push_back(contrast(candidate.rgb(), pixel));
        double worst = face ? contrast(candidate.rgb(), *face) : 21.0;
        if (!ratios.empty()) {
            const auto tenth = ratios.begin() + std::ptrdiff_t(ratios.size() / 10);
            std::nth_element(ratios.begin(), tenth, ratios.end());
            worst = std::min(worst, *tenth);
        }
        if (worst > bestScore) {
            bestScore = worst;
            best = candidate;
        }
    }
    if (score)
        *score = bestScore;
    return best;
}

// The ring: an outer band that stands out from what it covers and, where
// that colour is too close to the control's face, an inner band between
// them that stands out from both.
class RingWidget : public QWidget
{
public:
    RingWidget(QWidget *parent, const QColor &outer, const QColor &inner)
        : QWidget(parent)
        , m_outer(outer)
        , m_inner(inner)
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    QColor color() const { return m_outer; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        band(painter, rect(), m_outer);
        if (m_inner.isValid())
            band(painter, rect().adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth), m_inner);
    }

private:
    static void band(QPainter &painter, const QRect &r, const QColor &color)
    {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), RingWidth), color);
        painter.fillRect(QRect(r.left(), r.bottom() - RingWidth + 1, r.width(), RingWidth), color);
        painter.fillRect(QRect(r.left(), r.top(), RingWidth, r.height()), color);
        painter.fillRect(QRect(r.right() - RingWidth + 1, r.top(), RingWidth, r.height()), color);
    }

    QColor m_outer;
    QColor m_inner;
};

// The pixels of `image` that lie `from` to `to` pixels in from its edges.
std::vector<QRgb> bandPixels(const QImage &image, int from, int to)
{
    std::vector<QRgb> pixels;
    for (int y = from; y < image.height() - from; ++y) {
        for (int x = from; x < image.width() - from; ++x) {
            if (x < to || y < to || x >= image.width() - to || y >= image.height() - to)
                pixels.push_back(image.pixel(x, y));
        }
    }
    return pixels;
}

// The colour most pixels of `image` have, near enough: a face drawn as a
// gradient is still one colour.
QRgb dominant(const QImage &image)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int count = ++counts[pixel & 0xf0f0f0];
            if (count > bestCount) {
                bestCount = count;
                best = pixel;
            }
        }
    }
    return best;
}

bool movesFocus(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

} // namespace

QKeySequence portableKeys(const char *text)
{
    return QKeySequence(QString::fromLatin1(text), QKeySequence::PortableText);
}

void installKeys(QMainWindow *window, MainWindowForm *ui,
                 const std::function<void(const QString &)> &sayWhyOff)
{
    pressWith(window, ui->pushButton_open, portableKeys("Ctrl+O"), sayWhyOff);
    pressWith(window, ui->pushButton_save, portableKeys("Ctrl+S"), sayWhyOff);
    pressWith(window, ui->pushButton_readData, portableKeys("F5"), sayWhyOff);

    // Qt's own Ctrl+Tab works only with the focus inside the tab widget.
    switchTabWith(window, ui->tabWidget, portableKeys("Ctrl+Tab"), 1);
    switchTabWith(window, ui->tabWidget, portableKeys("Ctrl+Shift+Backtab"), -1);
    switchTabWith(window, ui->tabWidget, portableKeys("Ctrl+Shift+Tab"), -1);
    switchTabWith(window, ui->tabWidget, portableKeys("Ctrl+PgDown"), 1);
    switchTabWith(window, ui->tabWidget, portableKeys("Ctrl+PgUp"), -1);

    auto *returnPresses = new ReturnPresses(window);
    const auto buttons = window->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->focusPolicy() != Qt::NoFocus)
            button->installEventFilter(returnPresses);
    }
}

FocusRing::FocusRing(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
    const auto bars = window->findChildren<QTabBar *>();
    for (QTabBar *bar : bars) {
        connect(bar, &QTabBar::currentChanged, this, [this, bar] {
            // The window opens with the focus on the tabs: an arrow key
            // that turns the page there shows the ring too.
            if (m_keyboardMoved && QApplication::focusWidget() == bar)
                m_target = bar;
            if (m_target == bar)
                place();
        });
    }
}

QWidget *FocusRing::target() const
{
    return m_ring && m_ring->isVisible() ? m_target.data() : nullptr;
}

QColor FocusRing::color() const
{
    return m_ring ? static_cast<RingWidget *>(m_ring.data())->color() : QColor();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == m_window && movesFocus(static_cast<QKeyEvent *>(event)->key()))
            m_keyboardMoved = true;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_keyboardMoved || m_ring) {
            m_keyboardMoved = false;
            hideRing();
        }
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::follow(QWidget *focused)
{
    if (!m_keyboardMoved || !focused || focused->window() != m_window || !focused->parentWidget()) {
        hideRing();
        return;
    }
    m_target = focused;
    place();
}

void FocusRing::place()
{
    hideRing();
    QWidget *target = m_target;
    if (!target)
        return;
    QWidget *parent = target->parentWidget();
    const std::initializer_list<QColor> colors = {QColor(0, 95, 204), QColor(255, 221, 0), QColor(Qt::white),
                                                  QColor(Qt::black)};

    // What the ring would cover, as the window shows it.
    const auto covered = [this, parent](const QRect &area) {
        return m_window->grab(QRect(parent->mapTo(m_window, area.topLeft()), area.size())).toImage();
    };

    // The tab bar has no room around it: the ring lies inside the current
    // tab, a band in from its edge, so the tab keeps its outline and the
    // ring reads as one on the dark bar too.
    if (auto *bar = qobject_cast<QTabBar *>(target)) {
        const QRect tab = bar->tabRect(bar->currentIndex());
        const QRect area(bar->mapTo(parent, tab.topLeft()), tab.size());
        const QImage image = covered(area);
        const QRgb face = dominant(image);
        const int band = qRound(RingWidth * image.devicePixelRatio());
        show(parent, area.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth),
             standOut(colors, bandPixels(image, band, 2 * band), &face), QColor());
        return;
    }

    // The face as drawn: a control may draw none of its own (the gauge).
    const QRgb face = dominant(covered(target->geometry()));

    // One band where a colour stands out well from the face and what it
    // covers; else an outer band picked against what lies further out, and
    // an inner one between it and the face.
    const QRect wide =
        target->geometry().adjusted(-2 * RingWidth, -2 * RingWidth, 2 * RingWidth, 2 * RingWidth);
    const QImage image = covered(wide);
    const int band = qRound(RingWidth * image.devicePixelRatio());
    double single = 0;
    const QColor alone = standOut(colors, bandPixels(image, band, 2 * band), &face, &single);
    if (single >= 4.5) {
        show(parent, target->geometry().adjusted(-RingWidth, -RingWidth, RingWidth, RingWidth), alone,
             QColor());
        return;
    }
    const QColor outer = standOut(colors, bandPixels(image, 0, band), nullptr);
    const QColor inner = standOut({QColor(Qt::black), QColor(Qt::white)}, {outer.rgb()}, &face);
    show(parent, wide, outer, inner);
}

void FocusRing::show(QWidget *parent, const QRect &area, const QColor &outer, const QColor &inner)
{
    auto *ring = new RingWidget(parent, outer, inner);
    ring->setGeometry(area);
    ring->raise();
    ring->show();
    m_ring = ring;
}

void FocusRing::hideRing()
{
    if (m_ring)
        delete m_ring.data();
}
