/*
 * Exercises the transfer of vault items by copy, cut, paste and move, from the bytes on the
 * clipboard to the vault folder on disk. A typical test builds a small tree in an EditFixture,
 * shows a container, selects items and triggers the window's actions, while ScriptedDialogs
 * answers the dialogs in the order they were queued and records them. The clipboard and
 * ShellValues::currentVaultCipherId outlive a fixture, so they are reset between uses. Tests about
 * locks and read-only vaults save first, then compare digests of the vault folder before and
 * after.
 */
#include "edittestutil.h"
#include "itemclipboard.h"
#include "shellvalues.h"
#include "testmain.h"
#include "vaultlisttestutil.h"
#include "vaultwritelock.h"

#include <QClipboard>
#include <QMimeData>
#include <QProgressDialog>
#include <QTimer>
#include <QTreeWidget>

#include <unistd.h>

// Copy, Cut, Paste and Move to Folder of vault items through the clipboard.
class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void format();
    void decoding_data();
    void decoding();
    void copyWithoutSelection();
    void canPaste_data();
    void canPaste();
    void pasteIntoSibling();
    void clashes();
    void pasteIntoVaultOfAnotherKey();
    void cutPaste();
    void lockDuringCutPasteKeepsTheIndex();
    void refusedData();
    void moveToFolder();
    void moveToFolderOwnPlaces_data();
    void moveToFolderOwnPlaces();
    void lockDuringTransfer_data();
    void lockDuringTransfer();
    void transferIntoAReaderIsRefused_data();
    void transferIntoAReaderIsRefused();

private:
    // Shortcuts into the fixture's vault; the struct owns nothing. The item pointers are good only
    // until the vault is unloaded, so tests that lock or reload look items up again by path or
    // name.
    struct Tree
    {
        VYNVault *vault = nullptr;
        VYNFolder *docs = nullptr;
        VYNFolder *other = nullptr;
        VYNFile *a = nullptr;
        VYNFile *b = nullptr;
        VYNFolder *sub = nullptr;
    };
    // Private/Docs/{a, b, sub/deeper}, Private/Other.
    static Tree makeTree(EditFixture &fixture);
    // Gives an empty array both when the clipboard has no data and when it lacks this type, so an
    // empty result does not tell the two apart.
    static QByteArray clipboardBytes(const QString &type)
    {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        return data ? data->data(type) : QByteArray();
    }
};

void TestClipboard::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

// The clipboard belongs to the application and not to a fixture: without this, an entry left by
// one test would be there for the next.
void TestClipboard::init()
{
    QApplication::clipboard()->clear();
}

// Docs starts with three children (a, b and sub) and sub with one. The child counts in the tests
// build on this: moving a and sub out of Docs leaves 1.
TestClipboard::Tree TestClipboard::makeTree(EditFixture &fixture)
{
    Tree tree;
    tree.vault = fixture.addVault(QStringLiteral("Private"));
    tree.docs = tree.vault->addFolder(QStringLiteral("Docs"));
    tree.other = tree.vault->addFolder(QStringLiteral("Other"));
    tree.a = fixture.addFile(tree.docs, QStringLiteral("a"), "alpha");
    tree.b = fixture.addFile(tree.docs, QStringLiteral("b"), "beta");
    tree.sub = tree.docs->addFolder(QStringLiteral("sub"));
    tree.sub->addFolder(QStringLiteral("deeper"));
    return tree;
}

