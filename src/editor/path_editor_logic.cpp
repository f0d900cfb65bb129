/*
 * Decides what the path editor does for a key or a click without touching any widget. Each call
 * builds a Run from the line, its caret and the state, consults and moves the FollowTree as
 * needed, and returns an EditorOutcome for the caller to apply. Run keeps a working copy of the
 * text and caret, so later steps of one handler see earlier edits, and records every change in the
 * outcome. The state moves between following (lime), inside brackets (red, counted by
 * BracketDepth) and assignment value mode (red). Only the tree is changed directly; text, caret,
 * status, clipboard, completion and beeps travel back in the outcome.
 */
#include "editor/path_editor_logic.h"

#include <algorithm>

#include "editor/bracket_context.h"

namespace velmora {

namespace {

std::u16string_view Before(std::u16string_view text, char16_t c)
{
    // find gives npos when c is missing and min clamps it, so the whole text comes back;
    // Before("Count: Integer", ':') is "Count".
    return text.substr(0, std::min(text.find(c), text.size()));
}

std::u16string_view TrimmedRight(std::u16string_view text)
{
    while (!text.empty() && (text.back() == u' ' || text.back() < u' ')) text.remove_suffix(1);
    return text;
}

bool Contains(std::u16string_view text, std::u16string_view part)
{
    return text.find(part) != std::u16string_view::npos;
}

} // namespace

// One handler's run: the working line and state, and the outcome being built.
class PathEditorLogic::Run {
public:
    Run(PathEditorLogic& logic, const EditorLine& line, const EditorState& state)
        : tree_(logic.tree_), delphi_(logic.language_ == ScriptLanguage::Delphi),
          javaScript_(logic.language_ == ScriptLanguage::JavaScript), language_(logic.language_),
          text_(line.Text), caret_(line.Caret)
    {
        // Text and Caret stay empty unless a handler sets them, so an untouched outcome changes
        // only what the state copy records.
        out_.State = state;
    }

    EditorOutcome KeyDown(const EditorKey& key);
    EditorOutcome MouseUp();

private:
    EditorState& State() { return out_.State; }
    char16_t Last() const { return text_.empty() ? u'\0' : text_.back(); }
    // The character at 1-based position `p` (left of a caret at p); none
    // outside the text.
    char16_t At(int p) const { return p >= 1 && p <= static_cast<int>(text_.size()) ? text_[p - 1] : u'\0'; }
    // The part of the text after its last ".".
    std::u16string Segment() const
    {
        const size_t dot = text_.rfind(u'.');
        // With no dot the whole text is the segment; "app.Cap" gives "Cap".
        return dot == std::u16string::npos ? text_ : text_.substr(dot + 1);
    }

    void SetText(std::u16string text)
    {
        // As the line does when the program sets its text.
        text_ = std::move(text);
        // Caret 0 mirrors what SetLineText will do; Caret is reset so that only a later CaretToEnd
        // decides where the caret ends up.
        caret_ = 0;
        out_.Text = text_;
        out_.Caret.reset();
    }
    void CaretToEnd()
    {
        caret_ = static_cast<int>(text_.size());
        out_.Caret = caret_;
    }
    void Indicator(FollowColour colour) { State().Indicator = colour; }
    void Show() { out_.Completion = CompletionRequest::Show; }
    void Hide() { out_.Completion = CompletionRequest::Hide; }
    void Expand() { tree_.ExpandFocusedNode(); }
    void EnterBracketLevel()
    {
        State().InBrackets = true;
        Indicator(FollowColour::Red);
        ++State().BracketDepth;
    }
    void LeaveBracketLevel()
    {
        // Only closing the outermost level leaves brackets; depth 2 becomes 1 and the indicator
        // stays red.
        if (--State().BracketDepth == 0) {
            State().InBrackets = false;
            Indicator(FollowColour::Lime);
        }
    }
    // The "=" (or "+") is not inserted, and the status line says why; the
    // caret goes to the end, as the line's filter of a refused "=" puts it.
    void Refuse(std::u16string_view name, std::u16string_view why)
    {
        // For a read-only "Count : Integer" the status reads "Count is readonly!".
        out_.Status = std::u16string(TrimmedRight(name)) + std::u16string(why);
        out_.KeepKey = false;
        CaretToEnd();
    }
    bool Skipped(int position) const { return SkipDelphiParen(text_, static_cast<size_t>(position), language_); }

