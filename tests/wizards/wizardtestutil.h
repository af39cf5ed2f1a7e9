#ifndef WIZARDTESTUTIL_H
#define WIZARDTESTUTIL_H

#include "fakedrives.h"
#include "fileutils.h"
#include "keytyping.h"
#include "scripteddialogs.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynfilesystem.h"
#include "vynregister.h"
#include "vynstickmanager.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

// A first start in a home folder of its own: HOME and the standard folders in a temporary
// folder, a fake mount table (the root on a local disk, USB drives mounted on request), mounting
// off, an empty vault root. The local settings folder exists, as the main window makes it.
class WizardHome
{
public:
    WizardHome()
    {
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(dir.path()));
        QStandardPaths::setTestModeEnabled(true);
        drives = std::make_unique<FakeDrives>(dir.path() + QStringLiteral("/fake"));
        drives->mount(QStringLiteral("/dev/sda1"), QStringLiteral("/"), QStringLiteral("ext4"));
        VYNStickManager::update();
        VaultServices::setMountType(VaultServices::MountNone);
        // The test mode's data folder lies below HOME, so each case starts without settings.
        FileUtils::mkpath(VaultServices::localSettingsFolder());
    }

    ~WizardHome()
    {
        resetFileSystemRoot();
        drives.reset();
        VaultServices::reset();
        qputenv("HOME", savedHome);
    }

    // A USB drive sd<letter> mounted on a folder named name below the home folder; its mount point.
    QString addStick(char letter, const QString &name, bool makeFolder = true)
    {
        const QString folder = dir.path() + QStringLiteral("/media/") + name;
        if (makeFolder)
            QDir().mkpath(folder);
        drives->attach(letter, "SERIAL-" + name.toLatin1());
        drives->mount(QStringLiteral("/dev/sd") + QLatin1Char(letter) + QLatin1Char('1'), folder);
        VYNStickManager::update();
        return folder + QLatin1Char('/');
    }

    QString home() const { return dir.path(); }
    QString localSettings() const { return VaultServices::localSettingsFolder(); }
    QString localVault() const { return dir.path() + QStringLiteral("/VYNKeepwell Vault"); }

    QTemporaryDir dir;
    std::unique_ptr<FakeDrives> drives;
    QByteArray savedHome;
};

namespace WizardTest {

// Shared with the other password forms' tests (keytyping.h).
using ::typeKeys;

template<typename T> T *widget(VYNRegister &wizard, const char *name)
{
    T *found = wizard.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

inline QPushButton *next(VYNRegister &wizard)
{
    return widget<QPushButton>(wizard, "pushButtonNext");
}

inline QPushButton *previous(VYNRegister &wizard)
{
    return widget<QPushButton>(wizard, "pushButtonPrevious");
}

inline void clickNext(VYNRegister &wizard)
{
    QTest::mouseClick(next(wizard), Qt::LeftButton);
}

// Terms accepted, on to the location page.
inline void acceptTerms(VYNRegister &wizard)
{
    widget<QCheckBox>(wizard, "checkBox")->setChecked(true);
    clickNext(wizard);
}

// Clicked as the user does (the box's clicked() runs), whether the wizard is shown or not.
inline void setChecked(QCheckBox *box, bool checked)
{
    if (box->isChecked() != checked)
        box->click();
}

// The choice of places clicked on the location page, then Next.
inline void chooseLocation(VYNRegister &wizard, bool computer, bool flash)
{
    setChecked(widget<QCheckBox>(wizard, "chkRegDesktop"), computer);
    setChecked(widget<QCheckBox>(wizard, "chkRegFlash"), flash);
    clickNext(wizard);
}

// Both fields typed key by key, as the user does.
inline void typePasswords(VYNRegister &wizard, const QString &password, const QString &confirmation)
{
    auto *field = widget<QLineEdit>(wizard, "lnePassword");
    auto *again = widget<QLineEdit>(wizard, "lneRePassword");
    field->clear();
    again->clear();
    typeKeys(field, password);
    typeKeys(again, confirmation);
}

// The terms accepted, the places chosen and the password typed twice, then Next on its page.
inline void runWizard(VYNRegister &wizard, bool computer, bool flash, const QString &password)
{
    acceptTerms(wizard);
    chooseLocation(wizard, computer, flash);
    typePasswords(wizard, password, password);
    clickNext(wizard);
}

// For a wizard that a start runs modally: walk runs once the wizard is shown, from the event loop it
// runs; the how-to pages of the start and the logons are accepted. Looks while the timer lives.
inline std::unique_ptr<QTimer> walkShownWizard(bool &walked, const std::function<void(VYNRegister &)> &walk)
{
    auto look = std::make_unique<QTimer>();
    look->setInterval(100);
    QObject::connect(look.get(), &QTimer::timeout, [&walked, walk] {
        VYNRegister *wizard = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            if (top->metaObject()->className() == QByteArray("valmora_howto"))
                QMetaObject::invokeMethod(top, "accept", Qt::QueuedConnection);
            if (auto *found = qobject_cast<VYNRegister *>(top))
                wizard = found;
        }
        if (!wizard || walked)
            return;
        walked = true;
        QVERIFY(QTest::qWaitForWindowExposed(wizard));
        walk(*wizard);
    });
    look->start();
    return look;
}

// A vault that an earlier installation left in this computer's vault folder, with its password.
inline void leaveEarlierVault(WizardHome &home, const QString &password)
{
    {
        ScriptedDialogs dialogs;
        VYNRegister wizard;
        acceptTerms(wizard);
        chooseLocation(wizard, true, false);
        typePasswords(wizard, password, password);
        clickNext(wizard);
        QCOMPARE(wizard.page(), int(VYNRegister::DonePage));
    }
    resetFileSystemRoot();
    FileUtils::removePath(home.localSettings(), false);
    FileUtils::mkpath(home.localSettings());
}

// The names of the root's vaults, in order.
inline QStringList rootNames()
{
    QStringList names;
    VYNFileSystem *root = VYNFileSystem::instance();
    for (int i = 0; i < root->childCount(); ++i)
        names << root->childAt(i)->getName();
    return names;
}

// A vault list file read on its own, without touching the program's list; empty when unreadable.
inline VYNFileSystemEntryList readList(const QString &path, const VYNKey &key, int *result = nullptr)
{
    VYNCryptoFile file(path);
    int cipherId = 0;
    int callerSize = 0;
    const int opened = file.open(QIODevice::ReadOnly, &cipherId, key, &callerSize, nullptr);
    if (result)
        *result = opened;
    VYNFileSystemEntryList list;
    if (opened != VYNCryptoFile::Done)
        return list;
    VYNDataStream stream(&file);
    stream >> list;
    return list;
}

inline QString listFile(const QString &settingsFolder)
{
    return settingsFolder + QStringLiteral("/filesystem.dat");
}

// The vault key of a folder's key chain, unwrapped with a password's key.
inline VYNKey chainKey(const QString &vaultFolder, const QString &password)
{
    VYNKey key;
    VYNKeyChain(vaultFolder + QStringLiteral("/keychain.dat")).getKey(QString(), &key);
    key.decrypt(VYNKey::fromPassword(password, false));
    return key;
}

}

#endif
