#ifndef FIRSTRUNWIZARD_H
#define FIRSTRUNWIZARD_H

#include <QString>

#include <functional>
#include <memory>

class MainWindow;

// The first-run wizard as the window runs it: built for the window (titled, connected to its
// download signals), run modally, its hint read once accepted. The setup wizard by default; a test
// may put another in its place.
class FirstRunWizard
{
public:
    virtual ~FirstRunWizard() = default;

    // QDialog::Accepted or Rejected.
    virtual int run() = 0;
    virtual QString passwordHint() const = 0;

    using Factory = std::function<std::unique_ptr<FirstRunWizard>(MainWindow *window)>;
    static std::unique_ptr<FirstRunWizard> create(MainWindow *window);
    // An empty factory brings back the setup wizard; returns the one replaced.
    static Factory setFactory(Factory factory);
};

#endif
