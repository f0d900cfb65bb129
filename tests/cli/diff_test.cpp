/*
 * Runs the command line's --diff over pairs of catalogues and checks its report. The report has
 * one tab-separated line per difference, marked + for added, - for removed, or ~ for changed with
 * the field name and the old and new values, and it ends with a summary line. FormatDiffReport is
 * also called directly, to check that line breaks and tabs inside texts cannot break the columns.
 * Further cases cover the exit statuses: 0 when the catalogues are equal, 1 when they differ, and
 * 2 on errors. The last test checks that two type libraries and the catalogue files dumped from
 * them give the same report in every mix.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/catalogue_comparison.h"
#include "cli/diff_report.h"
#include "support/fixtures.h"
#include "support/test_util.h"

namespace velmora {
namespace {

// Paths into the test data's compare directory.
std::string Model(const std::string& name)
{
    return std::string(VELMORA_TEST_DATA_DIR) + "/compare/" + name;
}

// The report when nothing differs: with status 0 this line is the whole output.
const std::string kEqualSummary = "types: 0 added, 0 removed, 0 changed; members: 0 added, 0 removed, 0 changed\n";

TEST(DiffCommand, ReportsEveryDifferenceOnALineOfItsOwn)
{
    const std::vector<std::string> args = {"--diff", Model("publisher-1.txt"), Model("publisher-2.txt"), "--language",
                                           "vb"};
    const test::CliRun run = test::RunCli(args);
    // Status 1 means that differences were found, not that the run failed, so stderr stays empty.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err, "");
    // A member with several changed fields gets one ~ line per field, as Open shows with three. So
    // the report has 10 member ~ lines but counts 8 changed members. The 3 changed types are
    // Application, Document and idKind, each counted once even with several changed members. The
    // two Export lines show that the old Export with new text and the new three-parameter Export
    // count as a change plus an addition. A type-level change leaves the member column empty.
    EXPECT_EQ(run.out,
              "+\tApplication\tActiveDocument: Document; readonly\n"
              "~\tApplication\tOpen (path: string; [template: Document]): Document"
              "\tparameter names\tpath\tpath|template\n"
              "~\tApplication\tOpen (path: string; [template: Document]): Document"
              "\tparameter types\tstring\tstring|Document\n"
              "~\tApplication\tOpen (path: string; [template: Document]): Document\toptional count\t0\t1\n"
              "-\tApplication\tQuit\n"
              "~\tApplication\tVersion: string\tread-only\tyes\tno\n"
              "~\tApplication\tvisible: boolean\tname\tVisible\tvisible\n"
              "~\tApplication\tWindow: Object\treturns an object\tno\tyes\n"
              "~\tDocument\t\tdescription\tA document\tThe document\n"
              "~\tDocument\tExport (format: string)\tdescription\tExports in the given format\tExports in one format\n"
              "+\tDocument\tExport (format: string; to: string; [options: variant])\n"
              "~\tDocument\tName: variant\tresult type\tstring\tvariant\n"
              "~\tDocument\tParent: Application\tmethod\tno\tyes\n"
              "-\tDocument\tPrint\n"
              "-\tLegacy\n"
              "~\tidKind\tidSmall (const: $00000003)\tvalue\t$00000001\t$00000003\n"
              "+\tStory\n"
              "types: 1 added, 1 removed, 3 changed; members: 2 added, 2 removed, 8 changed\n");
    EXPECT_EQ(test::RunCli(args).out, run.out) << "a second run gives the same report";

    // JavaScript, the default, names them as its tree does.
    const std::string js = test::RunCli({"--diff", Model("publisher-1.txt"), Model("publisher-2.txt")}).out;
    // Without --language the names take the default JavaScript form, as the two finds show: app
    // for Application, quit() for Quit, Kind for idKind, small for idSmall.
    EXPECT_NE(js.find("\n-\tapp\tquit()\n"), std::string::npos) << js;
    EXPECT_NE(js.find("\n~\tKind\tsmall (const: $00000003)\tvalue\t"), std::string::npos) << js;
}

TEST(DiffCommand, EveryFieldStaysOnItsLineAndInItsColumn)
{
    // Type libraries may hold line breaks and tabs in their texts.
    TParamlist olds;
    TParamlist news;
    // The first type goes into olds, which is empty at that point, and the second into news, so
    // the single type T differs only in its description.
    for (const char* description : {"Line one\r\nline two\rthree", "Tab\there"}) {
        auto type = std::make_unique<TLibentry>();
        type->Description = description;
        (olds.Empty() ? olds : news).AddObject("T", std::move(type));
    }
    // (JavaScript, the default, shows the type T as t.)
    const std::string report = cli::FormatDiffReport(CompareCatalogues(olds, news), RenderContext(), RenderContext());
    // CRLF and a lone CR both become " / ", and the tab becomes a space, so the report line keeps
    // its five tab-separated fields.
    EXPECT_EQ(report.substr(0, report.find('\n') + 1), "~\tt\t\tdescription\tLine one / line two / three\tTab here\n");
}

TEST(DiffCommand, ExitStatuses)
{
    test::TempDir dir;
    // publisher-1 with one member's description changed.
    std::string text = test::ReadBytes(Model("publisher-1.txt"));
    const std::string said = "Closes the document";
    text.replace(text.find(said), said.size(), "Closes it");
    const std::string described = dir.File("described.txt");
    test::WriteBytes(described, text);
    const std::string bad = dir.File("bad.txt");
    // A catalogue whose member count is not a number, which makes the load fail.
    test::WriteBytes(bad, "T\r\nA\r\n\r\nmany\r\n");

    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;  // for status 2: the start of the one line on stderr
    };
    const std::string v1 = Model("publisher-1.txt");
    const Case cases[] = {
        {{"--diff", v1, v1}, 0, kEqualSummary},
        {{"--diff", v1, Model("publisher-2.txt")}, 1, ""},
        {{"--diff", v1, described}, 1, ""},
        {{"--diff", v1, described, "--no-descriptions"}, 0, kEqualSummary},
        {{"--diff", bad, v1}, 2, "velmora: " + bad + ": 'many' is not a valid integer value\n"},
        {{"--diff", v1, dir.File("missing.txt")}, 2, "velmora: Cannot open file \"" + dir.File("missing.txt")},
        {{"--diff", v1, dir.Path().string()}, 2, "velmora: Cannot open file \"" + dir.Path().string()},
        {{"--diff", v1}, 2, "velmora: --diff needs OLD and NEW"},
        {{"--diff", v1, v1, v1}, 2, "velmora: --diff needs OLD and NEW"},
        {{"--diff", v1, v1, "--language", "cobol"}, 2, "velmora: --language must be vb, delphi or js"},
        {{"--diff", v1, v1, "--bogus"}, 2, "velmora: Unknown option --bogus"},
    };
    for (const Case& c : cases) {
        const test::CliRun run = test::RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        // On an error the message must begin stderr and be its only line, and stdout must stay
        // empty.
        if (c.status == 2) {
            EXPECT_EQ(run.err.rfind(c.out, 0), 0u) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            EXPECT_EQ(run.out, "");
        } else {
            EXPECT_EQ(run.err, "");
            // An empty expected output means that only the status and the empty stderr are
            // checked.
            if (!c.out.empty()) {
                EXPECT_EQ(run.out, c.out);
            }
        }
    }
}

// The command line reads the system's registry; this test brings no Wine
// prefix, whatever the machine has.
TEST(DiffCommand, TheSameReportFromTypeLibrariesOrTheirCatalogueFiles)
{
    test::TempDir home;
    test::ScopedEnvironment noPrefix{"WINEPREFIX", home.File("no-prefix")};
    const std::string oldLibrary = test::Fixture("catalogue.tlb");
    const std::string newLibrary = test::Fixture("catalogue-next.tlb");
    const std::string oldFile = home.File("old.txt");
    const std::string newFile = home.File("new.txt");
    // Dumps each library to a catalogue file, so the forms below can mix libraries and files.
    ASSERT_EQ(test::RunCli({"--dump", oldLibrary, "-o", oldFile}).status, 0);
    ASSERT_EQ(test::RunCli({"--dump", newLibrary, "-o", newFile}).status, 0);

    const test::CliRun libraries = test::RunCli({"--diff", oldLibrary, newLibrary});
    ASSERT_EQ(libraries.status, 1) << libraries.err;
    // Spot checks on the library report; the first one needs the removed type's line to be
    // followed directly by the added type's line.
    for (const char* line : {"\n-\trange\n+\twindow\n", "+\tapp\tactiveWindow: window; readonly\n",
                             "~\tdocument\tname: string; readonly\tread-only\tno\tyes\n",
                             "~\tSaveOptions\task (const: $1234ABCE)\tvalue\t$1234ABCD\t$1234ABCE\n"})
        EXPECT_NE(libraries.out.find(line), std::string::npos) << line << " in\n" << libraries.out;

    // Every mix of library and catalogue file must give the same report, so reading a library and
    // reading its dump give equal catalogues.
    const std::vector<std::vector<std::string>> forms = {
        {oldLibrary, newLibrary}, {oldFile, newFile}, {oldLibrary, newFile}, {oldFile, newLibrary}};
    for (const auto& form : forms) {
        const test::CliRun run = test::RunCli({"--diff", form[0], form[1]});
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(run.out, libraries.out) << form[0] << " against " << form[1];
    }
    // A library compared with its own dump shows no difference.
    EXPECT_EQ(test::RunCli({"--diff", oldLibrary, oldFile}).out, kEqualSummary);
}

} // namespace
} // namespace velmora
