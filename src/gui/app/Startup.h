#pragma once

namespace dorove::gui {

// Starts the desktop program: the program-wide objects, the main window, the splash and
// the event loop. Returns the exit code.
int RunDorove(int argc, char** argv);

}  // namespace dorove::gui
