/*
 * Opens a file as a type library with a fresh library set built on a share of the given registry.
 * It then hands the set to the library, so the libraries its imports load live as long as it does.
 */
#include "registry/registry.h"
#include "typelib/library_set.h"
#include "typelib/msft_library.h"
#include "typelib/type_library.h"

namespace velmora {

std::unique_ptr<ITypeLib> LoadTypeLib(const std::string& fileName, const Registry& registry, std::string& error)
{
    auto set = std::make_unique<LibrarySet>(registry.Share());
    auto library = OpenTypeLibFile(fileName, *set, error);
    if (!library) return nullptr;
    // AddRoot must run while `set` still holds the set, before OwnSet moves it away.
    set->AddRoot(*library);
    library->OwnSet(std::move(set));
    return library;
}

std::unique_ptr<ITypeLib> LoadTypeLib(const std::string& fileName, const Registry& registry)
{
    std::string error;
    return LoadTypeLib(fileName, registry, error);
}

std::unique_ptr<ITypeLib> LoadTypeLib(const std::string& fileName)
{
    return LoadTypeLib(fileName, *OpenSystemRegistry());
}

} // namespace velmora
