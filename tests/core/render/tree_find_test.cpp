/*
 * Checks TreeFinder, which searches a linked catalogue for members and types whose rendered names
 * match a NamePattern. Each match carries its type and a member index, negative for the type
 * itself. It also carries the depth of its shortest way from a start root and whether any start
 * root reaches it. From a match, ShortestPath and ForEachShortestPath rebuild the tree steps.
 * TreePathTexts and TreePathCopyText then render those steps in the context's language. The small
 * Publisher catalogue built here fixes the depths and tie orders that the cases assert.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/link.h"
#include "render/name_pattern.h"
#include "render/tree_find.h"

namespace velmora {
namespace {

constexpr ScriptLanguage kVb = ScriptLanguage::VisualBasic;
constexpr ScriptLanguage kDelphi = ScriptLanguage::Delphi;
constexpr ScriptLanguage kJs = ScriptLanguage::JavaScript;

// The params text is split at its first ";" into ParamNames and ParamTypes; a row without ";"
// leaves both unset.
struct MemberRow {
    MemberRow(std::string name, std::string result, bool method = false, std::string params = {})
        : name(std::move(name)), result(std::move(result)), method(method), params(std::move(params))
    {
    }
    std::string name;
    std::string result;  // a type of the catalogue makes the member return an object
    bool method;
    std::string params;  // ParamNames;ParamTypes
};
struct TypeRow {
    std::string name;
    std::vector<MemberRow> members;
};

// A catalogue made of the specs and linked, as a load leaves it.
std::unique_ptr<TParamlist> MakeCatalogue(const std::vector<TypeRow>& types)
{
    auto catalogue = std::make_unique<TParamlist>();
    for (const TypeRow& type : types) {
        auto members = std::make_unique<TParamlist>();
        for (const MemberRow& row : type.members) {
            auto entry = std::make_unique<TLibentry>();
            entry->IsMethod = row.method;
            entry->ResultType = row.result;
            // ReturnsObject is set when the result names any type in the spec list, so results
            // like "string", "void" or "const" leave it false.
            for (const TypeRow& other : types) entry->ReturnsObject |= other.name == row.result;
            if (const size_t semicolon = row.params.find(';'); semicolon != std::string::npos) {
                entry->ParamNames = row.params.substr(0, semicolon);
                entry->ParamTypes = row.params.substr(semicolon + 1);
            }
            members->AddObject(row.name, std::move(entry));
        }
        auto entry = std::make_unique<TLibentry>();
        // AdoptMembers takes the member list over from the unique_ptr, so from here on the type
        // entry holds it.
        entry->AdoptMembers(std::move(members));
        catalogue->AddObject(type.name, std::move(entry));
    }
    LinkCatalogue(*catalogue);
    return catalogue;
}

// A small publisher: Book is reached from the application at two depths
// (AddBook, ActiveBook and DefaultBook, one step; Books.Item, two), Book and
// Chapter lead back to each other and Book.Parent to the application, Orphan
// is reached by nothing, idBookKind is an enumeration. The methods AddBook
// and Chapters.Add come first in their lists, as the reader sorts methods.
std::unique_ptr<TParamlist> Publisher()
{
    // Worked depths: Application is the root at 0, ActiveBook at 1, its Chapters at 2,
    // Chapters.Item at 3 and Chapter.PageCount at 4.
    return MakeCatalogue({
        {"Application",
         {{"AddBook", "Book", true, "Title;string"},
          {"ActiveBook", "Book"},
          {"Books", "Books"},
          {"DefaultBook", "Book"},
          {"Quit", "void", true}}},
        {"Book",
         {{"Chapters", "Chapters"}, {"Close", "void", true}, {"Parent", "Application"}, {"Title", "string"}}},
        {"Books", {{"Count", "integer"}, {"Item", "Book", true, "Index;variant"}}},
        {"Chapter", {{"Book", "Book"}, {"PageCount", "integer"}}},
        {"Chapters",
         {{"Add", "Chapter", true, "Title;string"},
          {"Export", "void", true, "File;string"},
          {"Item", "Chapter", true, "Index;variant"}}},
        {"Orphan", {{"Margin", "double"}}},
        {"idBookKind", {{"idHardcover", "const"}}},
    });
}

RenderContext Context(const TParamlist& catalogue, ScriptLanguage language)
{
    // Only the language and catalogue are set. The rest keep RenderContext's defaults, under which
    // parameters and results are shown.
    RenderContext ctx;
    ctx.Language = language;
    ctx.Catalogue = &catalogue;
    return ctx;
}

// A match as "Type" or "Type.Member", with its depth, and "!" for one that
// no start root reaches.
std::string Describe(const TParamlist& catalogue, const FindMatch& match)
{
    // A negative Member marks a match on the type itself. For example, the unreachable
    // Orphan.Margin at depth 1 reads "Orphan.Margin 1!".
    std::string text = catalogue.Name(match.Type);
    if (match.Member >= 0) text += "." + catalogue.Entry(match.Type)->Members->Name(match.Member);
    return text + " " + std::to_string(match.Depth) + (match.Reachable ? "" : "!");
}

std::vector<std::string> FindAll(const TParamlist& catalogue, const std::string& pattern, ScriptLanguage language,
                                 TreeFilters filters = {})
{
    // Matches come back in the finder's order: the reachable ones by depth, then the ones no start
    // reaches.
    const TreeFinder finder(catalogue, filters, Context(catalogue, language));
    std::vector<std::string> found;
    for (const FindMatch& match : finder.Find(NamePattern(pattern))) found.push_back(Describe(catalogue, match));
    return found;
}

// The names along a path, joined by ">".
std::string Names(const TreePath& path)
{
    std::string text;
    // For example, the way to Title gives "Application>ActiveBook>Title".
    for (const TreeStep& step : path) text += (text.empty() ? "" : ">") + step.Name();
    return text;
}

TEST(NamePattern, WildcardsAnchorsAndLetterCase)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // Matching ignores letter case and may hit anywhere in the name. A "^" first anchors the start
    // and a "$" last anchors the end. Anywhere else, or a second one, they are plain characters,
    // as "x^y", "a$b", "^^a" and "a$$" show. "*" stands for any run of characters, "?" for exactly
    // one, and the empty pattern matches everything.
    const Case cases[] = {
        {"tint", "FillTint", true},        {"TINT", "filltint", true},       {"fill", "StrokeFill", true},
        {"^fill", "StrokeFill", false},    {"^fill", "FillTint", true},      {"tint$", "FillTint", true},
        {"tint$", "TintValue", false},     {"^filltint$", "FillTint", true}, {"^fill$", "FillTint", false},
        {"f*t", "FillTint", true},         {"^f*t$", "FillTint", true},      {"^f*l$", "FillTint", false},
        {"f?ll", "FillTint", true},        {"f?ll", "Fll", false},           {"^?$", "X", true},
        {"^?$", "", false},                {"^$", "", true},                 {"^$", "A", false},
        {"", "Anything", true},            {"*", "", true},                  {"a*b*c", "xAxxBxxCx", true},
        {"a*b*c", "CBA", false},           {"^*tint", "FillTint", true},     {"x^y", "ax^yb", true},
        {"a$b", "a$b", true},              {"$", "a$", true},                {"^", "", true},
        {"^^a", "^ab", true},              {"a$$", "xa$", true},             {"**a**", "a", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamePattern(c.pattern).Matches(c.name), c.matches) << c.pattern << " on " << c.name;
}

TEST(TreeFinder, ShortestWaysFromTheApplicationThenTheUnreachable)
{
    const auto catalogue = Publisher();
    struct Case {
        const char* pattern;
        std::vector<std::string> found;
    };
    // A type is listed with the depth of the shortest member step that reaches it: Book at 1
    // through ActiveBook, Chapter at 3 through ActiveBook, Chapters and Item. The member
    // Chapter.Book sits one step below Chapter, at 4.
    const Case cases[] = {
        // Two ways to Title; the shorter one counts.
        {"title", {"Book.Title 2"}},
        // Book is held by ActiveBook (one step) before Books.Item (two).
        {"^book$", {"Book 1", "Chapter.Book 4"}},
        // A match no way reaches comes last, rooted at its own type.
        {"^margin$", {"Orphan.Margin 1!"}},
        // Chapters is left out: Book.Chapters, found too, holds it.
        {"a*e", {"Application.ActiveBook 1", "Book.Chapters 2", "Book.Parent 2", "Chapter 3", "Chapter.PageCount 4",
                 "idBookKind.idHardcover 1!"}},
        {"chapter", {"Book.Chapters 2", "Chapter 3"}},
        {"^item", {"Books.Item 2", "Chapters.Item 3"}},
        {"quit$", {"Application.Quit 1"}},
        {"nothing", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(FindAll(*catalogue, c.pattern, kVb), c.found) << c.pattern;
}

TEST(TreeFinder, PathsReadBeforeTheyCallThenFollowCatalogueOrder)
{
    const auto catalogue = Publisher();
    const TreeFinder finder(*catalogue, {}, Context(*catalogue, kVb));
    ASSERT_TRUE(finder.HasApplicationRoot());
    struct Case {
        const char* pattern;
        const char* path;
    };
    // Among ways of equal length, Title is reached through the property ActiveBook, although the
    // method AddBook comes first in Application's list. ActiveBook is taken before DefaultBook, in
    // catalogue order. Item is taken before Add, though both are methods and Add is listed first
    // in Chapters.
    const Case cases[] = {
        {"^application$", "Application"},
        {"title", "Application>ActiveBook>Title"},
        {"pagecount", "Application>ActiveBook>Chapters>Item>PageCount"},
        {"^chapter$", "Application>ActiveBook>Chapters>Item"},
        {"margin", "Orphan>Margin"},
        {"orphan", "Orphan"},
    };
    for (const Case& c : cases) {
        const auto found = finder.Find(NamePattern(c.pattern));
        ASSERT_EQ(found.size(), 1u) << c.pattern;
        const TreePath path = finder.ShortestPath(found[0]);
        EXPECT_EQ(Names(path), c.path) << c.pattern;
        // A path holds the root step plus one step per level of depth, so PageCount at depth 4 has
        // 5 steps.
        EXPECT_EQ(path.size(), static_cast<size_t>(found[0].Depth) + 1) << c.pattern;
        // Each step names its node by the list it stands in, as the tree does.
        EXPECT_EQ(path[0].List, catalogue.get());
        for (size_t i = 1; i < path.size(); ++i) EXPECT_EQ(path[i].List, path[i - 1].Entry()->Members) << c.pattern;
        // A member's entry is its node's; a type's is the catalogue's.
        const FindMatch& match = found[0];
        EXPECT_EQ(finder.EntryOf(match), match.Member < 0 ? catalogue->Entry(match.Type) : path.back().Entry());
    }
}

TEST(TreeFinder, EveryShortestWayInTheOrderOfTheTieRule)
{
    const auto catalogue = Publisher();
    const TreeFinder finder(*catalogue, {}, Context(*catalogue, kVb));
    // The callback's return value tells the walk whether to go on. It stops once limit paths are
    // collected, which the limit of 3 checks.
    const auto paths = [&](const char* pattern, int limit) {
        const auto found = finder.Find(NamePattern(pattern));
        std::vector<std::string> names;
        EXPECT_FALSE(found.empty()) << pattern;
        if (found.empty()) return names;
        finder.ForEachShortestPath(found[0], [&](const TreePath& path) {
            names.push_back(Names(path));
            return static_cast<int>(names.size()) < limit;
        });
        EXPECT_EQ(names.front(), Names(finder.ShortestPath(found[0]))) << pattern;
        return names;
    };
    // Worked: Book is held by ActiveBook, DefaultBook and AddBook, and Chapter by Chapters.Item
    // and Chapters.Add. So 3 × 2 = 6 ways of length 4 lead to PageCount, listed in the tie order.
    EXPECT_EQ(paths("pagecount", 10), (std::vector<std::string>{"Application>ActiveBook>Chapters>Item>PageCount",
                                                                "Application>ActiveBook>Chapters>Add>PageCount",
                                                                "Application>DefaultBook>Chapters>Item>PageCount",
                                                                "Application>DefaultBook>Chapters>Add>PageCount",
                                                                "Application>AddBook>Chapters>Item>PageCount",
                                                                "Application>AddBook>Chapters>Add>PageCount"}));
    EXPECT_EQ(paths("pagecount", 3), (std::vector<std::string>{"Application>ActiveBook>Chapters>Item>PageCount",
                                                               "Application>ActiveBook>Chapters>Add>PageCount",
                                                               "Application>DefaultBook>Chapters>Item>PageCount"}));
    EXPECT_EQ(paths("^book$", 10), (std::vector<std::string>{"Application>ActiveBook", "Application>DefaultBook",
                                                             "Application>AddBook"}));
    EXPECT_EQ(paths("margin", 10), (std::vector<std::string>{"Orphan>Margin"}));
    EXPECT_EQ(paths("^application$", 10), (std::vector<std::string>{"Application"}));
}

TEST(TreeFinder, CopyTextsOfAPathInEachLanguage)
{
    const auto catalogue = Publisher();
    struct Case {
        ScriptLanguage language;
        const char* display;
        const char* copied;
    };
    // Delphi casts the indexed chapter to Chapter, the singular of Chapters found in the
    // catalogue, and writes index 1. JavaScript lowers the names and writes index 0.
    const Case cases[] = {
        {kVb, "PageCount: integer", "Application.ActiveBook.Chapters.Item(Index).PageCount"},
        {kDelphi, "PageCount: integer", "Chapter(app.ActiveBook.Chapters[1]).PageCount"},
        {kJs, "pageCount: integer", "app.activeBook.chapters[0].pageCount"},
    };
    for (const Case& c : cases) {
        const RenderContext ctx = Context(*catalogue, c.language);
        const TreeFinder finder(*catalogue, {}, ctx);
        const auto found = finder.Find(NamePattern("pagecount"));
        ASSERT_EQ(found.size(), 1u);
        const TreePath path = finder.ShortestPath(found[0]);
        const auto texts = TreePathTexts(path, ctx);
        // One text per step: Application, ActiveBook, Chapters, Item and PageCount.
        ASSERT_EQ(texts.size(), 5u);
        EXPECT_EQ(texts.back(), c.display);
        EXPECT_EQ(TreePathCopyText(path, ctx), c.copied);
    }
    const RenderContext js = Context(*catalogue, kJs);
    RenderContext bare = js;
    bare.ShowParameters = false;
    bare.ShowResult = false;
    const TreeFinder finder(*catalogue, {}, js);
    const TreePath path = finder.ShortestPath(finder.Find(NamePattern("pagecount"))[0]);
    // The path was found with the js context but rendered with bare. The texts follow the context
    // passed to rendering, while the hidden options leave the copy unchanged.
    EXPECT_EQ(TreePathTexts(path, bare).back(), "pageCount") << "the display options are the renderer's";
    EXPECT_EQ(TreePathCopyText(path, bare), "app.activeBook.chapters[0].pageCount");
    // An empty path gives empty copy text.
    EXPECT_EQ(TreePathCopyText({}, js), "");
}

TEST(TreeFinder, NamesAsTheLanguageWritesThem)
{
    const auto catalogue = Publisher();
    // JavaScript matches the name it writes, "exportFile" for Export and "hardcover" for
    // idHardcover. As "^export$" shows, it still matches the catalogue name too. Visual Basic does
    // not know "exportFile".
    EXPECT_EQ(FindAll(*catalogue, "exportFile", kJs), (std::vector<std::string>{"Chapters.Export 3"}));
    EXPECT_EQ(FindAll(*catalogue, "exportFile", kVb), (std::vector<std::string>{}));
    EXPECT_EQ(FindAll(*catalogue, "^export$", kJs), (std::vector<std::string>{"Chapters.Export 3"}));
    EXPECT_EQ(FindAll(*catalogue, "^hardcover", kJs), (std::vector<std::string>{"idBookKind.idHardcover 1!"}));
    // JavaScript writes Application as "app", found at depth 0. Delphi's tree text keeps
    // "Application", so "^app$" finds nothing there.
    EXPECT_EQ(FindAll(*catalogue, "^app$", kJs), (std::vector<std::string>{"Application 0"}));
    EXPECT_EQ(FindAll(*catalogue, "^app$", kDelphi), (std::vector<std::string>{}));
}

TEST(TreeFinder, AKnownNodeHasTheMatchAFindReportsForIt)
{
    const auto catalogue = Publisher();
    for (const ScriptLanguage language : {kVb, kJs}) {
        const TreeFinder finder(*catalogue, {}, Context(*catalogue, language));
        // The empty pattern finds every member and the types no member holds.
        const std::vector<FindMatch> all = finder.Find(NamePattern(""));
        // Worked: the 18 members, plus Application as the root and the unheld types Orphan and
        // idBookKind, make 21.
        ASSERT_EQ(all.size(), 21u);
        // MatchOf must rebuild, from a type and member index alone, the same match that Find
        // reported.
        for (const FindMatch& match : all)
            EXPECT_EQ(finder.MatchOf(match.Type, match.Member), match) << Describe(*catalogue, match);
    }
}

TEST(TreeFinder, FiltersHideNodesAndWhatIsBelowThem)
{
    const auto catalogue = Publisher();
    TreeFilters noMethods;
    noMethods.HideMethods = true;
    // Chapter is reached only through Chapters.Item, a method.
    EXPECT_EQ(FindAll(*catalogue, "^item$", kVb, noMethods), (std::vector<std::string>{}));
    // With methods hidden, no way reaches Chapter. PageCount is found under its own type at depth
    // 1 and Chapter itself at 0, both marked unreachable.
    EXPECT_EQ(FindAll(*catalogue, "pagecount", kVb, noMethods), (std::vector<std::string>{"Chapter.PageCount 1!"}));
    EXPECT_EQ(FindAll(*catalogue, "^chapter$", kVb, noMethods), (std::vector<std::string>{"Chapter 0!"}));

    TreeFilters noConstants;
    noConstants.HideConstants = true;
    // The enumeration idBookKind is found as a type at depth 0 that no start reaches. Hiding
    // constants removes it as well as its constant idHardcover.
    EXPECT_EQ(FindAll(*catalogue, "kind", kVb), (std::vector<std::string>{"idBookKind 0!"}));
    EXPECT_EQ(FindAll(*catalogue, "kind", kVb, noConstants), (std::vector<std::string>{}));
    EXPECT_EQ(FindAll(*catalogue, "hardcover", kVb, noConstants), (std::vector<std::string>{}));
}

TEST(TreeFinder, TheApplicationRootAsEachLanguageRendersIt)
{
    // "application" is the application object only where the language
    // writes it so: JavaScript ignores the letter case, the others do not.
    const auto lower = MakeCatalogue({{"Document", {{"Name", "string"}}},
                                      {"application", {{"ActiveDocument", "Document"}}}});
    for (const ScriptLanguage language : {kVb, kDelphi, kJs}) {
        const TreeFinder finder(*lower, {}, Context(*lower, language));
        EXPECT_EQ(finder.HasApplicationRoot(), language == kJs) << static_cast<int>(language);
    }
    // In JavaScript, Name is at depth 2, under application and ActiveDocument.
    EXPECT_EQ(FindAll(*lower, "^name$", kJs), (std::vector<std::string>{"Document.Name 2"}));
    // Without an application root every root is a start: a member is found
    // under its own type.
    EXPECT_EQ(FindAll(*lower, "^name$", kVb), (std::vector<std::string>{"Document.Name 1"}));
    // Document is then a root at 0, and the member ActiveDocument that holds it is found at 1;
    // both are listed.
    EXPECT_EQ(FindAll(*lower, "document", kVb),
              (std::vector<std::string>{"Document 0", "application.ActiveDocument 1"}));

    // A catalogue without types, and types without member lists.
    const TParamlist empty;
    // A catalogue with no types yields no matches, even for the empty pattern.
    EXPECT_TRUE(TreeFinder(empty, {}, Context(empty, kVb)).Find(NamePattern("")).empty());
    TParamlist bare;
    bare.AddObject("Application", nullptr);
    bare.AddObject("Thing", std::make_unique<TLibentry>());
    // An Application with no entry is still the root at depth 0. Thing has an entry but no member
    // list, and is found at 0 as unreachable.
    EXPECT_EQ(FindAll(bare, "", kVb), (std::vector<std::string>{"Application 0", "Thing 0!"}));
}

} // namespace
} // namespace velmora
