#!/usr/bin/env bash
# Where the time of the process holding a Keepwell mount goes during one step of fuse_compare.sh:
# an untar of /usr/include, a cat of every file of that tree, a sequential read of 256 MiB, 2,000
# one-row sqlite transactions (synchronous=FULL). Each
# probe runs the step on a new vault of its own, so one probe's cost never shows in another's:
#   requests  the kernel's FUSE requests by opcode (its fuse tracepoints): count, time waiting in
#             the kernel's queue (sent to the loop's read of it) and time served (that read to the
#             answer), with the wall time, the process's CPU time and the loop thread's.
#   syscalls  strace -f -C of the process: the system calls of the whole process, then those of
#             the loop thread per request by opcode and target (the vault folder, the lock file,
#             the journal, the stored files).
#   cpu       perf record (software clock, DWARF call graphs) of the process, folded into the
#             kernel's round trip, libfuse's layer, our checks, the journal entry, the file
#             cipher and the rest.
#   offcpu    the loop thread's switches (perf, sched_switch): where it waits off a core while it
#             serves a request, preempted or blocked (a lock, the disk).
#   time      the step alone: wall time and the process's CPU time.
# Every probe also prints the wall time, the CPU times of the step's programs, of the process and
# of its loop thread, and the mean number of requests in the kernel's queue.
# Usage: fuse_profile.sh <build folder with bench/kw_fusemount> [untar|cat|read|sqlite|all]
#        [probes, comma separated: requests,syscalls,cpu,offcpu,time; default all but time]
#        [work folder]
# Needs root (perf's tracepoints, strace of the mount), perf, strace and python3. Other programs'
# load shows in the wall times: the load average is printed beside them.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
step=${2:-all}
probes=${3:-requests,syscalls,cpu,offcpu}
work=${4:-$build/fuse-profile}
helper=$build/bench/kw_fusemount
[ -x "$helper" ] || { echo "missing $helper" >&2; exit 1; }
[ -r /dev/fuse ] && [ -w /dev/fuse ] || { echo "skipped: /dev/fuse cannot be used here"; exit 0; }
for tool in perf strace python3 sqlite3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed" >&2; exit 0; }
done
case $step in untar | cat | read | sqlite) steps=$step ;; all) steps="untar cat read sqlite" ;; *)
    echo "unknown step $step" >&2
    exit 2
    ;;
esac
# The kernel's request tracepoints and queue counters, where they are not mounted yet.
[ -d /sys/kernel/tracing/events ] || mount -t tracefs nodev /sys/kernel/tracing 2>/dev/null || true
[ -e /sys/fs/fuse/connections ] && [ -z "$(ls -A /sys/fs/fuse/connections)" ] \
    && { mount -t fusectl none /sys/fs/fuse/connections 2>/dev/null || true; }

rm -rf "$work"
mkdir -p "$work/src"
tar -cf "$work/src/include.tar" -C /usr include 2>/dev/null
{
    echo "PRAGMA synchronous=FULL;"
    echo "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT);"
    for i in $(seq 2000); do echo "INSERT INTO t (v) VALUES ('row $i of the fsync benchmark');"; done
} >"$work/src/inserts.sql"

kw_pid=
mount_dir=
vault=
recorders=
cleanup() {
    set +e
    for r in $recorders; do kill -TERM "$r" 2>/dev/null && wait "$r"; done
    [ -n "$vault" ] && touch "$vault/stop"
    [ -n "$kw_pid" ] && wait "$kw_pid"
    rm -rf "$work"
}
trap cleanup EXIT

