/*
 * Finds classes and type library files in the registry as the platform's COM lookups do. Both
 * lookups walk kClassRoots, the user's root before the machine's, and stop at the first root that
 * answers. Each root is asked for the exact library version, then for the highest minor of the
 * same major, so a newer minor under the user's root wins over the exact version under the
 * machine's. FileOfVersion picks the file within a version key and MapRegisteredPath makes it
 * local.
 */
#include "registry/com_registration.h"

#include <cstdio>
#include <vector>

#include "common/integer.h"

namespace velmora {

namespace {

constexpr RegistryRoot kClassRoots[] = {RegistryRoot::CurrentUser, RegistryRoot::LocalMachine};

// Lower-case hexadecimal without leading zeros, as the version and locale keys are written: major
// 10, minor 0 gives "a.0"; locale 0x409 gives "409".
std::string Hex(uint32_t value)
{
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "%x", static_cast<unsigned>(value));
    return buffer;
}

// "a" -> 10; nullopt for anything that is not 1 to 4 hexadecimal digits.
std::optional<uint16_t> ParseHex16(std::string_view text)
{
    if (text.empty() || text.size() > 4) return std::nullopt;
    uint16_t value = 0;
    for (char c : text) {
        const int d = HexDigitValue(c);
        if (d < 0) return std::nullopt;
        value = static_cast<uint16_t>(value << 4 | d);
    }
    return value;
}

// The library's file for one version key, trying the locales in turn.
std::optional<std::string> FileOfVersion(const Registry& registry, RegistryRoot root, const std::string& versionKey,
                                         uint32_t lcid)
{
    std::vector<uint32_t> locales{lcid};
    // The low ten bits are the primary language. For 0x409 the keys tried are "409", "9" and "0";
    // for 0 only "0".
    if ((lcid & 0x3FF) != lcid) locales.push_back(lcid & 0x3FF);
    if (lcid != 0) locales.push_back(0);
    for (uint32_t locale : locales)
        for (const char* platform : {"win64", "win32"}) {
            const auto value = registry.DefaultValue(root, versionKey + "\\" + Hex(locale) + "\\" + platform);
            // An empty default value counts as missing; win64 is tried before win32 within each
            // locale.
            if (value && !value->empty()) return value;
        }
    return std::nullopt;
}

// Maps a registered Windows path to a local file; a trailing "\N" resource
// number stays attached to the mapped name.
std::optional<std::string> MapRegisteredPath(const Registry& registry, const std::string& windowsPath)
{
    std::string local = registry.LocalPath(windowsPath);
    if (!local.empty()) return local;
    // Reached only when the whole path cannot be mapped: "...\x.dll\2" has "2" split off, the file
    // part mapped alone and "\2" put back.
    const size_t slash = windowsPath.rfind('\\');
    if (slash == std::string::npos || slash + 1 >= windowsPath.size()) return std::nullopt;
    const std::string number = windowsPath.substr(slash + 1);
    if (number.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    local = registry.LocalPath(windowsPath.substr(0, slash));
    if (local.empty()) return std::nullopt;
    return local + "\\" + number;
}

} // namespace

std::optional<Guid> CLSIDFromString(std::string_view text, const Registry& registry)
{
    // A leading brace means a GUID only; a malformed one is not retried as a program identifier.
    if (!text.empty() && text.front() == '{') return ParseBracedGuid(text);
    if (text.empty() || text.find('\\') != std::string_view::npos) return std::nullopt;
    for (RegistryRoot root : kClassRoots)
        if (auto value = registry.DefaultValue(root, "Software\\Classes\\" + std::string(text) + "\\CLSID"))
            return ParseBracedGuid(*value);
    return std::nullopt;
}

std::optional<std::string> RegisteredTypeLibPath(const Registry& registry, const Guid& libid, uint16_t major,
                                                 uint16_t minor, uint32_t lcid)
{
    const std::string libraryKey = "Software\\Classes\\TypeLib\\" + FormatBracedGuid(libid);
    for (RegistryRoot root : kClassRoots) {
        if (auto file = FileOfVersion(registry, root, libraryKey + "\\" + Hex(major) + "." + Hex(minor), lcid))
            return MapRegisteredPath(registry, *file);
        // Not that version: the newest minor version of the same major one.
        std::optional<uint16_t> best;
        std::string bestKey;
        for (const std::string& name : registry.SubkeyNames(root, libraryKey)) {
            const size_t dot = name.find('.');
            if (dot == std::string::npos) continue;
            const auto keyMajor = ParseHex16(std::string_view(name).substr(0, dot));
            const auto keyMinor = ParseHex16(std::string_view(name).substr(dot + 1));
            // Skips keys without a dot, parts that are not 1 to 4 hex digits, other majors and
            // smaller minors.
            if (!keyMajor || !keyMinor || *keyMajor != major || *keyMinor < minor) continue;
            // Strict comparison: of two keys with the same minor, the first in enumeration order
            // is kept. Only this key is tried; without a file it leaves this root empty.
            if (!best || *keyMinor > *best) {
                best = keyMinor;
                bestKey = name;
            }
        }
        if (best)
            if (auto file = FileOfVersion(registry, root, libraryKey + "\\" + bestKey, lcid))
                return MapRegisteredPath(registry, *file);
    }
    return std::nullopt;
}

} // namespace velmora
