#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes THIRD-PARTY.txt of the Windows zip and installer to stdout.

third-party.py <qtbase archive> <qtserialport archive> <qt version>
    <gcc version> <gcc copyright> <mingw-w64 version> <mingw-w64 copyright>
    <qt translations version>

It names what the programs link from others, with the licence texts taken
unchanged from the Qt source archives and from the copyright files of
Debian's MinGW-w64 packages. The same inputs give the same bytes.
"""

import hashlib
import json
import os
import sys
import tarfile

# Parts of qtbase that the Windows build leaves out (tools/windows/build-qt.sh
# configures no OpenGL, D-Bus or JPEG, and ships no Qt Test) or that belong
# to other platforms.
NOT_IN_THIS_BUILD = {
    "android-native-style", "android-gradle-wrapper", "angle",
    "angle-arrayboundsclamper", "angle-murmurhash", "angle-systeminfo",
    "angle-trace_event", "angle-khronos", "forkfd", "harfbuzz", "libjpeg",
    "pixman", "vera_font", "dejayvu", "xcb-xinput", "qeventdispatcher_cf",
    "cocoa-platform-plugin", "libdbus-1-headers", "opengl-headers",
    "opengl-es2-headers", "valgrind", "cycle", "linuxperf",
}

RULE = "=" * 78


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def read_members(archive, wanted):
    """The text of each member whose name wanted(name) accepts."""
    texts = {}
    with tarfile.open(archive) as tar:
        for member in tar:
            if member.isfile() and wanted(member.name):
                texts[member.name] = tar.extractfile(member).read().decode("utf-8", "replace")
    return texts


def section(out, title, body):
    out.append(f"\n{RULE}\n{title}\n{RULE}\n\n{body.rstrip()}\n")


def main(argv):
    (qtbase, serialport, qt_version, gcc_version, gcc_copyright, mingw_version,
     mingw_copyright, translations_version) = argv[1:]
    top = f"qtbase-everywhere-src-{qt_version}/"
    def wanted(name):
        if name == top + "LICENSE.LGPL3":
            return True
        if not name.startswith(top + "src/") or "/tests/" in name:
            return False
        leaf = os.path.basename(name).upper()
        return leaf == "QT_ATTRIBUTION.JSON" or "LICEN" in leaf or "COPYING" in leaf

    base = read_members(qtbase, wanted)
    attributions = []
    for name in sorted(n for n in base if n.endswith("/qt_attribution.json")):
        entries = json.loads(base[name], strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            if entry.get("Id") not in NOT_IN_THIS_BUILD:
                attributions.append((os.path.dirname(name), entry))

    out = []
    out.append(f"""Quillomar for Windows: the parts from others

Quillomar itself is free software under the GNU General Public License,
version 3 or later (GPL-3.0-or-later); its text is in LICENSE.txt. The
programs quillomar.exe and quillomar-cli.exe link the libraries below, which
sit beside them in this folder. Each keeps its own licence, given in full
further down.

Qt {qt_version}
  Qt5Core.dll, Qt5Gui.dll, Qt5Widgets.dll (Qt Base), Qt5SerialPort.dll
  (Qt Serial Port), and the plugins platforms/qwindows.dll,
  styles/qwindowsvistastyle.dll and imageformats/qico.dll.
  Licence: GNU Lesser General Public License, version 3 (LGPL-3.0-only), one
  of the Qt Project's open-source options. Copyright (C) The Qt Company Ltd.
  and other contributors.
  The libraries are unchanged and loaded at run time: you may put a Qt
  {qt_version} that you built yourself in their place.
  Source: built with Quillomar's tools/windows/build-qt.sh (the same commit
  as these programs) from these two archives, exactly as published:
    {os.path.basename(qtbase)}
      sha256 {sha256(qtbase)}
      (Debian 12's source of qtbase-opensource-src {qt_version}, from
      https://snapshot.debian.org/ or any Debian mirror)
    {os.path.basename(serialport)}
      sha256 {sha256(serialport)}
      (git archive of the tag v{qt_version}-lts-lgpl of
      https://code.qt.io/qt/qtserialport.git)

Qt's translations
  translations/qtbase_*.qm and qtserialport_*.qm, from Debian 12's package
  qttranslations5-l10n {translations_version}. Licence: LGPL-3.0-only, as Qt.

GCC's runtime libraries (Debian package {gcc_version})
  libstdc++-6.dll and libgcc_s_seh-1.dll, from Debian 12's MinGW-w64 GCC.
  Licence: GNU General Public License, version 3, with the GCC Runtime
  Library Exception, version 3.1.

MinGW-w64 (Debian package {mingw_version})
  libwinpthread-1.dll, and the start-up code and C runtime glue linked into
  the .exe and .dll files, from Debian 12's MinGW-w64. Licence: the terms of
  the MinGW-w64 copyright file below (winpthreads: MIT style; the runtime:
  public domain, ZPL and others, as it lists).

Inside Qt's libraries: code from others that Qt builds in""")
    for folder, entry in attributions:
        out.append(f"  {entry.get('Name', entry['Id'])}"
                   + (f" {entry['Version']}" if entry.get("Version") else "")
                   + f" ({entry.get('LicenseId') or 'see its licence'})")
    out.append("""
The licence texts follow: the LGPL 3 from Qt's archive (the GPL 3 it builds
on is LICENSE.txt), the licence of each part inside Qt, and the copyright
files of Debian's MinGW-w64 packages, all as their owners wrote them.""")

    section(out, "GNU Lesser General Public License, version 3 (Qt)", base[top + "LICENSE.LGPL3"])
    shown = set()
    for folder, entry in attributions:
        licence_file = entry.get("LicenseFile")
        if not licence_file:
            body = entry.get("Copyright", "").strip() or "(no licence file in Qt's source)"
        else:
            path = os.path.normpath(os.path.join(folder, licence_file))
            if path in shown:
                body = f"(the same text as above, {path.split('/src/', 1)[1]})"
            else:
                shown.add(path)
                body = base.get(path, f"(missing from the archive: {path})")
        title = f"{entry.get('Name', entry['Id'])}, in Qt ({entry.get('LicenseId') or 'licence'})"
        section(out, title, body)
    with open(gcc_copyright, encoding="utf-8") as f:
        section(out, "GCC's runtime libraries: Debian's copyright file of gcc-mingw-w64", f.read())
    with open(mingw_copyright, encoding="utf-8") as f:
        section(out, "MinGW-w64: Debian's copyright file of mingw-w64", f.read())
    # Windows' Notepad reads either line end; CRLF is its own.
    sys.stdout.buffer.write("\n".join(out).replace("\n", "\r\n").encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv)
