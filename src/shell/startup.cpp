/*
 * Substitutes fonts first, because the main window's constructor already asks for them, then
 * brings that window up.
 */
#include "startup.h"

#include "common/fonts.h"
#include "shell/main_window.h"

#include <QPushButton>

namespace borilkax {

MainWindow *startUp()
{
    installFontSubstitutes();
    auto *w = new MainWindow;
    w->load();
    w->showMaximized();
    w->findButton()->setFocus();
    return w;
}

} // namespace borilkax
