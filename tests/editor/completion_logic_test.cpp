// The completion pop-up's decisions, without widgets: which headings a
// member offers, where the pop-up stands, whether a value is assigned, and
// how a chosen value is written into the editor line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/completion_geometry.h"
#include "editor/completion_insertion.h"
#include "editor/completion_list.h"
#include "editor/editor_test_trees.h"

namespace velmora::test {
namespace {

// Builds an entry whose parameter names and types are the |-separated lists the cases pass, so
// "A|B" with "idMissing|idWidgetShade" is two parameters; IsMethod defaults to false, a property.
std::unique_ptr<TLibentry> Record(std::string paramNames, std::string paramTypes, std::string resultType,
                                  bool method = false)
{
    auto entry = std::make_unique<TLibentry>();
    entry->IsMethod = method;
    entry->ParamNames = std::move(paramNames);
    entry->ParamTypes = std::move(paramTypes);
    entry->ResultType = std::move(resultType);
    return entry;
}

// Enumeration types with 3, 2 and 2 constants, and an object type.
void AddEnumeration(TParamlist& catalogue, const std::string& name, std::vector<std::string> constants)
{
    // Each constant gets the same "$1" parameter text and the result type "const"; the member list
    // is handed to the type through AdoptMembers before the type itself goes into the catalogue.
    auto type = std::make_unique<TLibentry>();
    type->Description = name + " values";
    auto members = std::make_unique<TParamlist>();
    for (const std::string& constant : constants) {
        auto value = Record("$1", "", "const");
        value->Description = "the " + constant;
        members->AddObject(constant, std::move(value));
    }
    type->AdoptMembers(std::move(members));
    catalogue.AddObject(name, std::move(type));
}

class CompletionListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order of adding matters: the copies test reads idWidgetShade as Entry(2), the third
        // one added.
        AddEnumeration(catalogue_, "idWidgetColor", {"idRed", "idGreen", "idBlue"});
        AddEnumeration(catalogue_, "idWidgetPlace", {"idInside", "idOutside"});
        AddEnumeration(catalogue_, "idWidgetShade", {"idDark", "idLight"});
        // Widget has no members; the cases use it as an unprefixed object type for parameters and
        // results.
        catalogue_.AddObject("Widget", std::make_unique<TLibentry>());
    }
    // Fills a fresh list for the record and returns its heading names in order, also checking that
    // the count FillCompletionList returns equals the list's size.
    std::vector<std::string> Headings(const TLibentry& record, const char* prefix = "id")
    {
        TParamlist list;
        const int added = FillCompletionList(record, catalogue_, prefix, list);
        std::vector<std::string> names;
        for (const auto& item : list.Items()) names.push_back(item.Name);
        EXPECT_EQ(added, list.Count());
        return names;
    }
    TParamlist catalogue_;
};

TEST_F(CompletionListTest, AMemberOffersItsPrefixedParameterTypesOrElseItsResultType)
{
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        const char* paramNames;
        const char* paramTypes;
        const char* resultType;
        // Expected heading names in parameter order; a type named twice yields two headings.
        Names headings;
    } cases[] = {
        {"a property of an enumeration type", "", "", "idWidgetColor", {"idWidgetColor"}},
        {"the type as the catalogue spells it", "", "", "idwidgetcolor", {"idWidgetColor"}},
        {"a prefixed parameter among others", "W|P|S", "Widget|idWidgetPlace|string", "void", {"idWidgetPlace"}},
        {"the same type twice", "A|B", "idWidgetPlace|idWidgetPlace", "void", {"idWidgetPlace", "idWidgetPlace"}},
        {"unprefixed parameters, prefixed result", "W|S", "Widget|string", "idWidgetColor", {}},
        {"a missing type is skipped", "A|B", "idMissing|idWidgetShade", "void", {"idWidgetShade"}},
        {"only a missing type", "A", "idMissing", "void", {}},
        {"an unprefixed result", "", "", "Widget", {}},
        {"the prefix is case-sensitive", "", "", "IDWidgetColor", {}},
    };
    // Each case is a property record; only the prefixed types found in the catalogue become
    // headings, and a result type counts only when no parameter type does.
    for (const Case& c : cases)
        EXPECT_EQ(Headings(*Record(c.paramNames, c.paramTypes, c.resultType)), c.headings) << c.what;
    EXPECT_EQ(Headings(*Record("", "", "idWidgetColor"), ""), Names{}) << "an empty prefix begins nothing";
}

