/*
 * Finds a container's items by name, position, path or equality, and checks or makes up names.
 * Methods ending in _imp take no lock themselves; their public partners take a read lock and then
 * call them. Path searches go down one folder at a time through findChild, which makes sure each
 * list is loaded before it is searched.
 */
#include "vynitemcontainer.h"

#include "vynitemcontainer_p.h"

#include <QRegularExpression>

#include <algorithm>

// ---- lookups --------------------------------------------------------------------------------

VYNItem *VYNItemContainer::findChild(const QString &name)
{
    ensureLoaded(false);
    return firstNamed(name);
}

VYNItem *VYNItemContainer::findChildExact(const QString &name)
{
    ensureLoaded(false);
    const QString key = nameKey(name);
    // Entries with equal keys are adjacent, so the walk ends at the first other key. "Notes" and
    // "notes" share the key "notes"; only the spelling asked for is returned.
    for (auto it = nameIndex.constFind(key); it != nameIndex.constEnd() && it.key() == key; ++it) {
        if (it.value()->name == name)
            return it.value();
    }
    return nullptr;
}

bool VYNItemContainer::contains_imp(const QString &name)
{
    return findChild(name) != nullptr;
}

bool VYNItemContainer::contains(const QString &name)
{
    VYNItemTryLocker locker(this, false);
    return contains_imp(name);
}

VYNItem *VYNItemContainer::childAt_imp(int i)
{
    ensureLoaded(false);
    return (i >= 0 && i < children.size()) ? children.at(i) : nullptr;
}

VYNItem *VYNItemContainer::childAt(int i)
{
    VYNItemTryLocker locker(this, false);
    return childAt_imp(i);
}

int VYNItemContainer::childCount_imp()
{
    ensureLoaded(false);
    return children.size();
}

int VYNItemContainer::childCount()
{
    VYNItemTryLocker locker(this, false);
    return childCount_imp();
}

int VYNItemContainer::folderCount_imp()
{
    ensureLoaded(false);
    return subFolders;
}

int VYNItemContainer::folderCount()
{
    VYNItemTryLocker locker(this, false);
    return folderCount_imp();
}

VYNItemContainer *VYNItemContainer::findContainerByPath_imp(const QString &path)
{
    if (path == QLatin1String("/"))
        return this;
    QString trimmed = path;
    // Left in place, the last slash of "/a/b/" would add an empty part and a search for a nameless
    // child.
    if (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const QStringList parts = trimmed.split(QLatin1Char('/'));
    VYNItemContainer *current = this;
    // A leading slash gives an empty first part, which is skipped, so "/a/b" and "a/b" both start
    // at a. An empty path leaves no part to look up and gives this container.
    for (int i = parts.first().isEmpty() ? 1 : 0; i < parts.size(); ++i) {
        VYNItem *child = current->findChild(parts.at(i));
        if (!child || child->type() != TypeFolder)
            return nullptr;
        current = static_cast<VYNItemContainer *>(child);
    }
    return current;
}

VYNItemContainer *VYNItemContainer::findContainerByPath(const QString &path)
{
    VYNItemTryLocker locker(this, false);
    return findContainerByPath_imp(path);
}

VYNItem *VYNItemContainer::findItem(const QString &path)
{
    VYNItemTryLocker locker(this, false);
    if (path == QLatin1String("/"))
        return this;
    const QStringList parts = path.split(QLatin1Char('/'));
    VYNItemContainer *current = this;
    const int first = parts.first().isEmpty() ? 1 : 0;
    for (int i = first; i < parts.size(); ++i) {
        VYNItem *child = current->findChild(parts.at(i));
        if (!child)
            return nullptr;
        // Only the last part may name an item that is not a folder; the cast below relies on that.
        if (i == parts.size() - 1)
            return child;
        if (child->type() != TypeFolder)
            return nullptr;
        current = static_cast<VYNItemContainer *>(child);
    }
    return nullptr;
}

VYNItem *VYNItemContainer::findSameItem(VYNItem *item)
{
    // Equal items have the same name, so only that name's entries can match.
    const QString key = nameKey(item->name);
    VYNItem *found = nullptr;
    int foundPos = -1;
    for (auto it = nameIndex.constFind(key); it != nameIndex.constEnd() && it.key() == key; ++it) {
        if (!(*it.value() == *item))
            continue;
        if (!found) {
            found = it.value();
            continue;
        }
        // Index order need not be list order, so the equal item earliest in children wins.
        // Positions are searched for only once a second match turns up: matches at 5 and then 2
        // give the one at 2.
        if (foundPos < 0)
            foundPos = children.indexOf(found);
        const int pos = children.indexOf(it.value());
        if (pos < foundPos) {
            found = it.value();
            foundPos = pos;
        }
    }
    return found;
}

QString VYNItemContainer::makeUniqueName(const QString &name)
{
    QString candidate = name;
    // The number is put on the original name each time, after any extension: with "a.txt" and
    // "a.txt_1" taken, the result is "a.txt_2". The name is not reserved.
    for (int n = 1; contains_imp(candidate); ++n)
        candidate = name + QLatin1Char('_') + QString::number(n);
    return candidate;
}

bool VYNItemContainer::isValidFileName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[^/\\:*?\"<>|]+\\z"));
    return !name.isEmpty() && pattern.match(name).hasMatch();
}
