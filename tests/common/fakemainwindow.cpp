/*
 * Stands in for the main window: a call is noted in the calls list, in order, with its arguments
 * as text, and answered with a value the test set beforehand. No dialog is shown and no file
 * touched. Since arguments are turned into text at once, the records stay readable after the items
 * or containers are gone. Queued answers are used up from the front, then the default applies.
 */
#include "fakemainwindow.h"

#include "vynitemcontainer.h"

namespace {

QString pointerText(const void *pointer)
{
    return pointer ? QString::number(quintptr(pointer), 16) : QStringLiteral("null");
}

QString containerText(VYNItemContainer *container)
{
    return container ? container->getPath() : QStringLiteral("null");
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Const because isLoginPageShown, a const method, has to leave a record too.
void FakeMainWindow::record(const QString &name, const QStringList &args) const
{
    calls.append(Call { name, args });
}

QStringList FakeMainWindow::callNames() const
{
    QStringList names;
    for (const Call &call : calls)
        names << call.name;
    return names;
}

QList<FakeMainWindow::Call> FakeMainWindow::callsOf(const QString &name) const
{
    QList<Call> found;
    for (const Call &call : calls) {
        if (call.name == name)
            found << call;
    }
    return found;
}

bool FakeMainWindow::isFolderWritable(const QFileInfo &entry)
{
    record(QStringLiteral("isFolderWritable"), { entry.absoluteFilePath() });
    return folderWritable;
}

void FakeMainWindow::refreshLocalView(const QString &path)
{
    record(QStringLiteral("refreshLocalView"), { path });
}

void FakeMainWindow::selectCurrentFolderInTree()
{
    record(QStringLiteral("selectCurrentFolderInTree"));
}

int FakeMainWindow::showMessage(int icon, const QString &title, const QString &text, const QStringList &buttons)
{
    // Icon, title and text take positions 0 to 2, and the button labels follow from 3.
    record(QStringLiteral("showMessage"), QStringList { QString::number(icon), title, text } + buttons);
    // With answers 2 and 0 queued, the first call returns 2, the second 0 and later ones the
    // default.
    return messageAnswers.isEmpty() ? defaultMessageAnswer : messageAnswers.takeFirst();
}

void FakeMainWindow::saveChanges(VYNItemContainer *container)
{
    record(QStringLiteral("saveChanges"), { containerText(container) });
}

int FakeMainWindow::copyMoveItems(const QStringList &sources, const QString &targetFolder, bool move)
{
    // The target and the move flag come first so that they keep positions 0 and 1 however many
    // sources follow.
    record(QStringLiteral("copyMoveItems"), QStringList { targetFolder, flag(move) } + sources);
    return copyMoveResult;
}

bool FakeMainWindow::confirmFileDelete()
{
    record(QStringLiteral("confirmFileDelete"));
    return deleteAnswers.isEmpty() ? defaultDeleteAnswer : deleteAnswers.takeFirst();
}

void FakeMainWindow::showContainer(VYNItemContainer *container)
{
    record(QStringLiteral("showContainer"), { containerText(container) });
}

void FakeMainWindow::saveAndShowContainer(const QString &containerPath)
{
    record(QStringLiteral("saveAndShowContainer"), { containerPath });
}

void FakeMainWindow::unloadVaultsIfLocked()
{
    record(QStringLiteral("unloadVaultsIfLocked"));
}

bool FakeMainWindow::decryptItems(const QList<VYNItem *> &items, const QString &targetFolder, QStringList *written)
{
    QStringList paths;
    // A null item is recorded as "null", so the list keeps one entry per item.
    for (VYNItem *item : items)
        paths << (item ? item->getPath() : QStringLiteral("null"));
    record(QStringLiteral("decryptItems"), QStringList { targetFolder } + paths);
    // Filled in whatever decryptResult says, so a test can pair a failure with a partial list.
    // Unless decryptWritten is set, the items' own paths are reported, not paths below the target
    // folder.
    if (written)
        *written = decryptWritten ? *decryptWritten : paths;
    return decryptResult;
}

bool FakeMainWindow::encryptItems(const QString &containerPath, const QStringList &sources, QStringList *written)
{
    record(QStringLiteral("encryptItems"), QStringList { containerPath } + sources);
    // Lets a test act while the encryption is under way; whatever it calls here is recorded after
    // encryptItems. The hook is moved out and cleared before it runs, so a nested encryptItems
    // does not start it again, and the local copy keeps it alive even if it installs a new one.
    if (duringEncrypt) {
        const std::function<void()> nested = std::move(duringEncrypt);
        duringEncrypt = nullptr;
        nested();
    }
    // Read after the hook has run, so the hook can still change the reported list and the result.
    if (written)
        *written = encryptWritten ? *encryptWritten : sources;
    return encryptResult;
}

bool FakeMainWindow::isLoginPageShown() const
{
    record(QStringLiteral("isLoginPageShown"));
    return loginPageShown;
}

QWidget *FakeMainWindow::hostWidget()
{
    record(QStringLiteral("hostWidget"), { pointerText(host) });
    return host;
}
