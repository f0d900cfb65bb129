/*
 * Checks BuildScriptPath, which joins the rendered texts of a tree path into one script
 * expression, along with helpers for the same job. Ancestor texts lose their type text, and
 * settings names become plural. An Item step becomes "[Index]" in Delphi and JavaScript, while
 * Visual Basic keeps "Item(Index)". Delphi also wraps each indexed item in a cast to its singular
 * type, through ToDelphiPath and SingularTypeName. The focused node keeps its display text, so
 * FinishCopyText and EndStatement run after it to give the copied text.
 */
#include <gtest/gtest.h>

#include "render/member_text.h"
#include "render/script_path.h"
#include "support/widget_catalogue.h"

namespace velmora {
namespace {

using test::WidgetCatalogue;

constexpr ScriptLanguage kVb = ScriptLanguage::VisualBasic;
constexpr ScriptLanguage kDelphi = ScriptLanguage::Delphi;
constexpr ScriptLanguage kJs = ScriptLanguage::JavaScript;

struct PathRow {
    std::initializer_list<std::string_view> node;
    ScriptLanguage language;
    bool showParameters;
    bool showResult;
    const char* path;    // BuildScriptPath; null: not checked
    const char* copied;  // FinishCopyText with ";" appended; null: not checked
};

// Each row gets its own context, so the display options shape both the path and the copy. Failures
// are labelled with the node names, the language's enum value and any hidden option.
void ExpectPaths(const WidgetCatalogue& widgets, std::initializer_list<PathRow> rows)
{
    for (const PathRow& row : rows) {
        const RenderContext ctx = widgets.Context(row.language, row.showParameters, row.showResult);
        const auto node = widgets.Find(row.node, ctx);
        const std::string path = BuildScriptPath(node.texts, node.entry, ctx);
        std::string copied = FinishCopyText(path, row.language);
        EndStatement(copied);
        std::string where;
        for (std::string_view name : row.node) where += std::string(name) + " ";
        where += "language " + std::to_string(static_cast<int>(row.language)) +
                 (row.showParameters ? "" : " no-params") + (row.showResult ? "" : " no-result");
        if (row.path) {
            EXPECT_EQ(path, row.path) << where;
        }
        if (row.copied) {
            EXPECT_EQ(copied, row.copied) << where;
        }
    }
}

TEST(ScriptPath, WorkedPaths)
{
    const WidgetCatalogue widgets;
    const std::initializer_list<std::string_view> parts = {"Application", "Widgets", "Item", "Parts"};
    const std::initializer_list<std::string_view> close = {"Application", "Widgets", "Item", "Parts", "Item", "Close"};
    // Worked: for parts in Delphi, Application becomes app and the Item step becomes the index.
    // The indexed item is cast to Widget, the singular of Widgets, giving
    // "Widget(app.Widgets[Index]).Parts". FinishCopyText then writes 1 for Index and cuts ":
    // Parts; readonly". The WidgetPreference ancestor is written in the plural, as
    // WidgetPreferences.
    ExpectPaths(widgets, {
        {{"Application"}, kVb, true, true, "Application", "Application;"},
        {{"Application"}, kDelphi, true, true, "app", "app;"},
        {{"Application"}, kJs, true, true, "app", "app;"},
        {parts, kVb, true, true, "Application.Widgets.Item(Index).Parts: Parts; readonly",
         "Application.Widgets.Item(Index).Parts;"},
        {parts, kDelphi, true, true, "Widget(app.Widgets[Index]).Parts: Parts; readonly",
         "Widget(app.Widgets[1]).Parts;"},
        {parts, kJs, true, true, "app.widgets[Index].parts: parts; readonly", "app.widgets[0].parts;"},
        {close, kDelphi, true, true, "Part(Widget(app.Widgets[Index]).Parts[Index]).Close",
         "Part(Widget(app.Widgets[1]).Parts[1]).Close;"},
        {close, kJs, true, true, "app.widgets[Index].parts[Index].close()", "app.widgets[0].parts[0].close();"},
        {{"Application", "Widgets", "Add"}, kVb, true, true, "Application.Widgets.Add()", "Application.Widgets.Add();"},
        {{"idWidgetKind", "idSquareKind"}, kVb, true, true, "idWidgetKind.idSquareKind (const: $00000002)",
         "idWidgetKind.idSquareKind;"},
        {{"idWidgetKind", "idSquareKind"}, kJs, true, true, "widgetKind.squareKind (const: $00000002)",
         "widgetKind.squareKind;"},
        {{"WidgetPreference", "Size"}, kVb, true, true, "WidgetPreferences.Size: integer", "WidgetPreferences.Size;"},
        {{"WidgetPreference", "Size"}, kJs, true, true, "widgetPreferences.size: integer", "widgetPreferences.size;"},
        // Parameters hidden: the Item steps still index in Delphi and JavaScript.
        {parts, kVb, false, true, nullptr, "Application.Widgets.Item.Parts;"},
        {parts, kDelphi, false, true, nullptr, "Widget(app.Widgets[1]).Parts;"},
        {parts, kJs, false, true, nullptr, "app.widgets[0].parts;"},
        // ... and with the result hidden too, the path has no type text to cut.
        {parts, kVb, false, false, "Application.Widgets.Item.Parts", nullptr},
        {parts, kDelphi, false, false, "Widget(app.Widgets[Index]).Parts", nullptr},
        {parts, kJs, false, false, "app.widgets[Index].parts", nullptr},
    });
}

TEST(ScriptPath, RootsAndFocusedMethods)
{
    const WidgetCatalogue widgets;
    const std::initializer_list<std::string_view> add = {"Application", "Widgets", "Add"};
    const std::initializer_list<std::string_view> close = {"Part", "Close"};
    // A focused method with parameters is written as an empty call, "Add()", not with its
    // parameter list.
    ExpectPaths(widgets, {
        {{"idWidgetKind"}, kVb, true, true, "idWidgetKind", nullptr},
        {{"idWidgetKind"}, kDelphi, true, true, "idWidgetKind", nullptr},
        {{"idWidgetKind"}, kJs, true, true, "widgetKind", nullptr},
        // A method with parameters is called in every language ...
        {add, kDelphi, true, true, "app.Widgets.Add()", nullptr},
        {add, kJs, true, true, "app.widgets.add()", nullptr},
        // ... one without only in JavaScript.
        {close, kVb, true, true, "Part.Close", nullptr},
        {close, kDelphi, true, true, "Part.Close", nullptr},
        {close, kJs, true, true, "part.close()", nullptr},
        // Delphi casts an indexed item only when a member of it follows.
        {{"Application", "Widgets", "Item"}, kDelphi, false, true, "app.Widgets[Index]: Widget", "app.Widgets[1];"},
        // Visual Basic keeps the Item steps as they are.
        {{"Application", "Widgets", "Item", "Parts", "Item"}, kVb, true, true,
         "Application.Widgets.Item(Index).Parts.Item()", nullptr},
    });
}

TEST(ScriptPath, ParameterListOfAnAncestorWithTheResultHidden)
{
    const WidgetCatalogue widgets;
    // With the result hidden, a Visual Basic ancestor that takes parameters keeps only its first
    // parameter name in parentheses, as in "Item(Index)". JavaScript still turns that step into
    // "[Index]".
    ExpectPaths(widgets, {
        {{"Application", "Widgets", "Item", "Parts"}, kVb, true, false, "Application.Widgets.Item(Index).Parts",
         nullptr},
        {{"Application", "Widgets", "Item", "Parts", "Item", "Close"}, kVb, true, false,
         "Application.Widgets.Item(Index).Parts.Item(Index).Close", nullptr},
        {{"Application", "Widgets", "Item", "Parts"}, kJs, true, false, "app.widgets[Index].parts", nullptr},
    });
}

// A method whose later parameters are optional, as an ancestor, keeps its
// first name and closes its list without the optional parameters' "]".
TEST(ScriptPath, AncestorWithOptionalParametersStaysBalanced)
{
    const WidgetCatalogue widgets;
    const std::initializer_list<std::string_view> parts = {"Application", "Widgets", "Add", "Parts"};
    ExpectPaths(widgets, {
        {parts, kVb, true, true, "Application.Widgets.Add(Name).Parts: Parts; readonly", nullptr},
        {parts, kVb, true, false, "Application.Widgets.Add(Name).Parts", nullptr},
        {parts, kDelphi, true, true, nullptr, "app.Widgets.Add(Name).Parts;"},
        {parts, kJs, true, true, nullptr, "app.widgets.add(Name).parts;"},
    });

    // When the list begins with its optional parameters, the kept name
    // opened a "[" and the "]" stays.
    WidgetCatalogue allOptional;
    // Both parameters of this catalogue's Widgets.Add become optional, so its rendered list begins
    // with "[".
    const int add = allOptional.model.Catalogue.Entry(allOptional.model.Catalogue.IndexOf("Widgets"))
                        ->Members->IndexOf("Add");
    allOptional.model.Catalogue.Entry(allOptional.model.Catalogue.IndexOf("Widgets"))->Members->Entry(add)
        ->OptionalCount = 2;
    ExpectPaths(allOptional, {
        {parts, kVb, true, true, "Application.Widgets.Add([Name]).Parts: Parts; readonly", nullptr},
        {parts, kVb, true, false, "Application.Widgets.Add([Name]).Parts", nullptr},
    });
}

// With parameters hidden only a whole ".Item" is the indexed access.
TEST(ScriptPath, HiddenParametersIndexOnlyWholeItemNames)
{
    struct Row {
        std::vector<std::string> texts;
        ScriptLanguage language;
        const char* copied;
    };
    const Row rows[] = {
        {{"Application", "Widgets: Widgets; readonly", "ItemByName: Widget", "Parts: Parts; readonly"}, kDelphi,
         "app.Widgets.ItemByName.Parts"},
        {{"app", "widgets: widgets; readonly", "itemByID: widget", "parts: parts; readonly"}, kJs,
         "app.widgets.itemByID.parts"},
        {{"Application", "Items: Items; readonly", "Item: Widget", "Parts: Parts; readonly"}, kDelphi,
         "Items(app.Items[1]).Parts"},
        {{"Application", "Widgets: Widgets; readonly", "Item_2: Widget"}, kDelphi, "app.Widgets.Item_2"},
    };
    for (const Row& row : rows) {
        RenderContext ctx;
        ctx.Language = row.language;
        ctx.ShowParameters = false;
        // With a null entry, only the texts steer the path. "ItemByName", "itemByID" and "Item_2"
        // stay member names. The "Item" after "Items" is indexed and cast to Items itself, as for
        // a collection whose singular is not found.
        EXPECT_EQ(FinishCopyText(BuildScriptPath(row.texts, nullptr, ctx), row.language), row.copied);
    }
}

// A JavaScript method is called right after its name, so cutting the type
// text keeps the call.
TEST(ScriptPath, JavaScriptCallGoesBeforeTheTypeText)
{
    const WidgetCatalogue widgets;
    const std::initializer_list<std::string_view> add = {"Application", "Widgets", "Add"};
    const std::initializer_list<std::string_view> item = {"Application", "Widgets", "Item"};
    // Worked: "app.widgets.add(): widget" cut at its colon gives "app.widgets.add()", and
    // EndStatement then adds the ";".
    ExpectPaths(widgets, {
        {add, kJs, false, true, "app.widgets.add(): widget", "app.widgets.add();"},
        {add, kJs, false, false, "app.widgets.add()", "app.widgets.add();"},
        {{"Part", "Close"}, kJs, false, true, "part.close()", "part.close();"},
        // An Item method that became the index access is not called.
        {item, kJs, false, true, "app.widgets[Index]: widget", "app.widgets[0];"},
        {item, kJs, false, false, "app.widgets[Index]", "app.widgets[0];"},
    });
}

TEST(ScriptPath, SettingsObjectsArePlural)
{
    struct Row {
        const char* text;
        const char* expected;
    };
    // Only a segment followed by "." changes. A last segment without a dot and a name already in
    // the plural stay as they are, and the empty text stays empty.
    const Row rows[] = {
        {"WidgetPreference.", "WidgetPreferences."},
        {"app.Preference.Default.", "app.Preferences.Default."},
        {"app.TextDefault.Default.", "app.TextDefaults.Defaults."},
        {"app.Setting.", "app.Settings."},
        {"app.Preferences.", "app.Preferences."},
        {"app.Preference", "app.Preference"},
        {"", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(PluralizeSettingsNames(row.text), row.expected) << row.text;

    // The focused node keeps its own name.
    RenderContext ctx;
    ctx.Language = kVb;
    // As the focused node, WidgetPreference keeps both its singular name and its type text.
    EXPECT_EQ(BuildScriptPath({"Application", "WidgetPreference: WidgetPreference"}, nullptr, ctx),
              "Application.WidgetPreference: WidgetPreference");
}

TEST(ScriptPath, DelphiCastsIndexedItemsFromTheLeft)
{
    const WidgetCatalogue widgets;
    const TParamlist* catalogue = &widgets.model.Catalogue;
    // Casts are built from the left, so the second indexed item's cast wraps the first:
    // "Widget(app.Widgets[Index])" becomes the inside of "Part(...)". An indexed item at the very
    // end is not cast, and a leading dot is dropped. With no catalogue, the cast uses the
    // collection name as given.
    EXPECT_EQ(ToDelphiPath("Application.Widgets[Index].Parts[Index].Close", catalogue),
              "Part(Widget(app.Widgets[Index]).Parts[Index]).Close");
    EXPECT_EQ(ToDelphiPath("Application.Widgets[Index]", catalogue), "app.Widgets[Index]");
    EXPECT_EQ(ToDelphiPath("Gizmos[Index].Size", catalogue), "Gizmos(Gizmos[Index]).Size")
        << "a singular that is not in the catalogue: the collection name itself";
    EXPECT_EQ(ToDelphiPath("Widgets[Index].Parts", nullptr), "Widgets(Widgets[Index]).Parts");
    EXPECT_EQ(ToDelphiPath(".Widgets", catalogue), "Widgets");
    EXPECT_EQ(ToDelphiPath("", catalogue), "");
}

TEST(ScriptPath, SingularTypeName)
{
    TParamlist catalogue;
    for (const char* name : {"Widget", "Box", "Story", "Glass"}) catalogue.AddObject(name, nullptr);
    struct Row {
        const char* name;
        const char* expected;
    };
    const Row rows[] = {
        {"Widgets", "Widget"}, {"widgets", "widget"}, {"Boxes", "Box"},     {"Stories", "Story"},
        {"Glass", "Glass"},    {"Gizmos", "Gizmos"},  {"Widget", "Widget"}, {"", ""},
    };
    // Each name is looked up both directly in the catalogue and through a NameIndex built from it,
    // and the two must agree. "Boxes" gives Box and "Stories" gives Story. "Gizmos", whose
    // singular is not in the catalogue, stays as it is, and so does "Glass". "widgets" keeps its
    // lower case.
    const NameIndex index(catalogue);
    for (const Row& row : rows) {
        EXPECT_EQ(SingularTypeName(row.name, &catalogue), row.expected) << row.name;
        EXPECT_EQ(SingularTypeName(row.name, &catalogue, &index), row.expected) << row.name << " through the index";
    }
    EXPECT_EQ(SingularTypeName("Widgets", nullptr), "Widgets");
}

TEST(ScriptPath, LastPos)
{
    // Positions are 1-based, and 0 means not found. The last "." in "app.Widgets.Item" is the
    // twelfth character. The last "aa" in "aaa" starts at the second character, overlapping the
    // first. An empty pattern or text gives 0.
    EXPECT_EQ(LastPos(".", "app.Widgets.Item"), 12u);
    EXPECT_EQ(LastPos("aa", "aaa"), 2u);
    EXPECT_EQ(LastPos("x", "abc"), 0u);
    EXPECT_EQ(LastPos("", "abc"), 0u);
    EXPECT_EQ(LastPos(".", ""), 0u);
}

TEST(ScriptPath, NoNodeTextsGiveAnEmptyPath)
{
    // No texts, or a single empty text, give an empty path.
    EXPECT_EQ(BuildScriptPath(std::vector<std::string>{}, nullptr, RenderContext{}), "");
    EXPECT_EQ(BuildScriptPath({""}, nullptr, RenderContext{}), "");
}

} // namespace
} // namespace velmora