// Copy and cut put the same bytes under different types, and each replaces the other's entry. The
// type alone tells a paste whether to copy or to move.
void TestClipboard::format()
{
    EditFixture fixture;
    Tree tree = makeTree(fixture);
    // Paths below the vault: what the model calls an item's path.
    QCOMPARE(tree.a->getPath(), QStringLiteral("Private/Docs/a"));
    // Built by hand so that the encoder is not checked against itself: the mark FF FE, then each
    // UTF-16 unit low byte first, "P" being 50 00. The two paths of 14 characters and the
    // separator make 29 units, so 2 + 58 = 60 bytes.
    QByteArray expected("\xFF\xFE", 2);
    for (const QChar c : QStringLiteral("Private/Docs/a|Private/Docs/b"))
        expected.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));

    EditFixture::show(tree.docs);
    fixture.select({ tree.a, tree.b });
    fixture.action("actionCopyItem")->trigger();
    QCOMPARE(clipboardBytes(ItemClipboard::copyMimeType()), expected);
    // The list holds nothing else, so the paths are not offered as plain text to other programs.
    QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList { ItemClipboard::copyMimeType() });

    fixture.action("actionCutItem")->trigger();
    QCOMPARE(clipboardBytes(ItemClipboard::cutMimeType()), expected);
    QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList { ItemClipboard::cutMimeType() });

    // Two short paths give the 28 bytes of the format's example.
    QCOMPARE(ItemClipboard::encodePaths({ "Docs/a", "Docs/b" }).size(), 28);

    // The lock takes our entry away.
    fixture.window->on_actionLock_triggered();
    QVERIFY(clipboardBytes(ItemClipboard::cutMimeType()).isEmpty());
}

void TestClipboard::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("paths");
    // The literal is split after the mark because a hex escape swallows the hex digits that follow
    // it, and "a" is one. The length is given because the bytes contain zeros, at which a plain C
    // string would end. Two separators in a row yield an empty path, which is kept.
    QTest::newRow("mark FF FE") << QByteArray("\xFF\xFE"
                                              "a\0|\0|\0b\0",
        10) << QStringList { "a", "", "b" };
    // Without a mark the bytes are read low byte first, as after FF FE.
    QTest::newRow("no mark") << QByteArray("a\0|\0b\0", 6) << QStringList { "a", "b" };
    // This mark turns the order round: 00 61 is "a".
    QTest::newRow("mark FE FF") << QByteArray("\xFE\xFF\0a\0|\0b", 8) << QStringList { "a", "b" };
    // The euro sign is U+20AC, so both of its bytes are non-zero; a codec that dropped the high
    // byte would pass the other rows and fail here.
    QTest::newRow("round trip ä") << ItemClipboard::encodePaths({ "V/ä", "V/€" }) << QStringList { "V/ä", "V/€" };
}

void TestClipboard::decoding()
{
    QFETCH(QByteArray, bytes);
    QTEST(ItemClipboard::decodePaths(bytes), "paths");
}

// A copy with nothing selected leaves the clipboard as it was, yet still records the current
// cipher and key that a later paste is checked against.
void TestClipboard::copyWithoutSelection()
{
    EditFixture fixture;
    Tree tree = makeTree(fixture);
    // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
    auto *before = new QMimeData;
    before->setText(QStringLiteral("kept"));
    QApplication::clipboard()->setMimeData(before);
    fixture.window->currentVaultKey = tree.vault->getKey();
    ShellValues::currentVaultCipherId = 2;
    EditFixture::show(tree.docs);
    fixture.action("actionCopyItem")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(fixture.window->clipboardCipherId, 2);
    QCOMPARE(fixture.window->clipboardVaultKey.toHex(), tree.vault->getKey().toHex());
    // A static value, which would otherwise carry over into the tests that follow.
    ShellValues::currentVaultCipherId = 0;
}

void TestClipboard::canPaste_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("sibling folder") << "Private/Other" << QString() << true;
    QTest::newRow("own folder") << "Private/Docs" << QString() << false;
    QTest::newRow("the item itself") << "Private/Docs/sub" << QString() << false;
    QTest::newRow("below a copied folder") << "Private/Docs/sub/deeper" << QString() << false;
    // An empty path stands for the root above the vaults, which can hold no pasted items.
    QTest::newRow("root of all vaults") << "" << QString() << false;
    QTest::newRow("a file") << "Private/Docs/b" << QString() << false;
    QTest::newRow("another key since") << "Private/Other"
                                       << "key" << false;
    QTest::newRow("another cipher since") << "Private/Other"
                                          << "cipher" << false;
    QTest::newRow("data of another program") << "Private/Other"
                                             << "foreign" << false;
}

