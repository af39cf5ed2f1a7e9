#ifndef RUNMARK_H
#define RUNMARK_H

#include <QByteArray>
#include <QList>
#include <QString>

// Temporary files in a folder that several programs (on several machines, with clocks of their
// own) may use at once carry the id of the run that writes them, and each run holds a lock file
// of that id in the folder while it works there. A temporary file is provably left over when
// its run's lock file is there and no one holds it: no clock is compared.
namespace RunMark {

// This process's id: 16 lower-case hexadecimal digits, the same for its whole life.
QString id();
// "<target>.<id>.tmp": this run's temporary name beside a target it never writes twice at once
// (an index, whose saves take turns).
QString tempName(const QString &target);
// "<target>.<id>.<n>.tmp": a temporary name of this run beside target, never used twice.
QString uniqueTempName(const QString &target);
// The run id in a name of either form; empty for any other name.
QString runOf(const QString &fileName);
// ".run-<id>.lock" of a run id: hidden, as nothing of the user's.
QString lockName(const QString &runId);
// The run id of a lock file's name; empty for any other name.
QString runOfLock(const QString &fileName);

// Tests run another program's sweep of folder in the moment after this run's lock file was made
// and before it is locked; nullptr for none.
void setMakingHookForTests(void (*hook)(const QString &folder));

// This run's lock file in folder, held (shared) while the object lives: made when missing,
// taken away again at the end when no other holder of this run remains.
class Hold
{
public:
    Hold() = default;
    ~Hold() { release(); }
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;
    // False, with the system's reason logged, when the folder takes no lock file; refusal, when
    // given, then says what stands at the name when it is none of this program's (a link, a
    // FIFO, another account's file), which must keep the run from writing there.
    bool take(const QString &folder, QString *refusal = nullptr);
    void release();
    bool held() const { return fd >= 0; }

private:
    int fd = -1;
    QByteArray path;
};

// The runs that have a lock file in folder that nobody holds: the runs ended (a crash, most
// often) and nothing of theirs is being written. Each such lock is held by this object, so no
// two programs judge the same run at once; removeLocks takes the files away.
class EndedRuns
{
public:
    explicit EndedRuns(const QString &folder);
    ~EndedRuns();
    EndedRuns(const EndedRuns &) = delete;
    EndedRuns &operator=(const EndedRuns &) = delete;
    bool contains(const QString &runId) const;
    bool isEmpty() const;
    // Removes the lock files of the runs found ended, once their temporary files are gone.
    void removeLocks();

private:
    struct Run
    {
        QString id;
        int fd;
        QByteArray path;
    };
    QList<Run> runs;
};

}

#endif
