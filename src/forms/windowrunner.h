#pragma once
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// Runs a window the one way every window of the system is run: created with its owner, shown
// modally, destroyed when it closes, also when its creation or its work ends with an error (the error
// is shown in the error box). The main window runs the window of each action this way (its table of
// windows, WindowTable); a window that opens a sub-window (a search, a commission window) does the same.
namespace WindowRunner {

// Creates the window with `owner` as its parent; may throw (DbError, ConversionError, ...).
using Factory = std::function<QDialog *(QWidget *owner)>;

// Returns the dialog's result, or -1 when the window could not be created or shown.
int run(QWidget *owner, const Factory &factory);

// The same for a window class whose constructor takes its owner.
template <class Window, class Owner>
int run(Owner *owner)
{
    return run(owner, [owner](QWidget *) { return new Window(owner); });
}

// Windows by name. A subsystem never includes another subsystem's windows: a window that opens one of
// another subsystem (the policy window opening the client search, a commission window or a registry)
// asks for it by name. The shell registers the windows (WindowTable): the main menu's under their
// action's name, the others under their class name ("TfrmProcCliente"), and says which of them the
// logged-in user may open.

// Registers (or, with an empty factory, removes) the window of `name`.
void setFactory(const QString &name, Factory factory);
// The factory registered for `name`; empty while no such window exists in this version.
Factory factory(const QString &name);
// Whether the logged-in user may open the window of `name` (true when nothing says otherwise).
using Permission = std::function<bool(const QString &name)>;
void setPermission(Permission permission);
bool allowed(const QString &name);

}
