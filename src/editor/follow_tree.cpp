/*
 * Tells whether a tree node's text names an Item member, by a case-insensitive "item" prefix and
 * the character after it.
 */
#include "editor/follow_tree.h"

#include "common/ascii.h"

namespace velmora {

bool IsItemNodeText(std::u16string_view text)
{
    static constexpr std::u16string_view kItem = u"item";
    if (text.size() < kItem.size()) return false;
    for (size_t i = 0; i < kItem.size(); ++i)
        if (AsciiLower(text[i]) != kItem[i]) return false;
    if (text.size() == kItem.size()) return true;
    const char16_t next = text[kItem.size()];
    // So "Items" fails on its "s", while "Item (Index)" and "item: Variant" pass.
    return next == u' ' || next == u'(' || next == u':';
}

} // namespace velmora
