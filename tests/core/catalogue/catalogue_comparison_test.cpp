#include <gtest/gtest.h>

#include "catalogue/catalogue_comparison.h"
#include "catalogue/catalogue_file.h"
#include "catalogue/catalogue_model.h"
#include "catalogue/link.h"
#include "catalogue/name_pairing.h"

namespace velmora {
namespace {

// One version of the hand-made model in tests/data/compare, loaded and
// linked as every load does.
struct Version {
    explicit Version(const std::string& file)
    {
        model.Catalogue.LoadFromFile(std::string(VELMORA_TEST_DATA_DIR) + "/compare/" + file, model.LibraryTitle);
        LinkCatalogue(model.Catalogue);
    }
    CatalogueModel model;
};

// A catalogue from the lines of a catalogue file, linked.
std::unique_ptr<TParamlist> Catalogue(std::initializer_list<std::string_view> lines)
{
    std::string text = "Title\n";
    for (std::string_view line : lines) (text += line) += '\n';
    auto catalogue = std::make_unique<TParamlist>();
    std::string title;
    ParseCatalogueText(*catalogue, text, title);
    LinkCatalogue(*catalogue);
    return catalogue;
}

std::string Describe(const ItemDifference& d)
{
    static const char* const kFieldNames[] = {"NameCase",      "IsMethod",   "ReturnsObject",
                                              "ReadOnly",      "ParamNames", "ParamTypes",
                                              "OptionalCount", "ResultType", "Description"};
    std::string text;
    switch (d.Kind) {
    case DifferenceKind::Added: text = "+ " + std::string(d.NewName) + " @" + std::to_string(d.NewIndex); break;
    case DifferenceKind::Removed:
        text = "- " + std::string(d.OldName) + " @" + std::to_string(d.OldIndex) + " before " +
               std::to_string(d.Position);
        break;
    case DifferenceKind::Changed:
        text = "~ " + std::string(d.NewName) + " @" + std::to_string(d.OldIndex) + ">" + std::to_string(d.NewIndex);
        for (EntryField field : kEntryFields)
            if (d.Changed.Has(field)) text += std::string(" ") + kFieldNames[size_t(field)];
        break;
    }
    return text;
}

// The comparison as lines, a member's indented under its type.
std::vector<std::string> Describe(const CatalogueComparison& comparison)
{
    std::vector<std::string> lines;
    for (const TypeDifference& type : comparison.Types) {
        lines.push_back(Describe(type.Type));
        for (const ItemDifference& member : type.Members) lines.push_back("  " + Describe(member));
    }
    return lines;
}

TEST(CompareCatalogues, FindsEveryKindOfDifference)
{
    const Version v1("publisher-1.txt");
    const Version v2("publisher-2.txt");
    const CatalogueComparison comparison = CompareCatalogues(v1.model.Catalogue, v2.model.Catalogue);

    EXPECT_EQ(Describe(comparison), (std::vector<std::string>{
                                        "~ Application @0>0",
                                        "  + ActiveDocument @0",
                                        "  ~ Open @0>1 ParamNames ParamTypes OptionalCount",
                                        "  - Quit @1 before 2",
                                        "  ~ Version @2>2 ReadOnly",
                                        "  ~ visible @3>3 NameCase",
                                        "  ~ Window @4>4 ReturnsObject",
                                        "~ Document @1>1 Description",
                                        // Overloads pair in order: the first two
                                        // Exports with the first two, the third is new.
                                        "  ~ Export @2>2 Description",
                                        "  + Export @3",
                                        "  ~ Name @3>4 ResultType",
                                        "  ~ Parent @4>5 IsMethod",
                                        "  - Print @5 before 6",
                                        "- Legacy @2 before 2",
                                        "~ idKind @3>2",
                                        "  ~ idSmall @0>0 ParamNames",
                                        "+ Story @3",
                                    }));
    const ComparisonCounts& c = comparison.Counts;
    EXPECT_EQ((std::vector<int>{c.TypesAdded, c.TypesRemoved, c.TypesChanged, c.MembersAdded, c.MembersRemoved,
                                c.MembersChanged}),
              (std::vector<int>{1, 1, 3, 2, 2, 8}));
    EXPECT_FALSE(comparison.Equal());

    // The records carry both sides' entries, so the old values stay at hand.
    const ItemDifference& name = comparison.Types[1].Members[2];
    EXPECT_EQ(name.OldEntry->ResultType, "string");
    EXPECT_EQ(name.NewEntry->ResultType, "variant");
    EXPECT_EQ(comparison.Types[0].Members[2].OldEntry->Description, "Quits the application");
}

TEST(CompareCatalogues, EqualVersionsAndFieldsLeftOut)
{
    const Version v1("publisher-1.txt");
    const Version again("publisher-1.txt");
    const CatalogueComparison same = CompareCatalogues(v1.model.Catalogue, again.model.Catalogue);
    EXPECT_TRUE(same.Equal());
    EXPECT_EQ(same.Counts.TypesChanged + same.Counts.MembersChanged, 0);

    // Without descriptions, Document itself and its second Export are equal.
    const Version v2("publisher-2.txt");
    ComparisonOptions options;
    options.Fields.Remove(EntryField::Description);
    const CatalogueComparison c = CompareCatalogues(v1.model.Catalogue, v2.model.Catalogue, options);
    ASSERT_EQ(c.Types.size(), 5u);
    EXPECT_EQ(Describe(c.Types[1].Type), "~ Document @1>1");
    EXPECT_EQ(Describe(c.Types[1].Members[0]), "+ Export @3");
    EXPECT_EQ(c.Counts.MembersChanged, 7);

    // A list item without entry is an entry whose values are all empty.
    // A type without member list has no members.
    TParamlist bare;
    auto type = std::make_unique<TLibentry>();
    auto members = std::make_unique<TParamlist>();
    members->AddObject("M", nullptr);
    type->AdoptMembers(std::move(members));
    bare.AddObject("T", std::move(type));
    bare.AddObject("U", nullptr);
    EXPECT_TRUE(CompareCatalogues(*Catalogue({"T", "", "1", "M", "0", "", "", "", "0", "U", "", "0"}), bare).Equal());
    EXPECT_FALSE(CompareCatalogues(*Catalogue({"T", "", "1", "M", "1", "", "", "", "0", "U", "", "0"}), bare).Equal());
}

TEST(CompareCatalogues, ListsOfAnotherOrder)
{
    // Types A and B swap places and X goes: X belongs before B, whose partner
    // follows it in the old list.
    const auto old = Catalogue({"A", "", "0", "X", "", "0", "B", "", "0"});
    const auto now = Catalogue({"B", "b", "0", "A", "a", "0"});
    const CatalogueComparison c = CompareCatalogues(*old, *now);
    EXPECT_EQ(Describe(c), (std::vector<std::string>{"- X @1 before 0", "~ B @2>0 Description",
                                                       "~ A @0>1 Description"}));
    // Among items added in its place, a removed one stands in name order.
    const auto before = Catalogue({"A", "", "0", "C", "", "0", "E", "", "0"});
    const auto after = Catalogue({"A", "", "0", "B", "", "0", "D", "", "0", "F", "", "0", "E", "", "0"});
    EXPECT_EQ(Describe(CompareCatalogues(*before, *after)),
              (std::vector<std::string>{"+ B @1", "- C @1 before 2", "+ D @2", "+ F @3"}));

    // Lookups by new index, as the tree asks for its nodes.
    ASSERT_NE(c.FindType(0), nullptr);
    EXPECT_EQ(c.FindType(0)->Type.NewName, "B");
    EXPECT_EQ(c.FindType(1)->Type.NewName, "A");
    EXPECT_EQ(c.FindType(2), nullptr);
}

TEST(CompareCatalogues, LookupsForTheTree)
{
    const Version v1("publisher-1.txt");
    const Version v2("publisher-2.txt");
    const TParamlist& now = v2.model.Catalogue;
    const CatalogueComparison c = CompareCatalogues(v1.model.Catalogue, now);

    const TypeDifference* document = c.FindType(1);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->Type.NewName, "Document");
    EXPECT_EQ(c.FindType(3)->Type.Kind, DifferenceKind::Added);  // Story
    EXPECT_EQ(document->FindMember(0), nullptr);                  // Close: unchanged
    EXPECT_EQ(document->FindMember(3)->Kind, DifferenceKind::Added);
    EXPECT_EQ(document->FindMember(5)->NewName, "Parent");
    EXPECT_EQ(document->FindMember(6), nullptr);  // the removed Print stands there, but is no node