# A new vault, mounted; sets kw_pid, mount_dir, conn (the kernel's connection number), fuse_fd
# and loop_tids (the threads that read the kernel's requests).
mount_vault() {
    vault=$work/vault.$1
    mkdir -p "$work/home.$1"
    HOME="$work/home.$1" "$helper" "$vault" >"$work/mountpoint.$1" 2>&1 &
    kw_pid=$!
    mount_dir=
    for _ in $(seq 200); do
        mount_dir=$(grep -m1 '^/' "$work/mountpoint.$1" || true)
        [ -n "$mount_dir" ] && break
        sleep 0.1
    done
    [ -n "$mount_dir" ] || { echo "the Keepwell mount did not come up" >&2; exit 1; }
    conn=$(stat -c %d "$mount_dir")
    fuse_fd=$(find "/proc/$kw_pid/fd" -lname /dev/fuse -printf '%f\n' | head -1)
    loop_tids=
    for task in /proc/"$kw_pid"/task/*; do
        [ "$(cat "$task/comm")" = FuseWorker ] && loop_tids="$loop_tids ${task##*/}"
    done
    loop_tids=${loop_tids# }
}

unmount_vault() {
    touch "$vault/stop"
    wait "$kw_pid" || true
    kw_pid=
    rm -rf "$vault" "$work/home".*
    vault=
}

drop_caches() { sync; echo 3 >/proc/sys/vm/drop_caches 2>/dev/null || true; }

# What the step reads is written first, outside the measurement.
prepare() {
    case $1 in
    cat) tar -xf "$work/src/include.tar" -C "$mount_dir" 2>/dev/null || true ;;
    read) dd if=/dev/zero of="$mount_dir/big" bs=1M count=256 conv=fsync status=none ;;
    esac
    drop_caches
}

# Symbolic links cannot be kept in a vault: tar tells them and goes on.
run_step() {
    case $1 in
    untar) tar -xf "$work/src/include.tar" -C "$mount_dir" 2>/dev/null || true ;;
    cat) (cd "$mount_dir" && find . -type f -print0 | xargs -0 cat >/dev/null) ;;
    read) dd if="$mount_dir/big" of=/dev/null bs=1M status=none ;;
    sqlite) sqlite3 "$mount_dir/db.sqlite" <"$work/src/inserts.sql" >/dev/null ;;
    esac
}

# Clock ticks of the process, of the loop threads, and the loop threads' run queue wait (ns).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$kw_pid/stat"; }
loop_ticks() {
    local t sum=0
    for t in $loop_tids; do sum=$((sum + $(awk '{ print $14 + $15 }' "/proc/$kw_pid/task/$t/stat"))); done
    echo "$sum"
}
loop_queued_ns() {
    local t sum=0
    for t in $loop_tids; do sum=$((sum + $(awk '{ print $2 }' "/proc/$kw_pid/task/$t/schedstat"))); done
    echo "$sum"
}

# Runs the step, prints its wall time, the CPU times and the kernel queue's mean depth.
timed_step() {
    local start end cpu0 cpu1 loop0 loop1 rq0 rq1 waiting=/sys/fs/fuse/connections/$conn/waiting sampler=
    if [ -r "$waiting" ]; then
        (while :; do cat "$waiting"; sleep 0.01; done) >"$work/waiting.samples" 2>/dev/null &
        sampler=$!
    fi
    cpu0=$(cpu_ticks) loop0=$(loop_ticks) rq0=$(loop_queued_ns)
    start=$(date +%s.%N)
    local TIMEFORMAT="the step's own programs: user %U s, system %S s (the rest of the wall they wait)"
    time run_step "$1"
    end=$(date +%s.%N)
    cpu1=$(cpu_ticks) loop1=$(loop_ticks) rq1=$(loop_queued_ns)
    [ -n "$sampler" ] && { kill "$sampler" && wait "$sampler" || true; }
    local hz
    hz=$(getconf CLK_TCK)
    awk -v a="$start" -v b="$end" -v c=$((cpu1 - cpu0)) -v l=$((loop1 - loop0)) -v q=$((rq1 - rq0)) -v hz="$hz" \
        -v load="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
        w = b - a
        printf "wall %.3f s (load average %s)\n", w, load
        printf "process CPU %.3f s (%.0f %% of wall); loop thread CPU %.3f s (%.0f %%), waiting for a core %.3f s (%.0f %%)\n",
            c / hz, 100 * c / hz / w, l / hz, 100 * l / hz / w, q / 1e9, 100 * q / 1e9 / w
    }'
    [ -s "$work/waiting.samples" ] && awk '{ s += $1; n++; if ($1 > m) m = $1 }
        END { printf "requests waiting in the kernel (sampled every 10 ms): mean %.2f, most %d\n", s / n, m }' \
            "$work/waiting.samples"
    return 0
}

