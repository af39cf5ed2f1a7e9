#ifndef READONLYBIND_H
#define READONLYBIND_H

#include <QFile>
#include <QString>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

// A folder made read-only where it is, as on a write-protected drive: a bind mount of itself,
// remounted read-only (root only). Writable again when released or destroyed; files opened
// meanwhile keep the read-only view until they are closed. recursive: the mounts below it (a
// folder bound on itself, say) stay as they are, writable ones too.
class ReadOnlyBind
{
public:
    explicit ReadOnlyBind(const QString &dir, bool recursive = false)
        : path(QFile::encodeName(dir))
    {
        if (::geteuid() != 0) {
            reason = QStringLiteral("a read-only bind mount needs root");
            return;
        }
        if (::mount(path.constData(), path.constData(), nullptr, MS_BIND | (recursive ? MS_REC : 0), nullptr) != 0) {
            reason = QStringLiteral("a bind mount cannot be made here");
            return;
        }
        bound = true;
        if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            reason = QStringLiteral("a bind mount cannot be made read-only here");
            release();
        }
    }
    ~ReadOnlyBind() { release(); }
    ReadOnlyBind(const ReadOnlyBind &) = delete;
    ReadOnlyBind &operator=(const ReadOnlyBind &) = delete;

    bool release()
    {
        if (!bound)
            return true;
        bound = false;
        return ::umount2(path.constData(), MNT_DETACH) == 0;
    }
    // Why the folder could not be made read-only; empty when it is.
    QString why() const { return reason; }

private:
    QByteArray path;
    QString reason;
    bool bound = false;
};

#define KW_NEED_READONLY(bind)                                                                                         \
    do {                                                                                                               \
        if (!(bind).why().isEmpty())                                                                                   \
            QSKIP(qPrintable((bind).why()));                                                                           \
    } while (false)

#endif
