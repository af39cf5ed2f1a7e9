#include "vynfile.h"

#include "fileutils.h"
#include "vynexception.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"

VYNFile::VYNFile(VYNItemContainer *parent)
    : VYNItem(QStringLiteral("file"))
{
    if (!parent)
        throw VYNException(QStringLiteral("File without a container."));
    this->parent = parent;
}

VYNFile::VYNFile(VYNItemContainer *parent, const QString &sourcePath)
    : VYNFile(parent)
{
    name = sourcePath.mid(sourcePath.lastIndexOf(QLatin1Char('/')) + 1);
    if (!FileUtils::isValidFileName(name))
        throw VYNException(3);
    if (parent->findChild(name)) {
        LOG_ERROR << "Name already exists";
        name = parent->makeUniqueName(name);
    }
    const QString storage = getFullPhysicalFileName_imp();
    if (!storage.isEmpty())
        FileUtils::mkpath(FileUtils::absolutePath(storage));
    created = QDateTime::currentDateTime();
    modified = created;
}

VYNFile::~VYNFile() = default;

int VYNFile::type() const
{
    return TypeFile;
}

bool VYNFile::isRoot() const
{
    return false;
}

bool VYNFile::canAddFolders() const
{
    return false;
}

bool VYNFile::canAddFiles() const
{
    return false;
}

void VYNFile::deserialize(QDataStream &, int)
{
}

QString VYNFile::getFullPhysicalFileName_imp() const
{
    const VYNItemContainer *vault = vaultContainer();
    if (!vault) {
        LOG_ERROR << "getFullPhysicalFileName_imp failed";
        return QString();
    }
    const QString id = FileUtils::uuidHex(uuid);
    return vault->getVaultDir_imp() + QLatin1Char('/') + id.left(2) + QLatin1Char('/') + id;
}

QString VYNFile::getFullPhysicalFileName()
{
    VYNItemTryLocker locker(this, false);
    return getFullPhysicalFileName_imp();
}
