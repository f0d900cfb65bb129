#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

#ifdef VELMORA_WITH_GUI
#include "shell/run_window.h"
#endif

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
#ifdef VELMORA_WITH_GUI
    return velmora::RunWindow(argc, argv);
#else
    std::cerr << "velmora: this build has no window\n" << velmora::cli::UsageText();
    return 1;
#endif
}
