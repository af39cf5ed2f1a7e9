/*
 * Words the messages that tell the user what became of edits left in opened copies. The recovery
 * pass fills the lists of a Recovery; text() turns them into one paragraph per outcome, while
 * offerText() covers the copies the user must find a folder for. Both pass their lists through
 * boxList() so that a message stays short.
 */
#include "openedcopies.h"

QString OpenedCopies::keptText(const QString &name, const QString &place)
{
    // Both values go in with one arg() call, so a file name that itself holds "%2" is not taken
    // for a placeholder.
    return tr("The last changes of %1 could not be saved in the vault. The copy is kept in %2, readable by you "
              "alone, and written back at your next logon; you can also open it from there.")
        .arg(name, place);
}

// Twelve entries give ten lines and "and 2 more"; ten or fewer are shown whole, and an empty list
// gives an empty string.
QString OpenedCopies::boxList(const QStringList &entries)
{
    const int shown = 10;
    QStringList lines = entries.mid(0, shown);
    if (entries.size() > shown)
        lines << tr("and %n more", nullptr, entries.size() - shown);
    return lines.join(QLatin1Char('\n'));
}

QString OpenedCopies::Recovery::text() const
{
    QStringList told;
    if (!writtenBack.isEmpty())
        told << OpenedCopies::tr(
            "Changes that an earlier run left in opened files were written back into their vaults:\n%1")
                    .arg(boxList(writtenBack));
    if (!keptBeside.isEmpty())
        told << OpenedCopies::tr(
            "These files were changed in their vaults since an earlier run opened them, so the changes that run left "
            "did not replace them. Each is kept beside its file, under the name given here:\n%1")
                    .arg(boxList(keptBeside));
    // recoverCopy() appends to both lists together, so the nth reason belongs to the nth path and
    // both are cut at the same entry.
    if (!waiting.isEmpty())
        told << OpenedCopies::tr(
            "Changes that an earlier run left in opened files could not be written back into their vaults "
            "yet:\n%1\nThey are kept here, readable by you alone:\n%2\nOpen them from there, or free the drive "
            "(or open the vault) and log on again: they are written back at the next logon.")
                    .arg(boxList(waiting), boxList(waitingPaths));
    // Only copies still on disk are listed, so the folder can be set with no paths to name.
    if (!unchecked.isEmpty() && uncheckedCopies.isEmpty())
        told << OpenedCopies::tr(
            "An earlier run left opened files in %1 that could not be checked for changes not yet in their "
            "vaults, since no folder could be made beside it to keep them in. None of them was wiped: they stay "
            "there, readable by you alone. Open from there any you still need.")
                    .arg(unchecked);
    else if (!unchecked.isEmpty())
        told << OpenedCopies::tr(
            "An earlier run left opened files in %1 that could not be checked for changes not yet in their "
            "vaults, since no folder could be made beside it to keep them in. None of them was wiped: each "
            "stays where it is, readable by you alone:\n%2\nOpen from there any you still need.")
                    .arg(unchecked, boxList(uncheckedCopies));
    return told.join(QStringLiteral("\n\n"));
}

// Empty when nothing is offered.
QString OpenedCopies::Recovery::offerText() const
{
    if (offered.isEmpty())
        return QString();
    return OpenedCopies::tr(
        "These files were changed or removed elsewhere since an earlier run opened them, so the changes that "
        "run left were not written back:\n%1\nThe changes are kept here:\n%2\nChoose a folder to keep them in, or "
        "leave them there until your next logon.")
        .arg(boxList(offeredNames), boxList(offered));
}
