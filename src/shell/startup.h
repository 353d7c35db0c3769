#pragma once

namespace borilkax {

class MainWindow;

// Starts the program as the platform would: the main window is created, its load step runs
// (the warning comes before the window is ever drawn), then it is shown maximised with the focus
// on "Εύρεση".
MainWindow *startUp();

} // namespace borilkax
