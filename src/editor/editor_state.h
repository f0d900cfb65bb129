#pragma once

#include <cstdint>

namespace velmora {

// The follow indicator's colour, which the editor's handlers also read back:
// lime while typing moves the tree, red while following is off or suspended,
// gray while the editor does not have the focus.
enum class FollowColour { Gray, Lime, Red };

// The path editor's state, owned by the path editor.
struct EditorState {
    // The editor's own key handling is active.
    bool FollowEnabled = false;
    // The caret is taken to stand inside a parameter list or an index bracket.
    bool InBrackets = false;
    // The number of brackets taken to be open; it may go below 0.
    int32_t BracketDepth = 0;
    // The text holds an assignment whose value is being typed.
    bool ValueMode = false;
    // The drag in progress carries the editor's text instead of a tree path.
    bool DragFromEditor = false;
    FollowColour Indicator = FollowColour::Gray;
};

} // namespace velmora