// Copies a and sub out of Docs, then asks whether they may go to the target. The three rows with a
// change use Private/Other, which the first row allows, so their refusal comes from the change
// alone.
void TestClipboard::canPaste()
{
    QFETCH(QString, target);
    QFETCH(QString, change);
    EditFixture fixture;
    Tree tree = makeTree(fixture);
    EditFixture::show(tree.docs);
    fixture.select({ tree.a, tree.sub });
    fixture.action("actionCopyItem")->trigger();

    // Changed after the copy on purpose: the copy recorded the key and cipher of its moment, and a
    // paste is allowed only while the current ones still match.
    if (change == QLatin1String("key"))
        fixture.window->currentVaultKey = VYNKey();
    else if (change == QLatin1String("cipher"))
        ShellValues::currentVaultCipherId = 4;
    else if (change == QLatin1String("foreign")) {
        // The same bytes, as another program would set them.
        auto *data = new QMimeData;
        // The bytes are read before setMimeData replaces our entry. Type and content stay the
        // same, so the refusal has to rest on who set the data and not on what it says.
        data->setData(ItemClipboard::copyMimeType(), clipboardBytes(ItemClipboard::copyMimeType()));
        QApplication::clipboard()->setMimeData(data);
    }

    VYNItem *item = VYNFileSystem::instance()->getItemByPath(target);
    QVERIFY(item);
    // A file becomes the target by being selected, a container by being shown with nothing
    // selected in it.
    if (item->type() == VYNItem::TypeFile) {
        fixture.select({ item });
    } else {
        EditFixture::show(qobject_cast<VYNItemContainer *>(item));
        fixture.view()->selectionModel()->clearSelection();
    }
    QTEST(fixture.window->canPasteItems(), "allowed");
    ShellValues::currentVaultCipherId = 0;
}

// The plain case: no name clashes, so no dialog opens, the contents read back in the new place and
// the originals stay in Docs.
void TestClipboard::pasteIntoSibling()
{
    EditFixture fixture;
    Tree tree = makeTree(fixture);
    EditFixture::show(tree.docs);
    fixture.select({ tree.a, tree.b });
    fixture.action("actionCopyItem")->trigger();
    EditFixture::show(tree.other);
    QVERIFY(fixture.window->canPasteItems());

    ScriptedDialogs dialogs;
    fixture.action("actionPasteItem")->trigger();
    QVERIFY(dialogs.records.isEmpty());
    auto *a = qobject_cast<VYNFile *>(tree.other->findChild(QStringLiteral("a")));
    auto *b = qobject_cast<VYNFile *>(tree.other->findChild(QStringLiteral("b")));
    QVERIFY(a && b);
    QCOMPARE(fixture.plainBytes(a), QByteArray("alpha"));
    QCOMPARE(fixture.plainBytes(b), QByteArray("beta"));
    QCOMPARE(tree.docs->childCount(), 3);
    // A copied set goes in once.
    QVERIFY(!fixture.window->canPasteItems());
}

