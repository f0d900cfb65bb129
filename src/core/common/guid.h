#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A GUID in its usual layout (u32, u16, u16, 8 bytes).
struct Guid {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    std::array<uint8_t, 8> data4{};

    bool operator==(const Guid&) const = default;
    bool IsNull() const { return *this == Guid{}; }
};

// Reads "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (hexadecimal digits in either
// case, braces required, nothing around it).
std::optional<Guid> ParseBracedGuid(std::string_view text);

// The braced upper-case form, e.g. "{9B4CD3E6-4981-101B-9CA8-9240CE2738AE}".
std::string FormatBracedGuid(const Guid& guid);

// A GUID from 16 stored bytes (little-endian fields).
Guid GuidFromBytes(const unsigned char* bytes);

} // namespace velmora
