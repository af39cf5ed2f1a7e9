/*
 * Holds the process-wide state and the file and vault helpers shared by the fuzz targets and the
 * seed writer. The first call that needs it builds one State, which keeps the application, the
 * fixed key and the vault until the process ends. Files in the work folder and the vault object
 * therefore outlast a single run: freshVault clears the vault folder and rewrites "version.dat"
 * before a run, and loadLookAndSave unloads the vault and runs the deferred deletes after it.
 * Failed set-up steps and broken invariants end in fail, which aborts.
 */
#include "fuzzcommon.h"

#include "processsetup.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) { }

struct State
{
    State()
    {
        // libFuzzer's main runs before the first target call.
        setUpProcess();
        // QCoreApplication keeps references to argc and argv, so they are static and outlive this
        // constructor.
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = { name, nullptr };
        app = new QCoreApplication(argc, argv);
        qInstallMessageHandler(dropMessage);
        setLogLevel(Fatal);
        VaultServices::setMountType(0);
        QByteArray material;
        // Byte i is (i * 37 + 11) modulo 256: 11, 48, 85, and at i = 7 the sum 270 becomes 14.
        // Seeds are sealed with this key, so another formula makes an existing corpus unreadable.
        for (int i = 0; i < VYNKey::Size; ++i)
            material.append(char((i * 37 + 11) & 0xff));
        fixedKey = new VYNKey(VYNKey::fromHex(QString::fromLatin1(material.toHex())));
        // dir() is called directly because workDir() would enter state() again while its static is
        // still being initialised.
        if (!dir().isValid())
            Fuzz::fail("no work folder");
    }

    // Removed at exit, when libFuzzer's time is up; the state itself stays for the items.
    static QTemporaryDir &dir()
    {
        // fail() aborts without running static destructors, so the folder stays behind after a
        // broken invariant.
        static QTemporaryDir folder;
        return folder;
    }

    QCoreApplication *app = nullptr;
    VYNKey *fixedKey = nullptr;
    FixtureRoot *root = nullptr;
    VYNVault *vault = nullptr;
};

State &state()
{
    static State *s = new State; // never destroyed: items may still hold on at exit
    return *s;
}

QString vaultDir()
{
    return Fuzz::workDir() + QStringLiteral("/vault");
}

}

namespace Fuzz {

void setUp()
{
    state();
}

QString workDir()
{
    state();
    return State::dir().path();
}

const VYNKey &key()
{
    return *state().fixedKey;
}

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

QByteArray bytes(const uint8_t *data, size_t size)
{
    // Copies the input; its length must fit an int.
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Writing an empty array returns 0, which equals its size, so an empty file counts as success.
    // The parent folder must exist already.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void emptyFolder(const QString &path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
}

bool writeCryptoFile(
    const QString &path, const QByteArray &payload, int callerSize, const QString &headerName, int cipherId)
{
    VYNCryptoFile file(path);
    if (file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, cipherId, key(), callerSize, headerName)
        != VYNCryptoFile::Done)
        return false;
    const bool written = file.write(payload) == payload.size();
    file.close();
    return written;
}

QByteArray readCryptoPayload(const QString &path, bool withHeader, int *callerSize)
{
    VYNCryptoFile file(path);
    int cipherId = 1;
    int size = 0;
    QString name = withHeader ? QStringLiteral("/") : QString();
    // On failure callerSize keeps the value the caller gave it.
    if (file.open(QIODevice::ReadOnly, &cipherId, key(), &size, &name) != 0)
        return QByteArray();
    if (callerSize)
        *callerSize = size;
    return file.readAll();
}

bool outsideIsEmpty(const QString &base, const QString &input, const QString &target)
{
    // Links are listed but not entered, and System adds entries such as sockets, pipes and
    // dangling links.
    QDirIterator it(
        base, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The added slash keeps siblings out: out/target2 does not count as part of out/target.
        if (path == input || path == target || path.startsWith(target + QLatin1Char('/')))
            continue;
        // For the target base/out/target this admits base/out, but only as a real folder; a link
        // of that name fails the check.
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink() && target.startsWith(path + QLatin1Char('/')))
            continue;
        return false;
    }
    return true;
}

void flushDeletes()
{
    deleteDisposedItems();
}

VYNVault *vault()
{
    State &s = state();
    if (!s.vault) {
        QDir().mkpath(vaultDir());
        s.root = new FixtureRoot;
        s.vault = s.root->addVault(QStringLiteral("Fuzz"), vaultDir(), CipherAes128, key());
    }
    return s.vault;
}

void setVaultFormat(int format)
{
    QByteArray version;
    {
        VYNDataStream out(&version, QIODevice::WriteOnly);
        // The fields stand in the order the version reader takes them. Cipher and name repeat what
        // vault() gives to addVault, so change them together.
        out << qint32(format) << QUuid(0x6675, 0x7a7a, 0x5641, 1, 2, 3, 4, 5, 6, 7, 8) << qint32(VaultTypeLocal)
            << qint32(CipherAes128) << QStringLiteral("Fuzz");
    }
    if (!writeFile(vaultDir() + QStringLiteral("/version.dat"), version) || vault()->readVaultVersion())
        fail("version file not written");
}

void clearVaultFolder()
{
    const QDir dir(vaultDir());
    for (const QFileInfo &entry : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.fileName() == QLatin1String("version.dat"))
            continue;
        // isDir() follows links, so a link to a folder is removed as a file and the folder it
        // points to keeps its contents.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

VYNVault *freshVault(int format)
{
    VYNVault *v = vault();
    clearVaultFolder();
    setVaultFormat(format);
    return v;
}

VYNVault *journalVault()
{
    VYNVault *v = freshVault(3);
    // freshVault leaves no index file to load, so the vault is marked loaded by hand before the
    // tree is built.
    v->setLoaded(true);
    VYNFolder *folder = v->addFolder(QStringLiteral("F"));
    folder->setUuid(QUuid(0x6a6f7572, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1));
    folder->addFile(QStringLiteral("a.txt"))->setUuid(QUuid(0x6a6f7572, 1, 2, 3, 4, 5, 6, 7, 8, 9, 2));
    folder->addFolder(QStringLiteral("Sub"))->setUuid(QUuid(0x6a6f7572, 1, 2, 3, 4, 5, 6, 7, 8, 9, 3));
    v->addFile(QStringLiteral("top.txt"))->setUuid(QUuid(0x6a6f7572, 1, 2, 3, 4, 5, 6, 7, 8, 9, 4));
    v->setSaveNeeded_imp();
    if (v->save() != 0)
        fail("vault not saved");
    return v;
}

namespace {

// The whole tree, as the search index walks it: every folder whose index is there is read.
void walk(VYNItemContainer *container)
{
    // The loop ends at the first null child. The getters' results are dropped: the calls are there
    // to run over whatever the index supplied.
    for (int i = 0; VYNItem *child = container->childAt(i); ++i) {
        child->getName().size();
        child->getSize();
        child->getHash();
        child->getCreated().isValid();
        if (auto *sub = qobject_cast<VYNItemContainer *>(child))
            walk(sub);
    }
}

}

void loadLookAndSave(VYNItemContainer *container)
{
    VYNVault *v = vault();
    try {
        if (container->load() == 0) {
            // The event loop runs between a load and the next look: items the load let go are gone.
            flushDeletes();
            walk(container);
            container->setSaveNeeded();
            v->save();
        }
    } catch (const VYNException &) {
    } catch (const std::exception &) {
    }
    // Reached after a refusal or an exception too, so the next run does not start with this one's
    // tree. The container must not be used from here on.
    v->unload();
    flushDeletes();
}

}
