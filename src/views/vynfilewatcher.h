#ifndef VYNFILEWATCHER_H
#define VYNFILEWATCHER_H

#include "openedcopies.h"

// The window's watcher of opened copies: the headless bookkeeping of OpenedCopies, with what it
// has to tell shown in a warning box.
class VYNFileWatcher : public OpenedCopies
{
public:
    VYNFileWatcher();
};

#endif
