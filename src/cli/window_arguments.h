#pragma once

#include <string>
#include <vector>

namespace velmora::cli {

// What the window's command line asks for: `velmora [--settings FILE] [FILE]`.
struct WindowArguments {
    std::string settingsFile;  // empty: the default place
    std::string fileToOpen;    // empty: the start-up load decides
};

// Reads the window's command line (without the program name) before any
// window library is loaded, so that a mistyped option is reported as one.
// The options the GUI toolkit takes for itself (-platform NAME, -style NAME,
// -reverse, ...) are passed over. Throws VelmoraError "unexpected argument X
// (see velmora --help)" for anything else.
WindowArguments ParseWindowArguments(const std::vector<std::string>& args);

// Why no window can be opened here, or an empty text. On systems where
// windows need a display server, a missing display is found before the
// toolkit would end the program on its own.
std::string WindowUnavailableReason();

} // namespace velmora::cli
