#ifndef VAULTLISTTESTUTIL_H
#define VAULTLISTTESTUTIL_H

// A window logged on to two local vaults, V (with a file in it) and W, in a home of its own:
// "MountType" 0, the vault list and both key chains under the first password. The tests of the
// vault list commands and of the password change answer its dialogs through ScriptedDialogs.

#include "apptestutil.h"
#include "scripteddialogs.h"
#include "vaulttestfixture.h"
#include "vaultwritelock.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynsearchindex.h"

#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QThreadPool>

namespace VaultListTest {

inline QString firstPassword()
{
    return QStringLiteral("Abcdef1!");
}

inline QString secondPassword()
{
    return QStringLiteral("Zyxwvu2#");
}

inline VYNKey keyOf(const QString &password)
{
    return VYNKey::fromPassword(password, false);
}

// Every file below a folder with a digest of its bytes.
inline QMap<QString, QByteArray> folderDigests(const QString &folder)
{
    QMap<QString, QByteArray> digests;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == VaultWriteLock::fileName())
            continue; // names whoever has the vault loaded, and when
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        digests.insert(
            QDir(folder).relativeFilePath(path), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return digests;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The vault key a chain gives under a password; invalid when it has none.
inline QByteArray chainKey(const QString &vaultFolder, const QString &password)
{
    VYNKeyChain chain(vaultFolder + QStringLiteral("/keychain.dat"));
    VYNKey key;
    if (chain.getKey(QString(), &key) != 0)
        return QByteArray();
    key.decrypt(keyOf(password));
    return key.bytes();
}

// Writes a key chain for the vault key under a password, as the program does.
inline bool writeChain(const QString &vaultFolder, const VYNKey &vaultKey, const QString &password)
{
    VYNKey wrapped(vaultKey);
    wrapped.encrypt(keyOf(password));
    return VYNKeyChain(vaultFolder + QStringLiteral("/keychain.dat")).setKey(QString(), wrapped) == 0;
}

// A vault folder made outside the program's list (as another computer would leave it), with its
// chain under the password.
inline bool makeVaultFolder(const QString &folder, const QString &name, const QString &password)
{
    const VYNKey key;
    VaultSetup setup(folder, key, name);
    VYNVault *vault = setup.create();
    vault->addFolder(QStringLiteral("kept"));
    return vault->save() <= 0 && !vault->saveVaultVersion() && writeChain(folder, key, password);
}

inline VYNVault *rootVault(const QString &name)
{
    return VYNFileSystem::instance()->findVaultByName(name);
}

inline QStringList listedNames()
{
    QStringList names;
    for (const VYNFileSystemEntry &entry : VYNFileSystem::instance()->vaultList)
        names << entry.name;
    return names;
}

// The names in the list file under a password; empty when it does not open.
inline QStringList storedListNames(const QString &password)
{
    VYNCryptoFile file(VaultServices::vaultListFileName());
    int cipherId = 0;
    int callerSize = 0;
    if (file.open(QIODevice::ReadOnly, &cipherId, keyOf(password), &callerSize, nullptr) != 0)
        return QStringList();
    VYNDataStream in(&file);
    VYNFileSystemEntryList list;
    in >> list;
    QStringList names;
    for (const VYNFileSystemEntry &entry : list)
        names << entry.name;
    return names;
}

inline int listCheck(const QString &password)
{
    return VaultServices::checkPasswordFile(VaultServices::vaultListFileName(), keyOf(password));
}

// The dialog filled in and OK pressed; a dialog whose OK stays disabled is left open.
inline ScriptedDialogs::Answer changeAnswer(
    const QString &current, const QString &next, const QString &hint = QString())
{
    return ScriptedDialogs::act([=](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("lneCurPwd")->setText(current);
        dialog->findChild<QLineEdit *>("lnePassword")->setText(next);
        dialog->findChild<QLineEdit *>("lneRePassword")->setText(next);
        dialog->findChild<QLineEdit *>("passwordHint")->setText(hint);
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
        if (ok->isEnabled())
            ok->click();
    });
}

} // namespace VaultListTest

class VaultListHome
{
public:
    VaultListHome()
    {
        AppHome::writeSettings();
        window = startWindow();
        VaultServices::setMasterKey(VaultListTest::keyOf(VaultListTest::firstPassword()));
        VYNFileSystem *root = VYNFileSystem::instance();
        for (const QString &name : { QStringLiteral("V"), QStringLiteral("W") }) {
            const QString folder = vaultFolder(name);
            QDir().mkpath(folder);
            const VYNKey key;
            VYNVault *vault = root->addVault(name, folder, CipherAes128, key);
            vault->setLoaded(true);
            if (name == QLatin1String("V"))
                vault->addFolder(QStringLiteral("a"));
            ok = ok && vault->save() <= 0 && !vault->saveVaultVersion()
                && VaultListTest::writeChain(folder, key, VaultListTest::firstPassword());
            root->addVaultItem(vault);
        }
        ok = ok && root->saveToFile(VaultServices::vaultListFileName(), VaultServices::masterKey()) == 0;
        window->loggedIn = true;
        // The browser page, as after a logon: the commands stop once a lock shows the logon page.
        window->findChild<QStackedWidget *>(QStringLiteral("centralStackedWidget"))->setCurrentIndex(1);
        window->showContainer(root);
    }
    ~VaultListHome()
    {
        window.reset();
        QThreadPool::globalInstance()->waitForDone();
        VYNSearchIndex::instance()->clear();
        resetFileSystemRoot();
        VYNFileSystemModel::instance()->setRoot(VYNFileSystem::instance());
    }

    QString vaultFolder(const QString &name) const { return home.path() + QStringLiteral("/vaults/") + name; }
    QString path(const QString &relative) const { return home.path() + QLatin1Char('/') + relative; }

    AppHome home;
    std::unique_ptr<MainWindow> window;
    bool ok = true;
};

#endif
