/*
 * Two case-insensitive prefix tests for the tree's incremental search, one on UTF-16 strings and
 * one on bytes. Each refuses a typed text longer than the node text before comparing any
 * characters.
 */
#include "browser/incremental_search.h"

#include "common/ascii.h"

namespace velmora {

bool IncrementalSearchMatches(const QString& nodeText, const QString& typed)
{
    if (typed.size() > nodeText.size()) return false;
    for (qsizetype i = 0; i < typed.size(); ++i)
        if (AsciiLower(nodeText[i].unicode()) != AsciiLower(typed[i].unicode())) return false;
    return true;
}

bool IncrementalSearchMatchesBytes(std::string_view nodeText, std::string_view typedAscii)
{
    if (typedAscii.size() > nodeText.size()) return false;
    for (size_t i = 0; i < typedAscii.size(); ++i)
        if (AsciiLower(nodeText[i]) != AsciiLower(typedAscii[i])) return false;
    return true;
}

} // namespace velmora