void TestClipboard::clashes()
{
    EditFixture fixture;
    Tree tree = makeTree(fixture);
    VYNFile *c = fixture.addFile(tree.docs, QStringLiteral("c"), "gamma");
    // Three clashes, one of them in other letter case.
    fixture.addFile(tree.other, QStringLiteral("a"), "old a");
    fixture.addFile(tree.other, QStringLiteral("B"), "old b");
    fixture.addFile(tree.other, QStringLiteral("c"), "old c");
    EditFixture::show(tree.docs);
    fixture.select({ tree.a, tree.b, c });
    fixture.action("actionCopyItem")->trigger();
    EditFixture::show(tree.other);

    ScriptedDialogs dialogs;
    // Three clashes but two answers: No keeps the old "a", and Yes replaces "b" and then holds for
    // "c" without another question.
    dialogs << ScriptedDialogs::buttonText(QStringLiteral("No")) << ScriptedDialogs::buttonText(QStringLiteral("Yes"));
    fixture.action("actionPasteItem")->trigger();
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(dialogs.records.first().text,
        QStringLiteral("There is already a file with the same name in this location. Do you want to replace it?"));
    QStringList contents;
    for (const char *name : { "a", "b", "c" })
        contents << fixture.plainBytes(qobject_cast<VYNFile *>(tree.other->findChild(QLatin1String(name))));
    QCOMPARE(contents, (QStringList { "old a", "beta", "gamma" }));
    // Still three, because "b" took the place of "B" instead of joining it under a name that
    // differs only in case.
    QCOMPARE(tree.other->childCount(), 3);
}

// A paste is checked against the window's current key, not against the key of the vault it goes
// to. Second has a key of its own, so the copy must read back as "alpha" through that vault.
void TestClipboard::pasteIntoVaultOfAnotherKey()
{
    EditFixture fixture;
    Tree tree = makeTree(fixture);
    VYNVault *second = fixture.addVault(QStringLiteral("Second"), VYNKey());
    VYNFolder *inbox = second->addFolder(QStringLiteral("Inbox"));
    EditFixture::show(tree.docs);
    fixture.select({ tree.a });
    fixture.action("actionCopyItem")->trigger();
    // Reached through the folder tree: the key snapshot is unchanged.
    EditFixture::show(inbox);
    QVERIFY(fixture.window->canPasteItems());
    fixture.action("actionPasteItem")->trigger();
    auto *copy = qobject_cast<VYNFile *>(inbox->findChild(QStringLiteral("a")));
    QVERIFY(copy);
    QCOMPARE(fixture.plainBytes(copy), QByteArray("alpha"));
}

void TestClipboard::cutPaste()
{
    EditFixture fixture;
    Tree tree = makeTree(fixture);
    EditFixture::show(tree.docs);
    fixture.select({ tree.a, tree.sub });
    fixture.action("actionCutItem")->trigger();
    EditFixture::show(tree.other);
    fixture.action("actionPasteItem")->trigger();
    // Only b is left of the three.
    QCOMPARE(tree.docs->childCount(), 1);
    QVERIFY(tree.other->findChild(QStringLiteral("a")));
    QVERIFY(tree.other->findChild(QStringLiteral("sub")));

    // The clipboard keeps the old paths, which name nothing now: skipped, nothing fails.
    VYNFolder *third = tree.vault->addFolder(QStringLiteral("Third"));
    EditFixture::show(third);
    // Unlike a copied set, which can be pasted once, a cut set still counts as pasteable after its
    // paste.
    QVERIFY(fixture.window->canPasteItems());
    LogCapture log;
    ScriptedDialogs dialogs;
    fixture.action("actionPasteItem")->trigger();
    QVERIFY(dialogs.records.isEmpty());
    QCOMPARE(third->childCount(), 0);
    // One warning for each of the two stale paths, a and sub.
    QCOMPARE(log.count('W', QStringLiteral("names no item")), 2);
}

// A cut paste interrupted by the lock must not leave a half-done move on disk. The file cut from
// the top of the vault is called "a" like the one in Docs, so the paste is sure to stop at the
// replace question.
void TestClipboard::lockDuringCutPasteKeepsTheIndex()
{
    EditFixture fixture;
    Tree tree = makeTree(fixture);
    VYNFile *top = fixture.addFile(tree.vault, QStringLiteral("a"), "top");
    // Saved first, so that the digests describe a complete vault and the load at the end has
    // something to bring back.
    QCOMPARE(tree.vault->save(), 0);
    const QString dir = tree.vault->getVaultDir();
    const QMap<QString, QByteArray> before = VaultListTest::folderDigests(dir);
    EditFixture::show(tree.vault);
    fixture.select({ top });
    fixture.action("actionCutItem")->trigger();
    EditFixture::show(tree.docs);

    // The auto-lock fires while the replace question is open.
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *) { fixture.window->on_actionLock_triggered(); });
    fixture.action("actionPasteItem")->trigger();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(VaultListTest::folderDigests(dir), before);
    // The lock unloaded the vault, so it is read from disk again and the file is looked up by
    // name; the pointer from before the lock is not used.
    QCOMPARE(tree.vault->load(), 0);
    QVERIFY(tree.vault->findChild(QStringLiteral("a")));
}

