#ifndef CHANGEGATE_H
#define CHANGEGATE_H

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QWaitCondition>

#include <atomic>

// What every change of a vault passes on its way in (a request of the mount, a stored file's
// content replaced by the window), so that a backup can hold them all for a moment: a change
// that comes while the gate is held waits, it is never refused. Passing is recursive per thread,
// and the holder's own thread passes freely. Outermost of the vault's locks: a thread that holds
// the vault's save mutex never waits here, the holder takes the save mutex after the gate.
class ChangeGate
{
public:
    class Pass
    {
    public:
        explicit Pass(ChangeGate &gate)
            : gate(gate)
        {
            gate.enter();
        }
        ~Pass() { gate.leave(); }
        Pass(const Pass &) = delete;
        Pass &operator=(const Pass &) = delete;

    private:
        ChangeGate &gate;
    };

    void enter();
    void leave();

    // Claims the gate and waits up to ms for the changes already inside to leave. False, with
    // the claim let go so that they go on, when one is still inside: it may wait for something
    // that waits at the gate (a folder's lock held by a thread about to pass), so the holder
    // tries again rather than wait longer.
    bool tryHold(int ms);
    void release();

    // Stored files written in place while tracking is on, by path: what a copy taken meanwhile
    // may hold torn, whatever the file system's times tell.
    void startTracking();
    QSet<QString> stopTracking();
    void noteWrite(const QString &storagePath);

private:
    QMutex mutex;
    QWaitCondition changed;
    // Threads inside, with their depth.
    QHash<Qt::HANDLE, int> inside;
    bool held = false;
    Qt::HANDLE holder = nullptr;

    std::atomic<int> tracking { 0 };
    QMutex writtenMutex;
    QSet<QString> written;
};

#endif
