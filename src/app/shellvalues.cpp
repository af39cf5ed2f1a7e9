/*
 * Keeps process-wide values as plain globals, next to two constant language tables that are
 * matched by position. The globals start out empty, zero or false, and reset() brings them back to
 * that state without touching the tables.
 */
#include "shellvalues.h"

namespace ShellValues {

const QStringList &languageNames()
{
    static const QStringList names { QStringLiteral("Deutsch"), QStringLiteral("Nederlands"), QStringLiteral("English"),
        QStringLiteral("Español"), QStringLiteral("Français"), QStringLiteral("Italiano"), QStringLiteral("日本語"),
        QStringLiteral("한국어"), QStringLiteral("Português"), QStringLiteral("Swedish"), QStringLiteral("Türkçe"),
        QStringLiteral("简体中文版"), QStringLiteral("繁體中文版"),
        QStringLiteral("\u0627\u0644\u0652\u0639\u064E\u0631\u064E\u0628\u064A\u0651\u0629") };
    return names;
}

const QStringList &languageCodes()
{
    // Same order as languageNames(): index 6 gives 日本語 there and ja_JP here. An entry added,
    // removed or moved in one list needs the same change in the other, or later names pair with
    // the wrong code.
    static const QStringList codes { QStringLiteral("de_DE"), QStringLiteral("nl_NL"), QStringLiteral("en_US"),
        QStringLiteral("es_ES"), QStringLiteral("fr_FR"), QStringLiteral("it_IT"), QStringLiteral("ja_JP"),
        QStringLiteral("ko_KR"), QStringLiteral("pt_PT"), QStringLiteral("sv_SE"), QStringLiteral("tk_TK"),
        QStringLiteral("zh_CN"), QStringLiteral("zh_TW"), QStringLiteral("ar_AR") };
    return codes;
}

QString currentLanguage;
bool retentionBackup = false;
int numberOfBackups = 0;
int backupLocation = 0;
QString backupFolder;
QString archiveFolder;
int currentVaultCipherId = 0;
QString tempRootPath;
QString updateVersion;
QString updateUrl;
QString updateReleaseNote;

// Repeats the initial values above by hand, so a variable added there needs its line here too, or
// its old value outlives a reset.
void reset()
{
    currentLanguage.clear();
    retentionBackup = false;
    numberOfBackups = 0;
    backupLocation = 0;
    backupFolder.clear();
    archiveFolder.clear();
    currentVaultCipherId = 0;
    tempRootPath.clear();
    updateVersion.clear();
    updateUrl.clear();
    updateReleaseNote.clear();
}

}
