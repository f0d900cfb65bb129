#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/editor_key.h"
#include "editor/editor_state.h"
#include "editor/follow_tree.h"
#include "render/render_context.h"

namespace velmora {

// The editor line as the handlers see it.
struct EditorLine {
    std::u16string Text;
    // The number of characters left of the caret; with text selected, left
    // of the selection's start.
    int Caret = 0;
};

// What the editor asks of the completion pop-up.
enum class CompletionRequest { None, Show, Hide };

// What a handler decided. The widget applies it in this order: the text
// (which puts the caret at 0), the caret, the state, the status line, the
// clipboard, the pop-up, the beep; then the key's own effect, if it keeps it.
struct EditorOutcome {
    EditorState State;
    // The text the program sets, or nothing when it stays.
    std::optional<std::u16string> Text;
    // Where the caret goes, or nothing when it stays.
    std::optional<int> Caret;
    // The status line's new text (empty clears it), or nothing to leave it.
    std::optional<std::u16string> Status;
    // A statement for the clipboard.
    std::optional<std::u16string> Clipboard;
    // Show the pop-up for the tree's focused node, or hide it.
    CompletionRequest Completion = CompletionRequest::None;
    // The key goes on to the line: its character is inserted, or the caret
    // moves as the key moves it.
    bool KeepKey = true;
    // A follow search found nothing.
    bool Beep = false;
};

// The path editor's decisions, apart from the widget: what a key does to the
// line, the editor state and the tree while the tree follows the typed path,
// and what a click reads back from the caret. It sees the line as text and
// caret, and the tree through FollowTree, which it also drives: a key may
// expand the focused node or move the tree's focus, and "[" then reads the
// node its own search found.
class PathEditorLogic {
public:
    PathEditorLogic(FollowTree& tree, ScriptLanguage language) : tree_(tree), language_(language) {}

    // A key going down, before the line applies it. With following off, or
    // an empty tree, the key is ordinary typing and the status line stays.
    EditorOutcome Edit1KeyDown(const EditorKey& key, const EditorLine& line, const EditorState& state);

    // A mouse button released over the editor: the bracket and assignment
    // state is read anew from the caret.
    EditorOutcome Edit1MouseUp(const EditorLine& line, const EditorState& state);

    // Whether a character about to be inserted is dropped: a "=" while the
    // status line still refuses one. The caret then goes to the end.
    static bool Edit1KeyPress(char16_t character, std::u16string_view status);

    // The name a node text gives the path: cut before " (", failing that
    // before ":". With `cutAtParenthesis`, also before a "(" that follows the
    // name directly (a JavaScript method's "()").
    static std::u16string NameOfNodeText(std::u16string_view nodeText, bool cutAtParenthesis = false);

private:
    class Run;

    FollowTree& tree_;
    ScriptLanguage language_;
};

} // namespace velmora
