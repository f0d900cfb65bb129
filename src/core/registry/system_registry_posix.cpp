#include <cstdlib>
#include <filesystem>

#include "registry/registry.h"

namespace velmora {

// Away from Windows the registry is that of the Wine prefix the user runs
// Windows programs in: $WINEPREFIX, else ~/.wine.
std::unique_ptr<Registry> OpenSystemRegistry()
{
    std::string prefix;
    if (const char* env = std::getenv("WINEPREFIX"); env && *env) {
        prefix = env;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        prefix = std::string(home) + "/.wine";
    }
    std::error_code ec;
    if (prefix.empty() || !std::filesystem::is_directory(prefix, ec)) return OpenEmptyRegistry();
    return OpenWinePrefixRegistry(prefix);
}

} // namespace velmora
