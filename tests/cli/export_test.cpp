#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "export/html_assets.h"
#include "support/fixtures.h"
#include "support/test_util.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::RunCli;
using test::TempDir;

// A small model with every kind of member: methods with optional
// parameters, read-only and writable properties, a property with
// parameters, collections, constants in an enumeration and in a type,
// names that TypeScript reserves, and texts that need escaping.
std::string Model()
{
    return std::string(VELMORA_TEST_DATA_DIR) + "/export/model.txt";
}

std::string GoldenPath(const std::string& relative)
{
    return std::string(VELMORA_TEST_DATA_DIR) + "/export/" + relative;
}

// Compares with the golden file; VELMORA_UPDATE_GOLDEN=1 writes the golden
// file instead, for a change that is meant.
void ExpectGolden(const std::string& relative, const std::string& actual)
{
    const std::string path = GoldenPath(relative);
    if (std::getenv("VELMORA_UPDATE_GOLDEN")) {
        fs::create_directories(fs::path(path).parent_path());
        test::WriteBytes(path, actual);
        return;
    }
    ASSERT_TRUE(fs::exists(path)) << "no golden file " << relative;
    EXPECT_EQ(actual, ReadBytes(path)) << "differs from the golden file " << relative
                                       << " (VELMORA_UPDATE_GOLDEN=1 rewrites it)";
}

TEST(ExportCommand, DeclarationsOfEveryKindOfMember)
{
    const auto run = RunCli({"--export", "dts", Model(), "-o", "-"});
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectGolden("model.d.ts", run.out);
}

TEST(ExportCommand, ReferenceOfEveryKindOfMember)
{
    const TempDir dir;
    const std::string folder = dir.File("reference");
    const auto run = RunCli({"--export", "html", Model(), "-o", folder});
    ASSERT_EQ(run.status, 0) << run.err;

    // The style sheet and the search script are fixed texts of the program;
    // every other file is the model's.
    EXPECT_EQ(ReadBytes(folder + "/style.css"), ReferenceStyleSheet());
    EXPECT_EQ(ReadBytes(folder + "/search.js"), ReferenceSearchScript());
    int files = 0;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file()) continue;
        const std::string relative = fs::relative(item.path(), folder).generic_string();
        if (relative == "style.css" || relative == "search.js") continue;
        ExpectGolden("html/" + relative, ReadBytes(item.path().string()));
        ++files;
    }
    int golden = 0;
    for (const auto& item : fs::recursive_directory_iterator(GoldenPath("html")))
        golden += item.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, golden) << "the golden reference has files the export no longer writes";
}

TEST(ExportCommand, RefusesWhatItCannotDo)
{
    const TempDir dir;
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--export", Model(), "-o", dir.File("x")}, "needs a format, dts or html"},
        {{"--export", "pdf", Model(), "-o", dir.File("x")}, "makes dts or html, not 'pdf'"},
        {{"--export", "dts", Model()}, "needs -o FILE"},
        {{"--export", "html", Model()}, "needs -o DIR"},
        {{"--export", "html", Model(), "-o", "-"}, "writes a folder"},
        {{"--export", "dts", dir.File("missing.txt"), "-o", dir.File("x")}, "missing.txt"},
        {{"--export", "dts", Model(), "-o", dir.File("x"), "--depth", "2"}, "Unknown option --depth"},
    };
    for (const Case& c : cases) {
        const auto run = RunCli(c.args);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir.File("x"))) << c.message;
    }
}

TEST(ExportCommand, WritesOnlyIntoANewEmptyOrEarlierReferenceFolder)
{
    const TempDir dir;

    // A folder of other files is left as it is.
    const std::string other = dir.File("other");
    fs::create_directory(other);
    test::WriteBytes(other + "/notes.txt", "mine");
    auto run = RunCli({"--export", "html", Model(), "-o", other});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is not empty and holds no reference made by Velmora"), std::string::npos) << run.err;
    EXPECT_EQ(std::distance(fs::directory_iterator(other), fs::directory_iterator()), 1);

    // So is a file where the folder should be.
    const std::string file = dir.File("file");
    test::WriteBytes(file, "mine");
    run = RunCli({"--export", "html", Model(), "-o", file});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Not a folder"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(file), "mine");

    // An earlier reference is written anew: pages of types that are gone
    // go with them, other files stay.
    const std::string reference = dir.File("reference");
    ASSERT_EQ(RunCli({"--export", "html", Model(), "-o", reference}).status, 0);
    test::WriteBytes(reference + "/types/Gone.html", "an old page");
    test::WriteBytes(reference + "/types/notes.txt", "mine");
    run = RunCli({"--export", "html", Model(), "-o", reference});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(fs::exists(reference + "/types/Gone.html"));
    EXPECT_TRUE(fs::exists(reference + "/types/Document.html"));
    EXPECT_EQ(ReadBytes(reference + "/types/notes.txt"), "mine");
}

TEST(ExportCommand, ReadsTypeLibrariesAsTheLoadCommandDoes)
{
    const auto run = RunCli({"--export", "dts", test::Fixture("catalogue.tlb"), "-o", "-"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The library's own title, its application interface as the global, and
    // an enumeration with the product prefix.
    EXPECT_TRUE(run.out.starts_with("// Velmora Test Model\n")) << run.out;
    EXPECT_NE(run.out.find("interface app {"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("declare const app: app;"), std::string::npos);
    EXPECT_NE(run.out.find("declare enum SaveOptions {"), std::string::npos);
    EXPECT_NE(run.out.find("    open(path: string, template_: document): document;"), std::string::npos);
}

} // namespace
} // namespace velmora
