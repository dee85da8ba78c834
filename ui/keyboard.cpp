#include "ui/keyboard.h"

#include "ui/mainwindowform.h"

#include <QAbstractButton>
#include <QApplication>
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

// A key that presses `button` while it is on; off, the key does nothing.
void pressWith(QMainWindow *window, QPushButton *button, const QKeySequence &keys)
{
    auto *shortcut = new QShortcut(keys, window);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isEnabled() && button->isVisible())
            button->click();
    });
    button->setToolTip(keys.toString(QKeySequence::NativeText));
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

// The candidate that stands out best against the control's face and
// against nearly all the pixels the ring covers (a few stray ones may not).
QColor ringColor(const QImage &covered, QRgb face)
{
    const QColor candidates[] = {QColor(0, 95, 204), QColor(255, 221, 0), QColor(Qt::white),
                                 QColor(Qt::black)};
    QColor best = candidates[0];
    double bestScore = -1;
    for (const QColor &candidate : candidates) {
        std::vector<double> ratios;
        for (int y = 0; y < covered.height(); ++y) {
            for (int x = 0; x < covered.width(); ++x)
                ratios.push_back(contrast(candidate.rgb(), covered.pixel(x, y)));
        }
        double score = contrast(candidate.rgb(), face);
        if (!ratios.empty()) {
            const auto tenth = ratios.begin() + ratios.size() / 10;
            std::nth_element(ratios.begin(), tenth, ratios.end());
            score = std::min(score, *tenth);
        }
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

class RingWidget : public QWidget
{
public:
    RingWidget(QWidget *parent, const QColor &color)
        : QWidget(parent)
        , m_color(color)
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect r = rect();
        painter.fillRect(QRect(r.left(), r.top(), r.width(), RingWidth), m_color);
        painter.fillRect(QRect(r.left(), r.bottom() - RingWidth + 1, r.width(), RingWidth), m_color);
        painter.fillRect(QRect(r.left(), r.top(), RingWidth, r.height()), m_color);
        painter.fillRect(QRect(r.right() - RingWidth + 1, r.top(), RingWidth, r.height()), m_color);
    }

private:
    QColor m_color;
};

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

void installKeys(QMainWindow *window, MainWindowForm *ui)
{
    pressWith(window, ui->pushButton_open, QKeySequence(Qt::CTRL | Qt::Key_O));
    pressWith(window, ui->pushButton_save, QKeySequence(Qt::CTRL | Qt::Key_S));
    pressWith(window, ui->pushButton_readData, QKeySequence(Qt::Key_F5));

    // Qt's own Ctrl+Tab works only with the focus inside the tab widget.
    switchTabWith(window, ui->tabWidget, QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    switchTabWith(window, ui->tabWidget, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    switchTabWith(window, ui->tabWidget, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
    switchTabWith(window, ui->tabWidget, QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    switchTabWith(window, ui->tabWidget, QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);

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
    // The tab bar has no room around it: the ring lies inside the current tab.
    QRect area;
    if (auto *bar = qobject_cast<QTabBar *>(target))
        area = QRect(bar->mapTo(parent, bar->tabRect(bar->currentIndex()).topLeft()),
                     bar->tabRect(bar->currentIndex()).size());
    else
        area = target->geometry().adjusted(-RingWidth, -RingWidth, RingWidth, RingWidth);

    const QImage covered = parent->grab(area).toImage();
    const QRgb face = target->palette().color(target->backgroundRole()).rgb();
    const int edge = qRound(RingWidth * covered.devicePixelRatio());
    // Only the band the ring covers counts.
    std::vector<QRgb> pixels;
    for (int y = 0; y < covered.height(); ++y) {
        for (int x = 0; x < covered.width(); ++x) {
            if (x < edge || y < edge || x >= covered.width() - edge || y >= covered.height() - edge)
                pixels.push_back(covered.pixel(x, y));
        }
    }
    QImage strip(int(pixels.size()), 1, QImage::Format_RGB32);
    for (size_t i = 0; i < pixels.size(); ++i)
        strip.setPixel(int(i), 0, pixels[i]);

    auto *ring = new RingWidget(parent, ringColor(strip, face));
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