TEST_F(CompletionListTest, TheHeadingsAreCopiesThatOwnTheirConstants)
{
    TParamlist list;
    // Two prefixed parameter types give two headings, shade first as its parameter comes first.
    ASSERT_EQ(FillCompletionList(*Record("A|B", "idWidgetShade|idWidgetColor", "void"), catalogue_, "id", list), 2);
    // CompletionNodeCount counts headings and their constants: 2 headings, the 2 shade constants
    // and the 3 color constants, so 7.
    EXPECT_EQ(CompletionNodeCount(list), 2 + 2 + 3);
    const TLibentry* shade = list.Entry(0);
    ASSERT_NE(shade->Members, nullptr);
    // Pointer inequality shows the heading's constants are a separate list, which lets the clear
    // below free them without touching the catalogue.
    EXPECT_NE(shade->Members, catalogue_.Entry(2)->Members) << "a list of its own";
    EXPECT_EQ(shade->Description, "idWidgetShade values");
    EXPECT_EQ(shade->Members->Name(1), "idLight");
    EXPECT_EQ(shade->Members->Entry(1)->Description, "the idLight");
    EXPECT_EQ(shade->Members->Entry(1)->Members, nullptr);
    // Clearing the completion list frees the copies; the catalogue's constant must still read the
    // same afterwards.
    list.Clearlist();
    EXPECT_EQ(catalogue_.Entry(2)->Members->Entry(1)->Description, "the idLight") << "the catalogue stays";
}

// The expected heights follow nodes × 18 + 4: 11 nodes give 202, and 500 − 202 = 298 puts the
// first case on the bottom edge. In the third case 400 + 202 passes 500, so it goes above: 400 −
// 18 − 202 = 180. With 30 nodes 544 passes 300, so the height is cut to 300 at top 0 with a scroll
// bar; 12 nodes give 220, which fits in 300 but not above the node (120 − 18 − 220 < 0), so it
// stands at 0.
TEST(CompletionGeometryTest, ThePopUpIsAsHighAsItsNodesAndStandsInTheTreesArea)
{
    struct Case {
        const char* what;
        CompletionGeometryInput in;
        CompletionPlacement expected;
    } cases[] = {
        // 2 + 5 + 1 constants under three headings: 11 nodes.
        {"from the editor: on the area's bottom edge", {100, 18, 500, 11, false}, {298, 202, false}},
        {"from the tree: under the node", {100, 18, 500, 11, true}, {100, 202, false}},
        {"from the tree, too low: bottom on the node's top", {400, 18, 500, 11, true}, {180, 202, false}},
        {"more than the area holds: cut to it, scrolling", {100, 18, 300, 30, false}, {0, 300, true}},
        {"from the tree, cut: never above the area", {280, 18, 300, 30, true}, {0, 300, true}},
        {"from the tree, above would pass the top", {120, 18, 300, 12, true}, {0, 220, false}},
    };
    // Each field is compared apart, so a failure names which of top, height or scroll bar differs.
    for (const Case& c : cases) {
        const CompletionPlacement got = PlaceCompletion(c.in);
        EXPECT_EQ(got.Top, c.expected.Top) << c.what;
        EXPECT_EQ(got.Height, c.expected.Height) << c.what;
        EXPECT_EQ(got.ScrollBar, c.expected.ScrollBar) << c.what;
    }
}

TEST(AssignmentTestTest, OnlyAPropertyWithoutParametersOfTheHeadingsTypeIsAssigned)
{
    struct Case {
        const char* what;
        std::unique_ptr<TLibentry> focused;
        bool assignment;
    } cases[] = {
        {"a property of the type", Record("", "", "idWidgetShade"), true},
        {"letter case aside", Record("", "", "IDWIDGETSHADE"), true},
        {"a property of another type", Record("", "", "idWidgetColor"), false},
        {"a method whose parameter has the type", Record("Shade", "idWidgetShade", "void", true), false},
        {"a method returning the type", Record("", "", "idWidgetShade", true), false},
        {"a property with parameters", Record("Index", "idWidgetShade", "idWidgetShade"), false},
        {"no focused node", nullptr, false},
    };
    // AssignmentTest takes the focused record, possibly null, and the heading's type name; it
    // matches the result type regardless of letter case, but only for a property without
    // parameters.
    for (const Case& c : cases) EXPECT_EQ(AssignmentTest(c.focused.get(), "idWidgetShade"), c.assignment) << c.what;
}

