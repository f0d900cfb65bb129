#include "common/show_request_channel.h"

#include <unistd.h>

#include <cstdlib>

namespace velmora {

namespace {

// A folder named by an environment variable: an absolute path, without
// the slashes at its end.
std::string FolderFrom(const char* variable)
{
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return std::string();
    std::string folder = value;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder == "/" ? std::string() : folder;
}

} // namespace

std::string ShowRequestServerName()
{
    if (std::string runtime = FolderFrom("XDG_RUNTIME_DIR"); !runtime.empty()) return runtime + "/velmora-show";
    std::string temp = FolderFrom("TMPDIR");
    if (temp.empty()) temp = "/tmp";
    return temp + "/velmora-show-" + std::to_string(getuid());
}

} // namespace velmora
