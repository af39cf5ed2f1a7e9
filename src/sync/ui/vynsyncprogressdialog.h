#ifndef VYNSYNCPROGRESSDIALOG_H
#define VYNSYNCPROGRESSDIALOG_H

#include "vyndialog.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace Ui {
class VYNSyncProgressDialog;
}

class VYNVault;

// The progress window of a synchronisation over one or more vaults, or, in repair mode, of a
// vault's index repair: a log of progress lines, a bar and a Cancel button that turns into Close.
// Presses and keys in it, its log and its questions are the user's activity (userAction()).
class VYNSyncProgressDialog : public VYNDialog
{
    Q_OBJECT

public:
    enum Mode { RepairMode = 0, SyncMode = 1 };

    VYNSyncProgressDialog(QWidget *parent, int vaultCount);
    // In synchronisation mode tells a run that still goes on to stop (on_Cancel).
    ~VYNSyncProgressDialog() override;

    // Right after construction: the title, the caption "<title>:", Cancel, no progress bar.
    void setRepairMode(const QString &title);
    // In repair mode: the completion box tells this warning instead of the success.
    void setRepairWarning(const QString &text) { repairWarning = text; }
    // With several vaults: "Synchronizing vault <n> of <count>" in the title and the caption.
    void updateTitle();

    int getMode() const { return mode; }
    int finishedVaults() const { return vaultsDone; }

signals:
    void cancelRepair();
    void on_Cancel();

public slots:
    // Appends a line and keeps the end in view; an empty text first logs "No items is synced".
    void addSyncProgress(QString text);
    // One vault (or the repair) finished; after the last the outcome is told and the window closes.
    void progressComplete();
    void updateProgress(int value);
    // A link the run skipped as its local folder is not the user's own: the closing box tells it.
    void addRefusal(VYNVault *vault, const QString &text);
    // The deletion pass of one vault: asks about each proposed deletion (a choice may be kept for
    // the rest of its list), carries out the agreed ones and marks the vault's run done. A disk
    // path is deleted from the peer folder at its place in diskPeers, through no link; one
    // without its peer folder there is not deleted. A deletion kept (Don't Delete) loses its
    // record in the state of the link that proposed it (vaultLinks, diskLinks) alone.
    void syncRemoveItem(VYNVault *vault, qint64 totalSize, QStringList fromVault, QStringList fromDisk,
        QStringList diskPeers = QStringList(), QStringList vaultLinks = QStringList(),
        QStringList diskLinks = QStringList());
    void on_btnCancel_clicked();
    // The window is locking: the run is told to stop, its questions close, and nothing more is
    // asked (a proposed deletion not asked about is kept, and proposed again by the next run).
    void stopForLock();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Unanswered: not asked (the window is locking); the deletion stays proposed.
    enum Choice { Ask, Delete, Keep, Unanswered };
    // What a deletion came to: Removed, Failed, or Refused as the path passes through a link or
    // leaves its peer folder.
    enum Outcome { Removed, Failed, Refused };
    // Delete, Keep or Unanswered; remember tells whether the box was ticked.
    Choice askDeletion(const QString &path, bool &remember);
    static Outcome removeFromPeer(const QString &peerFolder, const QString &path);
    template<typename SizeOf, typename Remove>
    // kept gains the place of each path the user answered Don't Delete.
    void removeList(VYNVault *vault, qint64 totalSize, const QStringList &paths, const char *where, QList<int> &kept,
        SizeOf sizeOf, Remove remove);
    void advance(qint64 size, qint64 totalSize);
    void completeOne();

    int mode = SyncMode;
    bool stoppedForLock = false;
    QString repairWarning;
    Ui::VYNSyncProgressDialog *ui;
    int vaultCount;
    int vaultsDone = 0;
    // Deletion passes under way: their questions run nested event loops.
    int removing = 0;
    // Completions that came in meanwhile, handled once the outermost pass has returned.
    int deferredCompletions = 0;
    // The vaults whose passes ran: their failures decide the closing box.
    QList<QPointer<VYNVault>> runVaults;
    QStringList refusals;
};

#endif