    void ArrowKey(bool left);
    void Semicolon();
    void Equals();
    void Period();
    void OpenBracket();
    void OpenParenthesis();
    void OtherKey(const EditorKey& key);
    void CompleteElement(bool cutAtParenthesis = false);
    void FollowSearch(const std::u16string& segment, const EditorKey& key);

    FollowTree& tree_;
    const bool delphi_;
    const bool javaScript_;
    const ScriptLanguage language_;
    std::u16string text_;
    int caret_;
    EditorOutcome out_;
};

EditorOutcome PathEditorLogic::Edit1KeyDown(const EditorKey& key, const EditorLine& line, const EditorState& state)
{
    // A fresh Run per call: nothing of one key's working text survives into the next except
    // through the returned outcome.
    return Run(*this, line, state).KeyDown(key);
}

EditorOutcome PathEditorLogic::Edit1MouseUp(const EditorLine& line, const EditorState& state)
{
    return Run(*this, line, state).MouseUp();
}

bool PathEditorLogic::Edit1KeyPress(char16_t character, std::u16string_view status)
{
    // These are the endings Refuse writes, so a "=" stays out while such a refusal is on the
    // status line.
    return character == u'=' &&
           (Contains(status, u"readonly!") || Contains(status, u"function!") || Contains(status, u"method!"));
}

std::u16string PathEditorLogic::NameOfNodeText(std::u16string_view nodeText, bool cutAtParenthesis)
{
    // "Add (Item: Variant): Integer" cuts at " (" to "Add"; "Count: Integer" has none and cuts at
    // ":" to "Count".
    size_t cut = nodeText.find(u" (");
    if (cut == std::u16string_view::npos) cut = nodeText.find(u':');
    if (cutAtParenthesis) cut = std::min(cut, nodeText.find(u'('));
    // min with the size covers npos when no cut was found, keeping the whole text.
    return std::u16string(nodeText.substr(0, std::min(cut, nodeText.size())));
}

EditorOutcome PathEditorLogic::Run::KeyDown(const EditorKey& key)
{
    // With no nodes or following off, the outcome leaves text and state as they were and the key
    // goes through.
    if (!tree_.HasNodes() || !State().FollowEnabled) return out_;
    // Each handled key clears the status line, so an earlier refusal disappears at the next key.
    out_.Status = std::u16string();
    switch (key.Code) {
    case KeyCode::Left:
    case KeyCode::Right:
        if (!text_.empty()) ArrowKey(key.Code == KeyCode::Left);
        return out_;
    case KeyCode::Semicolon:
        Semicolon();
        return out_;
    case KeyCode::Equals:
        Equals();
        return out_;
    case KeyCode::Period:
        // Inside brackets or an assignment, or on an empty line, a period falls through to
        // OtherKey.
        if (!State().InBrackets && !State().ValueMode && !text_.empty()) {
            Period();
            return out_;
        }
        break;
    case KeyCode::OpenBracket:
        // In Visual Basic "[" opens nothing and falls through to OtherKey.
        if (language_ != ScriptLanguage::VisualBasic) {
            OpenBracket();
            return out_;
        }
        break;
    case KeyCode::Digit9:
        // Shift with 9 is taken as "("; a plain 9 is an ordinary key.
        if (key.Shift) {
            OpenParenthesis();
            return out_;
        }
        break;
    case KeyCode::End:
        CompleteElement();
        return out_;
    default:
        break;
    }
    // Ctrl combinations and bare modifier keys never start a search.
    if (!key.Ctrl && !IsModifierKey(key.Code)) OtherKey(key);
    return out_;
}

void PathEditorLogic::Run::ArrowKey(bool left)
{
    if (left) {
        const char16_t c = At(caret_);
        // Moving left passes the character left of the caret: over ")" or "]" it goes into a
        // bracket, over "(" or "[" out of one.
        if (c == u']' || (c == u')' && !Skipped(caret_ - 1))) {
            EnterBracketLevel();
            Show();
        } else if ((c == u'(' || c == u'[') && !Skipped(caret_ - 1)) {
            LeaveBracketLevel();
            Hide();
        } else if ((delphi_ && c == u':') || (!delphi_ && c == u'=')) {
            State().ValueMode = false;
            Hide();
            Indicator(FollowColour::Lime);
        } else if (c == u';') {
            Expand();
            Show();
        }
        return;
    }
    // Moving right passes the character right of the caret, at 1-based position caret_+1.
    const char16_t c = At(caret_ + 1);
    if ((c == u'(' || c == u'[') && !Skipped(caret_)) {
        EnterBracketLevel();
        Show();
    } else if (c == u']' || (c == u')' && !Skipped(caret_))) {
        LeaveBracketLevel();
        Hide();
    } else if (c == u'=') {
        State().ValueMode = true;
        Indicator(FollowColour::Red);
        Expand();
        Show();
    } else if (State().ValueMode && c == u';') {
        Hide();
    }
}

void PathEditorLogic::Run::Semicolon()
{
    // After a closing bracket the element is already complete; otherwise the focused node's name
    // replaces the last segment first.
    if (Last() != u')' && Last() != u']') CompleteElement();
    // The ";" goes where the copied statement has it: at the end.
    CaretToEnd();
    // "app.Caption" goes to the clipboard as "app.Caption;".
    out_.Clipboard = text_ + u";";
    Hide();
}

void PathEditorLogic::Run::Equals()
{
    const std::optional<FollowNode> node = tree_.FocusedNode();
    // A method is refused before completing, leaving the typed text; a read-only property is
    // completed first, then refused.
    if (node && node->IsMethod) {
        Refuse(Before(node->Text, u'('), javaScript_ ? u" is a method!" : u" is a function!");
        return;
    }
    CompleteElement();
    if (node && node->ReadOnly) {
        Refuse(Before(node->Text, u':'), u" is readonly!");
        return;
    }
    // Delphi gets " :" so the kept "=" makes ":="; other languages get a blank before the "=".
    SetText(text_ + (delphi_ ? u" :" : u" "));
    CaretToEnd();
    State().ValueMode = true;
    Indicator(FollowColour::Red);
    Expand();
    Show();
}

void PathEditorLogic::Run::Period()
{
    // Not after a closing bracket: the typed segment is completed to the node's name.
    if (Last() != u')' && Last() != u']') {
        CompleteElement();
        CaretToEnd();
    } else if (delphi_) {
        // Closes the cast that "[" opened.
        SetText(text_ + u")");
        CaretToEnd();
    }
    // Expanding opens the children that the next segment is searched among.
    Expand();
}

void PathEditorLogic::Run::OpenBracket()
{
    // A nested "[" only counts a level; nothing is completed or searched.
    if (State().InBrackets) {
        ++State().BracketDepth;
        return;
    }
    CompleteElement();
    CaretToEnd();
    Expand();
    // The collection's item member, among the children just opened.
    if (!tree_.FocusedNode()) tree_.FocusFirstNode();
    if (!tree_.FocusItemNode()) out_.Beep = true;
    if (delphi_) {
        // The item is cast to its type before any member of it is used.
        const std::optional<FollowNode> item = tree_.FocusedNode();
        // With "app.Items" and an item of result type "TItem", the line becomes "TItem(app.Items";
        // a period after the closing "]" adds the ")".
        SetText((item ? item->ResultType : std::u16string()) + u"(" + text_);
        CaretToEnd();
    }
    ++State().BracketDepth;
    State().InBrackets = true;
    Indicator(FollowColour::Red);
}

void PathEditorLogic::Run::OpenParenthesis()
{
    Expand();
    Show();
    // cutAtParenthesis makes "Add(Item)" complete to "Add" even with no blank before "(".
    CompleteElement(true);
    CaretToEnd();
    ++State().BracketDepth;
    State().InBrackets = true;
    Indicator(FollowColour::Red);
}

void PathEditorLogic::Run::OtherKey(const EditorKey& key)
{
    const bool backspace = key.Code == KeyCode::Backspace;
    if (State().ValueMode) {
        // In value mode only Backspace matters, judged by the character it is about to remove.
        if (!backspace) return;
        if ((delphi_ && Last() == u':') || (!delphi_ && Last() == u'=')) {
            State().ValueMode = false;
            Indicator(FollowColour::Lime);
            Hide();
        } else if (Last() == u';') {
            Expand();
            Show();
            Indicator(FollowColour::Red);
        }
        return;
    }
    if (State().InBrackets) {
        // Shift with 0 is taken as ")".
        const bool closeParenthesis = key.Code == KeyCode::Digit0 && key.Shift;
        const bool backOverOpening = backspace && (Last() == u'(' || Last() == u'[');
        if (key.Code == KeyCode::CloseBracket || backOverOpening || closeParenthesis) {
            LeaveBracketLevel();
            if (closeParenthesis || backspace) Hide();
        }
        return;
    }
    FollowSearch(Segment(), key);
}

void PathEditorLogic::Run::CompleteElement(bool cutAtParenthesis)
{
    // Inside a bracket's content, completing only ends the bracket state; right after "(" or "["
    // it goes on to complete the name.
    if (State().InBrackets && Last() != u'(' && Last() != u'[') {
        State().InBrackets = false;
        return;
    }
    // Any "=" in the line means an assignment is being written, and no name is completed into it.
    State().ValueMode = Contains(text_, u"=");
    if (State().ValueMode) return;
    const std::optional<FollowNode> node = tree_.FocusedNode();
    if (!node) return;
    const std::u16string name = NameOfNodeText(node->Text, cutAtParenthesis);
    const size_t dot = text_.rfind(u'.');
    // Only the last segment is replaced: "app.Cap" with "Caption: string" focused becomes
    // "app.Caption"; a Delphi line without a dot turns "Application" into "app".
    if (dot != std::u16string::npos)
        SetText(text_.substr(0, dot + 1) + name);
    else if (delphi_ && name == u"Application")
        SetText(u"app");
    else
        SetText(name);
}

void PathEditorLogic::Run::FollowSearch(const std::u16string& segment, const EditorKey& key)
{
    // The search needs a focused node to start from.
    if (!tree_.FocusedNode()) tree_.FocusFirstNode();
    bool matched;
    if (key.Code == KeyCode::Backspace) {
        // Backspace searches backwards for the segment less its last character; with one character
        // or none there is nothing left to search.
        if (segment.size() <= 1) return;
        matched = tree_.FollowSearch(std::u16string_view(segment).substr(0, segment.size() - 1),
                                     SearchFrom::BeforeFocused);
    } else {
        // The search runs ahead of the line: it looks for the text the key
        // is about to make. The key's character is the one its code stands
        // for: capitals for letters.
        const std::u16string typed = segment + static_cast<char16_t>(key.Code);
        // An empty segment starts a new level and searches after the focused node; "Ca" with key P
        // looks for "CaP" from the focused node on, so it may stay where it is.
        matched = tree_.FollowSearch(typed, segment.empty() ? SearchFrom::AfterFocused : SearchFrom::Focused);
    }
    if (!matched) out_.Beep = true;
}

EditorOutcome PathEditorLogic::Run::MouseUp()
{
    // The bracket state is rebuilt from the text around the caret, not carried over from earlier
    // keys.
    State().BracketDepth = 0;
    if (CaretBracketContext(text_, caret_, language_, State().BracketDepth) != 0) {
        State().InBrackets = true;
        Indicator(FollowColour::Red);
    } else {
        State().InBrackets = false;
    }
    // An assignment holds from its "=" on; a text without one has none.
    const size_t equals = text_.find(u'=');
    // For "a.b = 5" the "=" is at index 4, so value mode needs a caret of 6 or more, one character
    // past the "=".
    State().ValueMode = equals != std::u16string::npos && static_cast<int>(equals) + 1 < caret_;
    if (State().ValueMode) {
        Indicator(FollowColour::Red);
        Show();
    } else {
        Hide();
        // Outside brackets and assignments the typed path is followed again.
        if (!State().InBrackets && State().FollowEnabled) Indicator(FollowColour::Lime);
    }
    return out_;
}

} // namespace velmora