void TestClipboard::refusedData()
{
    EditFixture fixture;
    Tree tree = makeTree(fixture);
    // "|" separates the paths on the clipboard, so "Private/Docs/x|y" would decode as the two
    // paths "Private/Docs/x" and "y".
    VYNFile *piped = fixture.addFile(tree.docs, QStringLiteral("x|y"), "p");
    EditFixture::show(tree.docs);
    fixture.select({ tree.a, piped });
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0);
    fixture.action("actionCopyItem")->trigger();
    QCOMPARE(dialogs.records.size(), 1);
    QVERIFY(dialogs.records.first().text.contains(QStringLiteral("x|y")));
    // One such name refuses the whole copy: a, which has an ordinary name, is not put on the
    // clipboard either.
    QVERIFY(clipboardBytes(ItemClipboard::copyMimeType()).isEmpty());

    // Paths another program put there move nothing.
    auto *data = new QMimeData;
    data->setData(ItemClipboard::cutMimeType(), ItemClipboard::encodePaths({ "Private/Docs/a" }));
    QApplication::clipboard()->setMimeData(data);
    EditFixture::show(tree.other);
    fixture.action("actionPasteItem")->trigger();
    QCOMPARE(tree.other->childCount(), 0);
    QCOMPARE(tree.a->getParent(), tree.docs);
}

// Picks the row of the target path in the folder dialog and accepts it.
static ScriptedDialogs::Answer chooseFolder(const QString &target)
{
    // The target is captured by value because the answer runs later, when the dialog opens and
    // chooseFolder has long returned.
    return ScriptedDialogs::act([target](QDialog *dialog) {
        auto *folders = dialog->findChild<QTreeWidget *>(QStringLiteral("folderTreeView"));
        // The wildcard with the recursive flag yields the rows at any depth. They are compared by
        // the path in their user data, since folders in different places can share a name.
        for (QTreeWidgetItem *row : folders->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive)) {
            if (row->data(0, Qt::UserRole).toString() == target)
                folders->setCurrentItem(row);
        }
        QVERIFY(folders->currentItem());
        dialog->accept();
    });
}

void TestClipboard::moveToFolder()
{
    EditFixture fixture;
    Tree tree = makeTree(fixture);
    fixture.addFile(tree.other, QStringLiteral("A"), "old");
    EditFixture::show(tree.docs);
    fixture.select({ tree.a, tree.sub });
    ScriptedDialogs dialogs;
    // Answers are used in order: first the folder dialog, then the question about "A", which
    // clashes with "a" although the case differs.
    dialogs << chooseFolder(QStringLiteral("Private/Other")) << ScriptedDialogs::buttonText(QStringLiteral("Yes"));
    fixture.action("actionMoveItem")->trigger();
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(tree.docs->childCount(), 1);
    QCOMPARE(tree.other->childCount(), 2);
    // The move gives the same object a new parent, so tree.a is still good afterwards and now
    // belongs to Other.
    QCOMPARE(tree.a->getParent(), tree.other);
    QCOMPARE(fixture.plainBytes(tree.a), QByteArray("alpha"));
    QCOMPARE(tree.sub->getParent(), tree.other);
}

