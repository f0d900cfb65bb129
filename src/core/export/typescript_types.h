#pragma once

#include <string_view>

namespace velmora {

// The TypeScript type for one of COM's own types as the catalogue names
// them: words for the common ones ("integer", "string", "variant",
// "IDispatch", ...) and the VARTYPE number in hexadecimal for the rest ("0D"
// IUnknown, "06" currency, ...). The name must match exactly, letter case
// counted; any other name gives an empty view.
std::string_view BuiltinTypeScriptType(std::string_view catalogueName);

} // namespace velmora
