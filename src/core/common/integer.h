#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// The value of a hexadecimal digit, or -1.
int HexDigitValue(char c);

// Reads a signed 32-bit integer the way the catalogue file and the settings
// file accept them: optional leading blanks, an optional sign, then decimal
// digits, or hexadecimal digits after "$", "0x" or "0X". Hexadecimal numbers
// take up to 32 bits and wrap into the signed range ($FFFFFFFF is -1);
// decimal numbers must lie in the signed 32-bit range. Nothing may follow.
std::optional<int32_t> ParseInt32(std::string_view text);

// As ParseInt32, but a text that is not an integer throws VelmoraError with
// "'%s' is not a valid integer value".
int32_t StrToInt(std::string_view text);

} // namespace velmora
