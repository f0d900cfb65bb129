/*
 * Finds files by name without regard to ASCII case, one folder level at a time.
 * ResolveIgnoringCase walks a slash-separated path by calling FindInFolderIgnoringCase on each
 * component, starting from the folder found so far.
 */
#include "common/path_case.h"

#include <filesystem>

#include "common/ascii.h"
#include "common/file_io.h"

namespace velmora {

namespace fs = std::filesystem;

std::string FindInFolderIgnoringCase(const std::string& folder, const std::string& name)
{
    if (name.empty() || name == "." || name == "..") return {};
    std::error_code ec;
    const fs::path dir = PathFromBytes(folder);
    const fs::path exact = dir / PathFromBytes(name);
    if (fs::exists(exact, ec)) return BytesFromPath(exact);
    // A failed existence check falls through to this listing, and a listing error ends the loop
    // with "". The first matching entry in listing order wins.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = BytesFromPath(it->path().filename());
        if (EqualsIgnoringAsciiCase(entry, name)) return BytesFromPath(it->path());
    }
    return {};
}

std::string ResolveIgnoringCase(const std::string& base, const std::string& relative)
{
    std::string current = base;
    size_t start = 0;
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        const std::string component = relative.substr(start, end - start);
        start = end + 1;
        // Empty and "." parts are skipped, so "a//./b" resolves like "a/b", and an empty
        // `relative` returns `base` unchanged. A ".." part makes the whole lookup fail.
        if (component.empty() || component == ".") continue;
        current = FindInFolderIgnoringCase(current, component);
        if (current.empty()) return {};
    }
    return current;
}

} // namespace velmora
