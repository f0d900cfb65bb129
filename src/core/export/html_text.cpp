/*
 * Escapes catalogue bytes for HTML. Text is converted with ToUtf8 before escaping, and
 * descriptions are cut at each " / " into pieces joined by <br>.
 */
#include "export/html_text.h"

#include "export/utf8_text.h"

namespace velmora {

void AppendHtmlText(std::string& out, std::string_view bytes)
{
    const std::string text = ToUtf8(bytes);
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        // Bytes below 0x20 and DEL become spaces, so no tab or newline reaches the page text or an
        // attribute.
        default: out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? ' ' : c; break;
        }
    }
}

void AppendHtmlDescription(std::string& out, std::string_view description)
{
    for (size_t start = 0;;) {
        const size_t cut = description.find(" / ", start);
        // Trace for "A / B": cut is 1, so "A" is written; start becomes 4, the next find gives
        // npos, and "B" is written to the end.
        AppendHtmlText(out, description.substr(start, cut == std::string_view::npos ? cut : cut - start));
        if (cut == std::string_view::npos) return;
        out += "<br>";
        start = cut + 3;
    }
}

} // namespace velmora
