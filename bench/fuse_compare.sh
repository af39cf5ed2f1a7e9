#!/usr/bin/env bash
# The same workload on a Keepwell mount, on a plain folder and, when gocryptfs is installed, on a
# gocryptfs mount, all on the same disk; prints each time in seconds and the ratios Keepwell/disk
# and Keepwell/gocryptfs; for fio, the I/O operations per second (there a ratio above 1 is
# Keepwell ahead). With KW_BEFORE=<another build folder>, that build's mount runs the same
# workload in each round too, so two releases are compared in the same minutes. KW_ROUNDS=<n>
# repeats the whole comparison n times, the systems taking turns within each round, and prints
# each round's table and the load average beside it.
# Usage: fuse_compare.sh <build folder with bench/kw_fusemount> [work folder on the disk to test]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
work=${2:-$build/fuse-compare}
rounds=${KW_ROUNDS:-1}
before=
[ -n "${KW_BEFORE:-}" ] && before=$(cd "$KW_BEFORE" && pwd)
helper=$build/bench/kw_fusemount
[ -x "$helper" ] || { echo "missing $helper" >&2; exit 1; }
[ -z "$before" ] || [ -x "$before/bench/kw_fusemount" ] || { echo "missing $before/bench/kw_fusemount" >&2; exit 1; }
[ -r /dev/fuse ] && [ -w /dev/fuse ] || { echo "skipped: /dev/fuse cannot be used here"; exit 0; }
for tool in sqlite3 fio; do
    command -v "$tool" >/dev/null && continue
    if [ "$(id -u)" = 0 ]; then apt-get install -y -q "$tool" >/dev/null; else sudo apt-get install -y -q "$tool" >/dev/null; fi
done

rm -rf "$work"
mkdir -p "$work/home" "$work/home-before" "$work/gocrypt.cipher" "$work/gocrypt.plain" "$work/src" "$work/disk"
gocrypt=
command -v gocryptfs >/dev/null && gocrypt=$work/gocrypt.plain
tar -cf "$work/src/include.tar" -C /usr include 2>/dev/null

