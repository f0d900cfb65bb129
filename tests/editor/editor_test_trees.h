#pragma once

#include <ostream>
#include <string>

#include "editor/fake_follow_tree.h"
#include "editor/path_editor_logic.h"

namespace velmora::test {

// The widget example as the tree shows it in JavaScript: Application opens
// into activeWidget, name, quit, visible and the widgets collection, whose
// Item leads to parts and their Item and close.
inline FakeFollowTree JavaScriptTree()
{
    return FakeFollowTree({
        {0, u"app"},
        {1, u"activeWidget: Widget", false, false, u"Widget"},
        {1, u"name: string; readonly", false, true, u"string"},
        {1, u"quit()", true, false, u"void"},
        {1, u"visible: boolean", false, false, u"boolean"},
        {1, u"widgets: Widgets", false, true, u"Widgets"},
        {2, u"add(): Widget", true, false, u"Widget"},
        {2, u"count: integer; readonly", false, true, u"integer"},
        {2, u"item (Index: variant): widget", true, false, u"Widget"},
        {3, u"parts: parts; readonly", false, true, u"Parts"},
        {4, u"item (Index: variant): part", true, false, u"Part"},
        {5, u"close()", true, false, u"void"},
        {0, u"widget"},
        {0, u"WidgetKind"},
        {1, u"squareKind (const: 2 = $00000002)"},
    });
}

// The same in Visual Basic and Delphi, whose texts are alike; with
// `showParameters` cleared, as "Show parameters" leaves them.
inline FakeFollowTree BasicTree(bool showParameters = true)
{
    const std::u16string add = showParameters ? u"Add (At: idPlacement): Widget" : u"Add: Widget";
    const std::u16string widget = showParameters ? u"Item (Index: variant): Widget" : u"Item: Widget";
    const std::u16string part = showParameters ? u"Item (Index: variant): Part" : u"Item: Part";
    return FakeFollowTree({
        {0, u"Application"},
        {1, u"ActiveWidget: Widget", false, false, u"Widget"},
        {1, u"Name: string; readonly", false, true, u"string"},
        {1, u"Quit", true, false, u"void"},
        {1, u"Visible: boolean", false, false, u"boolean"},
        {1, u"Widgets: Widgets; readonly", false, true, u"Widgets"},
        {2, add, true, false, u"Widget"},
        {2, u"Count: integer; readonly", false, true, u"integer"},
        {2, widget, true, false, u"Widget"},
        {3, u"Parts: Parts; readonly", false, true, u"Parts"},
        {4, part, true, false, u"Part"},
        {5, u"Close", true, false, u"void"},
        {0, u"Widget"},
        {0, u"idWidgetKind"},
        {1, u"idSquareKind (const: 2 = $00000002)"},
    });
}

inline std::string Narrow(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

inline const char* LanguageName(ScriptLanguage language)
{
    switch (language) {
    case ScriptLanguage::VisualBasic: return "Visual Basic";
    case ScriptLanguage::Delphi: return "Delphi";
    case ScriptLanguage::JavaScript: break;
    }
    return "JavaScript";
}

// The editor line driven as the widget drives it: each key goes through the
// logic, whose outcome is applied, and then has its own effect on the line
// unless the logic kept it out (a character is inserted at the caret; End,
// the arrows and Backspace move or delete as a line edit does).
class Typist {
public:
    Typist(FollowTree& tree, ScriptLanguage language, std::u16string text = u"", int caret = -1)
        : tree_(tree), language_(language)
    {
        line_.Text = std::move(text);
        line_.Caret = caret < 0 ? static_cast<int>(line_.Text.size()) : caret;
        state_.FollowEnabled = true;
        state_.Indicator = FollowColour::Lime;
    }

    // Presses a key; `typed` is the character it types (none for keys that
    // type none).
    const EditorOutcome& Press(const EditorKey& key, char16_t typed = u'\0');
    // Types the characters one key each, as a US keyboard makes them.
    void Type(std::u16string_view characters);

    const std::u16string& Text() const { return line_.Text; }
    int Caret() const { return line_.Caret; }
    EditorState& State() { return state_; }
    const std::u16string& Status() const { return status_; }
    const std::u16string& Clipboard() const { return clipboard_; }
    const EditorOutcome& Last() const { return last_; }
    int Beeps() const { return beeps_; }

private:
    FollowTree& tree_;
    ScriptLanguage language_;
    EditorLine line_;
    EditorState state_;
    std::u16string status_;
    std::u16string clipboard_;
    EditorOutcome last_;
    int beeps_ = 0;
};

// The key that types a character on a US keyboard.
EditorKey KeyOf(char16_t character);
inline EditorKey Key(int code, bool shift = false, bool ctrl = false)
{
    return EditorKey{code, shift, ctrl};
}

} // namespace velmora::test
