// Logs on in the test's home with the password on standard input and restores, through the
// restore wizard, the first backup of a vault the list does not hold into the folder given as its
// second argument (the backup root is the first). A kill shim's count (KW_KILL_ON) starts only
// when Restore is clicked, so that the test stops the restore itself at each of its writes.
#include "apptestutil.h"
#include "processsetup.h"
#include "restorewizard.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextStream>
#include <QThreadPool>
#include <QTreeWidget>

namespace {

template<typename T> T *widget(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

void click(QObject *parent, const char *name)
{
    if (QPushButton *button = widget<QPushButton>(parent, name))
        button->click();
}

}

int main(int argc, char **argv)
{
    setUpProcess();
    const QByteArray killOn = qgetenv("KW_KILL_ON");
    qunsetenv("KW_KILL_ON");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    QApplication app(argc, argv);
    if (argc < 3)
        return 1;
    QStandardPaths::setTestModeEnabled(true);
    UpdateServers::setServersForTests(QStringLiteral("https://127.0.0.1:9"), QStringLiteral("https://127.0.0.1:9"));
    QTextStream input(stdin);
    const QString password = input.readLine();
    auto window = startWindow();
    QLineEdit *field = widget<QLineEdit>(window.get(), "ledPassword");
    if (!field)
        return 2;
    QTest::keyClicks(field, password);
    QTest::keyClick(field, Qt::Key_Return);
    if (widget<QStackedWidget>(window.get(), "centralStackedWidget")->currentIndex() != 1)
        return 3;
    QThreadPool::globalInstance()->waitForDone();
    ShellValues::backupFolder = QString::fromLocal8Bit(argv[1]);
    bool done = false;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *wizard = qobject_cast<RestoreWizard *>(dialog);
        if (!wizard)
            return;
        QComboBox *vaults = widget<QComboBox>(wizard, "cboListVault");
        vaults->setCurrentIndex(vaults->findText(QStringLiteral("Other unlisted vault")));
        click(wizard, "btnIntroNext");
        QTreeWidget *backups = widget<QTreeWidget>(wizard, "restoreTreeWidget");
        if (backups->topLevelItemCount() == 0)
            return;
        backups->setCurrentItem(backups->topLevelItem(0));
        emit backups->itemClicked(backups->topLevelItem(0), 0);
        click(wizard, "btnRestoreSelectedItem");
        if (!killOn.isEmpty())
            qputenv("KW_KILL_ON", killOn);
        click(wizard, "btnRestore");
        done = wizard->currentPage() == RestoreWizard::PageDone;
    }) << ScriptedDialogs::paths({ QString::fromLocal8Bit(argv[2]) });
    window->on_actionRestore_Vault_triggered();
    return done ? 0 : 4;
}