void TestClipboard::moveToFolderOwnPlaces_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("onto itself") << "Private/Docs/sub";
    QTest::newRow("into its subfolder") << "Private/Docs/sub/deeper";
    QTest::newRow("into its parent") << "Private/Docs";
}

// A target that would change nothing, or put the folder inside itself, is dropped quietly: the
// folder choice is the only dialog, and the tree stays as built.
void TestClipboard::moveToFolderOwnPlaces()
{
    QFETCH(QString, target);
    EditFixture fixture;
    Tree tree = makeTree(fixture);
    EditFixture::show(tree.docs);
    fixture.select({ tree.sub });
    ScriptedDialogs dialogs;
    dialogs << chooseFolder(target);
    fixture.action("actionMoveItem")->trigger();
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(tree.sub->getParent(), tree.docs);
    QCOMPARE(tree.sub->childCount(), 1);
    QCOMPARE(tree.docs->childCount(), 3);
}

void TestClipboard::lockDuringTransfer_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("inQuestion");
    QTest::newRow("paste of a copy, in the question") << "copy" << true;
    QTest::newRow("paste of a cut, in the question") << "cut" << true;
    QTest::newRow("move to folder, in the question") << "move" << true;
    QTest::newRow("paste of a copy, in the progress") << "copy" << false;
}

// Locks the window in the middle of a transfer, either from within the replace question or from
// the event loop. The transfer has to stop without touching the unloaded items, close its progress
// and write nothing.
void TestClipboard::lockDuringTransfer()
{
    QFETCH(QString, command);
    QFETCH(bool, inQuestion);
    EditFixture fixture;
    Tree tree = makeTree(fixture);
    fixture.addFile(tree.other, QStringLiteral("a"), "old a");
    QCOMPARE(tree.vault->save(), 0);
    const QString dir = tree.vault->getVaultDir();
    const QMap<QString, QByteArray> before = VaultListTest::folderDigests(dir);
    EditFixture::show(tree.docs);
    fixture.select({ tree.a, tree.b });

    const auto lock = [&] {
        fixture.window->on_actionLock_triggered();
        // What the event loop of a question or of the progress does next: the unloaded items go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    ScriptedDialogs dialogs;
    if (command == QLatin1String("move")) {
        dialogs << chooseFolder(QStringLiteral("Private/Other"));
    } else {
        fixture.action(command == QLatin1String("copy") ? "actionCopyItem" : "actionCutItem")->trigger();
        EditFixture::show(tree.other);
    }
    // In a question the lock runs as the answer to that dialog, queued behind the folder choice of
    // a move. Otherwise a zero timer fires it the next time an event loop turns, which is after
    // the paste has begun.
    if (inQuestion)
        dialogs << ScriptedDialogs::act([&](QDialog *) { lock(); });
    else
        QTimer::singleShot(0, fixture.window.get(), lock);
    fixture.action(command == QLatin1String("move") ? "actionMoveItem" : "actionPasteItem")->trigger();

    // The move row expects the folder choice and then the question. The progress row expects no
    // dialog at all, although "a" clashes in Other: the lock ends that paste before the question
    // is reached.
    QStringList expected;
    if (command == QLatin1String("move"))
        expected << QString(); // the folder choice
    if (inQuestion)
        expected << QStringLiteral(
            "There is already a file with the same name in this location. Do you want to replace it?");
    QCOMPARE(dialogs.texts(), expected);
    // A progress dialog may still exist as a child of the window; what counts is that none is left
    // on screen.
    for (QProgressDialog *progress : fixture.window->findChildren<QProgressDialog *>())
        QVERIFY(!progress->isVisible());
    QVERIFY(fixture.window->isLoginPageShown());
    QCOMPARE(VaultListTest::folderDigests(dir), before);
}

void TestClipboard::transferIntoAReaderIsRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("paste of a cut from an own vault") << "cut";
    QTest::newRow("paste of a copy") << "copy";
    QTest::newRow("move to folder in the reader") << "move";
}