probe_time() {
    timed_step "$1"
}

probe_requests() {
    local filter="" t
    for t in $loop_tids; do filter="$filter${filter:+ || }common_pid == $t"; done
    perf record -q -a -o "$work/requests.data" \
        -e fuse:fuse_request_send --filter "connection == $conn" \
        -e fuse:fuse_request_end --filter "connection == $conn" \
        -e syscalls:sys_enter_read --filter "$filter" -e syscalls:sys_exit_read --filter "$filter" \
        -e syscalls:sys_enter_writev --filter "$filter" >/dev/null 2>&1 &
    local recorder=$!
    recorders=$recorder
    sleep 1
    timed_step "$1"
    kill -TERM "$recorder"
    wait "$recorder" || true
    recorders=
    perf script -i "$work/requests.data" -F tid,time,event,trace 2>/dev/null \
        | python3 "$work/src/requests.py" "$fuse_fd"
    rm -f "$work/requests.data"
}

probe_syscalls() {
    strace -f -C -T -y -x -s 300 -o "$work/strace.log" -p "$kw_pid" 2>/dev/null &
    local tracer=$!
    recorders=$tracer
    sleep 1
    timed_step "$1" | sed 's/^/(under strace) /'
    # Without a terminal strace takes no SIGINT; its summary follows TERM.
    kill -TERM "$tracer"
    wait "$tracer" || true
    recorders=
    echo "system calls of the whole process (strace -f -c):"
    sed -n '/^% time/,$p' "$work/strace.log" | head -25
    python3 "$work/src/syscalls.py" "$work/strace.log" "$loop_tids" "$vault"
    rm -f "$work/strace.log"
}

probe_cpu() {
    perf record -q -e cpu-clock -F 997 --call-graph dwarf,16384 -p "$kw_pid" -o "$work/cpu.data" >/dev/null 2>&1 &
    local recorder=$!
    # The requests are counted beside, for the time per request.
    perf record -q -a -o "$work/count.data" -e fuse:fuse_request_send --filter "connection == $conn" >/dev/null 2>&1 &
    local counter=$!
    recorders="$recorder $counter"
    sleep 1
    timed_step "$1"
    kill -TERM "$recorder" "$counter"
    wait "$recorder" || true
    wait "$counter" || true
    recorders=
    local requests
    requests=$(perf script -i "$work/count.data" -F event 2>/dev/null | grep -c fuse_request_send || true)
    perf script -i "$work/cpu.data" --no-inline -F tid,period,ip,sym,dso 2>/dev/null \
        | python3 "$work/src/fold.py" "$loop_tids" "$(basename "$helper")" "$requests"
    rm -f "$work/cpu.data" "$work/count.data"
}

# Where the loop thread waits off a core while it serves a request: its switches out and back in.
probe_offcpu() {
    local filter="" t
    for t in $loop_tids; do filter="$filter${filter:+ || }prev_pid == $t || next_pid == $t"; done
    perf record -q -a -o "$work/offcpu.data" --call-graph dwarf,16384 -e sched:sched_switch --filter "$filter" \
        >/dev/null 2>&1 &
    local recorder=$!
    recorders=$recorder
    sleep 1
    timed_step "$1"
    kill -TERM "$recorder"
    wait "$recorder" || true
    recorders=
    perf script -i "$work/offcpu.data" --no-inline -F tid,time,trace,ip,sym,dso 2>/dev/null \
        | python3 "$work/src/offcpu.py" "$loop_tids" "$(basename "$helper")"
    rm -f "$work/offcpu.data"
}

