/* Preloaded into a program under test: SIGKILLs it right after the N-th successful call of one
 * kind, so a test can stop a run at an exact write. KW_KILL_ON=rename|fsync|write|pwrite, KW_KILL_AFTER=N.
 * Unset, it changes nothing. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

/* Defines functions with the names of the C library's own, so that preloading puts them in front;
   each forwards to the real one and reports the outcome to after(), which counts and kills. The
   counter is shared by all functions of the chosen kind, so a rename and a renameat add up. */
static int count;

/* Calls of another kind return before counting. With KW_KILL_AFTER=2 the first success makes the
   count 1 and the second kills; 0 or text that is no number does not match the first call, as
   counting starts at 1. */
static void after(const char *kind, int ok)
{
    const char *on = getenv("KW_KILL_ON");
    const char *n = getenv("KW_KILL_AFTER");
    if (!ok || !on || !n || strcmp(on, kind) != 0)
        return;
    if (__atomic_add_fetch(&count, 1, __ATOMIC_SEQ_CST) == atoi(n))
        kill(getpid(), SIGKILL);
}

/* RTLD_NEXT skips this definition, which would otherwise call itself. after() comes last, so the
   call's effect is already in place at the kill. */
#define KW_WRAP(ret, name, kind, params, args, okIf)                                               \
    ret name params                                                                                \
    {                                                                                              \
        static ret(*real) params;                                                                  \
        if (!real)                                                                                 \
            real = (ret(*) params)dlsym(RTLD_NEXT, #name);                                         \
        ret rc = real args;                                                                        \
        after(kind, okIf);                                                                         \
        return rc;                                                                                 \
    }

/* Writes count only above descriptor 2, so console output does not shift the N-th write. */
KW_WRAP(int, rename, "rename", (const char *a, const char *b), (a, b), rc == 0)
KW_WRAP(int, renameat, "rename", (int d1, const char *a, int d2, const char *b), (d1, a, d2, b), rc == 0)
KW_WRAP(int, renameat2, "rename", (int d1, const char *a, int d2, const char *b, unsigned f),
        (d1, a, d2, b, f), rc == 0)
KW_WRAP(int, fsync, "fsync", (int fd), (fd), rc == 0)
KW_WRAP(int, fdatasync, "fsync", (int fd), (fd), rc == 0)
KW_WRAP(ssize_t, write, "write", (int fd, const void *b, size_t n), (fd, b, n), rc > 0 && fd > 2)
KW_WRAP(ssize_t, pwrite, "pwrite", (int fd, const void *b, size_t n, off_t o), (fd, b, n, o), rc > 0 && fd > 2)
KW_WRAP(ssize_t, pwrite64, "pwrite", (int fd, const void *b, size_t n, off_t o), (fd, b, n, o), rc > 0 && fd > 2)
