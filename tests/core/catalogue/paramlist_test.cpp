/*
 * Tests the catalogue's building blocks: the CompareNames ordering, the TParamlist name and entry
 * list, the cleared TLibentry, and CatalogueModel's prefix rule and defaults. CompareNames ignores
 * case and ranks space first, then punctuation such as "!", "_" and "~", then digits, letters and
 * bytes from 0x80 up. TParamlist keeps insertion order and duplicates, sorts stably by that order,
 * and finds the first whole-name match ignoring case. Every indexed call throws a VelmoraError
 * naming the bad index. Clearlist frees only the member lists entries own, leaving lists that
 * other entries merely point at.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue_model.h"
#include "catalogue/collation.h"
#include "catalogue/paramlist.h"
#include "common/errors.h"

namespace velmora {
namespace {

// Collects names in list order, so comparisons check order as well as content.
std::vector<std::string> Names(const TParamlist& list)
{
    std::vector<std::string> names;
    for (const auto& item : list.Items()) names.push_back(item.Name);
    return names;
}

TEST(Collation, OrdersSpaceThenPunctuationThenDigitsThenLettersThenHighBytes)
{
    const std::vector<std::string> ascending = {" z", "!", "_", "~", "0", "9", "a", "B", "c", "\x80", "\xff"};
    // Each name must sort strictly before the next; "~" comes before "0" here even though it
    // follows the digits in ASCII.
    for (size_t i = 0; i + 1 < ascending.size(); ++i)
        EXPECT_LT(CompareNames(ascending[i], ascending[i + 1]), 0) << ascending[i] << " < " << ascending[i + 1];
    EXPECT_EQ(CompareNames("Document", "DOCUMENT"), 0);
    EXPECT_LT(CompareNames("Doc", "document"), 0) << "a proper prefix sorts first";
    EXPECT_GT(CompareNames("documents", "Document"), 0);
}

TEST(Paramlist, SortsBySpaceUnderscoreDigitsLetters)
{
    TParamlist list;
    // Null entries are allowed, since only names take part in sorting.
    for (const char* name : {"Name", "add", "9Up", "_Parent", " close"}) list.AddObject(name, nullptr);
    list.Sort();
    EXPECT_EQ(Names(list), (std::vector<std::string>{" close", "_Parent", "9Up", "add", "Name"}));
}

TEST(Paramlist, SortKeepsTheOrderOfEqualNames)
{
    TParamlist list;
    // "ITEM", "item" and "Item" compare equal, so a stable sort leaves them in insertion order
    // after "a" and "b".
    for (const char* name : {"b", "ITEM", "a", "item", "Item"}) list.AddObject(name, nullptr);
    list.Sort();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "ITEM", "item", "Item"}));
}

TEST(Paramlist, IndexOfIgnoresCaseAndComparesWholeNames)
{
    TParamlist list;
    list.AddObject("Documents", nullptr);
    list.AddObject("Document", nullptr);
    list.AddObject("document", nullptr);
    // Index 1 is the first case-insensitive match, ahead of "document" at 2; a prefix such as
    // "Doc" or an empty name matches nothing and gives -1.
    EXPECT_EQ(list.IndexOf("document"), 1);
    EXPECT_EQ(list.IndexOf("DOCUMENTS"), 0);
    EXPECT_EQ(list.IndexOf("Doc"), -1);
    EXPECT_EQ(list.IndexOf(""), -1);
}

TEST(Paramlist, KeepsInsertionOrderAndDuplicates)
{
    TParamlist list;
    // AddObject returns the new item's index, and an equal name is appended again rather than
    // merged.
    EXPECT_EQ(list.AddObject("b", nullptr), 0);
    EXPECT_EQ(list.AddObject("a", nullptr), 1);
    EXPECT_EQ(list.AddObject("b", std::make_unique<TLibentry>()), 2);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "a", "b"}));
    EXPECT_EQ(list.Entry(0), nullptr);
    EXPECT_NE(list.Entry(2), nullptr);
}

TEST(Paramlist, PutRenamesAndDeleteHandsBackTheEntry)
{
    TParamlist list;
    auto owned = std::make_unique<TLibentry>();
    TLibentry* entry = owned.get();
    list.AddObject("first", std::move(owned));
    list.AddObject("second", nullptr);
    // Put changes only the name; the entry object stays in place.
    list.Put(0, "renamed");
    EXPECT_EQ(list.Name(0), "renamed");
    EXPECT_EQ(list.Entry(0), entry);

    // Delete hands ownership back to the caller and shifts later items down by one.
    std::unique_ptr<TLibentry> taken = list.Delete(0);
    EXPECT_EQ(taken.get(), entry);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Name(0), "second");
}

TEST(Paramlist, IndexErrorsNameTheIndex)
{
    TParamlist list;
    list.AddObject("only", nullptr);
    // Returns the exception text, or "no error" when nothing is thrown, so a missing throw shows
    // up as a failed comparison.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const VelmoraError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { (void)list.Name(1); }), "List index out of bounds (1)");
    EXPECT_EQ(message([&] { (void)list.Entry(-1); }), "List index out of bounds (-1)");
    EXPECT_EQ(message([&] { list.Put(5, "x"); }), "List index out of bounds (5)");
    EXPECT_EQ(message([&] { (void)list.Delete(1); }), "List index out of bounds (1)");
}

TEST(Libentry, StartsCleared)
{
    const TLibentry e;
    EXPECT_FALSE(e.IsMethod);
    EXPECT_FALSE(e.ReturnsObject);
    EXPECT_FALSE(e.ReadOnly);
    EXPECT_TRUE(e.ParamNames.empty() && e.ParamTypes.empty() && e.Description.empty() && e.ResultType.empty());
    EXPECT_EQ(e.OptionalCount, 0);
    EXPECT_EQ(e.Members, nullptr);
}

// Two types whose members borrow each other's member lists, as linking leaves
// them; the sanitizers see any double free or leak.
TEST(Paramlist, ClearlistFreesOwnedMemberListsOnceAndLeavesBorrowedOnes)
{
    // Builds the shape linking leaves behind: Document's "Pages" points at Page's list, Page's
    // "Parent" at Document's, and Page's "Next" at its own list. A null entry is included as well.
    // Clearlist must free each adopted list once and skip both the borrowed pointers and the null
    // entry.
    TParamlist catalogue;
    auto makeType = [&](const char* name) {
        auto type = std::make_unique<TLibentry>();
        type->AdoptMembers(std::make_unique<TParamlist>());
        TLibentry* raw = type.get();
        catalogue.AddObject(name, std::move(type));
        return raw;
    };
    TLibentry* document = makeType("Document");
    TLibentry* page = makeType("Page");
    catalogue.AddObject("NoEntry", nullptr);

    auto parent = std::make_unique<TLibentry>();
    parent->Members = document->Members;  // borrowed
    page->Members->AddObject("Parent", std::move(parent));
    auto pages = std::make_unique<TLibentry>();
    pages->Members = page->Members;  // borrowed
    document->Members->AddObject("Pages", std::move(pages));
    auto self = std::make_unique<TLibentry>();
    self->Members = page->Members;  // borrowed, own list
    page->Members->AddObject("Next", std::move(self));

    catalogue.Clearlist();
    EXPECT_EQ(catalogue.Count(), 0);
    // A second Clearlist on the empty list must be harmless.
    catalogue.Clearlist();
    EXPECT_EQ(catalogue.Count(), 0);
}

TEST(CatalogueModel, UpdateTypePrefixFollowsTheTitle)
{
    struct Case {
        const char* title;
        const char* before;
        const char* after;
    };
    // Matching is by case-sensitive text in the title, so a title that differs only in letter case
    // keeps its prefix. A title matching two rules takes "id", and an empty or unmatched title
    // leaves the prefix as it was.
    const Case cases[] = {
        {"InCopy CS", "Ps", "Ps"},
        {"Adobe InDesign CS3 Type Library", "Ai", "id"},
        {"PhotoShop CS", "id", "Ps"},
        {"Photoshop CS", "id", "id"},
        {"Illustrator", "id", "Ai"},
        {"InDesign and PhotoShop", "Ai", "id"},
        {"", "Ps", "Ps"},
    };
    for (const Case& c : cases) {
        CatalogueModel model;
        model.LibraryTitle = c.title;
        model.TypePrefix = c.before;
        model.UpdateTypePrefix();
        EXPECT_EQ(model.TypePrefix, c.after) << c.title;
    }
}

TEST(CatalogueModel, StartsWithTheDefaultTitleAndPrefix)
{
    const CatalogueModel model;
    // A fresh model already has its default title and the "id" prefix, with no file name and empty
    // catalogue and completion lists.
    EXPECT_EQ(model.LibraryTitle, "InDesign CS2");
    EXPECT_EQ(model.TypePrefix, "id");
    EXPECT_TRUE(model.CatalogueFileName.empty());
    EXPECT_EQ(model.Catalogue.Count(), 0);
    EXPECT_EQ(model.CompletionList.Count(), 0);
}

} // namespace
} // namespace velmora