// A vault another copy of the program writes takes nothing and gives nothing away: the command
// is refused in the box that names the other copy, before anything is written, and after a
// reload every item is where it was.
void TestClipboard::transferIntoAReaderIsRefused()
{
    QFETCH(QString, command);
    EditFixture fixture;
    Tree tree = makeTree(fixture);
    QCOMPARE(tree.vault->save(), 0);
    VYNVault *shared = fixture.addVault(QStringLiteral("Shared"));
    shared->addFolder(QStringLiteral("Inbox"));
    fixture.addFile(shared, QStringLiteral("theirs"), "theirs");
    QCOMPARE(shared->save(), 0);
    const QString sharedDir = shared->getVaultDir();
    // The order sets up the reader: the vault is unloaded, a second lock object takes its folder
    // as the other copy would, and the load that follows finds it held and opens read-only.
    shared->unload();
    VaultWriteLock otherCopy;
    QCOMPARE(otherCopy.take(sharedDir), VaultWriteLock::Held);
    QCOMPARE(shared->load(), 0);
    QVERIFY(shared->isWrittenElsewhere());
    // Looked up after the reload, as the folder made above went with the unload. These paths start
    // below the vault with a slash, while getPath begins with the vault's name.
    auto *inbox = qobject_cast<VYNItemContainer *>(shared->findItem(QStringLiteral("/Inbox")));
    QVERIFY(inbox);
    // Taken once the lock is held and the vault loaded again, so that what those steps do to the
    // folder is not counted as a change.
    const QMap<QString, QByteArray> sharedBefore = VaultListTest::folderDigests(sharedDir);
    const QMap<QString, QByteArray> ownBefore = VaultListTest::folderDigests(tree.vault->getVaultDir());

    ScriptedDialogs dialogs;
    // Here the reader is the source. The refusal comes before the folder dialog, which is why no
    // folder choice is queued.
    if (command == QLatin1String("move")) {
        EditFixture::show(shared);
        fixture.select({ shared->findItem(QStringLiteral("/theirs")) });
        fixture.action("actionMoveItem")->trigger();
    } else {
        EditFixture::show(tree.docs);
        fixture.select({ tree.a });
        fixture.action(command == QLatin1String("cut") ? "actionCutItem" : "actionCopyItem")->trigger();
        EditFixture::show(inbox);
        // Being read-only is not part of this check: the command stays available, and the refusal
        // comes when it is triggered.
        QVERIFY(fixture.window->canPasteItems());
        fixture.action("actionPasteItem")->trigger();
    }
    // Zeroed, and one byte longer than the length passed on, because gethostname need not
    // terminate a name it cuts short.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    QCOMPARE(dialogs.texts(),
        QStringList {
            QStringLiteral("Another copy of the program (on %1, since %2) is changing the vault Shared. It "
                           "is open here read-only until that copy closes it.")
                .arg(QString::fromUtf8(host), QLocale().toString(shared->writerSince(), QLocale::ShortFormat)) });
    QCOMPARE(inbox->childCount(), 0);
    QCOMPARE(tree.a->getParent(), tree.docs);
    // Lets work still running in the thread pool finish, so that a late write would show in the
    // digests.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(VaultListTest::folderDigests(sharedDir), sharedBefore);
    QCOMPARE(VaultListTest::folderDigests(tree.vault->getVaultDir()), ownBefore);

    // Both vaults are read again from disk, since the objects in memory could look right while the
    // saved state is not. The copy or move must have left nothing in Inbox.
    tree.vault->unload();
    QCOMPARE(tree.vault->load(), 0);
    QVERIFY(tree.vault->findItem(QStringLiteral("/Docs/a")));
    shared->unload();
    QCOMPARE(shared->load(), 0);
    QVERIFY(shared->findItem(QStringLiteral("/theirs")));
    QVERIFY(!shared->findItem(QStringLiteral("/Inbox/a")));
}

KW_TEST_MAIN(TestClipboard)

#include "tst_clipboard.moc"
