#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Read-only access to the registry that says where COM classes and type
// libraries live: the real one on Windows, the files of a Wine prefix
// elsewhere. Key paths are written with backslashes, relative to the root
// (a leading backslash is allowed) and compared without regard to case.
// Texts are UTF-8. Nothing here ever writes.
enum class RegistryRoot { LocalMachine, CurrentUser };

class Registry {
public:
    virtual ~Registry() = default;

    virtual bool KeyExists(RegistryRoot root, std::string_view path) const = 0;
    // The key's default (unnamed) value as text; nullopt when the key or the
    // value is missing or the value is not text.
    virtual std::optional<std::string> DefaultValue(RegistryRoot root, std::string_view path) const = 0;
    // The names of the key's subkeys in the registry's enumeration order.
    virtual std::vector<std::string> SubkeyNames(RegistryRoot root, std::string_view path) const = 0;
    // The local file name for a Windows path found in the registry ("" when
    // it cannot be mapped).
    virtual std::string LocalPath(std::string_view windowsPath) const = 0;
    // Another handle on the same registry, sharing what has been read, so
    // that a library loaded through it can look up its imports later.
    virtual std::unique_ptr<Registry> Share() const = 0;
};

// The system's registry: on Windows the real one; elsewhere the Wine prefix
// named by $WINEPREFIX, else ~/.wine. Never throws: without a prefix (or with
// unreadable files) every lookup finds nothing. The files are read at the
// first lookup, once.
std::unique_ptr<Registry> OpenSystemRegistry();

// The registry files (system.reg, user.reg) of the Wine prefix `prefix`,
// read at the first lookup.
std::unique_ptr<Registry> OpenWinePrefixRegistry(const std::string& prefix);

// A registry in which nothing is registered.
std::unique_ptr<Registry> OpenEmptyRegistry();

} // namespace velmora
