#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/guid.h"
#include "registry/registry.h"

namespace velmora {

// What the platform's COM functions read from the registry, over Registry.
// Classes are looked up as the merged classes root does it: the user's
// Software\Classes first, then the machine's.

// A braced class identifier, or a program identifier registered with a
// CLSID subkey. nullopt: neither (CLSIDFromString fails).
std::optional<Guid> CLSIDFromString(std::string_view text, const Registry& registry);

// The local file name of a registered type library:
// TypeLib\{libid}\<major>.<minor, hex>\<lcid, hex>\win64 (or win32), trying
// the locale, then its primary language, then 0; when that version is not
// registered, the highest registered minor version above it of the same
// major one. A Windows path may end in "\N" (resource number N); it is kept.
// nullopt: not registered, or the file cannot be mapped.
std::optional<std::string> RegisteredTypeLibPath(const Registry& registry, const Guid& libid, uint16_t major,
                                                 uint16_t minor, uint32_t lcid);

} // namespace velmora
