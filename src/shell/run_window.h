#pragma once

namespace velmora {

// Opens the main window: `velmora [--settings FILE] [FILE]`. Returns the
// program's exit status.
int RunWindow(int argc, char** argv);

} // namespace velmora
