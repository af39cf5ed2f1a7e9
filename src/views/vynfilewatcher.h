#ifndef VYNFILEWATCHER_H
#define VYNFILEWATCHER_H

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>

class QFileSystemWatcher;
class VYNItem;

// Watches the plain copies of vault files opened in desktop applications and encrypts a copy
// back into its item, then saves the vault, whenever its modification time changes. GUI thread.
class VYNFileWatcher : public QObject
{
    Q_OBJECT

public:
    // Shows one error text to the user; a message box unless replaced.
    using ErrorReporter = std::function<void(const QString &text)>;

    VYNFileWatcher();
    ~VYNFileWatcher() override;

    bool contains(const QString &path) const;
    void addFile(const QString &path, VYNItem *item);
    void removeFile(const QString &path);
    // Wipes and deletes every copy listed or watched, and the folders left empty up to the temp root.
    void clear();
    // The same for the copies of one vault's files (the folder of its braced id), before the vault goes.
    void clearVault(const QUuid &vaultId);
    // Wipes and deletes one copy, watched or not, and the folders it leaves empty.
    void discardCopy(const QString &path);

    // Where the copy of a vault file goes: temp root / braced vault id / item path. Creates the
    // missing folders readable by the user alone; empty when the item has no vault or the
    // folders cannot be made.
    QString prepareCopyPath(VYNItem *item);

    void setErrorReporter(ErrorReporter reporter);

    // The temp root; the main window sets it when it prepares that folder.
    QString tempFolder;

public slots:
    void on_fileChanged(const QString &path);

private:
    void wipeCopy(const QString &path);
    // Wipes the copies whose path starts with prefix (every copy for an empty one).
    void clearBelow(const QString &prefix);
    void report(const QString &text);

    QFileSystemWatcher *fsWatcher;
    // Guarded pointers: an item deleted while its copy is open reads as null, never as freed memory.
    QHash<QString, QPointer<VYNItem>> watchList;
    ErrorReporter reporter;
};

#endif
