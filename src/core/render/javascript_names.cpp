#include "render/javascript_names.h"

#include <cstdint>

#include "render/text_ops.h"

namespace velmora {

namespace {

constexpr std::array<std::string_view, 34> kAcronyms = {
    "ASCI", "ATC",  "CCIT", "CID",  "CMYK", "DTD", "EPS", "GIF",        "ICC", "IME",  "JPEG", "JPG",
    "LAB",  "OCF",  "OTF",  "PC",   "PDF",  "PICT", "PPD", "RGB",       "RTF", "SVG",  "TIFF", "TOC",
    "UI",   "UTF",  "WMF",  "XML",  "PostScript", "OT", "GB", "InDesign", "InCopy", "OPI"};

// The table's entries grouped by first byte, each group in table order, so
// that a name is compared only with the few acronyms that share its first
// letter: this runs for every segment of every name shown in JavaScript.
struct AcronymsByFirstByte {
    static constexpr size_t kMaxGroup = 8;
    std::array<std::array<uint8_t, kMaxGroup>, 256> entries{};
    std::array<uint8_t, 256> count{};
};

constexpr AcronymsByFirstByte GroupAcronyms()
{
    AcronymsByFirstByte groups;
    for (size_t i = 0; i < kAcronyms.size(); ++i) {
        const auto first = static_cast<unsigned char>(kAcronyms[i][0]);
        groups.entries[first][groups.count[first]++] = static_cast<uint8_t>(i);
    }
    return groups;
}

// A group that outgrew kMaxGroup would index out of bounds here, which stops
// the compilation.
constexpr AcronymsByFirstByte kAcronymGroups = GroupAcronyms();

} // namespace

const std::array<std::string_view, 34> AcronymTable = kAcronyms;

namespace {

// The renderers work in place on one buffer: `from` marks where the text
// that a rule applies to begins, so the part before it (already finished
// segments, or whatever the caller had in the buffer) is never copied.

bool LowerLeadingAcronymAt(std::string& s, size_t from)
{
    const std::string_view rest = std::string_view(s).substr(from);
    if (rest.empty()) return false;
    const auto first = static_cast<unsigned char>(rest[0]);
    for (uint8_t k = 0; k < kAcronymGroups.count[first]; ++k) {
        const std::string_view acronym = kAcronyms[kAcronymGroups.entries[first][k]];
        if (rest.starts_with(acronym)) {
            text::LowerAsciiRange(s, from, acronym.size());
            return true;
        }
    }
    return false;
}

void ReplaceRest(std::string& s, size_t from, std::string_view replacement)
{
    s.replace(from, std::string::npos, replacement);
}

void ToJavaScriptNameAt(std::string& s, size_t from, bool typeName, std::string_view typePrefix)
{
    if (text::BeginsWith(std::string_view(s).substr(from), typePrefix)) {
        s.erase(from, typePrefix.size());
        // An enumeration type keeps the capital after its prefix.
        if (typeName) return;
    }
    if (!LowerLeadingAcronymAt(s, from) && from < s.size()) s[from] = text::LowerAscii(s[from]);

    // Only a whole remaining text can match, so in a path these renames touch
    // the last segment alone.
    const std::string_view rest = std::string_view(s).substr(from);
    if (rest == "export")
        ReplaceRest(s, from, "exportFile");
    else if (rest == "delete")
        ReplaceRest(s, from, "remove");
    else if (rest == "count")
        ReplaceRest(s, from, "length");
    else if (rest == "iDispatch")
        ReplaceRest(s, from, "object");
}

void ToJavaScriptPathAt(std::string& s, size_t base, bool typeName, std::string_view typePrefix)
{
    if (std::string_view(s).substr(base).starts_with("Application")) s.replace(base, 11, "app");

    // Each segment's rules are applied to the whole remaining text; then the
    // segment up to its "." is final.
    size_t from = base;
    while (s.find('.', from) != std::string::npos) {
        ToJavaScriptNameAt(s, from, typeName, typePrefix);
        const size_t dot = s.find('.', from);
        if (dot == std::string::npos) continue;  // the rules removed it: the loop ends
        from = dot + 1;
    }
    ToJavaScriptNameAt(s, from, typeName, typePrefix);

    if (base < s.size() && s[base] == '.') s.erase(base, 1);
}

} // namespace

bool LowerLeadingAcronym(std::string& text)
{
    return LowerLeadingAcronymAt(text, 0);
}

std::string ToJavaScriptName(std::string_view text, bool typeName, std::string_view typePrefix)
{
    std::string s(text);
    ToJavaScriptNameAt(s, 0, typeName, typePrefix);
    return s;
}

void AppendJavaScriptPath(std::string& out, std::string_view text, bool typeName, std::string_view typePrefix)
{
    const size_t base = out.size();
    out.append(text);
    ToJavaScriptPathAt(out, base, typeName, typePrefix);
}

void ConvertToJavaScriptPath(std::string& text, bool typeName, std::string_view typePrefix)
{
    ToJavaScriptPathAt(text, 0, typeName, typePrefix);
}

std::string ToJavaScriptPath(std::string_view text, bool typeName, std::string_view typePrefix)
{
    std::string s;
    AppendJavaScriptPath(s, text, typeName, typePrefix);
    return s;
}

} // namespace velmora
