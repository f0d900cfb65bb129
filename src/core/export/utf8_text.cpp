/*
 * Brings catalogue texts to UTF-8: a text that is all ASCII or well-formed UTF-8 is copied whole,
 * any other has each byte decoded as Windows-1252 and encoded again. The choice is made once for
 * the whole text, so one stray byte makes every byte, valid multi-byte sequences included, be read
 * as Windows-1252.
 */
#include "export/utf8_text.h"

#include <cstdint>

namespace velmora {

namespace {

// Windows-1252 is Latin-1 but for 0x80 to 0x9F; the five codes it leaves
// unassigned keep their Latin-1 meaning, as the platform's conversion does.
constexpr char16_t k80to9F[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// At most three bytes are written, which covers every value passed in: a single byte or an entry
// of k80to9F, all below 0x10000.
void AppendCodePoint(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsAscii(std::string_view bytes)
{
    for (const unsigned char c : bytes)
        if (c >= 0x80) return false;
    return true;
}

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        char32_t c = 0;
        // 0xC0 and 0xC1 are left out as they can only start overlong two-byte forms, and leads
        // above 0xF4 as they would exceed U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > bytes.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        // Rejects overlong forms: E0 80 80 decodes to 0, below the 0x800 a three-byte form needs.
        const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

void AppendUtf8(std::string& out, std::string_view bytes)
{
    if (IsAscii(bytes) || IsValidUtf8(bytes)) {
        out += bytes;
        return;
    }
    // A lone 0xE9, for instance, lies outside 0x80 to 0x9F and becomes U+00E9, written as C3 A9.
    for (const unsigned char c : bytes) {
        if (c >= 0x80 && c <= 0x9F)
            AppendCodePoint(out, k80to9F[c - 0x80]);
        else
            AppendCodePoint(out, c);
    }
}

std::string ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    AppendUtf8(out, bytes);
    return out;
}

} // namespace velmora
