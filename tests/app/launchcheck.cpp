// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real program on a private Xvfb display and treats it like a
// user would: waits for its window, checks title, size and that no box pops
// up, optionally clicks and captures the window, then closes it through the
// window manager protocol and expects a clean exit.
//
// With --dpi the desktop reports that resolution (Xft.dpi, set with xrdb as
// desktops do), and the window must come up scaled by dpi / 96. Clicks are
// given in the form's own 708 x 450 coordinates.
//
// launchcheck <Xvfb> <program> [--dpi N --xrdb XRDB] [--click X,Y]... [--screenshot FILE]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTextStream>
#include <QThread>

#include "virtualdisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// What the check is doing, for the watchdog's message.
const char *volatile stage = "starting";
// Both are set by main and read by the signal handler, hence volatile. 0 means not started yet;
// the handler must skip it, because kill() with pid 0 signals the caller's whole process group.
volatile pid_t xvfbPid = 0;
volatile pid_t programPid = 0;

// A stalled X server or program must fail the check with a reason, not run
// into CTest's timeout without one.
void watchdog(int)
{
    // The signal may arrive in the middle of a stdio or allocator call, so the message goes out
    // through plain write() and not through out(). stage points at string literals, which stay
    // valid at any moment.
    const char head[] = "FAIL: stuck while ";
    const char *what = stage;
    (void)!::write(STDOUT_FILENO, head, sizeof head - 1);
    (void)!::write(STDOUT_FILENO, what, std::strlen(what));
    (void)!::write(STDOUT_FILENO, "\n", 1);
    // _exit() runs no destructors, so children not killed here would outlive the check.
    if (programPid > 0)
        ::kill(programPid, SIGKILL);
    if (xvfbPid > 0)
        ::kill(xvfbPid, SIGKILL);
    ::_exit(1);
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Returns the exit code, so that main can report and leave in one statement. That return still
// runs the destructors of main's locals.
int fail(const QString &why)
{
    out() << "FAIL: " << why << Qt::endl;
    return 1;
}

// Prefers the UTF-8 title of the newer window manager hints and falls back to the older WM_NAME. A
// window with neither gives an empty string.
QString windowTitle(Display *display, Window window)
{
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    // A missing property also returns Success, with data left null, so both are tested. The length
    // 1024 counts 32-bit units, which allows a title of 4096 bytes.
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        const QString title = QString::fromUtf8(reinterpret_cast<char *>(data), int(count));
        XFree(data);
        return title;
    }
    char *name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        const QString title = QString::fromLocal8Bit(name);
        XFree(name);
        return title;
    }
    return QString();
}

struct TopLevel {
    Window window;
    QString title;
    int width;
    int height;
};

// Looks only at the root's direct children, so it would miss a window that a window manager had
// put inside a frame of its own.
QList<TopLevel> viewableTopLevels(Display *display)
{
    QList<TopLevel> found;
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // Menus and tooltips are usually override-redirect windows. Leaving them out keeps them
        // from counting as boxes.
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable ||
            attributes.override_redirect)
            continue;
        found.append({children[i], windowTitle(display, children[i]), attributes.width, attributes.height});
    }
    if (children)
        XFree(children);
    return found;
}

void click(Display *display, Window window, int x, int y)
{
    // The pointer really moves there first, so a program that asks the server for its position
    // gets the same point as the events carry.
    XWarpPointer(display, None, window, 0, 0, 0, 0, x, y);
    for (int type : {ButtonPress, ButtonRelease}) {
        XEvent event = {};
        event.xbutton.type = type;
        event.xbutton.display = display;
        event.xbutton.window = window;
        event.xbutton.root = DefaultRootWindow(display);
        event.xbutton.subwindow = None;
        event.xbutton.time = CurrentTime;
        event.xbutton.x = x;
        event.xbutton.y = y;
        event.xbutton.same_screen = True;
        event.xbutton.button = Button1;
        // X reports the buttons as they were just before the event: none for the press, button 1
        // for the release.
        event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
        XFlush(display);
        // Gives the program time to handle the press before the release follows, and one click
        // before the next.
        QThread::msleep(80);
    }
}