cat >"$work/src/requests.py" <<'PY'
# Pairs each request the kernel sent with the loop's read that took it and the answer that ended it.
import re, sys
from collections import defaultdict
fuse_fd = int(sys.argv[1])
names = {}
sent = {}
read_open = {}     # tid -> reading the kernel's device
taken_at = {}      # tid -> time its last read of a request returned
stats = defaultdict(lambda: [0, 0.0, 0.0, 0])  # opcode -> count, queue s, served s, answered
sender = {}
answered_at = {}   # program's thread -> when its last request was answered
between = [0.0, 0]
line_re = re.compile(r'\s*(\d+)\s+([\d.]+):\s+(\S+):\s*(.*)')
for line in sys.stdin:
    m = line_re.match(line)
    if not m:
        continue
    tid, t, event, rest = int(m.group(1)), float(m.group(2)), m.group(3), m.group(4)
    if event == 'fuse:fuse_request_send':
        f = re.search(r'req (\d+) opcode (\d+) \((\w+)\)', rest)
        unique, op = int(f.group(1)), f.group(3).replace('FUSE_', '')
        sent[unique] = (t, op)
        sender[unique] = tid
        stats[op][0] += 1
        if tid in answered_at:
            between[0] += t - answered_at.pop(tid)
            between[1] += 1
    elif event == 'syscalls:sys_enter_read':
        f = re.search(r'fd: 0x([0-9a-f]+)', rest)
        read_open[tid] = f is not None and int(f.group(1), 16) == fuse_fd
    elif event == 'syscalls:sys_exit_read':
        if read_open.pop(tid, False):
            taken_at[tid] = t
    elif event == 'fuse:fuse_request_end':
        unique = int(re.search(r'req (\d+)', rest).group(1))
        if unique not in sent:
            continue
        t0, op = sent.pop(unique)
        if op not in ('RELEASE', 'FORGET', 'BATCH_FORGET', 'RELEASEDIR'):
            answered_at[sender.pop(unique)] = t
        s = stats[op]
        taken = taken_at.get(tid)
        if taken is not None and t0 <= taken <= t:
            s[1] += taken - t0
            s[2] += t - taken
            s[3] += 1
total = sum(s[0] for s in stats.values())
answered = sum(s[3] for s in stats.values())
served = sum(s[2] for s in stats.values())
queued = sum(s[1] for s in stats.values())
print("FUSE requests by opcode (kernel tracepoints; queue = sent to taken by the loop, served = taken to answered):")
print("%-14s %8s %6s %12s %12s %9s" % ("opcode", "count", "%", "queue us/req", "served us/req", "served s"))
for op, s in sorted(stats.items(), key=lambda kv: -kv[1][2]):
    n = s[3]
    print("%-14s %8d %6.1f %12s %12s %9.3f" % (op, s[0], 100.0 * s[0] / max(total, 1),
          "%.1f" % (1e6 * s[1] / n) if n else "-", "%.1f" % (1e6 * s[2] / n) if n else "-", s[2]))
if answered:
    print("%-14s %8d %6s %12.1f %12.1f %9.3f" % ("all", total, "", 1e6 * queued / answered, 1e6 * served / answered, served))
if between[1]:
    print("the programs' own time from an answer to their next request (waking, their work): %.1f us, %.3f s in all"
          % (1e6 * between[0] / between[1], between[0]))
PY

cat >"$work/src/syscalls.py" <<'PY'
# The loop thread's system calls between taking a request and answering it, by opcode and target.
import re, sys
from collections import defaultdict, Counter
log, tids, vault = sys.argv[1], set(sys.argv[2].split()), sys.argv[3]
ops = {1: 'LOOKUP', 2: 'FORGET', 3: 'GETATTR', 4: 'SETATTR', 8: 'MKNOD', 9: 'MKDIR', 10: 'UNLINK', 11: 'RMDIR',
       12: 'RENAME', 14: 'OPEN', 15: 'READ', 16: 'WRITE', 17: 'STATFS', 18: 'RELEASE', 20: 'FSYNC',
       21: 'SETXATTR', 22: 'GETXATTR', 23: 'LISTXATTR', 25: 'FLUSH', 26: 'INIT', 27: 'OPENDIR', 28: 'READDIR',
       29: 'RELEASEDIR', 30: 'FSYNCDIR', 34: 'ACCESS', 35: 'CREATE', 36: 'INTERRUPT', 42: 'BATCH_FORGET',
       43: 'FALLOCATE', 44: 'READDIRPLUS'}
