#ifndef VYNITEMCONTAINER_P_H
#define VYNITEMCONTAINER_P_H

#include "vynitemcontainer.h"

// Shared by the source files of VYNItemContainer only.
namespace VYNItemContainerPrivate {

inline VYNItemContainer *asContainer(VYNItem *item)
{
    return qobject_cast<VYNItemContainer *>(item);
}

}

using namespace VYNItemContainerPrivate;

#endif
