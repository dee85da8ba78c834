#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets under fuzz/ with clang (address and undefined
# behaviour sanitizers on) and runs each for a bounded time from its seed
# corpus. Fails on any crash, check failure, leak, hang or runaway memory.
#
#   FUZZ_SECONDS     time per target (default 60)
#   FUZZ_BUILD_DIR   build folder (default build-fuzz)
#   FUZZ_TARGETS     space-separated subset (default: all of them)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD

seconds=${FUZZ_SECONDS:-60}
build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
[[ $build_dir == /* ]] || build_dir="$root/$build_dir"
targets=${FUZZ_TARGETS:-"lcdframereader servoanswer servoassembly servoscheduler paramfile firmwareimage"}

if ! command -v clang++-14 >/dev/null || [[ -z $(find /usr/lib/llvm-14/lib/clang -name "libclang_rt.fuzzer-x86_64.a" 2>/dev/null) ]]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends clang-14 libclang-rt-14-dev
fi

cmake -S fuzz -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" -j"$(nproc)"

run_dir=$(mktemp -d "${TMPDIR:-/tmp}/quillomar-fuzz.XXXXXX")
trap 'rm -rf "$run_dir"' EXIT

# All targets at once: each is single-threaded and the time is bounded anyway.
declare -A pids
for target in $targets; do
    mkdir -p "$run_dir/$target/corpus" "$run_dir/$target/artifacts"
    (
        cd "$run_dir/$target"
        "$build_dir/fuzz_$target" \
            -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -max_len=4096 \
            -print_final_stats=1 -artifact_prefix="$run_dir/$target/artifacts/" \
            corpus "$root/fuzz/corpus/$target" >"$run_dir/$target/log" 2>&1
    ) &
    pids[$target]=$!
done

failed=0
for target in $targets; do
    status=0
    wait "${pids[$target]}" || status=$?
    runs=$(grep -m1 'stat::number_of_executed_units' "$run_dir/$target/log" | awk '{print $2}')
    findings=$(find "$run_dir/$target/artifacts" -type f | wc -l)
    if ((status != 0 || findings != 0)); then
        echo "fuzz: $target FAILED (exit $status, $findings finding(s))"
        tail -n 60 "$run_dir/$target/log"
        mkdir -p "$build_dir/findings/$target"
        cp -r "$run_dir/$target/artifacts/." "$build_dir/findings/$target/" 2>/dev/null || true
        failed=1
    else
        echo "fuzz: $target ok (${runs:-?} inputs in ${seconds}s)"
    fi
done

if ((failed)); then
    echo "fuzz: findings kept under $build_dir/findings/; reproduce with $build_dir/fuzz_<target> <file>"
    exit 1
fi
echo "fuzz: all targets clean"