    // A member that leads to Document (Application.ActiveDocument) finds
    // Document's changes through the member list it opens.
    const TParamlist& application = *now.Entry(0)->Members;
    EXPECT_EQ(c.FindTypeOfMembers(application.Entry(0)->Members), document);
    EXPECT_EQ(c.FindTypeOfMembers(nullptr), nullptr);
}

TEST(PairByName, PairsByCollationAndInOrder)
{
    struct Case {
        std::vector<std::string> olds;
        std::vector<std::string> news;
        std::vector<int> partners;
    };
    const Case cases[] = {
        {{"a", "b"}, {"A", "B"}, {0, 1}},
        {{"b", "A", "a", "c"}, {"a", "B", "A", "a"}, {1, 0, 2, -1}},
        {{"Item", "Item", "Count"}, {"Count", "item", "Item", "Item"}, {2, 0, 1, -1}},
        {{"x"}, {}, {}},
        {{}, {"x"}, {-1}},
        {{"ab", "a"}, {"a b", "a"}, {-1, 1}},
    };
    for (const Case& c : cases) {
        TParamlist olds;
        TParamlist news;
        for (const auto& name : c.olds) olds.AddObject(name, nullptr);
        for (const auto& name : c.news) news.AddObject(name, nullptr);
        EXPECT_EQ(PairByName(olds, news), c.partners) << testing::PrintToString(c.news);
    }
}

} // namespace
} // namespace velmora
