#include "editor/bracket_context.h"

#include <vector>

namespace velmora {

namespace {

// The length of the leading typecast openings: each "(" that comes before
// the first "." of what follows the previous one (every "(" when no "."
// follows). `openings` receives their positions.
size_t LeadingCasts(std::u16string_view text, std::vector<size_t>* openings = nullptr)
{
    size_t start = 0;
    for (;;) {
        const std::u16string_view rest = text.substr(start);
        const size_t paren = rest.find(u'(');
        if (paren == std::u16string_view::npos) break;
        const size_t dot = rest.find(u'.');
        if (dot != std::u16string_view::npos && dot < paren) break;
        if (openings) openings->push_back(start + paren);
        start += paren + 1;
    }
    return start;
}

} // namespace

bool SkipDelphiParen(std::u16string_view text, size_t position, ScriptLanguage language)
{
    if (language != ScriptLanguage::Delphi || position >= text.size()) return false;
    const char16_t c = text[position];
    if (c != u'(' && c != u')') return false;
    std::vector<size_t> openings;
    LeadingCasts(text, &openings);
    if (c == u'(') {
        for (size_t opening : openings)
            if (opening == position) return true;
        return false;
    }
    // The ")" closes a cast when the "(" it pairs with opened one.
    std::vector<size_t> open;
    for (size_t i = 0; i <= position; ++i) {
        if (text[i] == u'(') {
            open.push_back(i);
        } else if (text[i] == u')' && !open.empty()) {
            const size_t paired = open.back();
            open.pop_back();
            if (i == position)
                for (size_t opening : openings)
                    if (opening == paired) return true;
        }
    }
    return false;
}

int CaretBracketContext(std::u16string_view text, int caret, ScriptLanguage language, int32_t& depth)
{
    if (caret < 2) return 0;
    std::u16string_view left = text.substr(0, std::min<size_t>(static_cast<size_t>(caret), text.size()));
    if (language == ScriptLanguage::Delphi) left = left.substr(LeadingCasts(left));
    // The brackets still open: a closing bracket ends the innermost open one
    // when that is of its kind; any other (such as the end of a cast) is
    // passed over.
    std::vector<char16_t> open;
    for (char16_t c : left) {
        if (c == u'(' || c == u'[')
            open.push_back(c);
        else if (!open.empty() && ((c == u')' && open.back() == u'(') || (c == u']' && open.back() == u'[')))
            open.pop_back();
    }
    depth += static_cast<int32_t>(open.size());
    if (open.empty()) return 0;
    return open.back() == u'(' ? 1 : 2;
}

} // namespace velmora
