#ifndef HEADERFIT_H
#define HEADERFIT_H

class QHeaderView;

namespace HeaderFit {

// Widens every shown section that is narrower than its title asks (a translation may be longer
// than the English the widths were chosen for); a wider section stays as it is. Returns the
// pixels added, for a window that grows with its columns.
int widenToTitles(QHeaderView *header);

}

#endif
