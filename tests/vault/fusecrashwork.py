# What programs do on a mounted vault before it dies: run by the FUSE crash test.
# Arguments: mount folder, source folder, phase ("before" or "after"), mode after the
# promises ("stop", "write", "churn", "appends", "fold", "grow"), and for "grow" a file beside the
# vault that holds room. Prints "synced" once every promise was answered.
import errno
import os
import sys
import time

mount, source, phase, mode = sys.argv[1:5]


def src(name):
    with open(os.path.join(source, name), "rb") as f:
        return f.read()


def write(path, data, sync):
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    try:
        os.write(fd, data)
        if sync:
            os.fsync(fd)
    finally:
        os.close(fd)


def sync_dir(path):
    fd = os.open(path, os.O_RDONLY | os.O_DIRECTORY)
    try:
        os.fsync(fd)
    finally:
        os.close(fd)


old = os.path.join(mount, "old")
new = os.path.join(mount, "new")
if phase == "before":
    os.mkdir(old)
    for name in ("keep.bin", "doc1.txt", "doc2.txt", "gone.txt"):
        write(os.path.join(old, name), src("old-" + name), True)
    sync_dir(old)
    sync_dir(mount)
else:
    # An editor's save: a new file, fsync, rename over the document, fsync of the folder.
    write(os.path.join(old, "doc1.txt.new"), src("new-doc1.txt"), True)
    os.rename(os.path.join(old, "doc1.txt.new"), os.path.join(old, "doc1.txt"))
    sync_dir(old)
    # The same without any sync, and a removal nothing saved yet.
    write(os.path.join(old, "doc2.txt~"), src("new-doc2.txt"), False)
    os.rename(os.path.join(old, "doc2.txt~"), os.path.join(old, "doc2.txt"))
    os.remove(os.path.join(old, "gone.txt"))
    os.mkdir(new)
    for i in range(5):
        write(os.path.join(new, "f%d.bin" % i), src("f%d.bin" % i), True)
    sync_dir(new)
    for i in range(3):
        write(os.path.join(mount, "u%d.bin" % i), src("u%d.bin" % i), False)
    if mode == "grow":
        # A file saved whole, then grown past the drive's space through its descriptor, and
        # fsynced once room is made: what the grow left is promised.
        grown = os.path.join(old, "grown.bin")
        write(grown, b"before", True)
        # Time for the quick autosave to save its folder: then only the grow marks it again.
        time.sleep(0.3)
        fd = os.open(grown, os.O_RDWR)
        try:
            try:
                os.ftruncate(fd, 1 << 30)
                sys.exit("the grow did not fail")
            except OSError as e:
                if e.errno != errno.ENOSPC:
                    raise
            os.remove(sys.argv[5])
            os.fsync(fd)
        finally:
            os.close(fd)
    if mode == "held":
        # Removed while still open, the removal promised by its folder's fsync; it stays open
        # and written until the kill.
        held = os.path.join(old, "held.bin")
        write(held, src("u1.bin"), True)
        held_fd = os.open(held, os.O_RDWR)
        os.remove(held)
        sync_dir(old)
        os.pwrite(held_fd, b"more", 70000)
print("synced", flush=True)

# The mount dies under what follows: its errors are expected.
try:
    if mode == "write":
        data = src("big.bin")
        fd = os.open(os.path.join(mount, "big.bin"), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        for at in range(0, len(data), 65536):
            os.write(fd, data[at:at + 65536])
        os.close(fd)
    elif mode in ("appends", "fold"):
        # Promises that keep the journal growing (and, with a quick autosave, folding) until the kill.
        for i in range(100000):
            write(os.path.join(new, "s%d.bin" % (i % 11)), src("u1.bin")[: 100 + i % 5000], True)
    elif mode == "held":
        time.sleep(60)
    elif mode == "churn":
        # Changes that keep the autosave busy until the kill.
        for i in range(100000):
            write(os.path.join(mount, "c%d.bin" % (i % 7)), src("u0.bin")[: 100 + i % 900], False)
            if i % 3 == 0:
                os.rename(os.path.join(mount, "c%d.bin" % (i % 7)), os.path.join(mount, "r%d.bin" % (i % 5)))
except OSError:
    pass
