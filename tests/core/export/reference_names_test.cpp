/*
 * Checks the file names ReferencePageNames gives type pages and the anchors MemberAnchors gives
 * members. Unsafe characters become underscores, device names get a trailing underscore and long
 * names are cut to 80 characters. Names that clash, even if only by letter case, get a -2 suffix.
 */
#include <gtest/gtest.h>

#include <memory>

#include "export/reference_names.h"

namespace velmora {
namespace {

TEST(ReferenceNames, PageNamesAreSafeAndUniqueOnEveryFileSystem)
{
    const std::string longName(200, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"Widget", "Widget.html"},
        {"widget", "widget-2.html"},      // apart from Widget where letter case is ignored
        {"widget-2", "widget-2-2.html"},  // a name that looks like a suffix
        {"my type", "my_type.html"},
        {"../up", "___up.html"},
        {"", "_.html"},
        {"Con", "Con_.html"},  // Windows keeps device names, whatever the extension
        {"lpt1", "lpt1_.html"},
        {"caf\xE9", "caf_.html"},
        {longName, std::string(80, 'x') + ".html"},
        {longName + "y", std::string(80, 'x') + "-2.html"},
    };
    TParamlist catalogue;
    // Only the names matter, so each entry is an empty TLibentry.
    for (const auto& [name, page] : cases) catalogue.AddObject(name, std::make_unique<TLibentry>());
    const std::vector<std::string> pages = ReferencePageNames(catalogue);
    ASSERT_EQ(pages.size(), std::size(cases));
    for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i], cases[i].second) << cases[i].first;
}

TEST(ReferenceNames, MemberAnchorsKeepClearOfThePagesOwnElements)
{
    TParamlist members;
    for (const char* name : {"Search", "Results", "Item", "item", "Con"}) members.AddObject(name, std::make_unique<TLibentry>());
    // Search and Results clash with the page's own elements, so they take -2 even as the first of
    // their name; Con is kept as an anchor, although a page name gets an underscore for it.
    const std::vector<std::string> expected = {"Search-2", "Results-2", "Item", "item-2", "Con"};
    EXPECT_EQ(MemberAnchors(members), expected);
}

} // namespace
} // namespace velmora
