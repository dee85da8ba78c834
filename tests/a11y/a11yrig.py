# SPDX-License-Identifier: GPL-3.0-or-later
"""The accessibility stack of a desktop, private to one test run.

Xvfb (with -noreset: it drops the root window's AT_SPI_BUS property when its
last client leaves otherwise), a session bus of its own, Debian's
at-spi2-core bus launcher and registry, the emulator on a pseudo-terminal,
and the unmodified program. The program runs in a user and mount namespace
where the emulator's pseudo-terminal is bound over a serial port's device
node and /run/lock is empty, so a stale lock file cannot block Connect.

Every wait is bounded and every failure raises RigError with what was seen:
a rig that does not work fails the test, it never skips it.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import tty


class RigError(Exception):
    pass


def wait_for(what, predicate, timeout=20.0, step=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise RigError("timed out waiting for " + what)
        time.sleep(step)


def borrowed_port():
    """A tty the system lists with a device node the window would list."""
    candidates = sorted(os.listdir("/sys/class/tty"), key=lambda n: (not n.startswith("ttyS"), n))
    for name in candidates:
        if not os.path.exists("/dev/" + name) or not os.path.exists("/sys/class/tty/%s/device" % name):
            continue
        driver = os.path.realpath("/sys/class/tty/%s/device/driver" % name)
        # The 8250 platform ports are listed only when a UART answers.
        if os.path.basename(driver) == "serial8250":
            continue
        return name
    raise RigError("no serial port to borrow: the system lists no tty with a device node")


class Rig:
    def __init__(self, program, emulator, language="en", program_env=None):
        self.program = program
        self.emulator = emulator
        self.language = language
        self.program_env = program_env or {}
        self.procs = []
        self.fds = []
        self.work = tempfile.mkdtemp(prefix="quillomar-a11y.")
        self.env = None
        self.port = None
        self.window = None

    # -- start and stop -------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        for proc, _ in reversed(self.procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for proc, _ in reversed(self.procs):
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
        self.procs = []
        for fd in self.fds:
            os.close(fd)
        self.fds = []
        shutil.rmtree(self.work, ignore_errors=True)

    def spawn(self, name, argv, env=None, stdout=None):
        log = open(os.path.join(self.work, name + ".log"), "wb")
        proc = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                                stdout=stdout or log, stderr=log, start_new_session=True)
        self.procs.append((proc, name))
        return proc

    def log_of(self, name):
        try:
            with open(os.path.join(self.work, name + ".log"), "rb") as f:
                return f.read().decode("utf-8", "replace")
        except OSError:
            return ""

    def check_alive(self):
        for proc, name in self.procs:
            if proc.poll() is not None:
                raise RigError("%s exited (%s): %s" % (name, proc.returncode, self.log_of(name)[-2000:]))

    def _start(self):
        for tool in ("Xvfb", "dbus-daemon", "unshare", "setpriv"):
            if not shutil.which(tool):
                raise RigError(tool + " is missing (tools/setup-debian.sh installs it)")
        for tool in ("/usr/libexec/at-spi-bus-launcher", "/usr/libexec/at-spi2-registryd"):
            if not os.access(tool, os.X_OK):
                raise RigError(tool + " is missing (package at-spi2-core)")
        runtime = os.path.join(self.work, "run")
        home = os.path.join(self.work, "home")
        os.makedirs(runtime, mode=0o700)
        os.makedirs(home)
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "LANG": "C.UTF-8",
            "NO_AT_BRIDGE": "0",
            "GTK_MODULES": "",
        }
        self.env = env
        self._start_display()
        self._start_session_bus()
        self._start_registry()
        self._start_emulator()

    def _start_display(self):
        read_fd, write_fd = os.pipe()
        log = open(os.path.join(self.work, "xvfb.log"), "wb")
        proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                                 "-dpi", "96", "-nolisten", "tcp", "-noreset"],
                                env=self.env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                pass_fds=(write_fd,), start_new_session=True)
        self.procs.append((proc, "xvfb"))
        os.close(write_fd)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or proc.poll() is not None:
                raise RigError("Xvfb did not start: " + self.log_of("xvfb"))
            chunk = os.read(read_fd, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_fd)
        if not number.strip():
            raise RigError("Xvfb gave no display: " + self.log_of("xvfb"))
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def _start_session_bus(self):
        bus = self.spawn("session-bus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                         "--print-address=1",
                                         "--address=unix:path=" + os.path.join(self.work, "run", "bus")],
                         stdout=subprocess.PIPE)
        line = bus.stdout.readline().decode().strip()
        if not line.startswith("unix:"):
            raise RigError("the session bus did not start: " + self.log_of("session-bus"))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = line

    def _start_registry(self):
        # The launcher starts the accessibility bus and puts its address on
        # the root window; the bus starts the registry on the first call,
        # made here before the program starts, since Qt 5 does not retry a
        # registry it could not reach when it started.
        self.spawn("bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        # Found as a desktop's programs find it, on the root window and the
        # session bus: Qt 6.4 given AT_SPI_BUS_ADDRESS never joins the tree.
        address = wait_for("the accessibility bus", self.a11y_bus_address)

        def registry_up():
            self.check_alive()
            return subprocess.run(["dbus-send", "--bus=" + address, "--print-reply",
                                   "--dest=org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                                   "org.freedesktop.DBus.Properties.Get", "string:org.a11y.atspi.Accessible",
                                   "string:Name"],
                                  env=self.env, capture_output=True, timeout=5).returncode == 0

        wait_for("the AT-SPI registry", registry_up)

    def a11y_bus_address(self):
        self.check_alive()
        result = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                                env=self.env, capture_output=True, timeout=5)
        address = result.stdout.decode().strip()
        return address if result.returncode == 0 and address.startswith("unix:") else None

    def _start_emulator(self):
        # Behind the adapter the suite's delivery names, as the other end-to-end tests.
        delivery = os.environ.get("QUILLOMAR_TEST_DELIVERY")
        emulator = self.spawn("emulator", [self.emulator] + (["--adapter", delivery] if delivery else []),
                              stdout=subprocess.PIPE)
        pty = emulator.stdout.readline().decode().strip()
        if not pty.startswith("/dev/"):
            raise RigError("the emulator did not start: " + self.log_of("emulator"))
        self.pty = pty

    def start_program(self, extra_env=None, accessibility_forced=True):
        """The program, with the emulator standing in for a port of the system.
        Unforced, Qt's bridge waits for a screen reader to ask for it, as on a
        desktop."""
        self.port = borrowed_port()
        env = dict(self.env)
        env.update({"QT_QPA_PLATFORM": "xcb", "LANGUAGE": self.language, "LC_ALL": "C.UTF-8"})
        if accessibility_forced:
            env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
        env.update(self.program_env)
        env.update(extra_env or {})
        inner = ('mount --bind "$1" "/dev/$2" || exit 125; mount -t tmpfs -o mode=1777 lock /run/lock || exit 125; '
                 'shift 2; exec setpriv --inh-caps=-all --ambient-caps=-all "$@"')
        return self.spawn("program", ["unshare", "--user", "--map-current-user", "--keep-caps", "--mount", "--",
                                      "sh", "-c", inner, "_", self.pty, self.port, self.program], env=env)

    def window_shown(self):
        from xdisplay import Display
        display = Display(self.env["DISPLAY"])
        try:
            return display.find_window("Quillomar") is not None
        finally:
            display.close()

    def start_orca(self):
        """Orca, with its debug log on a pseudo-terminal: Orca writes the log
        through a buffered file, which a terminal makes line by line, so the
        test reads each line as Orca writes it."""
        if not os.access("/usr/bin/orca", os.X_OK):
            raise RigError("/usr/bin/orca is missing (package orca)")
        master, slave = os.openpty()
        tty.setraw(slave)
        self.orca_lines = []
        self._orca_lock = threading.Lock()

        def read():
            pending = b""
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                pending += chunk
                *lines, pending = pending.split(b"\n")
                with self._orca_lock:
                    self.orca_lines.extend(line.decode("utf-8", "replace") for line in lines)

        threading.Thread(target=read, daemon=True).start()
        prefs = os.path.join(self.work, "orca")
        os.makedirs(prefs)
        # The slave stays open here: a terminal nobody holds open ends the reader.
        self.fds += [master, slave]
        # No speech server: Orca's log holds what it would have sent, and a
        # run on a desktop never speaks aloud (an address of one's own stops
        # the speech client from starting a server). Orca refuses to start
        # while another Orca of the same user runs anywhere; in a process
        # namespace of its own it sees none.
        env = dict(self.env, SPEECHD_ADDRESS="unix_socket:" + os.path.join(self.work, "no-speech-server"))
        self.spawn("orca", ["unshare", "--user", "--map-current-user", "--pid", "--fork", "--mount", "--mount-proc",
                            "--", "/usr/bin/orca", "--debug-file=" + os.ttyname(slave), "-u", prefs], env=env)
        wait_for("Orca to start", lambda: self.check_alive() or self.orca_said("Screen reader on."), timeout=30)

    def orca_speech(self):
        """What Orca has said so far, one utterance a line, as its log gives it."""
        with self._orca_lock:
            lines = list(self.orca_lines)
        said = []
        for line in lines:
            # "SPEECH OUTPUT: 'text'", then maybe a voice and the voice's settings.
            match = re.search(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\{.*\})?$", line)
            if match:
                said.append(match.group(1))
        return said

    def orca_said(self, text):
        return text in self.orca_speech()
