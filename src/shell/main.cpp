#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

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
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto status = velmora::cli::RunCommandLine(args, std::cout, std::cerr)) return *status;
    std::cerr << "velmora: the window is not available in this build\n" << velmora::cli::UsageText();
    return 1;
}
