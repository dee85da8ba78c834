/* LD_PRELOAD shim for the Wine rows, never shipped.
 *
 * A pseudo-terminal has no modem lines: TIOCMGET and friends fail on it, and
 * Wine's serial event wait gives up when they do. On a /dev/pts node the
 * shim answers them as a plain adapter with its lines up would.
 *
 * Wine also maps every /dev/ttyS* it can open as COM1..., and the program's
 * port scan then waits on this machine's UARTs; the shim hides them.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

static int is_hidden(const char *path)
{
    return path && strncmp(path, "/dev/ttyS", 9) == 0;
}

static int is_pts(int fd)
{
    char link[64];
    char target[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return 0;
    target[n] = '\0';
    return strncmp(target, "/dev/pts/", 9) == 0;
}

int ioctl(int fd, unsigned long request, ...)
{
    static int (*real)(int, unsigned long, ...);
    if (!real)
        real = (int (*)(int, unsigned long, ...))dlsym(RTLD_NEXT, "ioctl");
    va_list args;
    va_start(args, request);
    void *arg = va_arg(args, void *);
    va_end(args);

    const int result = real(fd, request, arg);
    if (result == 0 || !is_pts(fd))
        return result;
    switch (request) {
    case TIOCMGET:
        *(int *)arg = TIOCM_DTR | TIOCM_RTS | TIOCM_CTS | TIOCM_DSR | TIOCM_CAR;
        return 0;
    case TIOCMSET:
    case TIOCMBIS:
    case TIOCMBIC:
        return 0;
    case TIOCGICOUNT:
        memset(arg, 0, sizeof(struct serial_icounter_struct));
        return 0;
    default:
        return result;
    }
}

#define HIDE_OR_CALL(name, type, ...)                                  \
    static type(*real)();                                              \
    if (is_hidden(path)) {                                             \
        errno = ENOENT;                                                \
        return -1;                                                     \
    }                                                                  \
    if (!real)                                                         \
        real = (type(*)())dlsym(RTLD_NEXT, name);                      \
    return real(__VA_ARGS__)

int open(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = va_arg(args, mode_t);
    va_end(args);
    HIDE_OR_CALL("open", int, path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = va_arg(args, mode_t);
    va_end(args);
    HIDE_OR_CALL("open64", int, path, flags, mode);
}

int openat(int dir, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = va_arg(args, mode_t);
    va_end(args);
    HIDE_OR_CALL("openat", int, dir, path, flags, mode);
}

int access(const char *path, int mode)
{
    HIDE_OR_CALL("access", int, path, mode);
}

int faccessat(int dir, const char *path, int mode, int flags)
{
    HIDE_OR_CALL("faccessat", int, dir, path, mode, flags);
}

int stat(const char *path, struct stat *buf)
{
    HIDE_OR_CALL("stat", int, path, buf);
}

int lstat(const char *path, struct stat *buf)
{
    HIDE_OR_CALL("lstat", int, path, buf);
}
