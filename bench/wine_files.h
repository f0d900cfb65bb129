#pragma once

#include <string>

namespace velmora::bench {

// Wine's mshtml.tlb (1.2 MB, the largest type library at hand), or "" when
// Wine is not installed. $VELMORA_MSHTML names another file.
std::string MshtmlTypeLibrary();

} // namespace velmora::bench
