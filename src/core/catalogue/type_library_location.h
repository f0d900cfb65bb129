#pragma once

#include <memory>
#include <string>
#include <utility>

#include "registry/registry.h"
#include "typelib/type_library.h"

namespace velmora {

// The registered type library of the class that `text` (a program identifier
// or a braced class identifier) names: the class's TypeLib key (or, failing
// that, the interface's), the library's first registered version, read as
// hexadecimal, and locale 0x67. nullptr when anything is not registered or
// the library does not load. Throws VelmoraError when the version is not a
// number ("'%s' is not a valid integer value") or the library identifier is
// not one.
// The version a type library is registered under, as FindRegisteredTypeLib
// reads it: "5.0" is 5.0, "1.a" is 1.10 (hexadecimal), text without "." is
// 1.0. Throws VelmoraError ("'%s' is not a valid integer value") for a part
// that is not a hexadecimal number.
std::pair<uint16_t, uint16_t> RegistryVersion(const std::string& text);

std::unique_ptr<ITypeLib> FindRegisteredTypeLib(const std::string& text, const Registry& registry);

} // namespace velmora
