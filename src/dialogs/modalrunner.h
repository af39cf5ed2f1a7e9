#ifndef MODALRUNNER_H
#define MODALRUNNER_H

#include <functional>

class QDialog;

// Every modal run of a dialog (a form's exec, a message box, an input or file dialog) goes
// through runModal, so that tests can answer the program's dialogs without a user. GUI thread only.
namespace ModalRunner {

// Runs a fully built dialog and returns what its exec() would.
using Runner = std::function<int(QDialog *dialog)>;

// The dialog's own exec(), or the runner a test installed.
int runModal(QDialog *dialog);
// Installs a runner; an empty one restores exec(). Returns the one it replaced (empty for exec()).
Runner setRunner(Runner runner);

}

#endif
