// What a click into the editor reads back from the caret: the brackets left
// open and the assignment.
#include <gtest/gtest.h>

#include "editor/bracket_context.h"
#include "editor/editor_test_trees.h"

namespace velmora::test {
namespace {

constexpr ScriptLanguage VB = ScriptLanguage::VisualBasic;
constexpr ScriptLanguage Delphi = ScriptLanguage::Delphi;
constexpr ScriptLanguage JS = ScriptLanguage::JavaScript;

TEST(CaretBracketContextTest, CountsTheBracketsLeftOpenLeftOfTheCaret)
{
    // Each row gives the text, where the caret stands, the expected result, and how many brackets
    // the call adds to the depth.
    struct Case {
        ScriptLanguage language;
        std::u16string text;
        int caret;  // -1: at the end
        int result;
        int opened;
    } cases[] = {
        {JS, u"app.add(", -1, 1, 1},
        {JS, u"app.add(x)", -1, 0, 0},
        {JS, u"app.widgets[", -1, 2, 1},
        {JS, u"app.widgets[0].parts[", -1, 2, 1},
        {JS, u"app.widgets[0].parts[0]", -1, 0, 0},
        {VB, u"f(a, g(b), ", -1, 1, 1},
        {VB, u"f(a, g(b", -1, 1, 2},
        {JS, u"f(a[1], b[", -1, 2, 2},
        {JS, u"app.widgets[0].add(", 12, 2, 1},
        {JS, u"(", -1, 0, 0},  // a caret before the second character finds nothing
        {JS, u"app.name", -1, 0, 0},
        {Delphi, u"Widget(app.Widgets[1]).Parts", -1, 0, 0},
        {Delphi, u"Widget(app.Widgets[", -1, 2, 1},
        {Delphi, u"Part(Widget(app.Widgets[1]).Parts[", -1, 2, 1},
        {Delphi, u"Widget(ap", -1, 0, 0},
        {Delphi, u"Widget(app.Widgets[1]).Add(", -1, 1, 1},
        {JS, u"Widget(ap", -1, 1, 1},  // only Delphi writes casts
    };
    for (const Case& c : cases) {
        // depth starts at 5, so the rows show that the call adds the brackets it finds open to the
        // depth passed in: "f(a, g(b" leaves both brackets open, giving 5 + 2. In the rows the
        // result is 1 when the innermost bracket left open is "(", 2 when it is "[", and 0 when
        // none is. A Delphi cast's "(" is not counted.
        int32_t depth = 5;
        const int caret = c.caret < 0 ? static_cast<int>(c.text.size()) : c.caret;
        EXPECT_EQ(CaretBracketContext(c.text, caret, c.language, depth), c.result) << Narrow(c.text);
        EXPECT_EQ(depth, 5 + c.opened) << Narrow(c.text);
    }
}

TEST(SkipDelphiParenTest, OnlyTheBracketsOfTheLeadingCastsAreSkipped)
{
    // In this path, index 4 and index 11 are the "(" of the Part and Widget casts, index 26 and 36
    // are their ")", and index 43 is the "(" of Close. The rows expect true only for these cast
    // brackets. They expect false for a "[", for a method call's brackets, and for any bracket
    // outside Delphi.
    const std::u16string path = u"Part(Widget(app.Widgets[1]).Parts[1]).Close(x)";
    // Part( Widget( ... ]) ... ]) .Close( x )
    EXPECT_TRUE(SkipDelphiParen(path, path.find(u'('), ScriptLanguage::Delphi));
    EXPECT_TRUE(SkipDelphiParen(path, path.find(u'(', 5), ScriptLanguage::Delphi));
    EXPECT_TRUE(SkipDelphiParen(path, path.find(u"])") + 1, ScriptLanguage::Delphi));
    EXPECT_TRUE(SkipDelphiParen(path, path.find(u"])", 30) + 1, ScriptLanguage::Delphi));
    EXPECT_FALSE(SkipDelphiParen(path, path.find(u"Close(") + 5, ScriptLanguage::Delphi));
    EXPECT_FALSE(SkipDelphiParen(path, path.size() - 1, ScriptLanguage::Delphi));
    EXPECT_FALSE(SkipDelphiParen(path, path.find(u'['), ScriptLanguage::Delphi));
    EXPECT_FALSE(SkipDelphiParen(path, path.find(u'('), ScriptLanguage::JavaScript));
    const std::u16string call = u"app.Add(x)";
    EXPECT_FALSE(SkipDelphiParen(call, 7, ScriptLanguage::Delphi));
    EXPECT_FALSE(SkipDelphiParen(call, 9, ScriptLanguage::Delphi));
}

struct ClickCase {
    const char* what;
    ScriptLanguage language;
    std::u16string text;
    int caret;
    EditorState before;
    bool inBrackets;
    int depth;
    bool valueMode;
    FollowColour indicator;
    CompletionRequest completion;
};

// Builds the state a click starts from. The defaults are following on, outside brackets and
// assignments, and lime.
EditorState Following(bool inBrackets = false, int depth = 0, bool valueMode = false,
                      FollowColour indicator = FollowColour::Lime, bool follow = true)
{
    EditorState state;
    state.FollowEnabled = follow;
    state.InBrackets = inBrackets;
    state.BracketDepth = depth;
    state.ValueMode = valueMode;
    state.Indicator = indicator;
    return state;
}

TEST(Edit1MouseUpTest, TheClickReadsBracketsAndAssignmentFromTheCaret)
{
    constexpr FollowColour Lime = FollowColour::Lime, Red = FollowColour::Red;
    constexpr CompletionRequest Show = CompletionRequest::Show, Hide = CompletionRequest::Hide;
    // The rows show that the state is read again from the text left of the caret rather than kept.
    // Depth 3 before "app.add(1, " comes back as 1. A red value mode with the caret left of the
    // "=" comes back lime and off. Value mode starts only once the caret is past "= "; a caret
    // right after "=" does not count. With following off, the indicator stays red even though the
    // brackets are gone.
    const ClickCase cases[] = {
        {"caret right after =", VB, u"x =", 3, Following(), false, 0, false, Lime, Hide},
        {"caret one further", VB, u"x = ", 4, Following(), false, 0, true, Red, Show},
        {"caret before the =", VB, u"x = 1", 1, Following(false, 0, true, Red), false, 0, false, Lime, Hide},
        {"in a parameter list", JS, u"app.add(1, ", 11, Following(false, 3), true, 1, false, Red, Hide},
        {"a second index step", JS, u"app.widgets[0].parts[", 21, Following(), true, 1, false, Red, Hide},
        {"an outer call", VB, u"f(a, g(b), ", 11, Following(), true, 1, false, Red, Hide},
        {"a parameter in an assignment", VB, u"x = f(", 6, Following(), true, 1, true, Red, Show},
        {"after a Delphi cast", Delphi, u"Widget(app.Widgets[1]).Parts", 28, Following(true, 2, false, Red), false,
         0, false, Lime, Hide},
        {"a text without = ends the assignment", JS, u"app.name", 8, Following(false, 0, true, Red), false, 0,
         false, Lime, Hide},
        {"outside brackets, following off", JS, u"app.name", 8, Following(true, 1, false, Red, false), false, 0,
         false, Red, Hide},
    };
    for (const ClickCase& c : cases) {
        // The Basic tree serves both Visual Basic and Delphi.
        FakeFollowTree tree = c.language == JS ? JavaScriptTree() : BasicTree();
        PathEditorLogic logic(tree, c.language);
        const EditorOutcome outcome = logic.Edit1MouseUp(EditorLine{c.text, c.caret}, c.before);
        EXPECT_EQ(outcome.State.InBrackets, c.inBrackets) << c.what;
        EXPECT_EQ(outcome.State.BracketDepth, c.depth) << c.what;
        EXPECT_EQ(outcome.State.ValueMode, c.valueMode) << c.what;
        EXPECT_EQ(outcome.State.Indicator, c.indicator) << c.what;
        EXPECT_EQ(outcome.Completion, c.completion) << c.what;
        // In these rows a click changes only the state and the completion request, never the line,
        // the caret or the status line.
        EXPECT_FALSE(outcome.Text || outcome.Caret || outcome.Status) << c.what;
    }
}

} // namespace
} // namespace velmora::test
