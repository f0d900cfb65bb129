/*
 * Runs --list-paths on the widget catalogue and checks its output: one line per tree node with
 * depth, display text and copied text, each node followed by its members. CopiedByNode rebuilds
 * each node's chain of display texts from the depths, so lines can be looked up by their path from
 * the root. The tests check copied texts of chosen nodes in each language, the exact output at
 * depth 1 with filters, the defaults and display options, and that each bad argument ends with
 * status 1 and one error line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "support/test_util.h"
#include "support/widget_catalogue.h"

namespace velmora {
namespace {

using test::WidgetCatalogue;

// The lines of --list-paths keyed by the display texts from the root down to
// the node, joined by " > ", with the copied text as value.
std::map<std::string, std::string> CopiedByNode(const std::string& out)
{
    std::map<std::string, std::string> copied;
    // chain holds the display texts from the root down to the current line, one entry per depth
    // level.
    std::vector<std::string> chain;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t tab1 = line.find('\t');
        const size_t tab2 = line.find('\t', tab1 + 1);
        if (tab1 == std::string::npos || tab2 == std::string::npos) {
            ADD_FAILURE() << "not a --list-paths line: " << line;
            continue;
        }
        const size_t level = std::stoul(line.substr(0, tab1));
        // A depth more than one below the previous line has no parent in chain, so the line is
        // reported and skipped.
        if (level > chain.size()) {
            ADD_FAILURE() << "level jumps: " << line;
            continue;
        }
        // Cutting chain to the line's level drops the previous branch. After "0 Application" and
        // "1 Widgets: Widgets; readonly", a line "0 Part" leaves chain as {"Part"}.
        chain.resize(level);
        chain.push_back(line.substr(tab1 + 1, tab2 - tab1 - 1));
        std::string key;
        for (const std::string& text : chain) key += (key.empty() ? "" : " > ") + text;
        // Everything after the second tab is the copied text. A repeated key overwrites the
        // earlier entry.
        copied[key] = line.substr(tab2 + 1);
    }
    return copied;
}

TEST(ListPathsCommand, CopiedTextsOfTheWorkedPaths)
{
    const WidgetCatalogue widgets;
    struct Row {
        std::initializer_list<std::string_view> node;
        ScriptLanguage language;
        const char* copied;
    };
    const std::initializer_list<std::string_view> parts = {"Application", "Widgets", "Item", "Parts"};
    const std::initializer_list<std::string_view> close = {"Application", "Widgets", "Item", "Parts", "Item", "Close"};
    const Row rows[] = {
        {{"Application"}, ScriptLanguage::VisualBasic, "Application;"},
        {{"Application"}, ScriptLanguage::Delphi, "app;"},
        {{"Application"}, ScriptLanguage::JavaScript, "app;"},
        {parts, ScriptLanguage::VisualBasic, "Application.Widgets.Item(Index).Parts;"},
        {parts, ScriptLanguage::Delphi, "Widget(app.Widgets[1]).Parts;"},
        {parts, ScriptLanguage::JavaScript, "app.widgets[0].parts;"},
        {close, ScriptLanguage::Delphi, "Part(Widget(app.Widgets[1]).Parts[1]).Close;"},
        {close, ScriptLanguage::JavaScript, "app.widgets[0].parts[0].close();"},
        {{"Application", "Widgets", "Add"}, ScriptLanguage::VisualBasic, "Application.Widgets.Add();"},
        {{"idWidgetKind", "idSquareKind"}, ScriptLanguage::VisualBasic, "idWidgetKind.idSquareKind;"},
        {{"idWidgetKind", "idSquareKind"}, ScriptLanguage::JavaScript, "widgetKind.squareKind;"},
        {{"WidgetPreference", "Size"}, ScriptLanguage::VisualBasic, "WidgetPreferences.Size;"},
        {{"WidgetPreference", "Size"}, ScriptLanguage::JavaScript, "widgetPreferences.size;"},
    };
    // listed is filled in this order and read through static_cast<int>(row.language), so these
    // options must follow the numbering of ScriptLanguage.
    const char* const languageOption[] = {"vb", "delphi", "js"};
    std::map<std::string, std::string> listed[3];
    for (int language = 0; language < 3; ++language) {
        const test::CliRun run = test::RunCli(
            {"--list-paths", WidgetCatalogue::FileName(), "--language", languageOption[language], "--depth", "5"});
        ASSERT_EQ(run.status, 0) << run.err;
        listed[language] = CopiedByNode(run.out);
    }
    for (const Row& row : rows) {
        // The key joins the found node's display texts as CopiedByNode does, so a node missing
        // from the listing fails on its key.
        const auto node = widgets.Find(row.node, widgets.Context(row.language));
        std::string key;
        for (const std::string& text : node.texts) key += (key.empty() ? "" : " > ") + text;
        const auto& lines = listed[static_cast<int>(row.language)];
        const auto it = lines.find(key);
        ASSERT_NE(it, lines.end()) << "not listed: " << key;
        EXPECT_EQ(it->second, row.copied) << key;
    }
}

TEST(ListPathsCommand, FiltersDepthAndLineFormat)
{
    const test::CliRun run = test::RunCli({"--list-paths", WidgetCatalogue::FileName(), "--language", "vb", "--depth",
                                           "1", "--hide-methods", "--hide-constants"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Roots at level 0, each followed by its properties at level 1. Part lists none, and the
    // enumeration root is gone with constants hidden.
    EXPECT_EQ(run.out, "0\tApplication\tApplication;\n"
                       "1\tWidgets: Widgets; readonly\tApplication.Widgets;\n"
                       "0\tPart\tPart;\n"
                       "0\tParts\tParts;\n"
                       "0\tWidget\tWidget;\n"
                       "1\tParts: Parts; readonly\tWidget.Parts;\n"
                       "0\tWidgetPreference\tWidgetPreference;\n"
                       "1\tSize: integer\tWidgetPreferences.Size;\n"
                       "0\tWidgets\tWidgets;\n"
                       "1\tCount: integer; readonly\tWidgets.Count;\n"
                       "1\tParent: Object; readonly\tWidgets.Parent;\n");
}

TEST(ListPathsCommand, DefaultsAndDisplayOptions)
{
    const std::string input = WidgetCatalogue::FileName();
    const test::CliRun byDefault = test::RunCli({"--list-paths", input});
    EXPECT_EQ(byDefault.status, 0) << byDefault.err;
    // With no options the listing uses JavaScript and stops at depth 3.
    EXPECT_NE(byDefault.out.find("\n3\tparts: parts; readonly\tapp.widgets[0].parts;\n"), std::string::npos)
        << "JavaScript, depth 3";
    EXPECT_EQ(byDefault.out.find("\n4\t"), std::string::npos) << "nothing below depth 3";

    const test::CliRun cleared = test::RunCli({"--list-paths", input, "--no-params", "--no-result", "--depth", "2"});
    EXPECT_EQ(cleared.status, 0) << cleared.err;
    // --no-params and --no-result cut the display text to the bare name, but the copied text keeps
    // its call brackets.
    EXPECT_NE(cleared.out.find("\n2\tadd\tapp.widgets.add();\n"), std::string::npos) << cleared.out;
    EXPECT_NE(cleared.out.find("\n1\tsquareKind\twidgetKind.squareKind;\n"), std::string::npos) << cleared.out;

    const test::CliRun roots = test::RunCli({"--list-paths", input, "--depth", "0"});
    EXPECT_EQ(roots.status, 0) << roots.err;
    // Depth 0 prints one line per root: seven, the six types above plus idWidgetKind.
    EXPECT_EQ(std::count(roots.out.begin(), roots.out.end(), '\n'), 7);
    EXPECT_EQ(roots.out.find("\n1\t"), std::string::npos);
}

TEST(ListPathsCommand, BadArgumentsExitWithOneLineOnStandardError)
{
    test::TempDir dir;
    const std::string input = WidgetCatalogue::FileName();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each message must begin the one error line. Depth takes only plain digits from 0 to 1000, so
    // a sign, a suffix, an empty value, 1001 and a twenty-digit number are refused. Language names
    // are case-sensitive.
    const Case cases[] = {
        {{"--list-paths", input, "--language", "python"}, "velmora: --language must be vb, delphi or js, not 'python'"},
        {{"--list-paths", input, "--language", "JS"}, "velmora: --language must be vb, delphi or js"},
        {{"--list-paths", input, "--depth", "deep"}, "velmora: --depth must be a whole number from 0 to 1000, not 'deep'"},
        {{"--list-paths", input, "--depth", "-1"}, "velmora: --depth must be a whole number"},
        {{"--list-paths", input, "--depth", "+2"}, "velmora: --depth must be a whole number"},
        {{"--list-paths", input, "--depth", "3x"}, "velmora: --depth must be a whole number"},
        {{"--list-paths", input, "--depth", ""}, "velmora: --depth must be a whole number"},
        {{"--list-paths", input, "--depth", "1001"}, "velmora: --depth must be a whole number"},
        {{"--list-paths", input, "--depth", "99999999999999999999"}, "velmora: --depth must be a whole number"},
        {{"--list-paths", input, "--depth"}, "velmora: Option --depth needs a value\n"},
        {{"--list-paths"}, "velmora: --list-paths needs exactly one INPUT"},
        {{"--list-paths", input, input}, "velmora: --list-paths needs exactly one INPUT"},
        {{"--list-paths", input, "--bogus"}, "velmora: Unknown option --bogus"},
        {{"--list-paths", dir.File("missing.txt")}, "velmora: Cannot open file \"" + dir.File("missing.txt")},
    };
    for (const Case& c : cases) {
        const test::CliRun run = test::RunCli(c.args);
        // Argument errors here end with status 1, while --find uses 2.
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_NE(test::RunCli({"--help"}).out.find("--list-paths INPUT"), std::string::npos);
}

} // namespace
} // namespace velmora
