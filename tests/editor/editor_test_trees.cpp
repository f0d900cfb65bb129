/*
 * Turns characters into the keys a US keyboard sends and runs a Typist's key presses through
 * PathEditorLogic. Each Press builds a fresh logic over the shared tree and language. It applies
 * the outcome to the Typist's line, state, status, clipboard and beep count. Only when the logic
 * kept the key does the key then edit the line itself. Type calls Press once per character.
 */
#include "editor/editor_test_trees.h"

#include <algorithm>

#include "editor/editor_key_map.h"

namespace velmora::test {

EditorKey KeyOf(char16_t character)
{
    // Qt names the keys of printable characters by their upper-case codes.
    const char16_t upper = character >= u'a' && character <= u'z' ? character - (u'a' - u'A') : character;
    return EditorKeyOf(upper, character >= u'A' && character <= u'Z' ? Qt::ShiftModifier : Qt::NoModifier);
}

const EditorOutcome& Typist::Press(const EditorKey& key, char16_t typed)
{
    PathEditorLogic logic(tree_, language_);
    last_ = logic.Edit1KeyDown(key, line_, state_);
    // A new text resets the caret to 0 before any outcome caret is applied, so text must come
    // before caret here.
    if (last_.Text) {
        line_.Text = *last_.Text;
        line_.Caret = 0;
    }
    if (last_.Caret) line_.Caret = *last_.Caret;
    state_ = last_.State;
    if (last_.Status) status_ = *last_.Status;
    if (last_.Clipboard) clipboard_ = *last_.Clipboard;
    if (last_.Beep) ++beeps_;
    if (!last_.KeepKey) return last_;
    // When Edit1KeyPress returns true for this character under the current status, the character
    // stays out of the line and the caret jumps to the end.
    if (typed != u'\0' && PathEditorLogic::Edit1KeyPress(typed, status_)) {
        line_.Caret = static_cast<int>(line_.Text.size());
        return last_;
    }
    const size_t caret = static_cast<size_t>(line_.Caret);
    switch (key.Code) {
    case KeyCode::End: line_.Caret = static_cast<int>(line_.Text.size()); break;
    case KeyCode::Left: line_.Caret = std::max(0, line_.Caret - 1); break;
    case KeyCode::Right: line_.Caret = std::min(static_cast<int>(line_.Text.size()), line_.Caret + 1); break;
    case KeyCode::Backspace:
        if (caret > 0) {
            line_.Text.erase(caret - 1, 1);
            --line_.Caret;
        }
        break;
    default:
        if (typed != u'\0') {
            line_.Text.insert(caret, 1, typed);
            ++line_.Caret;
        }
    }
    return last_;
}

void Typist::Type(std::u16string_view characters)
{
    for (char16_t c : characters) Press(KeyOf(c), c);
}

} // namespace velmora::test