call_re = re.compile(r'^(\d+)\s+(?:<\.\.\. )?(\w+)(?: resumed>)?\(?(.*)')
def target(name, args):
    m = re.match(r'\s*\d+<([^>]*)>', args) or re.match(r'\s*(?:AT_FDCWD(?:<[^>]*>)?, )?"([^"]*)"', args)
    if not m:
        return ''
    p = m.group(1)
    if p.startswith(vault):
        rest = p[len(vault):].lstrip('/')
        if not rest:
            return 'vault folder'
        if re.fullmatch(r'[0-9a-f]{2}/[0-9a-f]{32}.*', rest):
            return 'stored file'
        if re.fullmatch(r'[0-9a-f]{2}', rest):
            return 'stored files folder'
        if rest.startswith('idx/'):
            return 'folder index'
        return re.sub(r'(\.dat)\..+', r'\1.<tmp>', rest)
    if p == '/dev/fuse':
        return '/dev/fuse'
    return 'other'
def unquote(text):
    # strace -x: printable bytes as they are, the others as \\xNN or C escapes.
    m = re.search(r'"((?:[^"\\]|\\.)*)"', text)
    if not m:
        return b''
    out, body, i = bytearray(), m.group(1), 0
    esc = {'n': 10, 't': 9, 'r': 13, 'v': 11, 'f': 12, '"': 34, '\\': 92}
    while i < len(body):
        if body[i] == '\\' and i + 1 < len(body):
            if body[i + 1] == 'x':
                out.append(int(body[i + 2:i + 4], 16))
                i += 4
                continue
            out.append(esc.get(body[i + 1], ord(body[i + 1])))
            i += 2
            continue
        out.append(ord(body[i]))
        i += 1
    return bytes(out)
def take(tid, text):
    raw = unquote(text)
    if len(raw) < 8:
        return
    code = int.from_bytes(raw[4:8], 'little')
    op = ops.get(code, str(code))
    current[tid] = op
    requests[op] += 1
per_op = defaultdict(Counter)
spent = defaultdict(Counter)
requests = Counter()
current = {}
pending_read = {}
unfinished = {}  # tid -> the opcode and call whose time its resumption tells
time_re = re.compile(r'<([\d.]+)>\s*$')
def took(line):
    t = time_re.search(line)
    return float(t.group(1)) if t else 0.0
with open(log, errors='replace') as f:
    for line in f:
        m = call_re.match(line)
        if not m or m.group(1) not in tids:
            continue
        tid, name, args = m.group(1), m.group(2), m.group(3)
        if line.startswith(tid + ' <... ') and ' resumed>' in line:
            if name == 'read' and pending_read.pop(tid, False):
                take(tid, line.split('resumed>', 1)[1])
            elif tid in unfinished:
                op, key = unfinished.pop(tid)
                spent[op][key] += took(line)
            continue
        if name == 'read' and '</dev/fuse>' in args:
            if 'unfinished' in args:
                pending_read[tid] = True
                current.pop(tid, None)
            else:
                take(tid, args.split('</dev/fuse>', 1)[1])
            continue
        if name == 'writev' and '</dev/fuse>' in args:
            current.pop(tid, None)
            continue
        op = current.get(tid)
        if op:
            key = (name, target(name, args))
            per_op[op][key] += 1
            if 'unfinished' in args:
                unfinished[tid] = (op, key)
            else:
                spent[op][key] += took(line)
print("system calls of the loop thread per request, between taking it and answering it")
print("(calls each, and the microseconds each request spends in them; strace's own cost included):")
for op, n in requests.most_common():
    calls = per_op[op]
    total = sum(calls.values())
    us = 1e6 * sum(spent[op].values()) / n
    print("  %-12s %7d requests, %5.2f calls %7.1f us each:" % (op, n, total / n, us))
    for (c, t), k in calls.most_common(20):
        print("      %-10s %-22s %5.2f %8.1f us" % (c, t, k / n, 1e6 * spent[op][(c, t)] / n))
PY

