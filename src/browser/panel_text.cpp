/*
 * Splits a description into information-panel lines at each separator, trimming each part with a
 * local helper that treats control bytes, the space and DEL as blanks.
 */
#include "browser/panel_text.h"

namespace velmora {

namespace {

std::string_view TrimBlanksAndControls(std::string_view s)
{
    // The unsigned cast keeps bytes 0x80 and above as text: as plain char they may be negative and
    // would compare below the space.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace

std::vector<std::string> PanelLines(std::string_view description)
{
    constexpr std::string_view separator = " / ";
    if (description.find(separator) == std::string_view::npos) return {std::string(description)};
    std::vector<std::string> lines;
    for (;;) {
        const size_t at = description.find(separator);
        lines.emplace_back(TrimBlanksAndControls(description.substr(0, at)));
        if (at == std::string_view::npos) break;
        // Example: "a / b" gives "a", "", "b"; a trailing separator leaves an empty last part, so
        // "a / " gives "a", "", "".
        lines.emplace_back();
        description.remove_prefix(at + separator.size());
    }
    return lines;
}

} // namespace velmora
