#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries tools/ci/spdx-check.sh on a small checkout of its own: where --fix
# puts the line for each kind of file, that a second --fix changes nothing,
# that a fixed C++ file is still clang-format clean, and that a file of an
# unknown kind or with another licence fails the check and is left alone.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
check=$here/spdx-check.sh
line="SPDX-License-Identifier: GPL-3.0-or-later"

fail() {
    echo "spdx-check-test: FAIL: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cases=$scratch/cases
mkdir "$scratch/tree"
cd "$scratch/tree"
git init -q .
commit() { git add -A && git -c user.name=test -c user.email=test@example.invalid commit -qm "$1"; }
cp "$repo/.clang-format" .

# file | its first lines (printf format) | the line number the licence lands on | that line
while IFS='|' read -r file content at expected; do
    mkdir -p "$(dirname "$file")"
    # shellcheck disable=SC2059 # the table's contents are formats
    printf "$content" >"$file"
    printf '%s|%s|%s\n' "$file" "$at" "$expected" >>"$cases"
done <<EOF
app/a.cpp|#include <cstdio>\n\nint main()\n{\n    return 0;\n}\n|1|// $line
app/empty.h||1|// $line
tools/run.sh|#!/usr/bin/env bash\n# Runs it.\nexit 0\n|2|# $line
.ci/go|#!/bin/sh\nexit 0\n|2|# $line
cmake/CMakeLists.txt|add_subdirectory(x)\n|1|# $line
packaging/a.metainfo.xml|<?xml version="1.0" encoding="UTF-8"?>\n<component/>\n|2|<!-- $line -->
ui/a.qrc|<!DOCTYPE RCC>\n<RCC version="1.0"/>\n|1|<!-- $line -->
docs/a.md|# Title\n|1|<!-- $line -->
packaging/a.1|'\\\\" t\n.TH A 1\n|2|.\\" $line
packaging/a.bash-completion|# completion   -*- shell-script -*-\ncomplete -F _a a\n|2|# $line
tools/w.nsi|Name "x"\r\nSection\r\nSectionEnd\r\n|1|; $line\r
EOF
printf '// %s\n#include <cstdio>\n' "$line" >app/done.cpp
printf '\x89PNG\r\n' >ui/a.png
commit before

# Before: every case is reported; nothing is changed.
if out=$(bash "$check" . 2>&1); then fail "the check passed with lines missing"; fi
while IFS='|' read -r file _ _; do
    grep -qF "no SPDX line in $file" <<<"$out" || fail "the check does not name $file: $out"
done <"$cases"
grep -q 'done.cpp\|a.png' <<<"$out" && fail "the check names a file that needs no line: $out"
[[ -z $(git status --porcelain) ]] || fail "the check alone changed files: $(git status --porcelain)"

# --fix: the line where each kind wants it, and the rest of the file kept.
bash "$check" --fix . >/dev/null || fail "--fix did not leave a clean tree"
while IFS='|' read -r file at expected; do
    expected=$(printf '%b' "$expected")
    got=$(sed -n "${at}p" "$file")
    [[ $got == "$expected" ]] || fail "$file: line $at is '$got', not '$expected'"
    [[ $(git show "HEAD:$file" | wc -l) -eq $(($(wc -l <"$file") - 1)) ]] || fail "$file: not just one line more"
done <"$cases"
[[ $(head -n1 tools/run.sh) == '#!/usr/bin/env bash' ]] || fail "the #! line is no longer first"
git diff --quiet -- app/done.cpp ui/a.png || fail "--fix changed a file that needed nothing"
formatter=$(command -v clang-format-14 || command -v clang-format) || fail "clang-format not found (apt-get install clang-format-14)"
"$formatter" --dry-run -Werror app/a.cpp app/empty.h app/done.cpp || fail "a fixed C++ file is not clang-format clean"
bash "$check" . >/dev/null || fail "the check fails after --fix"

# A second --fix changes nothing.
commit fixed
out=$(bash "$check" --fix .)
[[ -z $(git status --porcelain) ]] || fail "a second --fix changed files: $(git status --porcelain)"
grep -q '0 lines added' <<<"$out" || fail "a second --fix reports: $out"

# Another licence is reported, not replaced; an unknown kind fails.
printf '# SPDX-License-Identifier: MIT\nprint(1)\n' >tools/other.py
printf 'x\n' >data.unknownkind
commit others
if out=$(bash "$check" --fix . 2>&1); then fail "--fix passed with another licence and an unknown kind"; fi
grep -qF 'another licence line in tools/other.py' <<<"$out" || fail "another licence not reported: $out"
grep -qF 'no comment form known for data.unknownkind' <<<"$out" || fail "an unknown kind not reported: $out"
[[ $(head -n1 tools/other.py) == '# SPDX-License-Identifier: MIT' ]] || fail "--fix changed another licence's line"
[[ $(cat data.unknownkind) == x ]] || fail "--fix changed a file of an unknown kind"

echo "spdx-check-test: OK"
