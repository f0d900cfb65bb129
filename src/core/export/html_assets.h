#pragma once

#include <string_view>

namespace velmora {

// The two files that every HTML reference shares: its style sheet and the
// script of its search box. Both are fixed texts; the names the search
// filters come from the reference's own "search-index.js".
std::string_view ReferenceStyleSheet();
std::string_view ReferenceSearchScript();

} // namespace velmora
