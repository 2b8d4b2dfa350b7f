#pragma once

class QApplication;

// The program's application-wide settings, made once at start: the application title (the caption of
// the message boxes without one of their own), the icon, the pt_BR locale and translations. No display
// name is set, so the window system shows each window's caption alone.
namespace AppSetup {

void apply(QApplication &app);

}
