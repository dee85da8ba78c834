#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The version and source date CMake takes (cmake/version.cmake), from the
# trees a build may start from: a clean clone, the same with an uncommitted
# change, a git archive (no .git) and a copy with neither .git nor the date
# file. Only configures; builds nothing.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
project_version=$(sed -n 's/^project(Quillomar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
epoch=$(git log -1 --format=%ct)

fail() {
    echo "version-check: FAIL: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# <tree> <expected version> <expected date>: configure, then compare.
expect() {
    local tree=$1 version=$2 date=$3 got
    (unset SOURCE_DATE_EPOCH && cmake -S "$tree" -B "$tree/build" -DQUILLOMAR_TESTS=OFF >"$tree/configure.log" 2>&1) ||
        fail "configure of $tree failed: $(tail -5 "$tree/configure.log")"
    got=$(paste -sd' ' "$tree/build/quillomar-version.txt")
    [[ $got == "$version $date" ]] || fail "$tree: version and date are '$got', not '$version $date'"
    echo "version-check: ${tree#"$scratch/"}: $got"
}

git clone -q --no-local "$repo" "$scratch/clone"
git -C "$scratch/clone" checkout -q "$(git rev-parse HEAD)"
expect "$scratch/clone" "$project_version" "$epoch"

echo "// changed" >>"$scratch/clone/app/main.cpp"
rm -rf "$scratch/clone/build"
expect "$scratch/clone" "$project_version-dirty" "$epoch"

mkdir "$scratch/archive"
git archive HEAD | tar -x -C "$scratch/archive"
[[ $(cat "$scratch/archive/source-date-epoch") == "$epoch" ]] || fail "git archive did not fill in source-date-epoch"
expect "$scratch/archive" "$project_version" "$epoch"

# Neither .git nor the date: it still configures, with today's date and a warning.
mkdir "$scratch/bare"
git archive HEAD | tar -x -C "$scratch/bare"
rm "$scratch/bare/source-date-epoch"
before=$(date +%s)
(unset SOURCE_DATE_EPOCH && cmake -S "$scratch/bare" -B "$scratch/bare/build" -DQUILLOMAR_TESTS=OFF >"$scratch/bare.log" 2>&1) ||
    fail "configure without .git or source-date-epoch failed: $(tail -5 "$scratch/bare.log")"
grep -q "no commit date and no source-date-epoch file" "$scratch/bare.log" || fail "no warning without a date"
{
    read -r version
    read -r date
} <"$scratch/bare/build/quillomar-version.txt"
[[ $version == "$project_version" ]] || fail "without .git the version is $version"
((date >= before && date <= $(date +%s))) || fail "without a date it took $date, not today's"
echo "version-check: bare: $version, today's date with a warning"

# SOURCE_DATE_EPOCH from the caller comes first.
rm -rf "$scratch/archive/build"
SOURCE_DATE_EPOCH=1700000000 cmake -S "$scratch/archive" -B "$scratch/archive/build" -DQUILLOMAR_TESTS=OFF >/dev/null 2>&1
[[ $(sed -n 2p "$scratch/archive/build/quillomar-version.txt") == 1700000000 ]] || fail "SOURCE_DATE_EPOCH of the caller not taken"
echo "version-check: OK"
