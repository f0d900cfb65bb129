#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A pattern as users type it into a find box. Letter case is ignored (ASCII,
// as the catalogue collation folds it); a plain text matches anywhere in a
// name; "*" stands for any run of characters and "?" for exactly one; a
// leading "^" ties the pattern to the start of the name and a trailing "$" to
// its end. Every other character stands for itself. The empty pattern
// matches every name.
class NamePattern {
public:
    explicit NamePattern(std::string_view pattern);

    bool Matches(std::string_view name) const;

private:
    // The pattern folded to lower case, without its anchors, with "*" added
    // at each end that is not anchored.
    std::string glob_;
    // Neither wildcard nor anchor: a plain search for the text inside.
    bool plain_ = false;
    std::string plainText_;
};

} // namespace velmora
