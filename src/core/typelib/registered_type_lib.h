#pragma once

#include <cstdint>
#include <memory>

#include "common/guid.h"
#include "registry/registry.h"
#include "typelib/type_library.h"

namespace velmora {

// The registered type library `libid` of that version and locale (see
// RegisteredTypeLibPath for the fallbacks), loaded with `registry` for its
// imports. nullptr: not registered, or the file is no library.
std::unique_ptr<ITypeLib> LoadRegTypeLib(const Registry& registry, const Guid& libid, uint16_t major,
                                         uint16_t minor, uint32_t lcid);

} // namespace velmora
