#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The UTF-8 form of `bytes` as HTML text or attribute value: "&", "<", ">",
// quotes escaped, control characters as spaces.
void AppendHtmlText(std::string& out, std::string_view bytes);

// A description as HTML: its " / " line breaks (the catalogue's, as the
// information panel splits them) as <br>.
void AppendHtmlDescription(std::string& out, std::string_view description);

} // namespace velmora
