#pragma once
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

}
