// The HTML reference in a real browser: headless Chromium, driven over its
// DevTools pipe by search_in_chromium.js (Node), clicks into the search box,
// types, and follows a result.
#include <gtest/gtest.h>

#include <sstream>

#include "support/external_program.h"
#include "support/test_util.h"

namespace velmora {
namespace {

struct BrowserRun {
    std::vector<std::vector<std::string>> results;  // kind, text, link
    std::string heading;                            // of the page the first type result led to
    std::string url;
};

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

TEST(HtmlReferenceInBrowser, SearchFindsTypesAndMembersAndTheirPagesOpen)
{
    const std::string chromium = test::FindProgram({"chromium", "chromium-browser", "google-chrome"});
    if (chromium.empty()) GTEST_SKIP() << "no browser is installed (tools/setup-debian.sh installs chromium)";
    const std::string node = test::FindProgram({"node", "nodejs"});
    if (node.empty()) GTEST_SKIP() << "Node is not installed (tools/setup-debian.sh installs nodejs)";

    const test::TempDir dir;
    const std::string folder = dir.File("reference");
    const auto exported =
        test::RunCli({"--export", "html", std::string(VELMORA_TEST_DATA_DIR) + "/export/model.txt", "-o", folder});
    ASSERT_EQ(exported.status, 0) << exported.err;

    // From a type page, so that the links of the results must lead out of
    // the types folder and back.
    const test::ProgramRun run = test::RunProgram(
        {node, test::SourcePath("tests/core/export/search_in_chromium.js"), chromium,
         "file://" + folder + "/types/Story.html", "docu"},
        120);
    ASSERT_EQ(run.status, 0) << run.output;

    BrowserRun browser;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> fields = SplitTabs(line);
        if (fields.size() == 4 && fields[0] == "result") browser.results.push_back({fields[1], fields[2], fields[3]});
        if (fields.size() == 3 && fields[0] == "followed") {
            browser.heading = fields[1];
            browser.url = fields[2];
        }
    }
    // Whole-name and leading matches first, types before members; members by
    // their type and name; the enumeration whose name holds the text.
    const std::string types = "file://" + folder + "/types/";
    const std::vector<std::vector<std::string>> expected = {
        {"type", "Document", types + "Document.html"},
        {"type", "Documents", types + "Documents.html"},
        {"read-only property", "Application.Documents", types + "Application.html#Documents"},
        {"enumeration", "idDocumentKind", types + "idDocumentKind.html"},
        {"property", "Application.ActiveDocument", types + "Application.html#ActiveDocument"},
    };
    EXPECT_EQ(browser.results, expected) << run.output;
    EXPECT_EQ(browser.heading, "Document") << run.output;
    EXPECT_EQ(browser.url, types + "Document.html");
}

} // namespace
} // namespace velmora
