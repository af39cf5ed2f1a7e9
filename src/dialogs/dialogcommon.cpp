/*
 * Builds the texts and window settings that the dialogs have in common, without keeping any state.
 * The one function with real choices is writtenElsewhereText, which turns a vault's write access
 * state into the message for the user, going from the special states to the general one.
 */
#include "dialogcommon.h"

#include "vynvault.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>

namespace DialogCommon {

QString productName()
{
    return QStringLiteral("VYN Keepwell");
}

QString windowTitle()
{
    return productName() + QChar(0x2122);
}

// KW_VERSION must be a string literal defined outside this code, since QStringLiteral takes
// nothing else.
QString version()
{
    return QStringLiteral(KW_VERSION);
}

Qt::WindowFlags toolWindowFlags()
{
    return Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint;
}

QString pushButtonStyleSheet()
{
    return QStringLiteral("QPushButton { min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; "
                          "padding-bottom:4px;}");
}

// Adds to what the label shows: a second call on "Size: 5" with 6 gives "Size: 5 6", so set the
// label's own text again before a new value.
void appendValue(QLabel *label, const QString &value)
{
    label->setText(label->text() + QStringLiteral(" %1").arg(value));
}

QString dateTimeText(const QDateTime &time)
{
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

QString writtenElsewhereText(const VYNVault *vault)
{
    // In the window's context: its commands said it first.
    const int access = vault->writeAccess();
    // Here the lock itself gives the reason, so no other holder is named.
    if (access == VaultWriteLock::Refused || access == VaultWriteLock::Unusable)
        return QCoreApplication::translate("MainWindow", "The vault %1 is open read-only: %2")
            .arg(vault->getName(), vault->writeLockRefusal());
    if (access == VaultWriteLock::Lost)
        return QCoreApplication::translate("MainWindow",
            "The lock file of the vault %1, or its folder, was removed or replaced while this program changed the "
            "vault. Nothing more is written to it here until this program holds its lock again; what it saved "
            "before is kept. If another copy of the program has the vault open now, close the vault in one of "
            "them.")
            .arg(vault->getName());
    const QString host = vault->writerHost();
    const QDateTime since = vault->writerSince();
    // Host and time are replaced by "?" one by one when unknown. Passing all values in one arg()
    // call keeps a vault name that contains "%2" from being filled in itself.
    if (access == VaultWriteLock::TwoHolders)
        return QCoreApplication::translate("MainWindow",
            "The vault %1 is used from two places whose locks do not reach each other: another copy of the "
            "program (on %2, since %3) holds it too. It is open read-only here, and there as well. This is looked "
            "at again every few seconds: as soon as only one of them holds it, that one writes it again. To have "
            "it so, close it in one of the two places (log off there).")
            .arg(vault->getName(), host.isEmpty() ? QStringLiteral("?") : host,
                since.isValid() ? QLocale().toString(since, QLocale::ShortFormat) : QStringLiteral("?"));
    // Any access state not handled above ends here, so call this only once a change has been
    // refused. If either host or time is missing, the shorter text without both is used.
    if (host.isEmpty() || !since.isValid())
        return QCoreApplication::translate("MainWindow",
            "Another copy of the program is changing the vault %1. It is open here read-only until that copy "
            "closes it.")
            .arg(vault->getName());
    return QCoreApplication::translate("MainWindow",
        "Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only "
        "until that copy closes it.")
        .arg(host, QLocale().toString(since, QLocale::ShortFormat), vault->getName());
}

}
