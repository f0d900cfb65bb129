#pragma once

#include <span>
#include <string_view>

namespace velmora {

// How a type name of the catalogue that is not one of its own types is
// declared in TypeScript. The catalogue names COM's types as the reader
// writes them: words for the common ones ("integer", "string", "variant",
// "IDispatch", ...) and the VARTYPE number in hexadecimal for the rest
// ("0D" IUnknown, "06" currency, ...).
struct TypeScriptTypeMapping {
    std::string_view CatalogueName;
    std::string_view TypeScript;
    std::string_view Meaning;  // what COM means by it, for the README's table
};

// Every mapping, in the order the README lists them.
std::span<const TypeScriptTypeMapping> TypeScriptTypeMappings();

// The TypeScript type for a catalogue type name (exact, letter case
// counted), or an empty view when the name is none of COM's own types.
std::string_view BuiltinTypeScriptType(std::string_view catalogueName);

} // namespace velmora