// What a desktop does when the user picks a scale: Xft.dpi in the X resources.
bool setDesktopDpi(const QString &xrdb, const QProcessEnvironment &environment, int dpi)
{
    QProcess merge;
    merge.setProcessEnvironment(environment);
    merge.setProcessChannelMode(QProcess::ForwardedChannels);
    // -merge changes only the resources given and keeps the others; -nocpp takes the input as it
    // is, without a preprocessor. With no file named, xrdb reads standard input.
    merge.start(xrdb, {QStringLiteral("-nocpp"), QStringLiteral("-merge")});
    if (!merge.waitForStarted(5000))
        return false;
    merge.write("Xft.dpi: " + QByteArray::number(dpi) + "\n");
    // xrdb reads up to the end of its input, so without this the wait below would run into its 10
    // s limit.
    merge.closeWriteChannel();
    return merge.waitForFinished(10000) && merge.exitStatus() == QProcess::NormalExit &&
           merge.exitCode() == 0;
}

bool capture(Display *display, Window window, int width, int height, const QString &path)
{
    // The window must be viewable and lie wholly on the screen, or the server answers with an
    // error and not with an image.
    XImage *shot = XGetImage(display, window, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!shot)
        return false;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            // Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, as a 24-bit
            // TrueColor visual commonly lays them out: ff8000 becomes 255, 128, 0.
            line[x] = qRgb(int((pixel >> 16) & 0xff), int((pixel >> 8) & 0xff), int(pixel & 0xff));
        }
    }
    XDestroyImage(shot);
    return image.save(path, "PNG");
}

