// The declarations must compile with the TypeScript compiler in its strict
// mode, for every type library Wine ships, the small model with every kind
// of member and a model the size of InDesign's.
#include <gtest/gtest.h>

#include <filesystem>
#include <unordered_set>

#include "catalogue/catalogue_model.h"
#include "catalogue/link.h"
#include "export/typescript_declarations.h"
#include "support/external_program.h"
#include "support/test_util.h"
#include "support/wine_libraries.h"
#include "synthetic_catalogue.h"

namespace velmora {
namespace {

using test::TempDir;

std::string TypeScriptCompiler()
{
    return test::FindProgram({"tsc"});
}

// Runs tsc --noEmit --strict on the declarations; the compiler's messages
// when it refuses them, else "".
std::string CompileErrors(const std::string& tsc, const std::string& declarations, const std::string& file)
{
    test::WriteBytes(file, declarations);
    const test::ProgramRun run = test::RunProgram({tsc, "--noEmit", "--strict", file});
    if (run.status == 0) return {};
    return "exit status " + std::to_string(run.status) + ":\n" + run.output.substr(0, 4000);
}

TEST(TypeScriptCompile, EveryKindOfMemberAndAnInDesignScaleModel)
{
    const std::string tsc = TypeScriptCompiler();
    if (tsc.empty()) GTEST_SKIP() << "tsc is not installed (tools/setup-debian.sh installs node-typescript)";
    const TempDir dir;

    const auto run = test::RunCli({"--export", "dts", std::string(VELMORA_TEST_DATA_DIR) + "/export/model.txt",
                                   "-o", dir.File("model.d.ts")});
    ASSERT_EQ(run.status, 0) << run.err;
    const test::ProgramRun model = test::RunProgram({tsc, "--noEmit", "--strict", dir.File("model.d.ts")});
    EXPECT_EQ(model.status, 0) << model.output;

    CatalogueModel big;
    bench::BuildSyntheticCatalogue(big.Catalogue);
    LinkCatalogue(big.Catalogue);
    EXPECT_EQ(CompileErrors(tsc, WriteTypeScriptDeclarations(big), dir.File("synthetic.d.ts")), "");
}

// Each library is a project of its own, compiled in strict mode by one run
// of tsc --build, which checks every project as a program of its own, as tsc
// --noEmit --strict checks one file: declarations emit nothing. One run
// spares the compiler's start-up for each of the fifty libraries.
TEST(TypeScriptCompile, EveryTypeLibraryWineShips)
{
    const std::string tsc = TypeScriptCompiler();
    if (tsc.empty()) GTEST_SKIP() << "tsc is not installed (tools/setup-debian.sh installs node-typescript)";
    const std::string folder = test::WineWindowsFolder();
    if (folder.empty()) GTEST_SKIP() << "Wine is not installed";
    const TempDir dir;

    // Several files carry the same library (the ATL versions, mshtml.dll and
    // mshtml.tlb): equal declarations are compiled once.
    std::unordered_set<std::string> compiled;
    std::string references;
    int libraries = 0;
    for (const std::string& library : test::TypeLibraryFilesIn(folder)) {
        const std::string name = std::filesystem::path(library).filename().string();
        const std::string project = dir.File(name);
        std::filesystem::create_directory(project);
        const auto run = test::RunCli({"--export", "dts", library, "-o", project + "/library.d.ts"});
        ASSERT_EQ(run.status, 0) << library << ": " << run.err;
        ++libraries;
        if (!compiled.insert(test::ReadBytes(project + "/library.d.ts")).second) continue;
        test::WriteBytes(project + "/tsconfig.json",
                         R"({"compilerOptions": {"strict": true, "composite": true, "emitDeclarationOnly": true,)"
                         R"( "outDir": "out"}, "files": ["library.d.ts"]})");
        references += std::string(references.empty() ? "" : ", ") + "{\"path\": \"" + name + "\"}";
    }
    test::WriteBytes(dir.File("tsconfig.json"), "{\"files\": [], \"references\": [" + references + "]}");
    const test::ProgramRun check = test::RunProgram({tsc, "--build", dir.File("tsconfig.json")});
    EXPECT_EQ(check.status, 0) << check.output.substr(0, 8000);
    EXPECT_EQ(check.output, "");
    EXPECT_GE(libraries, 4);
    RecordProperty("libraries", libraries);
    RecordProperty("compiled", static_cast<int>(compiled.size()));
}

} // namespace
} // namespace velmora
