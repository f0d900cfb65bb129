#include "render/script_path.h"

#include "render/text_ops.h"

namespace velmora {

std::string FinishCopyText(std::string_view path, ScriptLanguage language)
{
    // The node's own value or type text is not part of a statement.
    size_t cut = path.find(" (const");
    if (cut == std::string_view::npos) cut = path.find(':');
    std::string text(path.substr(0, cut));

    text::ReplaceAll(text, "[Index]", language == ScriptLanguage::Delphi ? "[1]" : "[0]");

    // A focused property with parameters ends in its name and the start of
    // its parameter list: in Delphi and JavaScript that is an index bracket.
    if (language != ScriptLanguage::VisualBasic && text::ContainsIgnoringCase(text, ".item (index")) {
        if (language == ScriptLanguage::JavaScript)
            text::ReplaceAll(text, ".item (Index", "[");
        else if (language == ScriptLanguage::Delphi)
            text::ReplaceAll(text, ".Item (Index", "[");
    }
    return text;
}

void EndStatement(std::string& text)
{
    if (!text.empty() && text.back() != ';') text += ';';
}

} // namespace velmora
