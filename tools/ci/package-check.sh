#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the programs, installs them into a scratch root, validates the
# desktop entry and the AppStream metainfo, checks quillomar-cli's manual page
# and bash completion (tools/ci/completion-check.sh), builds the Debian
# package and inspects it: its licence, changelog and manual pages, and what
# lintian says (skipped, with a line, where lintian is not installed).
# Needs the build dependencies (tools/setup-debian.sh); installs its own tools.
#
# Usage: tools/ci/package-check.sh [--install]
#   --install  also installs the .deb with apt, checks the desktop entry's
#              command, and removes the package again (changes this machine).
# Environment: BUILD_DIR (default build-package), BUILD_TYPE (default Release).
set -euo pipefail
cd "$(dirname "$0")/../.."

real_install=false
if [[ ${1:-} == --install ]]; then
    real_install=true
fi

build_dir=${BUILD_DIR:-build-package}
build_type=${BUILD_TYPE:-Release}
app_id=io.github.quillomar.Quillomar

step() { printf '\n== %s\n' "$*"; }
fail() {
    echo "package-check: FAIL: $*" >&2
    exit 1
}

step "tools"
needed=()
command -v desktop-file-validate >/dev/null || needed+=(desktop-file-utils)
command -v appstreamcli >/dev/null || needed+=(appstream)
command -v dpkg-shlibdeps >/dev/null || needed+=(dpkg-dev)
command -v groff >/dev/null || needed+=(groff-base)
if ((${#needed[@]} > 0)); then
    if ((EUID != 0)); then
        fail "missing ${needed[*]}; run as root or apt-get install them"
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${needed[@]}"
fi
echo "desktop-file-utils, appstream, dpkg-dev and groff present"

step "configure and build ($build_dir, $build_type)"
# Only the programs are packaged, so only they are built; cpack then
# installs without building everything else first.
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type" -DQUILLOMAR_TESTS=OFF -DQUILLOMAR_QT_VERSION=5 \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build "$build_dir" -j"$(nproc)" --target quillomar quillomar-cli

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

step "install into a scratch root"
root=$scratch/root
DESTDIR=$root cmake --install "$build_dir" --prefix /usr
desktop_file=$root/usr/share/applications/$app_id.desktop
metainfo_file=$root/usr/share/metainfo/$app_id.metainfo.xml
for f in "$root/usr/bin/quillomar" "$desktop_file" "$metainfo_file"; do
    [[ -f $f ]] || fail "not installed: ${f#"$root"}"
done
[[ -x $root/usr/bin/quillomar ]] || fail "usr/bin/quillomar is not executable"

icon_name=$(sed -n 's/^Icon=//p' "$desktop_file")
mapfile -t icons < <(cd "$root" && find usr/share/icons/hicolor -path "*/apps/$icon_name.png" 2>/dev/null | sort)
((${#icons[@]} > 0)) || fail "no hicolor icon named $icon_name.png installed"
printf 'icon: %s\n' "${icons[@]}"

exec_command=$(sed -n 's/^Exec=//p' "$desktop_file" | awk '{print $1}')
[[ -x $root/usr/bin/$exec_command ]] || fail "the desktop entry runs '$exec_command', which is not installed in usr/bin"

# The console program, its manual page and its bash completion.
cli=usr/bin/quillomar-cli
cli_manpage=usr/share/man/man1/quillomar-cli.1.gz
cli_completion=usr/share/bash-completion/completions/quillomar-cli
step "quillomar-cli: program, manual page, completion"
[[ -x $root/$cli ]] || fail "not installed or not executable: /$cli"
for f in "$cli_manpage" "$cli_completion"; do
    [[ -f $root/$f ]] || fail "not installed: /$f"
done
gzip -t "$root/$cli_manpage" || fail "/$cli_manpage is not gzip"
# man -l as a user runs it; any warning of the formatter fails.
man_warnings=$(zcat "$root/$cli_manpage" | groff -t -man -ww -z 2>&1)
[[ -z $man_warnings ]] || fail "the manual page does not render cleanly: $man_warnings"
man_text=$(zcat "$root/$cli_manpage" | groff -t -man -Tutf8 -P-cbou 2>/dev/null)
for heading in SYNOPSIS COMMANDS OPTIONS "JSON OUTPUT" "EXIT STATUS" EXAMPLES; do
    grep -qx "$heading" <<<"$man_text" || fail "the manual page lacks its $heading section"
done
bash tools/ci/completion-check.sh "$root/$cli_completion"
# Asks nothing of a port; the version names this build.
cli_version=$("$root/$cli" --version) || fail "quillomar-cli --version failed"
version=$(sed -n 's/^project(Quillomar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
grep -qF -- "$version" <<<"$cli_version" || fail "quillomar-cli --version says '$cli_version', not $version"
echo "quillomar-cli $version: manual page and completion in place"

step "validate desktop entry and metainfo"
desktop-file-validate "$desktop_file"
appstreamcli validate --no-net "$metainfo_file"
# The installed tree as a whole: the metainfo's launchable finds its desktop entry.
appstreamcli validate-tree --no-net "$root"

step "build the Debian package"
rm -f "$build_dir"/quillomar_*.deb
(cd "$build_dir" && cpack -G DEB)
mapfile -t debs < <(ls "$build_dir"/quillomar_*.deb 2>/dev/null)
((${#debs[@]} == 1)) || fail "expected one quillomar_*.deb in $build_dir, found ${#debs[@]}"
deb=$(realpath "${debs[0]}")

step "inspect $(basename "$deb")"
dpkg-deb -I "$deb"
[[ $(dpkg-deb -f "$deb" Package) == quillomar ]] || fail "package name is not quillomar"
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libqt5core5a libqt5gui5 libqt5widgets5 libqt5serialport5 fonts-wqy-microhei; do
    grep -qw -- "$dependency" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/quillomar "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml"; do
    grep -qxF -- "$path" <<<"$contents" || fail "package lacks $path"
done
grep -q "^./usr/share/icons/hicolor/.*/apps/$icon_name.png$" <<<"$contents" || fail "package lacks its icons"
for path in "./$cli" "./$cli_manpage" "./$cli_completion"; do
    grep -qxF -- "$path" <<<"$contents" || fail "package lacks $path"
done
if grep -v '^./usr/' <<<"$contents" | grep -q .; then
    fail "package installs outside /usr"
fi

# --- licence, changelog, manual pages ------------------------------------------
step "licence, changelog and manual pages"
doc=usr/share/doc/quillomar
window_manpage=usr/share/man/man1/quillomar.1.gz
for path in "./$doc/copyright" "./$doc/changelog.Debian.gz" "./$window_manpage" \
    ./usr/share/lintian/overrides/quillomar; do
    grep -qxF -- "$path" <<<"$contents" || fail "package lacks $path"
done
dpkg-deb -x "$deb" "$scratch/deb"
cmp -s "$scratch/deb/$doc/copyright" packaging/debian/copyright || fail "the packaged copyright is not packaging/debian/copyright"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' packaging/debian/copyright ||
    fail "packaging/debian/copyright is not machine-readable (DEP-5)"
grep -qx 'License: GPL-3+' packaging/debian/copyright || fail "packaging/debian/copyright does not give GPL-3+"
cmp -s LICENSE /usr/share/common-licenses/GPL-3 || echo "note: LICENSE differs from /usr/share/common-licenses/GPL-3"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo_file" || fail "the metainfo's project_license is not GPL-3.0-or-later"
grep -qF "<release version=\"$version\"" "$metainfo_file" || fail "the metainfo has no release $version"
# The Debian changelog is made from CHANGELOG.md; its newest entry is this package.
deb_version=$(dpkg-deb -f "$deb" Version)
first_entry=$(zcat "$scratch/deb/$doc/changelog.Debian.gz" | head -n1)
[[ $first_entry == "quillomar ($deb_version) "* ]] || fail "changelog.Debian.gz begins '$first_entry', not with $deb_version"
grep -q "^## \[$version\] - [0-9-]*$" CHANGELOG.md || fail "CHANGELOG.md has no release $version"
man_warnings=$(zcat "$scratch/deb/$window_manpage" | groff -t -man -ww -z 2>&1)
[[ -z $man_warnings ]] || fail "quillomar's manual page does not render cleanly: $man_warnings"
for page in packaging/quillomar.1 packaging/quillomar-cli.1; do
    grep -q "^\.TH .* \"Quillomar $version\"" "$page" || fail "$page does not name Quillomar $version"
done
echo "copyright (DEP-5), changelog.Debian.gz ($deb_version) and both manual pages in place"

step "lintian"
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning --tag-display-limit 0 "$deb" || fail "lintian finds errors or warnings in $(basename "$deb")"
    echo "lintian: 0 errors, 0 warnings"
else
    echo "lintian not installed: the lintian check is skipped (apt-get install lintian)"
fi

# Every library the program needs must come from a package the .deb depends on.
missing=$(ldd "$scratch/deb/usr/bin/quillomar" "$scratch/deb/$cli" | grep 'not found' || true)
[[ -z $missing ]] || fail "unresolved libraries: $missing"

# --- udev rule for USB-serial adapters ---------------------------------------
step "udev rule and maintainer scripts"
udev_rule=usr/lib/udev/rules.d/60-quillomar-serial.rules
listing=$(dpkg-deb -c "$deb")
grep -qE "^-rw-r--r-- root/root .* \./$udev_rule\$" <<<"$listing" ||
    fail "package lacks ./$udev_rule (root-owned, mode 644)"
cmp -s "$scratch/deb/$udev_rule" packaging/60-quillomar-serial.rules || fail "the packaged rule is not packaging/60-quillomar-serial.rules"
bash tools/ci/udev-check.sh "$scratch/deb/$udev_rule" || fail "the packaged udev rule"

control=$scratch/control
dpkg-deb -e "$deb" "$control"
for script in postinst postrm; do
    [[ -f $control/$script && $(stat -c %a "$control/$script") == 755 ]] || fail "package lacks an executable $script"
    sh -n "$control/$script" || fail "$script is not valid sh"
done
# The scripts run with stand-ins for udevadm and systemd-detect-virt, in a
# mount namespace whose /run may hold udev's control socket: where udev runs
# they reload and retrigger; where it does not (no socket, a chroot) they do
# nothing; a udevadm that fails never fails them.
maintainer_script_calls() { # script arg socket(yes/no) chroot(yes/no) udevadm-status
    local stubs=$scratch/stubs
    rm -rf "$stubs" && mkdir -p "$stubs"
    printf '#!/bin/sh\necho "udevadm $*" >>"%s/calls"\nexit %s\n' "$stubs" "$5" >"$stubs/udevadm"
    # shellcheck disable=SC2016 # for the stand-ins and the inner shell
    printf '#!/bin/sh\n[ "$1 $2" = "--quiet --chroot" ] && exit %s\nexit 1\n' "$([[ $4 == yes ]] && echo 0 || echo 1)" \
        >"$stubs/systemd-detect-virt"
    chmod 755 "$stubs/udevadm" "$stubs/systemd-detect-virt"
    : >"$stubs/calls"
    local ns=(unshare --mount --propagation private)
    ((EUID == 0)) || ns=(unshare --user --map-root-user --mount --propagation private)
    # shellcheck disable=SC2016
    "${ns[@]}" env PATH="$stubs:$PATH" sh -c '
        mount -t tmpfs none /run && mkdir -p /run/udev || exit 90
        if [ "$3" = yes ]; then
            perl -MIO::Socket::UNIX -e "IO::Socket::UNIX->new(Local => q{/run/udev/control}, Listen => 1) or die" || exit 91
        fi
        "$1" "$2"' _ "$control/$1" "$2" "$3" || fail "$1 $2 (socket $3, chroot $4, udevadm exits $5) exited $?"
    tr '\n' ';' <"$stubs/calls"
}
reload="udevadm control --reload-rules;"
trigger="udevadm trigger --subsystem-match=tty --action=change;"
# script, its argument, control socket, chroot, udevadm's exit status: the
# udevadm calls expected, and what it means when they do not come.
while read -r script argument socket chroot status expected why; do
    case $expected in
    reload+trigger) expected=$reload$trigger ;;
    reload) expected=$reload ;;
    none) expected= ;;
    esac
    [[ $(maintainer_script_calls "$script" "$argument" "$socket" "$chroot" "$status") == "$expected" ]] ||
        fail "$script $argument: $why"
done <<'EOF_CASES'
postinst configure     yes no  0 reload+trigger with udev running it must reload the rules and retrigger tty
postinst configure     yes no  1 reload+trigger a failing udevadm must not stop it
postinst configure     no  no  0 none           where udev does not run it must not call udevadm
postinst configure     yes yes 0 none           in a chroot it must leave the host's udev alone
postinst abort-upgrade yes no  0 none           only configure applies the rule
postrm   remove        yes no  0 reload         with udev running it must reload the rules
postrm   purge         yes no  1 reload         purge must reload too, and a failing udevadm must not stop it
postrm   remove        no  no  0 none           where udev does not run it must not call udevadm
postrm   upgrade       yes no  0 none           an upgrade keeps the rule: nothing to reload
EOF_CASES
echo "postinst and postrm: reload (and trigger tty) only where udev runs"

if $real_install; then
    step "install with apt, start check, remove"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y "$deb"
    command -v "$exec_command" >/dev/null || fail "'$exec_command' is not on PATH after install"
    if command -v xvfb-run >/dev/null; then
        # The window must come up and stay up; it is then ended from here.
        xvfb-run -a bash -c '"$1" >/dev/null 2>&1 & pid=$!; sleep 3; kill -0 "$pid" || exit 1; kill "$pid"' \
            _ "$exec_command" || fail "'$exec_command' did not keep running under Xvfb"
        echo "'$exec_command' starts"
    fi
    command -v quillomar-cli >/dev/null || fail "quillomar-cli is not on PATH after install"
    man -w quillomar-cli >/dev/null || fail "man does not find quillomar-cli"
    apt-get remove -y quillomar
    # With a postrm, a removed package stays known (config-files) until purged.
    [[ $(dpkg-query -W -f='${db:Status-Status}' quillomar 2>/dev/null) != installed ]] ||
        fail "quillomar is still installed"
    for path in /usr/bin/quillomar "/usr/share/applications/$app_id.desktop" \
        "/usr/share/metainfo/$app_id.metainfo.xml" /usr/share/icons/hicolor/*/apps/"$icon_name".png \
        "/$cli" "/$cli_manpage" "/$cli_completion"; do
        [[ ! -e $path ]] || fail "$path is left behind after apt remove"
    done
else
    step "apt install, simulated"
    apt-get install -s "$deb" | grep -E '^(Inst|Conf) quillomar' || fail "apt cannot install $deb"
fi

# --- udev rule for USB-serial adapters: gone with the package --------------------
if $real_install; then
    [[ ! -e /$udev_rule ]] || fail "/$udev_rule is left behind after apt remove"
    dpkg --purge quillomar >/dev/null || fail "dpkg --purge quillomar (its postrm purge) failed"
fi

echo
echo "package-check: OK ($(basename "$deb"))"
