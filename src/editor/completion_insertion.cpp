/*
 * Decides whether a chosen completion value is assigned to the focused member, and writes it into
 * the editor line by building the value, moving the caret to its insertion point, and replacing
 * any selection there.
 */
#include "editor/completion_insertion.h"

#include <algorithm>

#include "catalogue/collation.h"

namespace velmora {

bool AssignmentTest(const TLibentry* focusedEntry, std::string_view headingName)
{
    return focusedEntry && !focusedEntry->IsMethod && focusedEntry->ParamNames.empty() &&
           NamesEqual(focusedEntry->ResultType, headingName);
}

CompletionLine InsertCompletion(const CompletionChoice& choice, const CompletionLine& line, bool assignment,
                                ScriptLanguage language)
{
    // The constant's name is its node text up to the value part.
    std::u16string value = choice.EntryText.substr(0, choice.EntryText.find(u' '));
    // JavaScript qualifies the constant with its enumeration's name: heading Color and entry "Red
    // 1" give "Color.Red".
    if (language == ScriptLanguage::JavaScript) value = choice.HeadingText + u"." + value;
    if (!line.Text.empty() && line.Text.back() == u'=')
        value.insert(0, 1, u' ');
    else if (choice.MoreHeadingsFollow)
        value += u", ";

    CompletionLine out = line;
    std::u16string& text = out.Text;
    auto caretTo = [&out](size_t position) {
        out.Caret = static_cast<int>(std::min(position, out.Text.size()));
        out.SelectionLength = 0;
    };
    // An assignment gets its operator; an old value after it goes, so that
    // a new choice replaces it instead of joining it.
    auto ensureAssignment = [&] {
        const size_t equals = text.find(u'=');
        if (equals == std::u16string::npos) {
            text += language == ScriptLanguage::Delphi ? u" := " : u" = ";
            caretTo(text.size());
            return;
        }
        // Keeps at most two characters from "=" on, dropping any old value; "x =" becomes "x = ",
        // and the caret asked for at 5 is clamped to 4.
        text.resize(std::min(equals + 2, text.size()));
        text += u' ';
        caretTo(equals + 3);
    };
    const bool atStart = line.Caret <= 0;
    if (atStart) {
        caretTo(text.size());
        // A caret at the start puts a parameter before a closing ")" at the end, so "f()" takes it
        // between the brackets.
        if (!text.empty() && text.back() == u')')
            caretTo(text.size() - 1);
        else if (assignment)
            ensureAssignment();
    } else if (assignment) {
        ensureAssignment();
    }
    const size_t at = std::min(static_cast<size_t>(std::max(out.Caret, 0)), text.size());
    const size_t replaced = std::min(static_cast<size_t>(std::max(out.SelectionLength, 0)), text.size() - at);
    text.replace(at, replaced, value);
    // A caret that began at the start goes back there; otherwise it follows the inserted value.
    caretTo(atStart ? 0 : at + value.size());
    return out;
}

} // namespace velmora
