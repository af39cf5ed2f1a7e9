#ifndef VYNREGISTER_H
#define VYNREGISTER_H

#include "appcopier.h"
#include "newpasswordrules.h"
#include "vaultunlock.h"
#include "vynciphers.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class QStandardItemModel;
class SectionDelegate;
class VYNVault;

namespace Ui {
class VYNRegister;
}

// One row of the wizard's step list.
struct WizardStep
{
    enum State { Done = 0, Active = 1, Inactive = 2 };
    QString name;
    int index = 0;
    int state = Inactive;
};

// The names of the wizard's steps, in English whatever language the program is set to.
const QStringList &setupStepNames();

// The first-run setup: the licence terms, where to install (this computer, a flash drive or
// both), the first vaults (adopted or new) and the password whose key opens the vault list.
// The main window runs it once, when there is no settings file yet.
class VYNRegister : public QDialog
{
    Q_OBJECT

public:
    enum Page { TermsPage = 0, EmptyPage = 1, LocationPage = 2, PasswordPage = 3, CopyingPage = 4, DonePage = 5 };
    enum InstallMode { NoMode = -1, ThisComputer = 0, FlashDrive = 1, Both = 2 };

    explicit VYNRegister(QWidget *parent = nullptr);
    ~VYNRegister() override;

    // The address the package download asks for: the download host of the build and the version.
    static QUrl applicationDownloadUrl();
    // For tests: the package from another https base (empty: the built one). False, and nothing
    // changed, for anything but an https address.
    static bool setDownloadHostForTests(const QString &httpsBase);

    // The paths and the mode the location step chose.
    QString flashRoot;
    QString flashSettingsPath;
    QString flashVaultPath;
    QString localSettingsPath;
    QString localVaultPath;
    int installMode = NoMode;
    // Read by the main window once the wizard is accepted.
    QString passwordHint;

    int page() const { return currentPage; }
    bool isPasswordValid() const;
    QString defaultFlashVaultName();
    void setTextColor(QWidget *widget, const QColor &colour);

signals:
    void vynDownload(QUrl thelink);

public slots:
    void selectUSBNext();
    void finishCreatePass();
    void updateDownLoadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void copyAppToFlash();
    // The main window's download or its checks failed: the copying page says what failed.
    void downloadFail(QString error);

public:
    // Copies the application from an unpacked package onto the chosen drive, then the done page.
    void copyAppFrom(const QString &packageFolder);

private slots:
    void on_pushButtonNext_clicked();
    void on_pushButtonPrevious_clicked();
    void on_checkBox_stateChanged(int state);
    void on_chkRegDesktop_clicked();
    void on_chkRegFlash_clicked();
    void on_lnePassword_textChanged(const QString &text);
    void on_lneRePassword_textChanged(const QString &text);
    void on_btnVK1_clicked();
    void on_btnVK2_clicked();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Loads a vault this run has just made; below 1 on success. Tests make it fail.
    virtual int loadNewVault(VYNVault *vault);

private:
    void setPage(int page);
    void updateCurrentStep();
    void rebuildStepList();
    void fillStepModel();
    void updateButtonTexts();
    void setButtonTexts(bool previousVisible, bool nextVisible, int previousKind, int nextKind);
    void updateButtons();
    void enableButtons(bool previousEnabled, bool nextEnabled);
    bool locationChosen() const;

    void showLocationPage();
    void addStickItems();
    // What the location page says under "Install on this Flash Drive": why it is off, or what a
    // copy from this computer leaves out; empty when nothing.
    static QString flashChoiceNote(bool haveDrives, bool fromFlash, bool packageKey);
    int createSettingsFolders(int mode);
    void selectDesktopNext();

    void addExistingVault();
    bool newVaultBesideAdopted(const QString &name, QString &folder, const QString &settingsFolder);
    bool registerStick();
    bool createVaults(const VYNKey &vaultKey);
    int newDefaultVault(const QString &name, const QString &folder, VYNKey key, bool folderMade);
    // Makes the vault in folder, or beside it when a vault is there already (folder then names
    // the one used); false after a reported failure.
    bool newVaultIn(const QString &name, QString &folder, const VYNKey &key);
    void reportVaultWriteFailure(const QString &folder);
    // Asks, proves the password and lists the vault; true when it is in the root then.
    bool adoptVault(const QString &settingsFolder, const QString &vaultFolder, const QString &question);
    int connectVault(const QString &settingsFolder, const QString &vaultFolder, VYNKey key);
    int askPasswordToLoadVault(const QString &vaultFolder, VYNKey &key, const QString &question);
    // A file of the vault in the folder that is damaged: told, the vault left as it is.
    void tellDamagedFile(const QString &vaultFolder, VaultUnlock::Result damage);
    void removeVaultFromRoot(VYNVault *vault);
    // What the root and this run held at a moment, for taking back what came after it.
    struct VaultsBefore;
    VaultsBefore vaultsNow() const;
    void undoVaultsSince(const VaultsBefore &before);
    bool saveVaultList(const QString &settingsFolder);
    bool saveVaultLists();
    bool rewrapCreatedVaults();
    void finishPage();

    void requestApplicationDownload();
    void showCopyFailure(const QString &what);

    int showBox(int icon, const QString &text, bool question, QWidget *parent);
    bool ask(const QString &question);
    void inform(const QString &text);
    void warn(const QString &text);

    Ui::VYNRegister *ui;
    QStandardItemModel *stepModel;
    SectionDelegate *stepDelegate;
    QList<WizardStep> steps;
    int currentStep = 0;
    int currentPage = 0;
    NewPasswordRules passwordRules;
    AppCopier copier;
    bool copyStarted = false;
    bool copying = false;
    // The package asked of the main window has not come yet, nor its failure.
    bool downloading = false;
    bool createNewVaults = true;
    QUrl downloadUrl;

    // The vaults this run made (not adopted ones) and the folders it created for them.
    struct CreatedVault
    {
        QPointer<VYNVault> vault;
        QString folder;
        bool folderMade = false;
    };
    QList<CreatedVault> createdVaults;
    // The password page was completed once: a second completion makes nothing again.
    bool passwordCompleted = false;
};

#endif
