#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file says its licence in one line near its top,
# in the comment form of its language:
#   // SPDX-License-Identifier: GPL-3.0-or-later      C++, C, windres scripts
#   #  ...                                             shell, Python, CMake,
#        udev rules, desktop entry, bash completion, YAML and git files,
#        the Wine rows, and any file that starts with #!
#   <!-- ... -->                                       Markdown, XML, .qrc
#   ; ...                                              NSIS
#   .\" ...                                            manual pages
# The line is the first, or the second after a #! line, an XML declaration,
# a manual page's preprocessor line ('\" t) or an editor's mode line.
# Left out: texts of licences (LICENSE, packaging/debian/copyright, which
# states it), the translations (lupdate writes the .ts files anew and drops
# comments), Qt's code changed by a patch (under Qt's licence), images,
# icons, the fuzz corpus and source-date-epoch (data, no comments).
# A file of a kind not named here fails the check until it is given a form.
#
# Usage: tools/ci/spdx-check.sh [--fix] [folder]
#   --fix   inserts the missing lines (idempotent); a line naming another
#           licence is reported, never changed.
#   folder  a git checkout (default: this one); its tracked files and new
#           files that are not ignored are checked.
set -euo pipefail

fix=false
if [[ ${1:-} == --fix ]]; then
    fix=true
    shift
fi
root=${1:-"$(dirname "$0")/../.."}
cd "$root"

licence="SPDX-License-Identifier: GPL-3.0-or-later"

# The comment around the line for <path>, as "prefix|suffix"; "-" for a file
# that carries none; empty when the kind is unknown.
comment_form() {
    local path=$1 leaf=${1##*/}
    case $path in
    LICENSE | packaging/debian/copyright | source-date-epoch | *.ts | *.patch | *.png | *.ico | fuzz/corpus/*)
        echo - && return ;;
    esac
    case $leaf in
    *.cpp | *.h | *.c | *.cc | *.hpp | *.rc) echo "// |" ;;
    *.sh | *.py | *.cmake | CMakeLists.txt | .gitignore | .gitattributes | .clang-format | .clang-tidy | \
        *.rules | *.desktop | *.bash-completion | lintian-overrides) echo "# |" ;;
    *.md | *.xml | *.qrc) echo "<!-- |-->" ;;
    *.nsi) echo "; |" ;;
    *.[1-8]) echo '.\" |' ;;
    *)
        if [[ $path == tools/windows/wine/*.txt ]] || head -c2 -- "$path" | grep -q '^#!'; then
            echo "# |"
        fi
        ;;
    esac
}

# The line after which the licence goes: 1 after a #!, an XML declaration,
# a manual page's preprocessor line or an editor's mode line (-*- ... -*-),
# which must come first, else 0.
insert_after() {
    local first
    IFS= read -r first <"$1" || true
    case $first in
    '#!'* | '<?xml'* | "'\\\""* | *'-*-'*'-*-'*) echo 1 ;;
    *) echo 0 ;;
    esac
}

mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard)
missing=()
wrong=()
unknown=()
fixed=0
for path in "${files[@]}"; do
    [[ -f $path && ! -L $path ]] || continue
    form=$(comment_form "$path")
    if [[ -z $form ]]; then
        unknown+=("$path")
        continue
    fi
    [[ $form == - ]] && continue
    prefix=${form%%|*}
    suffix=${form#*|}
    expected="$prefix$licence${suffix:+ $suffix}"
    found=$(head -n 3 -- "$path" | tr -d '\r' | grep -m1 'SPDX-License-Identifier:' || true)
    if [[ -n $found ]]; then
        [[ $found == "$expected" ]] || wrong+=("$path: $found")
        continue
    fi
    if ! $fix; then
        missing+=("$path")
        continue
    fi
    after=$(insert_after "$path")
    # A file with CRLF line ends gets a CRLF line.
    eol=$'\n'
    if head -n1 -- "$path" | grep -q $'\r$'; then eol=$'\r\n'; fi
    tmp=$(mktemp)
    {
        head -n "$after" -- "$path"
        printf '%s%s' "$expected" "$eol"
        tail -n +"$((after + 1))" -- "$path"
    } >"$tmp"
    # Keep the file's mode; write in place.
    cat "$tmp" >"$path"
    rm -f "$tmp"
    echo "spdx-check: added to $path"
    fixed=$((fixed + 1))
done

status=0
if ((${#unknown[@]} > 0)); then
    printf 'spdx-check: no comment form known for %s (give it one in tools/ci/spdx-check.sh)\n' "${unknown[@]}" >&2
    status=1
fi
if ((${#wrong[@]} > 0)); then
    printf 'spdx-check: another licence line in %s\n' "${wrong[@]}" >&2
    status=1
fi
if ((${#missing[@]} > 0)); then
    printf 'spdx-check: no SPDX line in %s\n' "${missing[@]}" >&2
    echo "spdx-check: ${#missing[@]} files lack the line; tools/ci/spdx-check.sh --fix adds it" >&2
    status=1
fi
if ((status == 0)); then
    if $fix; then
        echo "spdx-check: OK (${#files[@]} files, $fixed lines added)"
    else
        echo "spdx-check: OK (${#files[@]} files)"
    fi
fi
exit "$status"
