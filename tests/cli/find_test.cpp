/*
 * Runs the velmora command line with --find on the sample publisher catalogue and checks its
 * output, one line per match: depth, tab, display text, tab, copied text. Matches come shortest
 * way first, and a member no way reaches is listed under its own type after the reachable ones.
 * Each --find line is also checked against the --list-paths output under the same options. Other
 * tests cover how --all and --limit widen and cut the list, and the exit statuses: 0 for matches,
 * 1 for none, 2 for a bad argument or input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_util.h"

namespace velmora {
namespace {

std::string Sample()
{
    return test::SourcePath("examples/sample-publisher.txt");
}

std::vector<std::string> Lines(const std::string& out)
{
    std::vector<std::string> lines;
    std::istringstream in(out);
    // getline drops each newline, and a trailing newline adds no empty line, so the count equals
    // the printed lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FindCommand, ShortestWayFirstAndTheUnreachableLast)
{
    const test::CliRun fill = test::RunCli({"--find", "fillColor", Sample()});
    EXPECT_EQ(fill.status, 0) << fill.err;
    EXPECT_EQ(fill.err, "");
    // Stories.Item reads, so it wins over Stories.Add; ActiveDocument over Open.
    EXPECT_EQ(fill.out, "6\tfillColor: color\tapp.activeDocument.stories[0].characters[0].fillColor;\n");

    // Matching ignores case, as "^fillcolor$" below finds fillColor. Here "orientation$" ends
    // three names: the document property at depth 2, the guide's at depth 6, and the enumeration
    // idPageOrientation at depth 0, last.
    const test::CliRun orientation = test::RunCli({"--find", "orientation$", Sample(), "--language", "vb"});
    EXPECT_EQ(orientation.status, 0) << orientation.err;
    EXPECT_EQ(orientation.out,
              "2\tPageOrientation: idPageOrientation\tApplication.ActiveDocument.PageOrientation;\n"
              "6\tOrientation: idHorizontalOrVertical\t"
              "Application.ActiveDocument.Pages.Item(Index).Guides.Item(Index).Orientation;\n"
              "0\tidPageOrientation\tidPageOrientation;\n");

    // The filters of the tree: under hidden methods no way leads to
    // Character, so its member is found under its own type.
    const test::CliRun noMethods = test::RunCli({"--find", "^fillcolor$", Sample(), "--hide-methods"});
    EXPECT_EQ(noMethods.status, 0) << noMethods.err;
    EXPECT_EQ(noMethods.out, "1\tfillColor: color\tcharacter.fillColor;\n");
    const test::CliRun noConstants =
        test::RunCli({"--find", "orientation$", Sample(), "--language", "vb", "--hide-constants"});
    EXPECT_EQ(noConstants.status, 0) << noConstants.err;
    // Hiding constants drops the depth-0 idPageOrientation line and leaves the two property lines.
    EXPECT_EQ(Lines(noConstants.out).size(), 2u) << noConstants.out;
}

TEST(FindCommand, EveryLineIsANodeThatListPathsPrints)
{
    const std::vector<std::vector<std::string>> optionSets = {
        {"--language", "vb"},
        {"--language", "delphi", "--no-params"},
        {"--language", "js", "--no-result"},
    };
    for (const auto& options : optionSets) {
        // The listing stops at depth 4, so only --find lines of depth 4 or less can be among its
        // nodes.
        std::vector<std::string> list = {"--list-paths", Sample(), "--depth", "4"};
        list.insert(list.end(), options.begin(), options.end());
        const test::CliRun listed = test::RunCli(list);
        ASSERT_EQ(listed.status, 0) << listed.err;
        const auto lines = Lines(listed.out);
        const std::set<std::string> nodes(lines.begin(), lines.end());

        int checked = 0;
        for (const char* pattern : {"^name$", "paragraph", "^idsave", "documents"}) {
            std::vector<std::string> find = {"--find", pattern, Sample(), "--all"};
            find.insert(find.end(), options.begin(), options.end());
            const test::CliRun found = test::RunCli(find);
            ASSERT_EQ(found.status, 0) << pattern << ": " << found.err;
            for (const std::string& line : Lines(found.out)) {
                // The first character is the depth digit. Lines deeper than the listed 4 cannot be
                // in nodes.
                if (line[0] > '4') continue;  // deeper than listed
                EXPECT_TRUE(nodes.count(line)) << options[1] << " " << pattern << ": " << line;
                ++checked;
            }
        }
        // Keeps the check from passing on an empty result: over the four patterns, at least nine
        // lines must be compared per option set.
        EXPECT_GT(checked, 8) << options[1];
    }
}

TEST(FindCommand, AllWaysAndLimit)
{
    const auto run = [](std::vector<std::string> extra) {
        std::vector<std::string> args = {"--find", "^pointsize$", Sample(), "--language", "vb"};
        args.insert(args.end(), extra.begin(), extra.end());
        const test::CliRun result = test::RunCli(args);
        EXPECT_EQ(result.status, 0) << result.err;
        return Lines(result.out);
    };
    const auto first = run({});
    const auto all = run({"--all"});
    ASSERT_EQ(first.size(), 3u);  // TextDefault, Character and Paragraph
    EXPECT_GT(all.size(), first.size());
    EXPECT_EQ(all.front(), first.front());
    EXPECT_EQ(all.front(), "2\tPointSize: double\tApplication.TextDefault.PointSize;");
    // Every default line is also among the --all lines, so --all adds ways without dropping the
    // best ones.
    for (const std::string& line : first) EXPECT_TRUE(std::count(all.begin(), all.end(), line)) << line;
    // --limit cuts the same ordering at its head. With 2 it gives the first two of the three
    // default lines, and with --all and 5 the first five of all.
    EXPECT_EQ(run({"--limit", "2"}), std::vector<std::string>(first.begin(), first.begin() + 2));
    EXPECT_EQ(run({"--all", "--limit", "5"}), std::vector<std::string>(all.begin(), all.begin() + 5));
}

TEST(FindCommand, ExitStatusesOneForNothingTwoForErrors)
{
    // Finding nothing is status 1 with both streams empty, not an error.
    const test::CliRun none = test::RunCli({"--find", "noSuchMember", Sample()});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "");

    test::TempDir dir;
    const std::string notCatalogue = dir.File("bad.txt");
    // The fourth line holds "many" where a number belongs, so loading fails with a message quoting
    // that value.
    test::WriteBytes(notCatalogue, test::CrLfLines({"Title", "Type", "Description", "many"}));
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--find", "x", dir.File("missing.txt")}, "velmora: Cannot open file \"" + dir.File("missing.txt")},
        {{"--find", "x", dir.Path().string()}, "velmora: Cannot open file"},
        {{"--find", "x", notCatalogue}, "velmora: 'many' is not a valid integer value"},
        {{"--find", "x", Sample(), "--language", "python"}, "velmora: --language must be vb, delphi or js"},
        {{"--find", "x", Sample(), "--limit", "0"}, "velmora: --limit must be a whole number from 1 to"},
        {{"--find", "x", Sample(), "--limit", "-3"}, "velmora: --limit must be a whole number"},
        {{"--find", "x", Sample(), "--limit", "ten"}, "velmora: --limit must be a whole number"},
        {{"--find", "x", Sample(), "--limit", "99999999999"}, "velmora: --limit must be a whole number"},
        {{"--find", "x", Sample(), "--limit"}, "velmora: Option --limit needs a value"},
        {{"--find", "x", Sample(), "--depth", "2"}, "velmora: Unknown option --depth"},
        {{"--find", Sample()}, "velmora: --find needs a PATTERN and one INPUT"},
        {{"--find", "x", Sample(), Sample()}, "velmora: --find needs a PATTERN and one INPUT"},
        {{"--find"}, "velmora: --find needs a PATTERN and one INPUT"},
    };
    for (const Case& c : cases) {
        const test::CliRun run = test::RunCli(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        // rfind from position 0 tests that standard error starts with the message, and the next
        // check requires it to be exactly one line.
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_NE(test::RunCli({"--help"}).out.find("--find PATTERN INPUT"), std::string::npos);
}

} // namespace
} // namespace velmora
