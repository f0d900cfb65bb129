/*
 * Checks how one catalogue node is rendered as its tree text in each script language. The display
 * text is the name from RenderName, then the parameter part from RenderParameters, then the result
 * part from RenderResult. Each part is shaped by the RenderContext: its language, its
 * ShowParameters and ShowResult options, and its type prefix. An entry whose result type is
 * "const" and whose name begins with the prefix, first letter in either case, is a constant. It
 * shows its value where a parameter list would go and has no result. CountParts counts the
 * "|"-separated fields that names and types are stored in.
 */
#include <gtest/gtest.h>

#include "render/member_text.h"
#include "support/widget_catalogue.h"

namespace velmora {
namespace {

using test::WidgetCatalogue;

constexpr ScriptLanguage kVb = ScriptLanguage::VisualBasic;
constexpr ScriptLanguage kDelphi = ScriptLanguage::Delphi;
constexpr ScriptLanguage kJs = ScriptLanguage::JavaScript;

// Returns the focused node's own text, the last of the path's texts, or an empty string when Find
// gives no texts.
std::string DisplayText(const WidgetCatalogue& widgets, std::initializer_list<std::string_view> names,
                        const RenderContext& ctx)
{
    const auto node = widgets.Find(names, ctx);
    return node.texts.empty() ? std::string() : node.texts.back();
}

TEST(MemberText, WorkedFormatsInEveryLanguage)
{
    const WidgetCatalogue widgets;
    struct Row {
        std::initializer_list<std::string_view> node;
        const char* vb;
        const char* delphi;
        const char* js;
    };
    // Visual Basic shows IDispatch as Object, Delphi keeps it and JavaScript writes object. Only
    // JavaScript adds "()" to a method without parameters, and it renames Count to length and
    // Application to app.
    const Row rows[] = {
        {{"Application"}, "Application", "Application", "app"},
        {{"Widget"}, "Widget", "Widget", "widget"},
        {{"idWidgetKind"}, "idWidgetKind", "idWidgetKind", "WidgetKind"},
        {{"Application", "Widgets"}, "Widgets: Widgets; readonly", "Widgets: Widgets; readonly",
         "widgets: widgets; readonly"},
        {{"Widgets", "Add"}, "Add (Name: string; [Kind: idWidgetKind]): Widget",
         "Add (Name: string; [Kind: idWidgetKind]): Widget", "add (Name: string; [Kind: WidgetKind]): widget"},
        {{"Part", "Close"}, "Close", "Close", "close()"},
        {{"Widgets", "Count"}, "Count: integer; readonly", "Count: integer; readonly", "length: integer; readonly"},
        {{"Widgets", "Parent"}, "Parent: Object; readonly", "Parent: IDispatch; readonly", "parent: object; readonly"},
        {{"idWidgetKind", "idSquareKind"}, "idSquareKind (const: $00000002)", "idSquareKind (const: $00000002)",
         "squareKind (const: $00000002)"},
    };
    for (const Row& row : rows) {
        // The row's last name labels its failures.
        const std::string where = std::string(*(row.node.end() - 1));
        EXPECT_EQ(DisplayText(widgets, row.node, widgets.Context(kVb)), row.vb) << where;
        EXPECT_EQ(DisplayText(widgets, row.node, widgets.Context(kDelphi)), row.delphi) << where;
        EXPECT_EQ(DisplayText(widgets, row.node, widgets.Context(kJs)), row.js) << where;
    }
}

TEST(MemberText, ClearedOptionsDropTheirParts)
{
    const WidgetCatalogue widgets;
    struct Row {
        std::initializer_list<std::string_view> node;
        ScriptLanguage language;
        bool showParameters;
        bool showResult;
        const char* expected;
    };
    // Hiding parameters keeps a method's result after a colon, as in "Add: Widget", and drops a
    // constant's value with nothing in its place. JavaScript's "()" on close belongs to the
    // parameter part: it goes with that option and stays when only the result is hidden.
    const Row rows[] = {
        {{"Widgets", "Add"}, kVb, false, true, "Add: Widget"},
        {{"idWidgetKind", "idSquareKind"}, kVb, false, true, "idSquareKind"},
        {{"Part", "Close"}, kJs, false, true, "close"},
        {{"Part", "Close"}, kJs, true, false, "close()"},
        {{"Application", "Widgets"}, kVb, true, false, "Widgets"},
        {{"Widgets", "Add"}, kVb, true, false, "Add (Name: string; [Kind: idWidgetKind])"},
        {{"Widgets", "Add"}, kJs, false, false, "add"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DisplayText(widgets, row.node, widgets.Context(row.language, row.showParameters, row.showResult)),
                  row.expected);
}

TEST(MemberText, ConstantValues)
{
    const RenderContext ctx;  // JavaScript, both options, prefix "id"
    struct Row {
        const char* value;
        int optionalCount;
        const char* expected;
    };
    // A value read as a signed 32-bit whole number can be shown as "number = text": "0x10" gives
    // 16, and "$FFFFFFFF" wraps to -1. An OptionalCount above zero puts the whole part in
    // brackets.
    const Row rows[] = {
        {"$00000002", 0, " (const: $00000002)"},
        {"2", 0, " (const: 2 = 2)"},
        {"$00000002", 1, " ([const: 2 = $00000002])"},
        {"0x10", 0, " (const: 16 = 0x10)"},
        {"007", 0, " (const: 7 = 007)"},
        {"$FFFFFFFF", 1, " ([const: -1 = $FFFFFFFF])"},
        {"-3", 0, " (const: -3)"},
        // Not a signed 32-bit whole number: the value alone, never a failure.
        {"1.5", 0, " (const: 1.5)"},
        {"4294967296", 0, " (const: 4294967296)"},
        {"Red", 1, " ([const: Red])"},
        {"$1FFFFFFFF", 1, " ([const: $1FFFFFFFF])"},
    };
    for (const Row& row : rows) {
        // Each row builds a bare constant: its value is kept in ParamNames and its result type is
        // "const".
        TLibentry constant;
        constant.ParamNames = row.value;
        constant.ResultType = "const";
        constant.OptionalCount = row.optionalCount;
        EXPECT_EQ(RenderParameters("idSquareKind", constant, ctx), row.expected) << row.value;
        EXPECT_EQ(RenderResult("idSquareKind", constant, ctx), "") << "constants show no result part";
    }
}

TEST(MemberText, EnumerationNamesBeginWithThePrefixInEitherCase)
{
    RenderContext ctx;
    ctx.Language = kVb;
    ctx.TypePrefix = "Ps";
    TLibentry member;
    // The prefix is "Ps". "psRed" and "PsRed" differ from it only in the first letter's case and
    // count as constants. "PSRed" differs in the second letter, so its value "1" is rendered as a
    // one-name parameter list with the result "const".
    member.ParamNames = "1";
    member.ResultType = "const";
    EXPECT_EQ(NodeText("psRed", &member, false, ctx), "psRed (const: 1 = 1)");
    EXPECT_EQ(NodeText("PsRed", &member, false, ctx), "PsRed (const: 1 = 1)");
    EXPECT_EQ(NodeText("PSRed", &member, false, ctx), "PSRed (1): const") << "not the prefix: a parameter list";
}

TEST(MemberText, ParameterLists)
{
    RenderContext ctx;
    ctx.Language = kVb;
    struct Row {
        const char* names;
        const char* types;
        int optionalCount;
        const char* expected;
    };
    // OptionalCount counts from the end of the list: 2 of 2 brackets both parameters, and 1
    // brackets the last. With more names than types, the types pair with the last names, so
    // "A|B|C" against "string" gives C the type and leaves A and B empty. With more types than
    // names, the extra text stays joined to the last name's type.
    const Row rows[] = {
        {"Name|Kind", "string|variant", 2, " ([Name: string; Kind: variant])"},
        {"Name|Kind", "string|variant", 0, " (Name: string; Kind: variant)"},
        {"Target", "IDispatch", 0, " (Target: Object)"},
        // Lists of different lengths are stepped through and never fail.
        {"A|B|C", "string", 0, " (A: ; B: ; C: string)"},
        {"A|B", "string|", 0, " (A: string; B)"},
        {"A", "string|integer", 0, " (A: string|integer)"},
        {"|", "|", 1, " (: ; [])"},
    };
    for (const Row& row : rows) {
        TLibentry method;
        method.IsMethod = true;
        method.ParamNames = row.names;
        method.ParamTypes = row.types;
        method.OptionalCount = row.optionalCount;
        EXPECT_EQ(RenderParameters("Run", method, ctx), row.expected) << row.names << ";" << row.types;
    }
}

TEST(MemberText, NamesByLanguage)
{
    RenderContext ctx;
    // In JavaScript, "application" in any letter case becomes app, and a leading acronym is
    // lowered. The bracketed suffix of "Widget (old)" is dropped along with its space.
    EXPECT_EQ(RenderName("application", true, ctx), "app");
    EXPECT_EQ(RenderName("APPLICATION", false, ctx), "app");
    EXPECT_EQ(RenderName("XMLWidget", true, ctx), "xmlWidget");
    EXPECT_EQ(RenderName("Widget (old)", true, ctx), "widget");
    EXPECT_EQ(RenderName("", true, ctx), "");
    ctx.Language = kVb;
    // Visual Basic maps IDispatch to Object only for that exact letter case, and Delphi leaves the
    // name alone.
    EXPECT_EQ(RenderName("IDispatch", true, ctx), "Object");
    EXPECT_EQ(RenderName("idispatch", true, ctx), "idispatch");
    ctx.Language = kDelphi;
    EXPECT_EQ(RenderName("IDispatch", true, ctx), "IDispatch");
}

TEST(MemberText, NodeTextOfAnItemWithoutEntryIsItsName)
{
    const RenderContext ctx;
    // With a null entry only the name is rendered. The third argument picks type-name rules, which
    // strip the prefix and keep the capital in "WidgetKind".
    EXPECT_EQ(NodeText("Widgets", nullptr, false, ctx), "widgets");
    EXPECT_EQ(NodeText("idWidgetKind", nullptr, true, ctx), "WidgetKind");
}

TEST(MemberText, CountParts)
{
    // A trailing "|" adds an empty field, and the empty string has no fields at all.
    EXPECT_EQ(CountParts("Name"), 1);
    EXPECT_EQ(CountParts("Name|Kind"), 2);
    EXPECT_EQ(CountParts("Name|"), 2);
    EXPECT_EQ(CountParts(""), 0);
}

} // namespace
} // namespace velmora
