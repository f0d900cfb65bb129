/*
 * Resolves a registered library's file path through the registry, then loads that file with the
 * same registry.
 */
#include "typelib/registered_type_lib.h"

#include "registry/com_registration.h"

namespace velmora {

std::unique_ptr<ITypeLib> LoadRegTypeLib(const Registry& registry, const Guid& libid, uint16_t major,
                                         uint16_t minor, uint32_t lcid)
{
    const auto path = RegisteredTypeLibPath(registry, libid, major, minor, lcid);
    // No registered path means nothing is loaded.
    if (!path) return nullptr;
    return LoadTypeLib(*path, registry);
}

} // namespace velmora
