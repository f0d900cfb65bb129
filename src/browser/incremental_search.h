#pragma once

#include <QString>

#include <string_view>

namespace velmora {

// The comparison of the tree's incremental search: the first n characters of
// the node's text (all of it when shorter), n being the length of the typed
// text, equal to the typed text without regard to the case of the ASCII
// letters. A typed text longer than the node's text never matches.
bool IncrementalSearchMatches(const QString& nodeText, const QString& typed);

// The same comparison on a node text as the catalogue holds it (bytes), for
// a typed text of ASCII characters only. Exact: whichever way the bytes are
// read (UTF-8 or Windows-1252), a byte below 128 is that ASCII character and
// every other byte is part of a character beyond ASCII.
bool IncrementalSearchMatchesBytes(std::string_view nodeText, std::string_view typedAscii);

} // namespace velmora
