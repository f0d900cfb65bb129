/*
 * Finds and loads the type library registered for a class. A program or class identifier becomes a
 * class identifier, whose class or interface key names the library identifier, and the library's
 * first version subkey gives the version to load.
 */
#include "catalogue/type_library_location.h"

#include "common/errors.h"
#include "common/guid.h"
#include "common/integer.h"
#include "registry/com_registration.h"
#include "typelib/registered_type_lib.h"

namespace velmora {

namespace {

// Registry versions are hexadecimal ("1.a" is 1.10).
uint16_t HexVersionPart(const std::string& text)
{
    // The "$" prefix asks ParseInt32 for hexadecimal, so "a" gives 10; an empty part or one with a
    // sign is refused.
    const auto value = ParseInt32("$" + text);
    if (!value || text.empty() || text[0] == '-' || text[0] == '+') ThrowNotAnInteger(text);
    return static_cast<uint16_t>(*value);
}

} // namespace

std::pair<uint16_t, uint16_t> RegistryVersion(const std::string& text)
{
    const size_t dot = text.find('.');
    // Also reached for an empty text, as when the library has no version subkey.
    if (dot == std::string::npos) return {1, 0};
    return {HexVersionPart(text.substr(0, dot)), HexVersionPart(text.substr(dot + 1))};
}

std::unique_ptr<ITypeLib> FindRegisteredTypeLib(const std::string& text, const Registry& registry)
{
    const auto clsid = CLSIDFromString(text, registry);
    if (!clsid) return nullptr;
    const std::string c = FormatBracedGuid(*clsid);

    const RegistryRoot machine = RegistryRoot::LocalMachine;
    std::string key = "SOFTWARE\\Classes\\CLSID\\" + c;
    // The interface key is tried only when the class key has no type library entry; `key` ends as
    // whichever one is then read.
    if (!registry.KeyExists(machine, key + "\\TypeLib")) {
        key = "SOFTWARE\\Classes\\Interface\\" + c;
        if (!registry.KeyExists(machine, key + "\\typeLib")) return nullptr;
    }
    const std::string libraryId = registry.DefaultValue(machine, key + "\\Typelib").value_or("");
    if (libraryId.empty()) return nullptr;
    const auto versions = registry.SubkeyNames(machine, "SOFTWARE\\Classes\\TypeLib\\" + libraryId);
    const std::string version = versions.empty() ? std::string() : versions.front();

    const auto [major, minor] = RegistryVersion(version);
    const auto libid = ParseBracedGuid(libraryId);
    if (!libid) throw VelmoraError("Invalid class string");
    return LoadRegTypeLib(registry, *libid, major, minor, 0x67);
}

} // namespace velmora