cat >"$work/src/offcpu.py" <<'PY'
# Sums the loop thread's time off a core by where it left: preempted (runnable, waiting for a core)
# or blocked (a lock, the disk), by our callback and the call it blocked in; its idle wait for the
# next request is left out.
import re, sys
from collections import Counter
loop_tids, binary = set(sys.argv[1].split()), sys.argv[2]
LOOP = re.compile(r'serveRequests|FuseWorker::run|FuseKernel::|QThread|start_thread|clone3')
head = re.compile(r'^\s*(\d+)\s+([\d.]+):\s+(.*)$')
frame = re.compile(r'^\s+[0-9a-f]+\s+(.*?)\s+\((.*)\)\s*$')
out = {}      # tid -> (time, why, where)
spent = Counter()
kinds = Counter()
events = []
cur = None
for line in sys.stdin:
    h = head.match(line)
    if h:
        cur = [h.group(1), float(h.group(2)), h.group(3), []]
        events.append(cur)
        continue
    f = frame.match(line)
    if f and cur:
        cur[3].append((re.sub(r'\+0x[0-9a-f]+$', '', f.group(1)), f.group(2)))
for tid, t, trace, frames in events:
    prev = re.search(r'prev_pid=(\d+) prev_prio=\d+ prev_state=(\S+)', trace)
    nxt = re.search(r'next_pid=(\d+)', trace)
    if prev and prev.group(1) in loop_tids:
        names = [s for s, d in frames]
        if any(s.startswith('fuse_dev_do_read') or s == 'fuse_dev_read' for s in names):
            where = None  # idle: waiting for the next request
        else:
            ours = [s for s, d in reversed(frames) if binary in d and not LOOP.search(s)]
            call = next((s for s, d in frames if 'libc' in d or 'libpthread' in d), '?')
            leaf_ours = next((s for s, d in frames if binary in d and not LOOP.search(s)), '')
            where = '%s > %s > %s' % (ours[0][:28] if ours else 'libfuse', leaf_ours[:40], call[:24])
        why = 'preempted' if prev.group(2).startswith('R') else 'blocked'
        out[prev.group(1)] = (t, why, where)
    if nxt and nxt.group(1) in out:
        t0, why, where = out.pop(nxt.group(1))
        if where is not None:
            spent[(why, where)] += t - t0
            kinds[why] += t - t0
print("the loop thread off a core while serving (not waiting for a request): %s" %
      ', '.join('%s %.3f s' % (k, v) for k, v in kinds.most_common()))
for (why, where), v in spent.most_common(14):
    print("  %-9s %7.3f s  %s" % (why, v, where))
PY

cat >"$work/src/fold.py" <<'PY'
# Folds perf's call graphs of the mount process into the shares of a request's time.
import re, sys
from collections import Counter, defaultdict
loop_tids, binary, requests = set(sys.argv[1].split()), sys.argv[2], int(sys.argv[3])
CHECKS = re.compile(r'refusedWrite|changeRefusal|writeGuard|VaultFolder::|driveRefusal|writeRefusalOf|isWrittenElsewhere|lostWriteLock|holdsWriteLock|'
                    r'VaultWriteLock::|roomRefusal|VaultRoom|isDriveGone|writeAccess')
JOURNAL = re.compile(r'VYNJournal|commitJournal|noteJournalChange|journalPayload|appendBesideTheSave|'
                     r'FuseOperations::keep|takeJournalTurn')
FILE = re.compile(r'VYNFile::|VYNCryptoFile|FileCipher|AesContext|VYNCipher|vynciphers')
KERNEL_TRIP = re.compile(r'^(fuse_dev_read|fuse_dev_write|fuse_dev_do_read|fuse_dev_do_write|fuse_kern_chan_receive|'
                         r'fuse_kern_chan_send|fuse_chan_recv|fuse_chan_send|fuse_session_receive_buf|'
                         r'fuse_send_reply_iov|fuse_ll_receive_buf)')
