#pragma once

#include <cstdint>
#include <string>

namespace velmora::test {

// Little-endian writes into bytes being built as a file image.
inline void Put16(std::string& s, size_t at, uint32_t v)
{
    s[at] = char(v & 0xFF);
    s[at + 1] = char((v >> 8) & 0xFF);
}

inline void Put32(std::string& s, size_t at, uint32_t v)
{
    Put16(s, at, v & 0xFFFF);
    Put16(s, at + 2, v >> 16);
}

} // namespace velmora::test
