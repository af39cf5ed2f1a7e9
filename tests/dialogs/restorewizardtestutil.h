#ifndef RESTOREWIZARDTESTUTIL_H
#define RESTOREWIZARDTESTUTIL_H

// Walking the restore wizard by its widgets, as a user does, and looking at what a restore left.

#include "restorewizard.h"
#include "testutil.h"
#include "vaultwritelock.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QMap>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

template<typename T> T *child(QDialog *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

inline void click(QDialog *dialog, const char *name)
{
    QPushButton *button = child<QPushButton>(dialog, name);
    QVERIFY2(button->isEnabled(), name);
    button->click();
}

inline QTreeWidget *backups(QDialog *dialog)
{
    return child<QTreeWidget>(dialog, "restoreTreeWidget");
}

// A row chosen by a mouse click, as the list only takes clicks.
inline void clickRow(QDialog *dialog, int row)
{
    QTreeWidgetItem *item = backups(dialog)->topLevelItem(row);
    backups(dialog)->setCurrentItem(item);
    emit backups(dialog)->itemClicked(item, 0);
}

// Page 0 left with the combo item of that text.
inline void chooseVault(QDialog *dialog, const QString &text)
{
    QComboBox *combo = child<QComboBox>(dialog, "cboListVault");
    combo->setCurrentIndex(combo->findText(text));
    click(dialog, "btnIntroNext");
}

// The first backup of the list clicked and taken (Next on page 1).
inline void takeFirstBackup(QDialog *dialog)
{
    clickRow(dialog, 0);
    click(dialog, "btnRestoreSelectedItem");
}

// Each file below folder (hidden ones too) by its relative path, as a digest of its bytes.
inline QMap<QString, QByteArray> digests(const QString &folder)
{
    QMap<QString, QByteArray> result;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().startsWith(QLatin1String(".run-")) || it.fileName() == VaultWriteLock::fileName())
            continue; // the locks of the run that has the vault loaded, while it is
        result.insert(QDir(folder).relativeFilePath(path),
            QCryptographicHash::hash(readTestFile(path), QCryptographicHash::Sha1));
    }
    return result;
}

#endif
