#include <gtest/gtest.h>

#include <memory>

#include "export/html_reference.h"

namespace velmora {
namespace {

TEST(HtmlReference, PageNamesAreSafeAndUniqueOnEveryFileSystem)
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
    for (const auto& [name, page] : cases) catalogue.AddObject(name, std::make_unique<TLibentry>());
    const std::vector<std::string> pages = ReferencePageNames(catalogue);
    ASSERT_EQ(pages.size(), std::size(cases));
    for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i], cases[i].second) << cases[i].first;
}

} // namespace
} // namespace velmora
