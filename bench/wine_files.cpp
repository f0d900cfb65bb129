/*
 * Returns the path of Wine's mshtml.tlb: the environment variable's value as it stands, unchecked,
 * when set; otherwise the first of three Wine folders that holds the file; otherwise an empty
 * string.
 */
#include "wine_files.h"

#include <cstdlib>
#include <filesystem>

namespace velmora::bench {

std::string MshtmlTypeLibrary()
{
    if (const char* env = std::getenv("VELMORA_MSHTML")) return env;
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/wine/x86_64-windows", "/usr/lib/wine/x86_64-windows",
                               "/opt/wine-stable/lib/wine/x86_64-windows"}) {
        const std::string path = std::string(folder) + "/mshtml.tlb";
        // With an error_code, exists reports a path it cannot inspect as absent instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return path;
    }
    return {};
}

} // namespace velmora::bench
