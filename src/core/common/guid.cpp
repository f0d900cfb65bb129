/*
 * Converts GUIDs between the Guid struct, the 38-character braced text form and 16 stored bytes.
 * Parsing checks the fixed layout first and then reads each hexadecimal field at a fixed offset
 * through ReadHex; formatting writes the same layout back in upper case.
 */
#include "common/guid.h"

#include "common/integer.h"

namespace velmora {

namespace {

// Reads `digits` hexadecimal digits starting at `at` into `value`, most significant first, so
// "9B4C" gives 0x9B4C. It does no bounds check, so the caller must have checked the text's length
// already.
bool ReadHex(std::string_view text, size_t at, size_t digits, uint32_t& value)
{
    value = 0;
    for (size_t i = 0; i < digits; ++i) {
        const int d = HexDigitValue(text[at + i]);
        if (d < 0) return false;
        value = value << 4 | static_cast<uint32_t>(d);
    }
    return true;
}

} // namespace

std::optional<Guid> ParseBracedGuid(std::string_view text)
{
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
    if (text.size() != 38 || text[0] != '{' || text[37] != '}' || text[9] != '-' || text[14] != '-' ||
        text[19] != '-' || text[24] != '-')
        return std::nullopt;
    Guid g;
    uint32_t v = 0;
    if (!ReadHex(text, 1, 8, v)) return std::nullopt;
    g.data1 = v;
    if (!ReadHex(text, 10, 4, v)) return std::nullopt;
    g.data2 = static_cast<uint16_t>(v);
    if (!ReadHex(text, 15, 4, v)) return std::nullopt;
    g.data3 = static_cast<uint16_t>(v);
    // Offsets of the eight data4 byte pairs: two before the dash at 24, six after it, the last one
    // ending just before the brace at 37.
    static constexpr size_t kByteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (size_t i = 0; i < 8; ++i) {
        if (!ReadHex(text, kByteAt[i], 2, v)) return std::nullopt;
        g.data4[i] = static_cast<uint8_t>(v);
    }
    return g;
}

std::string FormatBracedGuid(const Guid& guid)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(38);
    auto hex = [&](uint64_t value, int digits) {
        for (int i = digits - 1; i >= 0; --i) out += kDigits[(value >> (4 * i)) & 0xF];
    };
    out += '{';
    hex(guid.data1, 8);
    out += '-';
    hex(guid.data2, 4);
    out += '-';
    hex(guid.data3, 4);
    out += '-';
    for (size_t i = 0; i < 8; ++i) {
        // data4 prints as two bytes, a dash, then six bytes, the same split the parser reads.
        if (i == 2) out += '-';
        hex(guid.data4[i], 2);
    }
    out += '}';
    return out;
}

// `b` must point at 16 readable bytes. data1 to data3 are little-endian, so bytes E6 D3 4C 9B give
// data1 0x9B4CD3E6; data4 is copied in stored order.
Guid GuidFromBytes(const unsigned char* b)
{
    Guid g;
    g.data1 = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    g.data2 = static_cast<uint16_t>(b[4] | b[5] << 8);
    g.data3 = static_cast<uint16_t>(b[6] | b[7] << 8);
    for (size_t i = 0; i < 8; ++i) g.data4[i] = b[8 + i];
    return g;
}

} // namespace velmora