TEST(InsertCompletionTest, TheChosenValueGoesAfterTheOperatorOrInAtTheCaret)
{
    constexpr auto VB = ScriptLanguage::VisualBasic;
    constexpr auto Delphi = ScriptLanguage::Delphi;
    constexpr auto JS = ScriptLanguage::JavaScript;
    // Only the text before the first blank of an entry is written, so these give idDark and
    // idLight; the "without a blank" case writes the whole entry.
    const std::u16string dark = u"idDark (const: 1 = $00000001)";
    const std::u16string light = u"idLight (const: 2 = $00000002)";
    struct Case {
        const char* what;
        ScriptLanguage language;
        CompletionChoice choice;
        CompletionLine line;
        bool assignment;
        CompletionLine expected;
    } cases[] = {
        {"after a typed =", VB, {dark, u"idWidgetShade"}, {u"x.Shade =", 9}, true, {u"x.Shade =  idDark", 17}},
        {"the enumeration's qualified name", JS, {u"dark (const: 1)", u"WidgetShade"}, {u"x.shade =", 9}, true,
         {u"x.shade =  WidgetShade.dark", 27}},
        {"after :=", Delphi, {dark, u"idWidgetShade"}, {u"x.Shade :=", 10}, true, {u"x.Shade :=  idDark", 18}},
        {"a new choice replaces the old value", VB, {light, u"idWidgetShade"}, {u"x.Shade = idDark", 16}, true,
         {u"x.Shade =  idLight", 18}},
        {"so it does with the caret at the start", VB, {light, u"idWidgetShade"}, {u"x.Shade = idDark", 0}, true,
         {u"x.Shade =  idLight", 0}},
        {"the operator added", VB, {dark, u"idWidgetShade"}, {u"x.Shade", 7}, true, {u"x.Shade = idDark", 16}},
        {"the Delphi operator added", Delphi, {dark, u"idWidgetShade"}, {u"x.Shade", 0}, true,
         {u"x.Shade := idDark", 0}},
        {"before a final ) from the start", VB, {dark, u"idWidgetShade"}, {u"f(1)", 0}, false, {u"f(1idDark)", 0}},
        {"a parameter at the caret", VB, {dark, u"idWidgetShade"}, {u"f(a)", 2}, false, {u"f(idDarka)", 8}},
        {"more headings follow", VB, {dark, u"idWidgetShade", true}, {u"f(", 2}, false, {u"f(idDark, ", 10}},
        {"the last heading", VB, {light, u"idWidgetShade"}, {u"f(idDark, ", 10}, false, {u"f(idDark, idLight", 17}},
        {"the selection replaced", VB, {light, u"idWidgetShade"}, {u"f(idA, idB", 7, 3}, false,
         {u"f(idA, idLight", 14}},
        {"an entry without a blank", VB, {u"idPlain", u"idWidgetShade"}, {u"f(", 2}, false, {u"f(idPlain", 9}},
    };
    // Traced for the first case: the value goes after the operator with two blanks, "x.Shade ="
    // becomes "x.Shade =  idDark", and the caret moves to its end, 17. Without an assignment it
    // goes in at the caret: "f(a)" at 2 becomes "f(idDarka)" with the caret at 2 + 6 = 8. A
    // selection of 3 from caret 7 replaces "idB", leaving the caret at 7 + 7 = 14.
    for (const Case& c : cases) {
        const CompletionLine got = InsertCompletion(c.choice, c.line, c.assignment, c.language);
        EXPECT_EQ(Narrow(got.Text), Narrow(c.expected.Text)) << c.what;
        EXPECT_EQ(got.Caret, c.expected.Caret) << c.what;
    }
}

} // namespace
} // namespace velmora::test
