#!/usr/bin/env bash
# The same workload on a Keepwell mount, on a plain folder and, when gocryptfs is installed (it is
# never installed here), on a gocryptfs mount, all on the same disk; prints each time in seconds
# and the ratios Keepwell/disk and Keepwell/gocryptfs; for fio, the I/O operations per second
# (there a ratio above 1 is Keepwell ahead).
# Usage: fuse_compare.sh <build folder with bench/kw_fusemount> [work folder on the disk to test]
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
work=${2:-$build/fuse-compare}
helper=$build/bench/kw_fusemount
[ -x "$helper" ] || { echo "missing $helper" >&2; exit 1; }
[ -r /dev/fuse ] && [ -w /dev/fuse ] || { echo "skipped: /dev/fuse cannot be used here"; exit 0; }
for tool in sqlite3 fio; do
    command -v "$tool" >/dev/null && continue
    if [ "$(id -u)" = 0 ]; then apt-get install -y -q "$tool" >/dev/null; else sudo apt-get install -y -q "$tool" >/dev/null; fi
done

rm -rf "$work"
mkdir -p "$work/home" "$work/gocrypt.cipher" "$work/gocrypt.plain" "$work/src" "$work/disk"
gocrypt=
command -v gocryptfs >/dev/null && gocrypt=$work/gocrypt.plain
tar -cf "$work/src/include.tar" -C /usr include 2>/dev/null

kw_pid=
cleanup() {
    set +e
    touch "$work/vault/stop"
    [ -n "$kw_pid" ] && wait "$kw_pid"
    fusermount -uz "$work/gocrypt.plain" 2>/dev/null || umount -l "$work/gocrypt.plain" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

HOME="$work/home" "$helper" "$work/vault" >"$work/mountpoint" &
kw_pid=$!
# Log lines share the helper's output; the mount point is the line that is a path.
for _ in $(seq 100); do grep -q '^/' "$work/mountpoint" && break; sleep 0.1; done
keepwell=$(grep -m1 '^/' "$work/mountpoint" || true)
[ -n "$keepwell" ] || { echo "the Keepwell mount did not come up" >&2; exit 1; }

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

workload "$keepwell" >"$work/kw.times"
workload "$work/disk" >"$work/disk.times"
if [ -n "$gocrypt" ]; then
    workload "$gocrypt" >"$work/gc.times"
    printf '%-8s %10s %10s %10s %8s %8s\n' step keepwell disk gocryptfs /disk /gocrypt
    paste -d ' ' "$work/kw.times" "$work/disk.times" "$work/gc.times" \
        | awk '{ printf "%-8s %10.3f %10.3f %10.3f %8.2f %8.2f\n", $1, $2, $4, $6, ($4 > 0 ? $2 / $4 : 0), ($6 > 0 ? $2 / $6 : 0) }'
else
    echo "gocryptfs is not installed: its column is left out"
    printf '%-8s %10s %10s %8s\n' step keepwell disk /disk
    paste -d ' ' "$work/kw.times" "$work/disk.times" \
        | awk '{ printf "%-8s %10.3f %10.3f %8.2f\n", $1, $2, $4, ($4 > 0 ? $2 / $4 : 0) }'
fi
