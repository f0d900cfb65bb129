#pragma once

#include <string>
#include <string_view>

#include "common/ascii.h"

// Small byte-string operations shared by the renderers. Letter case is ASCII
// only: type-library names are ASCII, and other bytes pass through unchanged.
namespace velmora::text {

inline char LowerAscii(char c)
{
    return AsciiLower(c);
}

inline void LowerAsciiRange(std::string& s, size_t from, size_t count)
{
    for (size_t i = from; i < from + count && i < s.size(); ++i) s[i] = LowerAscii(s[i]);
}

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// A prefix test in which an empty prefix begins nothing, as a missing
// TypePrefix must not make every name look like an enumeration.
inline bool BeginsWith(std::string_view text, std::string_view prefix)
{
    return !prefix.empty() && text.starts_with(prefix);
}

// BeginsWith against the prefix with its ASCII letters lower-cased.
bool BeginsWithLowered(std::string_view text, std::string_view prefix);

// Whole-string equality ignoring ASCII letter case.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return EqualsIgnoringAsciiCase(a, b);
}

// Whether `text` contains `loweredPart` (given in lower case) when the
// letters of `text` are lower-cased.
bool ContainsIgnoringCase(std::string_view text, std::string_view loweredPart);

// Replaces every occurrence of `from` (left to right, not overlapping).
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

} // namespace velmora::text
