#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/window_arguments.h"
#include "common/errors.h"
#include "shell/window_module_loader.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Catalogue files go to standard output byte for byte, CR LF included.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
#ifdef SIGXFSZ
    // Under a file-size limit (ulimit -f) the signal would kill the program
    // in the middle of a save and leave its temporary file behind; ignored,
    // the write fails with "File too large", which the save reports after
    // removing the temporary file.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // The command-line modes need no display; everything else opens the window.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (auto status = velmora::cli::RunCommandLine(args, std::cout, std::cerr)) return *status;
    // The window's arguments and the display are checked before the window's
    // libraries are loaded, so a mistake gets a message instead of the
    // toolkit's abort.
    velmora::cli::WindowArguments window;
    try {
        window = velmora::cli::ParseWindowArguments(args);
    } catch (const velmora::VelmoraError& e) {
        std::cerr << "velmora: " << e.what() << '\n';
        return 1;
    }
    if (const std::string why = velmora::cli::WindowUnavailableReason(); !why.empty()) {
        std::cerr << "velmora: " << why << '\n';
        return 1;
    }
    return velmora::RunWindowModule(argc, argv, window.settingsFile, window.fileToOpen);
}
