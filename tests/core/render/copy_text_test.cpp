/*
 * Checks how a rendered script path becomes the text that is copied. FinishCopyText cuts the type
 * text that follows a path. It writes a literal index in place of each bracketed Index: 1 in
 * Delphi, 0 in JavaScript and Visual Basic. In Delphi and JavaScript it also turns the opening of
 * a property's parameter list into "[". EndStatement then ends the text as a statement. The last
 * test builds its path with BuildScriptPath from the widget catalogue before finishing it, the
 * order a copy uses them in.
 */
#include <gtest/gtest.h>

#include "render/script_path.h"
#include "support/widget_catalogue.h"

namespace velmora {
namespace {

constexpr ScriptLanguage kVb = ScriptLanguage::VisualBasic;
constexpr ScriptLanguage kDelphi = ScriptLanguage::Delphi;
constexpr ScriptLanguage kJs = ScriptLanguage::JavaScript;

TEST(CopyText, CutsTheTypeTextAndFillsTheIndex)
{
    struct Row {
        const char* path;
        ScriptLanguage language;
        const char* expected;
    };
    // The bracket rows follow each language's letter case: JavaScript needs ".item (Index" and
    // Delphi needs ".Item (Index". A lower-case "item (index", a capitalised Item in JavaScript
    // and any Visual Basic text are cut at the first colon instead.
    const Row rows[] = {
        {"idWidgetKind.idSquareKind (const: $00000002)", kVb, "idWidgetKind.idSquareKind"},
        {"widgetKind.squareKind (const: 1 = 1)", kJs, "widgetKind.squareKind"},
        {"Application.Widgets.Item(Index).Parts: Parts; readonly", kVb, "Application.Widgets.Item(Index).Parts"},
        {"Part(Widget(app.Widgets[Index]).Parts[Index]).Close", kDelphi, "Part(Widget(app.Widgets[1]).Parts[1]).Close"},
        {"app.widgets[Index].parts[Index].close()", kJs, "app.widgets[0].parts[0].close()"},
        {"Application.Widgets[Index]", kVb, "Application.Widgets[0]"},
        {"", kJs, ""},
        // A property with parameters opens an index bracket.
        {"app.widgets.item (Index: variant): widget", kJs, "app.widgets["},
        {"app.Widgets.Item (Index: variant): Widget", kDelphi, "app.Widgets["},
        {"Application.Widgets.Item (Index: variant): Widget", kVb, "Application.Widgets.Item (Index"},
        {"app.Widgets.Item (Index: variant): Widget", kJs, "app.Widgets.Item (Index"},
        {"app.widgets.item (index: variant): widget", kJs, "app.widgets.item (index"},
    };
    for (const Row& row : rows) EXPECT_EQ(FinishCopyText(row.path, row.language), row.expected) << row.path;
}

TEST(CopyText, StatementEnd)
{
    // EndStatement appends ";" to text that lacks one, and leaves text already ending in ";" or
    // empty text unchanged.
    for (auto [text, expected] : {std::pair{"app.widgets[0]", "app.widgets[0];"}, {"app;", "app;"}, {"", ""}}) {
        std::string s = text;
        EndStatement(s);
        EXPECT_EQ(s, expected);
    }
}

// The focused node is a property with parameters: its path ends in the
// start of its parameter list, which the copy turns into an index bracket.
TEST(CopyText, PropertyWithParametersFromTheTree)
{
    test::WidgetCatalogue widgets;
    // Only this test's catalogue is changed: the Item member of the Widgets type loses IsMethod,
    // so Find renders it as a property with parameters.
    TParamlist& members = *widgets.model.Catalogue.Entry(widgets.model.Catalogue.IndexOf("Widgets"))->Members;
    members.Entry(members.IndexOf("Item"))->IsMethod = false;

    struct Row {
        ScriptLanguage language;
        const char* copied;
    };
    for (const Row& row : {Row{kJs, "app.widgets[;"}, Row{kDelphi, "app.Widgets[;"},
                           Row{kVb, "Application.Widgets.Item (Index;"}}) {
        const RenderContext ctx = widgets.Context(row.language);
        const auto node = widgets.Find({"Application", "Widgets", "Item"}, ctx);
        std::string copied = FinishCopyText(BuildScriptPath(node.texts, node.entry, ctx), row.language);
        // EndStatement also adds its ";" after an opened bracket, so the expected texts end in
        // "[;".
        EndStatement(copied);
        EXPECT_EQ(copied, row.copied);
    }
}

} // namespace
} // namespace velmora
