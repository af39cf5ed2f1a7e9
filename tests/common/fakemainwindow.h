#ifndef FAKEMAINWINDOW_H
#define FAKEMAINWINDOW_H

#include "vaultservices.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Stands in for the main window below the views: records every call in order, with its
// arguments as text, and answers from what the test set. showMessage and confirmFileDelete take
// their answers from queues, one per call, and fall back to the defaults once those are used up.
class FakeMainWindow : public MainWindowServices
{
public:
    struct Call
    {
        QString name;
        QStringList args;
    };

    bool isFolderWritable(const QFileInfo &entry) override;
    void refreshLocalView(const QString &path) override;
    void selectCurrentFolderInTree() override;
    int showMessage(int icon, const QString &title, const QString &text, const QStringList &buttons) override;
    void saveChanges(VYNItemContainer *container) override;
    int copyMoveItems(const QStringList &sources, const QString &targetFolder, bool move) override;
    bool confirmFileDelete() override;
    void showContainer(VYNItemContainer *container) override;
    void saveAndShowContainer(const QString &containerPath) override;
    void unloadVaultsIfLocked() override;
    bool decryptItems(const QList<VYNItem *> &items, const QString &targetFolder, QStringList *written) override;
    bool encryptItems(const QString &containerPath, const QStringList &sources, QStringList *written) override;
    bool isLoginPageShown() const override;
    QWidget *hostWidget() override;
    // Unrecorded: the vaults of these tests may be written unless a test says otherwise.
    bool refuseReadOnlyVault(VYNItem *) override { return refusesChanges; }
    QObject *lockNotifier() override { return notifier; }

    // The names of the calls so far, in order.
    QStringList callNames() const;
    // The calls of one name, in order.
    QList<Call> callsOf(const QString &name) const;
    void clearCalls() { calls.clear(); }

    mutable QList<Call> calls;

    // Answers.
    QList<int> messageAnswers;
    int defaultMessageAnswer = -1;
    QList<bool> deleteAnswers;
    bool defaultDeleteAnswer = false;
    bool folderWritable = true;
    int copyMoveResult = 0;
    bool decryptResult = true;
    bool encryptResult = true;
    // Handed out as the written lists; null: every item or source given counts as written.
    const QStringList *decryptWritten = nullptr;
    const QStringList *encryptWritten = nullptr;
    bool loginPageShown = false;
    bool refusesChanges = false;
    QWidget *host = nullptr;
    QObject *notifier = nullptr;
    // Run once inside the next encryptItems, as the batch's own event processing would run
    // whatever else arrives meanwhile.
    std::function<void()> duringEncrypt;

private:
    void record(const QString &name, const QStringList &args = QStringList()) const;
};

#endif
