/*
 * Widens the visible sections that are narrower than their size hint and returns the pixels added,
 * 0 without a header or model.
 */
#include "headerfit.h"

#include <QHeaderView>

namespace HeaderFit {

int widenToTitles(QHeaderView *header)
{
    int added = 0;
    if (!header || !header->model())
        return added;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const int wanted = header->sectionSizeHint(section);
        const int size = header->sectionSize(section);
        if (size >= wanted)
            continue;
        // A section 40 wide with a hint of 65 adds 25.
        header->resizeSection(section, wanted);
        added += wanted - size;
    }
    return added;
}

}
