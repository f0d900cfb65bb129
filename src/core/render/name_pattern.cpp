#include "render/name_pattern.h"

#include "render/text_ops.h"

namespace velmora {

namespace {

// Glob matching with "*" and "?" over the name's folded bytes. On a mismatch
// the last "*" takes one more character and the rest is tried again, so no
// call recurses and a name is scanned in at most pattern-length passes.
bool MatchesGlob(std::string_view glob, std::string_view name)
{
    size_t g = 0;
    size_t n = 0;
    size_t starAt = std::string_view::npos;
    size_t starName = 0;
    while (n < name.size()) {
        if (g < glob.size() && glob[g] == '*') {
            starAt = g++;
            starName = n;
        } else if (g < glob.size() && (glob[g] == '?' || glob[g] == text::LowerAscii(name[n]))) {
            ++g;
            ++n;
        } else if (starAt != std::string_view::npos) {
            g = starAt + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (g < glob.size() && glob[g] == '*') ++g;
    return g == glob.size();
}

} // namespace

NamePattern::NamePattern(std::string_view pattern)
{
    const bool anchoredStart = pattern.starts_with('^');
    if (anchoredStart) pattern.remove_prefix(1);
    const bool anchoredEnd = pattern.ends_with('$');
    if (anchoredEnd) pattern.remove_suffix(1);

    std::string folded(pattern);
    text::LowerAsciiRange(folded, 0, folded.size());
    plain_ = !anchoredStart && !anchoredEnd && folded.find_first_of("*?") == std::string::npos;
    if (plain_) {
        plainText_ = std::move(folded);
        return;
    }
    if (!anchoredStart) glob_ += '*';
    glob_ += folded;
    if (!anchoredEnd) glob_ += '*';
}

bool NamePattern::Matches(std::string_view name) const
{
    if (plain_) return text::ContainsIgnoringCase(name, plainText_);
    return MatchesGlob(glob_, name);
}

} // namespace velmora
