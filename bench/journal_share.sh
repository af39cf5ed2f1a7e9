#!/usr/bin/env bash
# The journal's share of an untar of /usr/include through a Keepwell mount: the same untar on a
# new vault with each change's journal entry written, and on one without (kw_fusemount
# --no-journal, a switch of the benchmark build only), several rounds in turn; prints each
# round's wall seconds and the mount process's CPU seconds, the medians and the share
# (with - without) / with of both. The load average is printed beside them: other programs'
# load shows in the wall times more than in the CPU times.
# Usage: journal_share.sh <build folder with bench/kw_fusemount> [work folder] [rounds, default 5]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
work=${2:-$build/journal-share}
rounds=${3:-5}
helper=$build/bench/kw_fusemount
[ -x "$helper" ] || { echo "missing $helper" >&2; exit 1; }
[ -r /dev/fuse ] && [ -w /dev/fuse ] || { echo "skipped: /dev/fuse cannot be used here"; exit 0; }

rm -rf "$work"
mkdir -p "$work/home" "$work/src"
tar -cf "$work/src/include.tar" -C /usr include 2>/dev/null

kw_pid=
stop_mount() {
    [ -n "$kw_pid" ] || return 0
    touch "$work/vault/stop"
    wait "$kw_pid" || true
    kw_pid=
}
trap 'stop_mount; rm -rf "$work"' EXIT

# "<wall s> <cpu s>" of one untar on a new vault; $1 is empty or --no-journal.
untar_once() {
    rm -rf "$work/vault" "$work/home"
    mkdir -p "$work/home"
    HOME="$work/home" "$helper" "$work/vault" $1 >"$work/mountpoint" 2>/dev/null &
    kw_pid=$!
    local point=
    for _ in $(seq 100); do
        point=$(grep -m1 '^/' "$work/mountpoint" || true)
        [ -n "$point" ] && break
        sleep 0.1
    done
    [ -n "$point" ] || { echo "the Keepwell mount did not come up" >&2; exit 1; }
    sync
    local start end ticks
    start=$(date +%s.%N)
    # The links and names that differ only in case that a vault refuses are refused alike in both.
    tar -xf "$work/src/include.tar" -C "$point" 2>/dev/null || true
    end=$(date +%s.%N)
    # utime and stime of the mount process, in clock ticks.
    ticks=$(awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$kw_pid/stat")
    stop_mount
    awk -v a="$start" -v b="$end" -v t="$ticks" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.3f %.3f", b - a, t / hz }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

: >"$work/with.times"
: >"$work/without.times"
for round in $(seq "$rounds"); do
    with=$(untar_once "")
    without=$(untar_once --no-journal)
    echo "$with" >>"$work/with.times"
    echo "$without" >>"$work/without.times"
    printf 'round %d: with entries %s, without %s (wall s, mount CPU s)   (load %s)\n' "$round" "$with" "$without" \
        "$(cut -d' ' -f1-3 /proc/loadavg)"
done
share() {
    local w n
    w=$(cut -d' ' -f"$1" "$work/with.times" | median)
    n=$(cut -d' ' -f"$1" "$work/without.times" | median)
    awk -v w="$w" -v n="$n" -v what="$2" 'BEGIN {
        printf "median %s: with entries %.4g, without %.4g; the journal'"'"'s share %.1f%%\n", what, w, n, (w > 0 ? 100 * (w - n) / w : 0) }'
}
share 1 "untar wall (s)"
share 2 "mount CPU (s)"
