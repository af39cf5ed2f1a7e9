#ifndef VYNFILE_H
#define VYNFILE_H

#include "vynitem.h"

// A user file of a vault; its content lives in one storage file named by the item's id.
class VYNFile : public VYNItem
{
    Q_OBJECT

public:
    // For records read from an index and for empty new files; throws without a container.
    explicit VYNFile(VYNItemContainer *parent);
    // For a file added by path or name: takes the file-name part, made unique among the siblings.
    VYNFile(VYNItemContainer *parent, const QString &sourcePath);
    ~VYNFile() override;

    int type() const override;
    bool isRoot() const override;
    bool canAddFolders() const override;
    bool canAddFiles() const override;
    // The item's own reader has read the whole record.
    void deserialize(QDataStream &in, int format) override;

    // Vault folder / first two id digits / the 32 id digits; empty without a vault.
    QString getFullPhysicalFileName_imp() const;
    QString getFullPhysicalFileName();
};

#endif