pids=
cleanup() {
    set +e
    touch "$work/vault/stop" "$work/vault-before/stop"
    for pid in $pids; do wait "$pid"; done
    for home in "$work/home" "$work/home-before"; do
        fusermount -uz "$home/My Vaults/Bench" 2>/dev/null
    done
    fusermount -uz "$work/gocrypt.plain" 2>/dev/null || umount -l "$work/gocrypt.plain" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Starts a build's mount of a new vault; prints its mount point. Each has a home of its own, as
# every mount is "My Vaults/Bench" there.
start_mount() {
    local program=$1 vault=$2 home=$3 pid
    HOME="$home" "$program" "$vault" >"$vault.point" &
    pid=$!
    pids="$pids $pid"
    # Log lines share the helper's output; the mount point is the line that is a path.
    for _ in $(seq 100); do grep -q '^/' "$vault.point" 2>/dev/null && break; sleep 0.1; done
    grep -m1 '^/' "$vault.point" 2>/dev/null || true
}
keepwell=$(start_mount "$helper" "$work/vault" "$work/home")
[ -n "$keepwell" ] || { echo "the Keepwell mount did not come up" >&2; exit 1; }
earlier=
if [ -n "$before" ]; then
    earlier=$(start_mount "$before/bench/kw_fusemount" "$work/vault-before" "$work/home-before")
    [ -n "$earlier" ] || { echo "the earlier build's mount did not come up" >&2; exit 1; }
fi

if [ -n "$gocrypt" ]; then
    gocryptfs -q -init -extpass "echo bench-password" "$work/gocrypt.cipher" >/dev/null
    gocryptfs -q -extpass "echo bench-password" "$work/gocrypt.cipher" "$gocrypt"
fi

drop_caches() { sync; echo 3 >/proc/sys/vm/drop_caches 2>/dev/null || true; }

# Prints the seconds a command took.
timed() {
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}

workload() {
    local m=$1
    drop_caches
    echo "write $(timed dd if=/dev/zero of="$m/big" bs=1M count=256 conv=fsync)"
    drop_caches
    echo "read $(timed dd if="$m/big" of=/dev/null bs=1M)"
    rm -f "$m/big"
    # A growth by truncate writes its zeros as a write of the same size does, no more.
    echo "grow $(timed sh -c "truncate -s 256M '$m/big' && sync '$m/big'")"
    rm -f "$m/big"
    echo "untar $(timed tar -xf "$work/src/include.tar" -C "$m")"
    echo "ls-lR $(timed ls -lR "$m")"
    drop_caches
    echo "cat-all $(timed sh -c "cd '$m' && find . -type f -print0 | xargs -0 cat")"
    echo "rm-rf $(timed rm -rf "$m/include")"
    # fsync-heavy: a database committing row by row, and small files each fsynced into a folder
    # that already holds 5,000 files.
    echo "sqlite $(timed sqlite3 "$m/db.sqlite" <"$work/src/inserts.sql")"
    python3 "$work/src/files.py" "$m/many" 5000 0 >/dev/null
    echo "fsync-1k $(timed python3 "$work/src/files.py" "$m/many" 1000 1)"
    rm -rf "$m/many" "$m/db.sqlite"
    # Eight jobs of random reads and writes, 4-128 KiB, every block checked after it is written.
    mkdir -p "$m/fio"
    fio --name=randrw --directory="$m/fio" --rw=randrw --bsrange=4k-128k --size=32m --numjobs=8 \
        --ioengine=psync --verify=crc32c --verify_state_save=0 --group_reporting --output-format=json >"$work/fio.json" 2>/dev/null
    echo "fio-iops $(python3 -c 'import json,sys; j=json.load(open(sys.argv[1]))["jobs"][0]; print("%.0f" % (j["read"]["iops"] + j["write"]["iops"]))' "$work/fio.json")"
    rm -rf "$m/fio"
}

{
    echo "PRAGMA synchronous=FULL;"
    echo "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT);"
    for i in $(seq 2000); do echo "INSERT INTO t (v) VALUES ('row $i of the fsync benchmark');"; done
} >"$work/src/inserts.sql"
cat >"$work/src/files.py" <<'PY'
import os, sys
folder, count, sync = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1"
os.makedirs(folder, exist_ok=True)
prefix = "s" if sync else "p"
for i in range(count):
    fd = os.open(os.path.join(folder, "%s%05d.txt" % (prefix, i)), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    os.write(fd, b"small file %d\n" % i)
    if sync:
        os.fsync(fd)
    os.close(fd)
PY

# One table: each step's time on each system, and the ratios to the disk and to gocryptfs.
report() {
    local columns=(kw) names=(keepwell)
    [ -n "$before" ] && columns+=(before) && names+=(before)
    columns+=(disk) && names+=(disk)
    [ -n "$gocrypt" ] && columns+=(gc) && names+=(gocryptfs)
    local files=()
    for c in "${columns[@]}"; do files+=("$work/$c.times"); done
    printf '%-8s' step
    printf ' %10s' "${names[@]}"
    printf ' %8s' /disk
    [ -n "$gocrypt" ] && printf ' %8s' /gocrypt
    [ -n "$before" ] && [ -n "$gocrypt" ] && printf ' %8s' before/gc
    printf '\n'
    paste -d ' ' "${files[@]}" | awk -v n="${#columns[@]}" -v b="${before:+1}" -v g="${gocrypt:+1}" '{
        printf "%-8s", $1
        for (i = 1; i <= n; i++) { v[i] = $(2 * i); printf " %10.3f", v[i] }
        d = b ? v[3] : v[2]
        printf " %8.2f", (d > 0 ? v[1] / d : 0)
        if (g) printf " %8.2f", (v[n] > 0 ? v[1] / v[n] : 0)
        if (b && g) printf " %8.2f", (v[n] > 0 ? v[2] / v[n] : 0)
        printf "\n"
    }'
}

[ -n "$gocrypt" ] || echo "gocryptfs is not installed: its column is left out"
for round in $(seq "$rounds"); do
    [ "$rounds" -gt 1 ] && echo "round $round of $rounds, load average $(cut -d ' ' -f 1-3 /proc/loadavg)"
    workload "$keepwell" >"$work/kw.times"
    [ -n "$before" ] && workload "$earlier" >"$work/before.times"
    workload "$work/disk" >"$work/disk.times"
    [ -n "$gocrypt" ] && workload "$gocrypt" >"$work/gc.times"
    report
done
