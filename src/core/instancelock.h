#ifndef INSTANCELOCK_H
#define INSTANCELOCK_H

#include <QString>

// The settings folder's "lock": held (flock) by the one program that uses the folder, let go by
// the system when that program ends however it ends, and its name removed at a clean end. Opened
// as every lock file of the program is (FileUtils::openLockFile).
class InstanceLock
{
public:
    explicit InstanceLock(const QString &path);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    enum Result {
        Locked, // held by this program now
        HeldElsewhere, // another program holds it
        Refused, // something not this program's stands at the name; refusal() says what
        Unavailable, // no lock file can be had there (no folder yet, no write access)
    };
    Result tryLock();
    bool isLocked() const { return fd >= 0; }
    void unlock();
    QString refusal() const { return refused; }

private:
    QString path;
    QString refused;
    int fd = -1;
};

#endif
