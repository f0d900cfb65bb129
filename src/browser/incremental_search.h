#pragma once

#include <QString>

namespace velmora {

// The comparison of the tree's incremental search: the first n characters of
// the node's text (all of it when shorter), n being the length of the typed
// text, equal to the typed text without regard to the case of the ASCII
// letters. A typed text longer than the node's text never matches.
bool IncrementalSearchMatches(const QString& nodeText, const QString& typed);

} // namespace velmora
