#ifndef LOGONFIXTURE_H
#define LOGONFIXTURE_H

// A set-up program for the logon tests: "config.dat" with "MountType" 0, a vault list under a
// known password naming two local vaults (V with the folders a and a/b, W empty), and on request a
// flash-drive vault whose drive the fake tables hold or not.

#include "apptestutil.h"
#include "fakedrives.h"
#include "testutil.h"
#include "utils.h"
#include "vaulttestfixture.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynjournal.h"
#include "vynsearchindex.h"
#include "vynstickmanager.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QThreadPool>
#include <QtEndian>

#include <memory>

namespace LogonTest {

inline QString password()
{
    return QStringLiteral("Abcdef1!");
}

template<typename T> T *widget(QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

inline bool browserShown(MainWindow &window)
{
    return widget<QStackedWidget>(&window, "centralStackedWidget")->currentIndex() == 1;
}

// The password typed into the field and Return pressed, as the user logs on.
inline void logOn(MainWindow &window, const QString &text = password())
{
    auto *field = widget<QLineEdit>(&window, "ledPassword");
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// A container by its path below the root ("" the root, "V/a/b").
inline VYNItemContainer *containerAt(const QString &path)
{
    return dynamic_cast<VYNItemContainer *>(VYNFileSystem::instance()->getItemByPath(path));
}

inline VYNVault *rootVault(const QString &name)
{
    return VYNFileSystem::instance()->findVaultByName(name);
}

// Autosaves a tenth of a second after a change, tried again at once after a failure; the test's
// cleanup sets the timing back.
inline void useFastSaves()
{
    VaultTiming fast;
    fast.heartbeat = 50;
    fast.autosave = 100;
    fast.saveRestart = 0;
    fast.saveWaitStep = 10;
    VYNVault::setTiming(fast);
}

} // namespace LogonTest

class LogonHome
{
public:
    LogonHome()
        : drives(std::make_unique<FakeDrives>(home.path() + QStringLiteral("/fake")))
    {
        drives->mount(QStringLiteral("/dev/sda1"), QStringLiteral("/"), QStringLiteral("ext4"));
        VYNStickManager::update();
        VaultServices::setMountType(VaultServices::MountNone);
    }
    ~LogonHome()
    {
        QThreadPool::globalInstance()->waitForDone();
        resetFileSystemRoot();
        VYNSearchIndex::instance()->clear();
        VYNFileSystemModel::instance()->setRoot(VYNFileSystem::instance());
        drives.reset();
        VYNStickManager::clear();
    }

    QString vaultFolder(const QString &name) const { return home.path() + QStringLiteral("/vaults/") + name; }
    static QString listFile() { return AppHome::settingsFolder() + QStringLiteral("/filesystem.dat"); }

    // A stored vault with the given folders ("a", "a/b"); its list entry for this computer.
    VYNFileSystemEntry makeVault(
        const QString &name, const QStringList &folders = {}, const QString &folder = QString()) const
    {
        const QString dir = folder.isEmpty() ? vaultFolder(name) : folder;
        const VYNKey key;
        VaultSetup setup(dir, key, name);
        VYNVault *vault = setup.create();
        vault->setVaultType(VaultTypeLocal);
        vault->saveVaultVersion();
        for (const QString &path : folders) {
            VYNItemContainer *parent = vault;
            const QStringList parts = path.split(QLatin1Char('/'));
            for (const QString &part : parts) {
                VYNItem *child = parent->findChild(part);
                parent = child ? dynamic_cast<VYNItemContainer *>(child) : parent->addFolder(part);
            }
        }
        if (vault->save() != 0)
            qWarning("vault %s not saved", qPrintable(name));
        VYNFileSystemEntry entry;
        entry.id = vault->getUuid();
        entry.name = name;
        entry.path = dir;
        entry.driveOrHost = Utils::getHostName();
        entry.vaultType = VaultTypeLocal;
        entry.cipherId = CipherAes128;
        entry.key = key;
        return entry;
    }

    // Files of these names (each holding its name) put into the vault's top level after its last
    // full save, each kept by a journal entry of its own.
    static bool journalFiles(const VYNFileSystemEntry &entry, const QStringList &names)
    {
        VaultSetup setup(entry.path, entry.key, entry.name);
        if (!setup.open(entry.key) || setup.vault->load() != VYNException::NoError)
            return false;
        for (const QString &name : names) {
            const QString source = QFileInfo(entry.path).absolutePath() + QLatin1Char('/') + name;
            writeTestFile(source, name.toUtf8());
            setup.vault->addFile(source)->encrypt(source);
            if (setup.vault->commitJournal() != VYNException::NoError)
                return false;
        }
        return true;
    }

    // Damage as it is found at a logon, on V's folder or the vault list: "version format",
    // "version id", "version cut", "index missing", "list cut", "list header", or "journal" (first.txt,
    // second.txt and third.txt journalled, the middle entry flipped).
    static bool damage(const QString &kind, const VYNFileSystemEntry &entry)
    {
        const QString folder = entry.path;
        if (kind == QLatin1String("version format"))
            return flipByteAt(folder + QStringLiteral("/version.dat"), 0);
        if (kind == QLatin1String("version id"))
            return flipByteAt(folder + QStringLiteral("/version.dat"), 9);
        if (kind == QLatin1String("version cut"))
            return QFile::resize(folder + QStringLiteral("/version.dat"), 10);
        if (kind == QLatin1String("index missing"))
            return QFile::remove(folder + QStringLiteral("/index.dat"));
        if (kind == QLatin1String("list cut"))
            return QFile::resize(listFile(), QFileInfo(listFile()).size() - 9);
        // Before its key check: nothing proves a password against it.
        if (kind == QLatin1String("list header"))
            return flipByteAt(listFile(), 0) && flipByteAt(listFile(), 1);
        if (kind != QLatin1String("journal")
            || !journalFiles(
                entry, { QStringLiteral("first.txt"), QStringLiteral("second.txt"), QStringLiteral("third.txt") }))
            return false;
        // Into the second entry's body: past the header and the whole first entry.
        const QString journal = folder + QStringLiteral("/journal.dat");
        const QByteArray bytes = readTestFile(journal);
        const qint64 first = qFromLittleEndian<quint32>(bytes.constData() + VYNJournal::HeaderSize);
        return flipByteAt(journal, VYNJournal::HeaderSize + first + VYNJournal::EntryOverhead + 15);
    }

    // A stored vault in "Keepwell Vault" on the drive mounted at mountPoint (as attachStick
    // gives it), with the given folders; its list entry for the drive with this serial.
    VYNFileSystemEntry makeStickVault(
        const QString &name, const QString &mountPoint, const QString &serial, const QStringList &folders = {}) const
    {
        VYNFileSystemEntry entry = makeVault(name, folders, mountPoint + QStringLiteral("Keepwell Vault"));
        entry.vaultType = VaultTypeUsb;
        entry.driveOrHost = serial;
        entry.path = QStringLiteral("Keepwell Vault");
        return entry;
    }

    // The folder a USB drive with this serial is mounted on (ending in "/"), attached now.
    // type: the drive's file system as the mount table names it (vfat, as most sticks, keeps no
    // owners; ext4 does).
    QString attachStick(char letter, const QByteArray &serial, const QString &type = QStringLiteral("vfat"))
    {
        const QString folder = home.path() + QStringLiteral("/media/") + QString::fromLatin1(serial);
        QDir().mkpath(folder);
        drives->attach(letter, serial);
        drives->mount(QStringLiteral("/dev/sd") + QLatin1Char(letter) + QLatin1Char('1'), folder, type);
        VYNStickManager::update();
        return folder + QLatin1Char('/');
    }

    void detachStick(char letter)
    {
        drives->detach(letter);
        VYNStickManager::update();
    }

    // An entry for a vault in "Keepwell Vault" below a drive with this serial.
    static VYNFileSystemEntry flashEntry(const QString &name, const QString &serial)
    {
        VYNFileSystemEntry entry;
        entry.id = QUuid::createUuid();
        entry.name = name;
        entry.path = QStringLiteral("Keepwell Vault");
        entry.driveOrHost = serial;
        entry.vaultType = VaultTypeUsb;
        entry.cipherId = CipherAes128;
        return entry;
    }

    static void writeList(const VYNFileSystemEntryList &entries, const QString &withPassword = LogonTest::password())
    {
        QDir().mkpath(AppHome::settingsFolder());
        QCOMPARE(VYNFileSystem::saveToFile(listFile(), entries, VYNKey::fromPassword(withPassword, false)),
            int(VYNException::NoError));
    }

    // The usual set-up: settings without the how-to page, V (a, a/b) and W listed; their entries.
    VYNFileSystemEntryList setUp(const QVariantMap &settings = {}, const VYNFileSystemEntryList &extra = {})
    {
        QVariantMap values { { QStringLiteral("doNotShowHowTo"), true } };
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            values.insert(it.key(), it.value());
        AppHome::writeSettings(values);
        VYNFileSystemEntryList entries { makeVault(QStringLiteral("V"), { QStringLiteral("a/b") }),
            makeVault(QStringLiteral("W")) };
        entries += extra;
        writeList(entries);
        return entries;
    }

    AppHome home;
    std::unique_ptr<FakeDrives> drives;
};

#endif
