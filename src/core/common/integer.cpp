/*
 * Parses integers from text. HexDigitValue maps one character, ParseInt32 handles blanks, sign,
 * radix prefix and range, and StrToInt hands any text ParseInt32 rejects to ThrowNotAnInteger.
 */
#include "common/integer.h"

#include "common/errors.h"

namespace velmora {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<int32_t> ParseInt32(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && text[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // A text with nothing after its sign or prefix, such as "-", "$" or "0x", is refused here.
    if (i >= text.size()) return std::nullopt;

    uint64_t value = 0;
    if (hex) {
        for (; i < text.size(); ++i) {
            int d = HexDigitValue(text[i]);
            if (d < 0) return std::nullopt;
            value = value * 16 + static_cast<uint64_t>(d);
            // Checked after each digit, so the 64-bit accumulator cannot overflow. A negative sign
            // then wraps the bits: "-$10" gives -16.
            if (value > 0xFFFFFFFFull) return std::nullopt;
        }
        uint32_t bits = static_cast<uint32_t>(value);
        if (negative) bits = 0u - bits;
        return static_cast<int32_t>(bits);
    }
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        // The limit is 0x80000000 rather than 0x7FFFFFFF so that "-2147483648" parses; without a
        // sign, that value is refused below.
        if (value > 0x80000000ull) return std::nullopt;
    }
    if (negative) return static_cast<int32_t>(-static_cast<int64_t>(value));
    if (value > 0x7FFFFFFFull) return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t StrToInt(std::string_view text)
{
    if (auto v = ParseInt32(text)) return *v;
    ThrowNotAnInteger(text);
}

} // namespace velmora
