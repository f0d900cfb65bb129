#include "browser/incremental_search.h"

namespace velmora {

namespace {

char16_t FoldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

} // namespace

bool IncrementalSearchMatches(const QString& nodeText, const QString& typed)
{
    if (typed.size() > nodeText.size()) return false;
    for (qsizetype i = 0; i < typed.size(); ++i)
        if (FoldAscii(nodeText[i].unicode()) != FoldAscii(typed[i].unicode())) return false;
    return true;
}

} // namespace velmora
