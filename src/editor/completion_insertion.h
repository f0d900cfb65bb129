#pragma once

#include <string>
#include <string_view>

#include "catalogue/paramlist.h"
#include "render/render_context.h"

namespace velmora {

// The value chosen in the completion pop-up, as its nodes show it.
struct CompletionChoice {
    // The chosen constant's node text: its name, a blank and its value part.
    std::u16string EntryText;
    // The text of the heading it stands under (the enumeration's name).
    std::u16string HeadingText;
    // Another heading follows this one: the value is one of several
    // parameters, and ", " leads on to the next.
    bool MoreHeadingsFollow = false;
};

// The editor line before and after an insertion.
struct CompletionLine {
    std::u16string Text;
    // Characters left of the caret, or of the selection's start.
    int Caret = 0;
    int SelectionLength = 0;
};

// Whether the chosen value is assigned to the tree's focused member rather
// than passed as one of its parameters: the member is a property without
// parameters whose result is the heading's type. A method never takes an
// assignment, even when the parameter list its node shows names the type.
bool AssignmentTest(const TLibentry* focusedEntry, std::string_view headingName);

// Writes the chosen value into the line. After a typed "=" it goes after
// the operator (" = ", or " := " in Delphi, is added for an assignment that
// has none yet); a new choice after an existing "= value" replaces that
// value; a parameter goes in at the caret, before a closing ")" at the end
// when the caret stands at the start (where the focus arriving by keyboard
// leaves it, and where it is put back afterwards).
CompletionLine InsertCompletion(const CompletionChoice& choice, const CompletionLine& line, bool assignment,
                                ScriptLanguage language);

} // namespace velmora