LOOP = re.compile(r'serveRequests|FuseWorker::run|FuseKernel::|answeredAsRemoved|QThread|start_thread')
shares = Counter()
leaves = defaultdict(Counter)
threads = Counter()
total = 0
LIBC_IO = re.compile(r'^(read|__libc_read|__GI___libc_read|writev|__GI___writev|__writev)$')
def classify(tid, frames):
    if tid not in loop_tids:
        return 'other threads (Qt, autosave, timers)'
    for i, (sym, dso) in enumerate(frames):
        if KERNEL_TRIP.match(sym):
            return 'kernel round trip (read/writev of /dev/fuse)'
        if LIBC_IO.match(sym) and i + 1 < len(frames) and 'libfuse' in frames[i + 1][1]:
            return 'kernel round trip (read/writev of /dev/fuse)'
        if binary in dso and not LOOP.search(sym):
            break
    for sym, dso in frames:
        if CHECKS.search(sym):
            return 'our checks (identity, lock, room, writable)'
        if JOURNAL.search(sym):
            return 'journal entry (append, its calls, cipher, HMAC)'
    if any(FILE.search(sym) for sym, dso in frames):
        if 'libcrypto' in frames[0][1]:
            return 'file cipher (libcrypto)'
        return 'stored file I/O (create, open, pread/pwrite, buffers)'
    if any(binary in dso and not LOOP.search(sym) for sym, dso in frames):
        return 'our request code (tree walk, item locks, Qt strings)'
    if any('libfuse' in dso for sym, dso in frames):
        return "libfuse's layer (paths, its tree and lock)"
    return 'loop, libc, Qt/other'
def callback(frames):
    # The first frame of ours under the loop: the callback libfuse called, and what it called.
    ours = [sym for sym, dso in reversed(frames) if binary in dso and not LOOP.search(sym)]
    if not ours:
        return None, None
    return ours[0], ours[1] if len(ours) > 1 else '(itself)'
by_callback = Counter()
callees = defaultdict(Counter)
def flush(tid, period, frames):
    global total
    if tid is None or not frames:
        return
    c = classify(tid, frames)
    shares[c] += period
    total += period
    threads['loop thread' if tid in loop_tids else 'other threads'] += period
    leaves[c][frames[0][0]] += period
    top, below = callback(frames)
    if top:
        by_callback[top] += period
        callees[top][below] += period
tid = period = None
frames = []
head = re.compile(r'^\s*(\d+)\s+(\d+)\s*$')
frame = re.compile(r'^\s+[0-9a-f]+\s+(.*?)\s+\((.*)\)\s*$')
for line in sys.stdin:
    h = head.match(line)
    if h:
        flush(tid, period, frames)
        tid, period, frames = h.group(1), int(h.group(2)), []
        continue
    f = frame.match(line)
    if f:
        sym = re.sub(r'\+0x[0-9a-f]+$', '', f.group(1))
        frames.append((sym, f.group(2)))
flush(tid, period, frames)
if not total:
    print("perf recorded no samples")
    sys.exit(0)
print("CPU of the mount process (perf, software clock), %.3f s sampled:" % (total / 1e9))
for name, p in threads.most_common():
    print("  %-58s %6.1f %%  %8.3f s" % (name, 100.0 * p / total, p / 1e9))
print("folded (us per request: over the %d requests the kernel sent meanwhile):" % requests)
for name, p in shares.most_common():
    top = ', '.join('%s %.0f%%' % (s[:40], 100.0 * q / p) for s, q in leaves[name].most_common(4))
    print("  %-54s %5.1f %% %7.3f s %7.1f us   [%s]" % (name, 100.0 * p / total, p / 1e9,
          1e6 * p / 1e9 / max(requests, 1), top))
print("by the callback of ours that libfuse (or the loop) called, and what it called:")
for name, p in by_callback.most_common(12):
    parts = ', '.join('%s %.0f%%' % (s[:44], 100.0 * q / p) for s, q in callees[name].most_common(6))
    print("  %-40s %5.1f %% %7.3f s   [%s]" % (name[:40], 100.0 * p / total, p / 1e9, parts))
PY

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores"
for s in $steps; do
    for p in ${probes//,/ }; do
        echo
        echo "== $s: $p"
        mount_vault "$s-$p"
        prepare "$s"
        "probe_$p" "$s"
        unmount_vault
    done
done
