/*
 * Case-folding prefix and substring tests and a replace-every-occurrence edit over byte strings,
 * folding ASCII letters only through LowerAscii.
 */
#include "render/text_ops.h"

namespace velmora::text {

bool BeginsWithLowered(std::string_view text, std::string_view prefix)
{
    if (prefix.empty() || text.size() < prefix.size()) return false;
    // Only the prefix is folded, so a text byte must already be lower case: "idAlign" begins with
    // prefix "ID", "IdAlign" does not.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (text[i] != LowerAscii(prefix[i])) return false;
    return true;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view loweredPart)
{
    if (loweredPart.empty()) return true;
    const char first = loweredPart[0];
    const bool letter = first >= 'a' && first <= 'z';
    for (size_t i = 0; i + loweredPart.size() <= text.size(); ++i) {
        // A first character that is not a letter can be searched for as it is.
        if (!letter) {
            // A letter cannot be found this way, since the text may hold it in upper case.
            i = text.find(first, i);
            if (i == std::string_view::npos || i + loweredPart.size() > text.size()) return false;
        }
        size_t k = 0;
        while (k < loweredPart.size() && LowerAscii(text[i + k]) == loweredPart[k]) ++k;
        if (k == loweredPart.size()) return true;
    }
    return false;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty()) return;
    size_t hit = text.find(from);
    if (hit == std::string::npos) return;
    std::string out;
    // Room for four growing replacements; more just reallocate.
    out.reserve(text.size() + (to.size() > from.size() ? 4 * (to.size() - from.size()) : 0));
    size_t start = 0;
    while (hit != std::string::npos) {
        out.append(text, start, hit - start);
        out.append(to);
        start = hit + from.size();
        // Resuming after the match keeps hits apart: "aaa" with "aa" replaces once.
        hit = text.find(from, start);
    }
    out.append(text, start);
    text.swap(out);
}

} // namespace velmora::text
