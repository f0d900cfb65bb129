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

} // namespace velmora
