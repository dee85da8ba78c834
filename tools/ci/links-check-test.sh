#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries tools/ci/links-check.sh on a small checkout of its own: the anchors
# GitHub makes (accents, punctuation, code and links in a heading, a repeated
# heading) resolve, links in code are not read, and each broken link, to a
# heading or to a file, fails the check at its line.
set -euo pipefail
check=$(cd "$(dirname "$0")" && pwd)/links-check.sh

fail() {
    echo "links-check-test: FAIL: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
git init -q .
mkdir docs
cat >README.md <<'EOF'
# Title
## Command line
## Français : à l'écran
## Twice
## Twice
### `code` and [a link](docs/other.md) here
See [one](#command-line), [two](#français--à-lécran), [three](#twice-1),
[four](#code-and-a-link-here), [five](docs/other.md#a-section), [six
](#title), [seven](https://example.invalid/#nowhere) and [eight](docs/other.md).
```
[in code](#not-a-heading)
```
`[inline](#not-either)`
EOF
printf '# Other\n## A section\nBack to [the top](../README.md#title).\n' >docs/other.md

out=$(bash "$check" . 2>&1) || fail "good links refused: $out"

cat >>README.md <<'EOF'
[gone](#command-line-1)
[no file](docs/none.md) and [no heading](docs/other.md#b-section)
EOF
if out=$(bash "$check" . 2>&1); then
    fail "broken links passed"
fi
for expected in "README.md:14: #command-line-1: no such heading in README.md" \
    "README.md:15: docs/none.md: no such file" \
    "README.md:15: docs/other.md#b-section: no such heading in docs/other.md" \
    "links-check: 3 broken link(s)"; do
    grep -qxF "$expected" <<<"$out" || fail "missing '$expected' in: $out"
done
echo "links-check-test: OK"
