#include "modalrunner.h"

#include <QDialog>

namespace {

ModalRunner::Runner &installed()
{
    static ModalRunner::Runner runner;
    return runner;
}

} // namespace

namespace ModalRunner {

int runModal(QDialog *dialog)
{
    // A copy: the runner may install another while the dialog runs.
    const Runner runner = installed();
    return runner ? runner(dialog) : dialog->exec();
}

Runner setRunner(Runner runner)
{
    Runner previous = std::move(installed());
    installed() = std::move(runner);
    return previous;
}

}