// Asks the program to close and leaves the work to it, so that it goes through its normal shutdown
// and its exit code means something.
void closeLikeAWindowManager(Display *display, Window window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
    // Without the flush the message could stay in Xlib's buffer while main waits for the program
    // to end.
    XFlush(display);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return fail(
            QStringLiteral("usage: launchcheck <Xvfb> <program> [--dpi N --xrdb XRDB] [--click X,Y]... "
                           "[--screenshot FILE]"));
    const QByteArray xvfb = args.takeFirst().toLocal8Bit();
    const QString program = args.takeFirst();
    QList<QPoint> clicks;
    QString screenshot;
    QString xrdb;
    int dpi = 96;
    while (!args.isEmpty()) {
        // An option that comes last without its value fails each test below and ends as an unknown
        // option.
        const QString option = args.takeFirst();
        if (option == QLatin1String("--dpi") && !args.isEmpty()) {
            dpi = args.takeFirst().toInt();
        } else if (option == QLatin1String("--xrdb") && !args.isEmpty()) {
            xrdb = args.takeFirst();
        } else if (option == QLatin1String("--click") && !args.isEmpty()) {
            const QStringList xy = args.takeFirst().split(QLatin1Char(','));
            // A missing or unreadable part becomes 0, so "40" means the point 40,0.
            clicks.append(QPoint(xy.value(0).toInt(), xy.value(1).toInt()));
        } else if (option == QLatin1String("--screenshot") && !args.isEmpty()) {
            screenshot = args.takeFirst();
        } else {
            return fail(QStringLiteral("unknown option ") + option);
        }
    }
    // toInt() gives 0 for text that is no number, so this catches that as well.
    if (dpi <= 0)
        return fail(QStringLiteral("--dpi wants a positive number"));
    if (xrdb.isEmpty() && dpi != 96)
        return fail(QStringLiteral("--dpi other than 96 needs --xrdb"));

    // One limit of 90 s for the whole run. It covers the Xlib calls, which wait for the server
    // without a limit of their own.
    std::signal(SIGALRM, watchdog);
    ::alarm(90);

    stage = "starting Xvfb";
    VirtualDisplay virtualDisplay;
    const bool started = virtualDisplay.start(xvfb);
    // Copied before the result is looked at, so the watchdog knows the server from here on.
    xvfbPid = virtualDisplay.pid();
    if (!started)
        return fail(QStringLiteral("cannot start ") + QString::fromLocal8Bit(xvfb));
    stage = "opening the display";
    Display *display = XOpenDisplay(virtualDisplay.name().constData());
    if (!display)
        return fail(QStringLiteral("cannot open display ") + QString::fromLatin1(virtualDisplay.name()));
    stage = "setting Xft.dpi";
    if (!xrdb.isEmpty() && !setDesktopDpi(xrdb, virtualDisplay.clientEnvironment(), dpi))
        return fail(QStringLiteral("cannot set Xft.dpi %1 with %2").arg(dpi).arg(xrdb));
    const qreal scale = dpi / 96.0;

    // Declared after virtualDisplay and so destroyed before it: on an early return QProcess kills
    // the program first.
    QProcess quillomar;
    // The scale comes from the desktop's Xft.dpi alone.
    quillomar.setProcessEnvironment(virtualDisplay.clientEnvironment());
    quillomar.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    quillomar.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    // Started before the launch, so the times printed and the 20 s limit include the program's own
    // start.
    clock.start();
    stage = "starting the program";
    quillomar.start(program, QStringList());
    if (!quillomar.waitForStarted(5000))
        return fail(QStringLiteral("cannot start ") + program);
    programPid = pid_t(quillomar.processId());

    stage = "waiting for the window";

    // Window 0 stands for "not found yet"; X gives no window that number.
    TopLevel shown = {};
    while (shown.window == 0) {
        for (const TopLevel &topLevel : viewableTopLevels(display)) {
            if (topLevel.title == QLatin1String("Quillomar"))
                shown = topLevel;
        }
        if (shown.window)
            break;
        if (quillomar.state() != QProcess::Running)
            return fail(QStringLiteral("the program ended before showing its window"));
        if (clock.elapsed() > 20000)
            return fail(QStringLiteral("no window titled \"Quillomar\" within 20 s"));
        QThread::msleep(10);
    }
    out() << "window shown after " << clock.elapsed() << " ms" << Qt::endl;
    // 708 x 450 form pixels; a fractional device size may round either way.
    const int expectedWidth = qRound(708 * scale);
    // At 120 dpi the scale is 1.25: 708 becomes 885 and 450 becomes 562.5, which rounds to 563.
    // The tolerance of 1 below also takes 562.
    const int expectedHeight = qRound(450 * scale);
    out() << "window is " << shown.width << " x " << shown.height << " at " << dpi << " dpi" << Qt::endl;
    if (qAbs(shown.width - expectedWidth) > 1 || qAbs(shown.height - expectedHeight) > 1)
        return fail(QStringLiteral("window is %1 x %2, not %3 x %4 at %5 dpi")
                        .arg(shown.width)
                        .arg(shown.height)
                        .arg(expectedWidth)
                        .arg(expectedHeight)
                        .arg(dpi));

    // Two port-list ticks pass; nothing may pop up (no port or unusable ports alike).
    stage = "watching for boxes";
    QThread::msleep(2200);
    for (const TopLevel &topLevel : viewableTopLevels(display)) {
        // Compares window ids and not titles, so a second window with the program's own title
        // fails too.
        if (topLevel.window != shown.window)
            return fail(QStringLiteral("unexpected window \"%1\"").arg(topLevel.title));
    }

    stage = "clicking and capturing";
    // Form coordinates grow with the window: at 120 dpi the point 100,40 is clicked at 125,50.
    for (const QPoint &point : clicks)
        click(display, shown.window, qRound(point.x() * scale), qRound(point.y() * scale));
    if (!screenshot.isEmpty()) {
        // Lets the program repaint after the last click before the picture is taken.
        QThread::msleep(300);
        if (!capture(display, shown.window, shown.width, shown.height, screenshot))
            return fail(QStringLiteral("cannot capture the window"));
    }

    stage = "closing the window";
    closeLikeAWindowManager(display, shown.window);
    if (!quillomar.waitForFinished(10000)) {
        quillomar.kill();
        return fail(QStringLiteral("the program did not end within 10 s of closing its window"));
    }
    XCloseDisplay(display);
    // After a crash exitCode() has no meaning, so the kind of exit is tested first.
    if (quillomar.exitStatus() != QProcess::NormalExit || quillomar.exitCode() != 0)
        return fail(QStringLiteral("exit code %1 after closing the window").arg(quillomar.exitCode()));
    out() << "closed cleanly after " << clock.elapsed() << " ms" << Qt::endl;
    return 0;
}
