// The path editor's keys, decided without widgets: the follow search, the
// completing keys, brackets and assignments, and following off.
#include <gtest/gtest.h>

#include "editor/editor_key_map.h"
#include "editor/editor_test_trees.h"

namespace velmora::test {
namespace {

constexpr ScriptLanguage VB = ScriptLanguage::VisualBasic;
constexpr ScriptLanguage Delphi = ScriptLanguage::Delphi;
constexpr ScriptLanguage JS = ScriptLanguage::JavaScript;

// showParameters only shapes the Visual Basic and Delphi tree; the JavaScript tree ignores it.
FakeFollowTree TreeFor(ScriptLanguage language, bool showParameters = true)
{
    return language == JS ? JavaScriptTree() : BasicTree(showParameters);
}

TEST(EditorKeyMapTest, EveryCharacterOfAKeyGivesItsUSKeyCode)
{
    // Each row maps a Qt key and its modifiers to the key code, Shift and Ctrl the editor should
    // see. A shifted character counts as its US base key with Shift even when Qt reports no
    // modifier: ":" is the ";" key with Shift, and "(" is 9 with Shift. The keypad modifier is
    // dropped, and a key that no US key types gives KeyCode::None.
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int code;
        bool shift;
        bool ctrl;
    } cases[] = {
        {Qt::Key_Semicolon, Qt::NoModifier, KeyCode::Semicolon, false, false},
        {Qt::Key_Colon, Qt::NoModifier, KeyCode::Semicolon, true, false},
        {Qt::Key_Equal, Qt::NoModifier, KeyCode::Equals, false, false},
        {Qt::Key_Plus, Qt::ShiftModifier, KeyCode::Equals, true, false},
        {Qt::Key_Period, Qt::NoModifier, KeyCode::Period, false, false},
        {Qt::Key_Greater, Qt::NoModifier, KeyCode::Period, true, false},
        {Qt::Key_BracketLeft, Qt::NoModifier, KeyCode::OpenBracket, false, false},
        {Qt::Key_BraceLeft, Qt::NoModifier, KeyCode::OpenBracket, true, false},
        {Qt::Key_BracketRight, Qt::NoModifier, KeyCode::CloseBracket, false, false},
        {Qt::Key_BraceRight, Qt::NoModifier, KeyCode::CloseBracket, true, false},
        {Qt::Key_ParenLeft, Qt::NoModifier, KeyCode::Digit9, true, false},
        {Qt::Key_ParenRight, Qt::NoModifier, KeyCode::Digit0, true, false},
        {Qt::Key_9, Qt::NoModifier, KeyCode::Digit9, false, false},
        {Qt::Key_0, Qt::KeypadModifier, KeyCode::Digit0, false, false},
        {Qt::Key_A, Qt::NoModifier, 'A', false, false},
        {Qt::Key_W, Qt::ShiftModifier, 'W', true, false},
        {Qt::Key_V, Qt::ControlModifier, 'V', false, true},
        {Qt::Key_Backspace, Qt::NoModifier, KeyCode::Backspace, false, false},
        {Qt::Key_End, Qt::ControlModifier, KeyCode::End, false, true},
        {Qt::Key_Left, Qt::ShiftModifier, KeyCode::Left, true, false},
        {Qt::Key_Right, Qt::NoModifier, KeyCode::Right, false, false},
        {Qt::Key_Shift, Qt::ShiftModifier, KeyCode::Shift, true, false},
        {Qt::Key_Space, Qt::NoModifier, KeyCode::Space, false, false},
        {Qt::Key_Underscore, Qt::ShiftModifier, 189, true, false},
        {Qt::Key_F2, Qt::NoModifier, 113, false, false},
        {Qt::Key_Eacute, Qt::NoModifier, KeyCode::None, false, false},
    };
    for (const Case& c : cases) {
        const EditorKey key = EditorKeyOf(c.qtKey, c.modifiers);
        EXPECT_EQ(key.Code, c.code) << std::hex << c.qtKey;
        EXPECT_EQ(key.Shift, c.shift) << std::hex << c.qtKey;
        EXPECT_EQ(key.Ctrl, c.ctrl) << std::hex << c.qtKey;
    }
}

TEST(FollowSearchTest, TypedLettersMoveTheFocusToTheFirstShownNodeThatBeginsWithTheSegment)
{
    FakeFollowTree tree = JavaScriptTree();
    tree.Focus(u"app");
    tree.Expand(u"app");
    Typist typist(tree, JS, u"app.");
    // Letters are typed one at a time so the focus can be checked after each. "w" starts a new
    // segment, and the search begins below "app", reaching "widgets: Widgets". "wi" and "wid" then
    // match the focused node itself, so the focus stays.
    for (char16_t c : std::u16string_view(u"wid")) {
        typist.Type(std::u16string(1, c));
        EXPECT_EQ(Narrow(tree.FocusedText()), "widgets: Widgets") << "after " << char(c);
    }
    // Searching only moves the focus: the letters still go into the line, and nothing beeps.
    EXPECT_EQ(Narrow(typist.Text()), "app.wid");
    EXPECT_EQ(typist.Beeps(), 0);
    // A segment that no shown node begins with leaves the focus and beeps.
    typist.Type(u"x");
    EXPECT_EQ(Narrow(tree.FocusedText()), "widgets: Widgets");
    EXPECT_EQ(typist.Beeps(), 1);
    EXPECT_EQ(Narrow(typist.Text()), "app.widx") << "the character is typed all the same";
}

TEST(FollowSearchTest, TheSearchStartsWhereTheSegmentSaysAndWrapsRound)
{
    // Rows give the line before the key, the node focused before it, the character typed, and the
    // node expected in focus. In the "case ignored" row the line has no dot, so the whole line
    // "WIDGETKi" is the segment.
    struct Case {
        const char* what;
        std::u16string text;
        const char16_t* focused;  // null: no node focused
        char16_t typed;
        const char* expected;
        bool beep;
    } cases[] = {
        // Right after a "." the search begins below the focused node...
        {"new segment", u"app.", u"app", u'a', "activeWidget: Widget", false},
        // ...within a segment at the focused node itself, which may match.
        {"same node", u"app.act", u"activeWidget: Widget", u'i', "activeWidget: Widget", false},
        // From the last shown node on, the search wraps to the first.
        {"wrapping", u"", u"squareKind (const: 2 = $00000002)", u'a', "app", false},
        {"hidden nodes", u"app.", u"app", u'c', "app", true},
        {"no focused node", u"", nullptr, u'w', "widgets: Widgets", false},
        {"case ignored", u"WIDGETK", u"app", u'i', "WidgetKind", false},
    };
    for (const Case& c : cases) {
        // With "app" and "WidgetKind" expanded, nine nodes show: app, its five members, widget,
        // WidgetKind and squareKind. In the "hidden nodes" row no shown node begins with "c",
        // because "count" lies under the collapsed "widgets". The walk therefore finds nothing,
        // the focus stays on "app", and the key beeps. With nothing focused, "widgets: Widgets" is
        // the first shown node that begins with "w".
        FakeFollowTree tree = JavaScriptTree();
        tree.Expand(u"app");
        tree.Expand(u"WidgetKind");
        if (c.focused) tree.Focus(c.focused);
        Typist typist(tree, JS, c.text);
        typist.Type(std::u16string(1, c.typed));
        EXPECT_EQ(Narrow(tree.FocusedText()), c.expected) << c.what;
        EXPECT_EQ(typist.Beeps(), c.beep ? 1 : 0) << c.what;
    }
}

TEST(FollowSearchTest, BackspaceSearchesBackwardsForTheShorterSegment)
{
    FakeFollowTree tree = JavaScriptTree();
    tree.Expand(u"app");
    tree.Focus(u"activeWidget: Widget");
    Typist typist(tree, JS, u"app.ac");
    // Backspace deletes as a line edit does, shrinking the segment from "ac" to "a", which "app"
    // matches.
    typist.Press(Key(KeyCode::Backspace));
    // The node before the focused one is the first one looked at.
    EXPECT_EQ(Narrow(tree.FocusedText()), "app");
    EXPECT_EQ(Narrow(typist.Text()), "app.a");
    // A segment of one character leaves the focus alone.
    typist.Press(Key(KeyCode::Backspace));
    EXPECT_EQ(Narrow(tree.FocusedText()), "app");
    EXPECT_EQ(typist.Beeps(), 0);

    // Backwards, the walk wraps from the first shown node to the last.
    tree.Focus(u"app");
    // The same tree is reused, still with "app" expanded, so the shown nodes end with "widget" and
    // the collapsed "WidgetKind". Walking backwards from before "app" wraps to "WidgetKind". It
    // begins with "wi" and is met before "widget".
    Typist wrapping(tree, JS, u"wid");
    wrapping.Press(Key(KeyCode::Backspace));
    EXPECT_EQ(Narrow(tree.FocusedText()), "WidgetKind");
}

TEST(FollowingOffTest, EveryKeyIsOrdinaryTypingAndTheTreeStays)
{
    // Following off is reached two ways: a populated tree with FollowEnabled cleared, and an empty
    // tree with FollowEnabled still set. Either way each key is handed back to the line, nothing
    // is completed, no state changes, and the tree is neither refocused nor expanded.
    for (bool emptyTree : {false, true}) {
        FakeFollowTree tree = emptyTree ? FakeFollowTree(std::vector<FakeFollowTree::Node>()) : JavaScriptTree();
        if (!emptyTree) tree.Focus(u"app");
        Typist typist(tree, JS, u"app");
        typist.State().FollowEnabled = emptyTree;  // an empty tree is enough
        typist.State().Indicator = FollowColour::Red;
        // The keys are pressed without their characters, so only End, Left and Backspace change
        // the line. What is checked is the outcome of each press.
        const EditorKey keys[] = {KeyOf(u'.'), KeyOf(u'w'), KeyOf(u'='), KeyOf(u';'), KeyOf(u'['), KeyOf(u'('),
                                  Key(KeyCode::End), Key(KeyCode::Left), Key(KeyCode::Backspace)};
        for (const EditorKey& key : keys) {
            const EditorOutcome& outcome = typist.Press(key);
            EXPECT_FALSE(outcome.Text || outcome.Caret || outcome.Status || outcome.Clipboard) << key.Code;
            EXPECT_TRUE(outcome.KeepKey) << key.Code;
            EXPECT_EQ(outcome.Completion, CompletionRequest::None) << key.Code;
            EXPECT_FALSE(outcome.Beep) << key.Code;
        }
        EXPECT_EQ(typist.State().BracketDepth, 0);
        EXPECT_FALSE(typist.State().InBrackets || typist.State().ValueMode);
        EXPECT_EQ(Narrow(tree.FocusedText()), emptyTree ? "" : "app");
        EXPECT_EQ(tree.Expansions(), 0);
    }
}

// The completing keys: End, ";", "=", ".", "[" and "(" each take the focused
// node's name into the line.
struct CompletionCase {
    const char* what;
    ScriptLanguage language;
    std::u16string text;
    const char16_t* focused;
    char16_t typed;  // the key's character; End for u'\x23'
    const char* expectedText;
    const char* status;
    const char* clipboard;  // null: nothing copied
    bool valueMode;
    bool inBrackets;
    CompletionRequest completion;
    bool showParameters = true;
};

// Marks the rows that press End. Such a row passes no character to Press, so this value never
// reaches the line.
constexpr char16_t kEnd = u'\x23';

TEST(CompletingKeysTest, TheFocusedNodeCompletesTheSegment)
{
    // In Delphi, End on "Application" writes "app". ":" and ">" go into the line as typed but act
    // as ";" and ".", so the clipboard still gets the statement ending in ";". "=" or "+" on a
    // method leaves the line as it was and only sets the status, worded "method" in JavaScript and
    // "function" otherwise. On a read-only property the name is still completed before the
    // refusal. "=" on a property adds " =" (" :=" in Delphi) and enters value mode.
    const CompletionCase cases[] = {
        {"End", JS, u"app.act", u"activeWidget: Widget", kEnd, "app.activeWidget", "", nullptr, false, false,
         CompletionRequest::None},
        {"End without a dot", VB, u"appl", u"Application", kEnd, "Application", "", nullptr, false, false,
         CompletionRequest::None},
        {"End on Application in Delphi", Delphi, u"Appl", u"Application", kEnd, "app", "", nullptr, false, false,
         CompletionRequest::None},
        {"; copies the statement shown afterwards", JS, u"app.act", u"activeWidget: Widget", u';',
         "app.activeWidget;", "", "app.activeWidget;", false, false, CompletionRequest::Hide},
        {"; after a closing bracket", Delphi, u"Widget(app.Widgets[1])", u"Item (Index: variant): Widget", u';',
         "Widget(app.Widgets[1]);", "", "Widget(app.Widgets[1]);", false, false, CompletionRequest::Hide},
        {": acts as ;", VB, u"Application.Na", u"Name: string; readonly", u':', "Application.Name:", "",
         "Application.Name;", false, false, CompletionRequest::Hide},
        {"= on a JavaScript method", JS, u"app.widgets.ad", u"add(): Widget", u'=', "app.widgets.ad",
         "add is a method!", nullptr, false, false, CompletionRequest::None},
        {"= on a method", VB, u"Application.Widgets.Ad", u"Add (At: idPlacement): Widget", u'=',
         "Application.Widgets.Ad", "Add is a function!", nullptr, false, false, CompletionRequest::None},
        {"= on a method without parameters", Delphi, u"app.Qu", u"Quit", u'=', "app.Qu", "Quit is a function!",
         nullptr, false, false, CompletionRequest::None},
        {"+ on a method", VB, u"Application.Widgets.Ad", u"Add (At: idPlacement): Widget", u'+',
         "Application.Widgets.Ad", "Add is a function!", nullptr, false, false, CompletionRequest::None},
        {"= on a read-only property", JS, u"app.na", u"name: string; readonly", u'=', "app.name",
         "name is readonly!", nullptr, false, false, CompletionRequest::None},
        {"+ on a read-only property", VB, u"Application.Na", u"Name: string; readonly", u'+', "Application.Name",
         "Name is readonly!", nullptr, false, false, CompletionRequest::None},
        {"= on a property", VB, u"Application.Vis", u"Visible: boolean", u'=', "Application.Visible =", "",
         nullptr, true, false, CompletionRequest::Show},
        {"= on a property", JS, u"app.vis", u"visible: boolean", u'=', "app.visible =", "", nullptr, true, false,
         CompletionRequest::Show},
        {"= on a property", Delphi, u"app.Vis", u"Visible: boolean", u'=', "app.Visible :=", "", nullptr, true,
         false, CompletionRequest::Show},
        {". opens the members", JS, u"app.wid", u"widgets: Widgets", u'.', "app.widgets.", "", nullptr, false,
         false, CompletionRequest::None},
        {"> acts as .", VB, u"Application.Wid", u"Widgets: Widgets; readonly", u'>', "Application.Widgets>", "",
         nullptr, false, false, CompletionRequest::None},
        {". closes the Delphi cast", Delphi, u"Widget(app.Widgets[1]", u"Item (Index: variant): Widget", u'.',
         "Widget(app.Widgets[1]).", "", nullptr, false, false, CompletionRequest::None},
        {". after an index", JS, u"app.widgets[1]", u"item (Index: variant): widget", u'.', "app.widgets[1].", "",
         nullptr, false, false, CompletionRequest::None},
        {"[ opens the items", JS, u"app.wid", u"widgets: Widgets", u'[', "app.widgets[", "", nullptr, false, true,
         CompletionRequest::None},
        {"[ casts the item in Delphi", Delphi, u"app.Wid", u"Widgets: Widgets; readonly", u'[',
         "Widget(app.Widgets[", "", nullptr, false, true, CompletionRequest::None},
        {"[ finds Item without its parameters", Delphi, u"app.Wid", u"Widgets: Widgets; readonly", u'[',
         "Widget(app.Widgets[", "", nullptr, false, true, CompletionRequest::None, false},
        {"{ acts as [", JS, u"app.wid", u"widgets: Widgets", u'{', "app.widgets{", "", nullptr, false, true,
         CompletionRequest::None},
        {"( opens the parameters", VB, u"Application.Widgets.Ad", u"Add (At: idPlacement): Widget", u'(',
         "Application.Widgets.Add(", "", nullptr, false, true, CompletionRequest::Show},
        {"( after a method without parameters", JS, u"app.widgets.item(0).parts.item(0).cl", u"close()", u'(',
         "app.widgets.item(0).parts.item(0).close(", "", nullptr, false, true, CompletionRequest::Show},
    };
    // In Delphi, "[" wraps the path in a cast to the item type, giving "Widget(app.Widgets[". It
    // does so also when the Item node's text has no parameter list.
    for (const CompletionCase& c : cases) {
        FakeFollowTree tree = TreeFor(c.language, c.showParameters);
        // The root is expanded so its members are among the shown nodes.
        tree.Expand(c.language == JS ? u"app" : u"Application");
        tree.Focus(c.focused);
        Typist typist(tree, c.language, c.text);
        const EditorKey key = c.typed == kEnd ? Key(KeyCode::End) : KeyOf(c.typed);
        typist.Press(key, c.typed == kEnd ? u'\0' : c.typed);
        const std::string what = std::string(c.what) + " (" + LanguageName(c.language) + ")";
        EXPECT_EQ(Narrow(typist.Text()), c.expectedText) << what;
        // Whatever the key does, every row expects the caret at the end of the line.
        EXPECT_EQ(typist.Caret(), static_cast<int>(typist.Text().size())) << what;
        EXPECT_EQ(Narrow(typist.Status()), c.status) << what;
        EXPECT_EQ(Narrow(typist.Clipboard()), c.clipboard ? c.clipboard : "") << what;
        EXPECT_EQ(typist.State().ValueMode, c.valueMode) << what;
        EXPECT_EQ(typist.State().InBrackets, c.inBrackets) << what;
        EXPECT_EQ(typist.State().BracketDepth, c.inBrackets ? 1 : 0) << what;
        EXPECT_EQ(typist.Last().Completion, c.completion) << what;
        // In every row the indicator is expected red exactly when the key leaves the editor in
        // value mode or in brackets.
        const FollowColour indicator = c.valueMode || c.inBrackets ? FollowColour::Red : FollowColour::Lime;
        EXPECT_EQ(typist.State().Indicator, indicator) << what;
    }
}

TEST(CompletingKeysTest, SemicolonAfterABracketGoesToTheEndOfTheStatement)
{
    FakeFollowTree tree = BasicTree();
    tree.Focus(u"Add (At: idPlacement): Widget");
    // Caret 24 stands just after "Add(", inside the brackets. The ";" still lands at the end of
    // the statement, and the whole statement is copied.
    Typist typist(tree, VB, u"Application.Widgets.Add(x)", 24);
    typist.Type(u";");
    EXPECT_EQ(Narrow(typist.Clipboard()), "Application.Widgets.Add(x);");
    EXPECT_EQ(Narrow(typist.Text()), "Application.Widgets.Add(x);");
}

TEST(CompletingKeysTest, ARefusedEqualsSignStaysOutWhileTheMessageIsShown)
{
    FakeFollowTree tree = JavaScriptTree();
    tree.Focus(u"name: string; readonly");
    Typist typist(tree, JS, u"app.name", 3);
    // Read-only "name" refuses "=", and the message this leaves in the status line is what later
    // keeps a second "=" out.
    typist.Type(u"=");
    EXPECT_EQ(Narrow(typist.Status()), "name is readonly!");
    EXPECT_EQ(typist.Caret(), 8) << "the caret goes to the end";
    // Following off: the key is the line's, but the message still keeps the
    // "=" out; other characters go in.
    typist.State().FollowEnabled = false;
    typist.Type(u"=");
    EXPECT_EQ(Narrow(typist.Text()), "app.name");
    typist.Type(u" x");
    EXPECT_EQ(Narrow(typist.Text()), "app.name x");
    // Edit1KeyPress is static and decides from the character and the status text alone. It returns
    // true, keeping "=" out, under the function and method messages, and false under "Done".
    EXPECT_TRUE(PathEditorLogic::Edit1KeyPress(u'=', u"Add is a function!"));
    EXPECT_TRUE(PathEditorLogic::Edit1KeyPress(u'=', u"add is a method!"));
    EXPECT_FALSE(PathEditorLogic::Edit1KeyPress(u'=', u"Done"));
}

TEST(CompletingKeysTest, SquareBracketIsOrdinaryTypingInVisualBasicAndCountsInsideBrackets)
{
    FakeFollowTree tree = BasicTree();
    tree.Expand(u"Application");
    tree.Focus(u"Widgets: Widgets; readonly");
    Typist typist(tree, VB, u"Application.Widgets");
    typist.Type(u"[");
    EXPECT_EQ(Narrow(typist.Text()), "Application.Widgets[");
    EXPECT_FALSE(typist.State().InBrackets);
    EXPECT_EQ(Narrow(tree.FocusedText()), "Widgets: Widgets; readonly");

    // Already inside brackets at depth 1, a Delphi "[" is typed in plainly and only raises the
    // depth to 2. The Basic tree serves Delphi here too.
    Typist delphi(tree, Delphi, u"f(x");
    delphi.State().InBrackets = true;
    delphi.State().BracketDepth = 1;
    delphi.Type(u"[");
    EXPECT_EQ(Narrow(delphi.Text()), "f(x[");
    EXPECT_EQ(delphi.State().BracketDepth, 2);
}

TEST(CompletingKeysTest, ADelphiCollectionPathIsCastAndClosedAsItIsTyped)
{
    FakeFollowTree tree = BasicTree();
    tree.Focus(u"Application");
    Typist typist(tree, Delphi);
    // Typed from an empty line with "Application" focused and collapsed, the expected line shows
    // several steps. "wid" followed by "[" becomes the cast "Widget(app.Widgets[". The "." after
    // "1]" closes the cast. ";" completes "Parts" and copies the statement. All of this happens
    // without a beep and leaves the bracket state back at zero.
    typist.Type(u"app.wid[1].par;");
    EXPECT_EQ(Narrow(typist.Text()), "Widget(app.Widgets[1]).Parts;");
    EXPECT_EQ(Narrow(typist.Clipboard()), "Widget(app.Widgets[1]).Parts;");
    EXPECT_EQ(Narrow(tree.FocusedText()), "Parts: Parts; readonly");
    EXPECT_EQ(typist.State().BracketDepth, 0);
    EXPECT_FALSE(typist.State().InBrackets);
    EXPECT_EQ(typist.Beeps(), 0);
}

// Brackets and assignments as the caret passes them.
struct BracketCase {
    const char* what;
    ScriptLanguage language;
    std::u16string text;
    int caret;
    int key;
    bool inBracketsBefore;
    int depthBefore;
    bool valueModeBefore;
    bool inBrackets;
    int depth;
    bool valueMode;
    FollowColour indicator;
    CompletionRequest completion;
};

TEST(BracketKeysTest, ArrowsBackspaceAndClosingBracketsMoveTheBracketState)
{
    constexpr int L = KeyCode::Left, R = KeyCode::Right, BS = KeyCode::Backspace;
    // Paren is the ")" key: the 0 key pressed with Shift, as the press below sends it.
    constexpr int Close = KeyCode::CloseBracket, Paren = KeyCode::Digit0;
    constexpr FollowColour Lime = FollowColour::Lime, Red = FollowColour::Red;
    constexpr CompletionRequest None = CompletionRequest::None, Show = CompletionRequest::Show,
                                Hide = CompletionRequest::Hide;
    // Passing "]" or ")" leftwards enters brackets at depth 1, red, with a completion shown. A
    // Delphi cast's brackets change nothing. Passing "[" leftwards at depth 2 leaves depth 1. In
    // Delphi, only passing the ":" of ":=" ends value mode, while passing the "=" alone keeps it.
    // Deleting the ";" of "x = 1;" leaves value mode on, now red, with a completion shown. "]"
    // typed inside nested brackets lowers the depth by one.
    const BracketCase cases[] = {
        {"Left over ]", JS, u"a[1]", 4, L, false, 0, false, true, 1, false, Red, Show},
        {"Left over )", VB, u"f(x)", 4, L, false, 0, false, true, 1, false, Red, Show},
        {"Left over the ) of a Delphi cast", Delphi, u"Widget(app.Widgets[1])", 22, L, false, 0, false, false, 0,
         false, Lime, None},
        {"Left over a method's ( in Delphi", Delphi, u"app.Add(x", 8, L, true, 1, false, false, 0, false, Lime,
         Hide},
        {"Left over the ( of a Delphi cast", Delphi, u"Widget(app.Widgets[1])", 7, L, false, 0, false, false, 0,
         false, Lime, None},
        {"Left over ( at depth 0", JS, u"f(x", 2, L, false, 0, false, false, -1, false, Lime, Hide},
        {"Left over [ at depth 2", JS, u"a[b[1", 4, L, true, 2, false, true, 1, false, Lime, Hide},
        {"Left over = (others)", JS, u"x =", 3, L, false, 0, true, false, 0, false, Lime, Hide},
        {"Left over : (Delphi)", Delphi, u"x :=", 3, L, false, 0, true, false, 0, false, Lime, Hide},
        {"Left over = in Delphi", Delphi, u"x :=", 4, L, false, 0, true, false, 0, true, Lime, None},
        {"Left over ;", JS, u"x;", 2, L, false, 0, false, false, 0, false, Lime, Show},
        {"Right over (", JS, u"f(x)", 1, R, false, 0, false, true, 1, false, Red, Show},
        {"Right over [", Delphi, u"Widget(app.Widgets[1])", 18, R, false, 0, false, true, 1, false, Red, Show},
        {"Right over ]", JS, u"a[1]", 3, R, true, 1, false, false, 0, false, Lime, Hide},
        {"Right over the ) of a Delphi cast", Delphi, u"Widget(app.Widgets[1])", 21, R, false, 0, false, false, 0,
         false, Lime, None},
        {"Right over =", VB, u"x = 1", 2, R, false, 0, false, false, 0, true, Red, Show},
        {"Right over ; in an assignment", VB, u"x = 1;", 5, R, false, 0, true, false, 0, true, Lime, Hide},
        {"Backspace over =", JS, u"x =", 3, BS, false, 0, true, false, 0, false, Lime, Hide},
        {"Backspace over :", Delphi, u"x :", 3, BS, false, 0, true, false, 0, false, Lime, Hide},
        {"Backspace over ;", VB, u"x = 1;", 6, BS, false, 0, true, false, 0, true, Red, Show},
        {"Backspace over (", JS, u"f(", 2, BS, true, 1, false, false, 0, false, Lime, Hide},
        {"Backspace in brackets", JS, u"f(x", 3, BS, true, 1, false, true, 1, false, Lime, None},
        {"]", JS, u"a[1", 3, Close, true, 1, false, false, 0, false, Lime, None},
        {"] in nested brackets", JS, u"a[b[1", 5, Close, true, 2, false, true, 1, false, Lime, None},
        {")", VB, u"f(x", 3, Paren, true, 1, false, false, 0, false, Lime, Hide},
    };
    for (const BracketCase& c : cases) {
        FakeFollowTree tree = TreeFor(c.language);
        tree.Focus(c.language == JS ? u"app" : u"Application");
        Typist typist(tree, c.language, c.text, c.caret);
        typist.State().InBrackets = c.inBracketsBefore;
        typist.State().BracketDepth = c.depthBefore;
        typist.State().ValueMode = c.valueModeBefore;
        typist.Press(Key(c.key, c.key == Paren));
        const std::string what = std::string(c.what) + " (" + LanguageName(c.language) + ")";
        EXPECT_EQ(typist.State().InBrackets, c.inBrackets) << what;
        EXPECT_EQ(typist.State().BracketDepth, c.depth) << what;
        EXPECT_EQ(typist.State().ValueMode, c.valueMode) << what;
        EXPECT_EQ(typist.State().Indicator, c.indicator) << what;
        EXPECT_EQ(typist.Last().Completion, c.completion) << what;
        // Moving or closing over a bracket only changes the state: no row replaces the text or
        // beeps.
        EXPECT_FALSE(typist.Last().Text) << what;
        EXPECT_EQ(typist.Beeps(), 0) << what;
    }
}

TEST(BracketKeysTest, WalkingAcrossAWholeTextLeavesTheDepthWhereItWas)
{
    // The texts mix casts, method calls, indexes and nested calls. A walk right over the whole
    // text must never take the depth below zero and must end at zero. The walk back left to the
    // start must end at zero too.
    const std::pair<ScriptLanguage, std::u16string> texts[] = {
        {Delphi, u"app.Add(x)"},
        {Delphi, u"Part(Widget(app.Widgets[1]).Parts[1]).Close(x, f(y))"},
        {Delphi, u"Add(x)"},
        {JS, u"app.widgets[0].parts[g(1)].close()"},
        {VB, u"Application.Widgets.Add(f(a), b)"},
    };
    for (const auto& [language, text] : texts) {
        FakeFollowTree tree = TreeFor(language);
        tree.Focus(language == JS ? u"app" : u"Application");
        // The caret starts at 0, so the length Right presses pass over every character once.
        Typist typist(tree, language, text, 0);
        const int length = static_cast<int>(text.size());
        for (int i = 0; i < length; ++i) {
            typist.Press(Key(KeyCode::Right));
            // ASSERT stops this row at the first negative depth and names the caret position where
            // it happened.
            ASSERT_GE(typist.State().BracketDepth, 0) << Narrow(text) << " right to " << typist.Caret();
        }
        EXPECT_EQ(typist.State().BracketDepth, 0) << Narrow(text);
        for (int i = 0; i < length; ++i) typist.Press(Key(KeyCode::Left));
        EXPECT_EQ(typist.State().BracketDepth, 0) << Narrow(text);
        EXPECT_EQ(typist.Caret(), 0);
    }
}

TEST(BracketKeysTest, InBracketsAndAssignmentsTheTreeDoesNotFollow)
{
    FakeFollowTree tree = JavaScriptTree();
    tree.Expand(u"app");
    tree.Focus(u"visible: boolean");
    Typist typist(tree, JS, u"app.vis");
    // "=" completes "visible" and enters value mode. The space and "tr" after it are plain typing,
    // and the focus stays on "visible: boolean".
    typist.Type(u"= tr");
    EXPECT_EQ(Narrow(typist.Text()), "app.visible = tr");
    EXPECT_EQ(Narrow(tree.FocusedText()), "visible: boolean");
    EXPECT_EQ(typist.Beeps(), 0);
    // End in an assignment completes nothing.
    typist.Press(Key(KeyCode::End));
    EXPECT_EQ(Narrow(typist.Text()), "app.visible = tr");
    EXPECT_TRUE(typist.State().ValueMode);

    tree.Focus(u"app");
    // The caret stands after "app." with the state set inside brackets at depth 1, so the typed
    // "wid" is not searched for.
    Typist inBrackets(tree, JS, u"app.", 4);
    inBrackets.State().InBrackets = true;
    inBrackets.State().BracketDepth = 1;
    inBrackets.Type(u"wid");
    EXPECT_EQ(Narrow(tree.FocusedText()), "app");
    // End in a bracket only ends the bracket: nothing is completed.
    inBrackets.Press(Key(KeyCode::End));
    EXPECT_EQ(Narrow(inBrackets.Text()), "app.wid");
    EXPECT_FALSE(inBrackets.State().InBrackets);
    EXPECT_EQ(inBrackets.State().BracketDepth, 1);
    EXPECT_EQ(inBrackets.State().Indicator, FollowColour::Lime);
}

TEST(BracketKeysTest, CtrlAndShiftAloneLeaveTheTreeButClearTheStatusLine)
{
    FakeFollowTree tree = JavaScriptTree();
    tree.Focus(u"app");
    Typist typist(tree, JS, u"app");
    // Ctrl+V, Shift alone and Ctrl alone each give an engaged but empty status. The Typist applies
    // it, which clears the status line, while the focus stays on "app".
    for (const EditorKey& key : {Key('V', false, true), Key(KeyCode::Shift, true), Key(KeyCode::Control, false, true)}) {
        const EditorOutcome& outcome = typist.Press(key);
        EXPECT_EQ(outcome.Status, std::u16string()) << key.Code;
        EXPECT_FALSE(outcome.Beep) << key.Code;
        EXPECT_EQ(Narrow(tree.FocusedText()), "app");
    }
}

} // namespace
} // namespace velmora::test
