#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The exports are UTF-8 files, while the catalogue keeps the bytes a type
// library stores: UTF-8 where the library was made so, Windows-1252 in
// catalogues made on Windows. A text that is valid UTF-8 is kept as it is;
// any other is read as Windows-1252.
void AppendUtf8(std::string& out, std::string_view bytes);
std::string ToUtf8(std::string_view bytes);

// Whether `bytes` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

} // namespace velmora
