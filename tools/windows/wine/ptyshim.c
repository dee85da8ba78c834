// SPDX-License-Identifier: GPL-3.0-or-later
/* LD_PRELOAD shim for the Wine rows, never shipped.
 *
 * A pseudo-terminal has no modem lines: TIOCMGET and friends fail on it, and
 * Wine's serial event wait gives up when they do. On a /dev/pts node the
 * shim answers them as a plain adapter with its lines up would, until the
 * far end has closed (the adapter pulled out): then they fail, as they do on
 * a device that is gone, and Wine's wait ends.
 *
 * Wine also maps every /dev/ttyS* it can open as COM1..., and the program's
 * port scan then waits on this machine's UARTs; the shim hides them.
 *
 * Windows opens a COM port for one handle at a time and refuses the next
 * with ERROR_ACCESS_DENIED; Wine opens a device as often as asked. The
 * wineserver, which opens the files of every Wine process, gets EACCES from
 * the shim for a pseudo-terminal it already holds open.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <linux/serial.h>
#include <stdlib.h>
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

/* The pseudo-terminal each open fd stands for, by fd. */
#define MAX_FDS 4096
static char *pts_of_fd[MAX_FDS];

static int pts_in_use(const char *pts)
{
    for (int fd = 0; fd < MAX_FDS; ++fd)
        if (pts_of_fd[fd] && strcmp(pts_of_fd[fd], pts) == 0)
            return 1;
    return 0;
}

/* Opens through `opener` unless `path` leads to a pseudo-terminal that is
 * open already. */
static int open_once(const char *path, int (*opener)(void *), void *call)
{
    char resolved[PATH_MAX];
    const int pts = realpath(path, resolved) && strncmp(resolved, "/dev/pts/", 9) == 0;
    if (pts && pts_in_use(resolved)) {
        errno = EACCES;
        return -1;
    }
    const int fd = opener(call);
    if (pts && fd >= 0 && fd < MAX_FDS) {
        free(pts_of_fd[fd]);
        pts_of_fd[fd] = strdup(resolved);
    }
    return fd;
}

int close(int fd)
{
    static int (*real)(int);
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "close");
    if (fd >= 0 && fd < MAX_FDS && pts_of_fd[fd]) {
        free(pts_of_fd[fd]);
        pts_of_fd[fd] = NULL;
    }
    return real(fd);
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
    struct pollfd hangup = {fd, 0, 0};
    if (poll(&hangup, 1, 0) == 1 && (hangup.revents & POLLHUP)) {
        errno = EIO;
        return -1;
    }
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

struct open_call {
    const char *name;
    int dir;
    const char *path;
    int flags;
    mode_t mode;
};

static int call_open(void *data)
{
    const struct open_call *call = data;
    static int (*real_open)(const char *, int, ...);
    static int (*real_open64)(const char *, int, ...);
    static int (*real_openat)(int, const char *, int, ...);
    if (!real_open) {
        real_open = (int (*)(const char *, int, ...))dlsym(RTLD_NEXT, "open");
        real_open64 = (int (*)(const char *, int, ...))dlsym(RTLD_NEXT, "open64");
        real_openat = (int (*)(int, const char *, int, ...))dlsym(RTLD_NEXT, "openat");
    }
    if (call->name[4] == 'a')
        return real_openat(call->dir, call->path, call->flags, call->mode);
    if (call->name[4] == '6')
        return real_open64(call->path, call->flags, call->mode);
    return real_open(call->path, call->flags, call->mode);
}

static int open_checked(const char *name, int dir, const char *path, int flags, mode_t mode)
{
    if (is_hidden(path)) {
        errno = ENOENT;
        return -1;
    }
    struct open_call call = {name, dir, path, flags, mode};
    return open_once(path, call_open, &call);
}

int open(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = va_arg(args, mode_t);
    va_end(args);
    return open_checked("open", AT_FDCWD, path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = va_arg(args, mode_t);
    va_end(args);
    return open_checked("open64", AT_FDCWD, path, flags, mode);
}

int openat(int dir, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = va_arg(args, mode_t);
    va_end(args);
    /* Relative paths are not resolved against `dir`; pseudo-terminals come by absolute path. */
    return open_checked("openat", dir, path, flags, mode);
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
