#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The lines of the information panel for a description: the text is split at
// every " / " (the reader's mark for a line break); each part, with blanks
// and control characters trimmed from both ends, becomes a line, with an
// empty line between two parts. A text without " / " is one line, untrimmed.
std::vector<std::string> PanelLines(std::string_view description);

} // namespace velmora
