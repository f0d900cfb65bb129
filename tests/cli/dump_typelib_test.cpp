/*
 * Dumps type libraries with --dump to stdout and parses the text back into a catalogue to check
 * its types, members and fields. The libraries come as standalone .tlb files, as resources inside
 * built PE program files, or through a registry in a Wine prefix. Parse, Names and Member are the
 * helpers for those checks, and the fixture points WINEPREFIX at a missing directory so the
 * machine's own registry plays no part. Inputs that are not type libraries must fail with status
 * 1, print one line, and leave no output file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "catalogue/catalogue_file.h"
#include "support/fixtures.h"
#include "support/pe_builder.h"
#include "support/test_util.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct Dumped {
    TParamlist types;
    std::string title;
};

// Gives the parsed types together with the title line the text began with.
std::unique_ptr<Dumped> Parse(const std::string& text)
{
    auto d = std::make_unique<Dumped>();
    ParseCatalogueText(d->types, text, d->title);
    return d;
}

std::vector<std::string> Names(const TParamlist& list)
{
    std::vector<std::string> names;
    for (const auto& item : list.Items()) names.push_back(item.Name);
    return names;
}

// Looks a member up by type name and then by member name; both must be present in the dump.
const TLibentry& Member(const Dumped& d, const std::string& type, const std::string& member)
{
    const TParamlist& members = *d.types.Entry(d.types.IndexOf(type))->Members;
    return *members.Entry(members.IndexOf(member));
}

// The command line reads the system's registry; these tests bring their own
// Wine prefix or none, whatever the machine has.
class DumpTypeLibrary : public ::testing::Test {
protected:
    // home is declared before noPrefix because members are built in declaration order, and
    // noPrefix's initialiser already calls home.File.
    test::TempDir home;
    test::ScopedEnvironment noPrefix{"WINEPREFIX", home.File("no-prefix")};
};

// The catalogue a library becomes, end to end: widl's output of
// tests/data/typelib/catalogue.idl read, sorted and linked.
TEST_F(DumpTypeLibrary, ReadsAModelAsTheLoadCommandDoes)
{
    test::TempDir dir;
    // stdole2.tlb is copied next to catalogue.tlb because the library imports it; the IFont result
    // checked below comes from it.
    for (const char* name : {"catalogue.tlb", "stdole2.tlb"})
        fs::copy_file(test::Fixture(name), dir.Path() / name);
    // The dumped title below is still the library's own, so --title does not replace the title
    // line.
    const test::CliRun run = test::RunCli({"--dump", dir.File("catalogue.tlb"), "-o", "-", "--title", "InDesign CS&3"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto d = Parse(run.out);

    EXPECT_EQ(d->title, "Velmora Test Model");
    // Coclass "Application" skipped, "_Application" first, "_Range" lost to
    // "Range", the product's enumeration last; markers gone after linking.
    EXPECT_EQ(Names(d->types), (std::vector<std::string>{"Application", "Document", "Documents", "IdentityMatrix",
                                                          "Range", "idSaveOptions"}));
    const TParamlist& app = *d->types.Entry(0)->Members;
    EXPECT_EQ(d->types.Entry(0)->Description, "The application");
    // Methods first (inherited ones included), then properties.
    EXPECT_EQ(Names(app), (std::vector<std::string>{"AddRef", "GetIDsOfNames", "GetTypeInfo", "GetTypeInfoCount",
                                                     "Invoke", "Open", "QueryInterface", "Quit", "Release",
                                                     "ActiveDocument", "Cell", "Documents", "Font", "Visible"}));

    const TLibentry& active = Member(*d, "Application", "ActiveDocument");
    EXPECT_TRUE(active.ReturnsObject);
    EXPECT_FALSE(active.ReadOnly);
    EXPECT_EQ(active.ResultType, "Document");
    EXPECT_EQ(active.ParamTypes, "");

    const TLibentry& visible = Member(*d, "Application", "Visible");  // put before get
    EXPECT_EQ(visible.ResultType, "boolean");
    EXPECT_FALSE(visible.ReadOnly);

    const TLibentry& cell = Member(*d, "Application", "Cell");
    // Parameter names and types are "|"-separated lists; the two parameters named Index and the
    // empty third name still line up with three types.
    EXPECT_EQ(cell.ParamNames, "Index|Index|");
    EXPECT_EQ(cell.ParamTypes, "integer|integer|string");
    EXPECT_TRUE(cell.ReadOnly);

    const TLibentry& quit = Member(*d, "Application", "Quit");
    EXPECT_TRUE(quit.IsMethod);
    EXPECT_EQ(quit.ParamNames, "save|options");
    EXPECT_EQ(quit.ParamTypes, "idSaveOptions");  // VARIANT* adds no type
    EXPECT_EQ(quit.ResultType, "void");

    // A font from the imported stdole2.tlb; a pointer to the first type
    // (reference 0) is an object like any other.
    EXPECT_EQ(Member(*d, "Application", "Font").ResultType, "IFont");
    EXPECT_TRUE(Member(*d, "Application", "Font").ReturnsObject);
    EXPECT_EQ(Member(*d, "Document", "Parent").ResultType, "Application");
    EXPECT_TRUE(Member(*d, "Document", "Parent").ReturnsObject);
    EXPECT_EQ(Member(*d, "Document", "Name").Description, "The name");
    EXPECT_EQ(Member(*d, "Documents", "Item").ResultType, "Document");
    // IndexOf gives -1: _NewEnum is not among Documents' members.
    EXPECT_EQ(d->types.Entry(d->types.IndexOf("Documents"))->Members->IndexOf("_NewEnum"), -1);

    // An enumeration constant keeps its value in ParamNames as "$" followed by eight hex digits,
    // and has ResultType "const".
    EXPECT_EQ(Member(*d, "idSaveOptions", "idYes").ParamNames, "$000000FF");
    EXPECT_EQ(Member(*d, "idSaveOptions", "idNo").ParamNames, "$FFFFFFFF");
    EXPECT_EQ(Member(*d, "idSaveOptions", "idNo").ResultType, "const");
}

TEST_F(DumpTypeLibrary, TheTitleDecidesThePrefix)
{
    test::TempDir dir;
    for (const char* name : {"catalogue.tlb", "stdole2.tlb"})
        fs::copy_file(test::Fixture(name), dir.Path() / name);
    // The default caption keeps the prefix "id"; "PhotoShop" makes it "Ps".
    const auto byDefault = Parse(test::RunCli({"--dump", dir.File("catalogue.tlb"), "-o", "-"}).out);
    // With the default title the enumeration keeps its prefix and sorts last.
    EXPECT_EQ(Names(byDefault->types).back(), "idSaveOptions");
    const auto photoshop =
        Parse(test::RunCli({"--dump", dir.File("catalogue.tlb"), "-o", "-", "--title", "PhotoShop CS"}).out);
    // Under this title Range is last, so the enumeration's name has changed and now sorts before
    // it.
    EXPECT_EQ(Names(photoshop->types).back(), "Range");
}

TEST_F(DumpTypeLibrary, ReadsLibrariesInsideProgramFiles)
{
    test::TempDir dir;
    fs::copy_file(test::Fixture("stdole2.tlb"), dir.Path() / "stdole2.tlb");
    // The same library embedded as a resource of a PE file named .dll; it must yield the same six
    // types as the standalone dump.
    test::WriteBytes(dir.File("model.dll"),
                     test::BuildPe(true, {test::TypeLibResource(test::ReadBytes(test::Fixture("catalogue.tlb")))}));
    const test::CliRun run = test::RunCli({"--dump", dir.File("model.dll"), "-o", "-"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Parse(run.out)->types.Count(), 6);
}

// "file.dll\N" picks the library numbered N; the name as a whole used to be
// taken for a catalogue file, since no file has it.
TEST_F(DumpTypeLibrary, ABackslashNumberPicksTheLibraryInAProgramFile)
{
    test::TempDir dir;
    fs::copy_file(test::Fixture("stdole2.tlb"), dir.Path() / "stdole2.tlb");
    // Resource 1 holds service.tlb and resource 2 holds catalogue.tlb, the latter with language
    // 0x0409.
    test::WriteBytes(dir.File("two.dll"),
                     test::BuildPe(true, {test::TypeLibResource(test::ReadBytes(test::Fixture("service.tlb"))),
                                          test::TypeLibResource(test::ReadBytes(test::Fixture("catalogue.tlb")),
                                                                0x0409, 2)}));
    // The C++ literal "\\2" is a single backslash followed by 2, so this picks resource 2.
    const test::CliRun second = test::RunCli({"--dump", dir.File("two.dll") + "\\2", "-o", "-"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(Parse(second.out)->title, "Velmora Test Model");
    // The file has no resource numbered 3.
    const test::CliRun third = test::RunCli({"--dump", dir.File("two.dll") + "\\3", "-o", "-"});
    EXPECT_EQ(third.status, 1);
    EXPECT_NE(third.err.find("the program file carries no type library number 3"), std::string::npos) << third.err;
}

TEST_F(DumpTypeLibrary, FindsRegisteredLibrariesInTheWinePrefix)
{
    test::TempDir prefix;
    fs::create_directories(prefix.Path() / "drive_c" / "lib");
    fs::create_directories(prefix.Path() / "dosdevices");
    fs::create_directory_symlink("../drive_c", prefix.Path() / "dosdevices" / "c:");
    for (const char* name : {"catalogue.tlb", "stdole2.tlb"})
        fs::copy_file(test::Fixture(name), prefix.Path() / "drive_c" / "lib" / name);
    test::WriteBytes(prefix.File("system.reg"),
                     "WINE REGISTRY Version 2\n\n"
                     "[Software\\\\Classes\\\\Velmora.Application\\\\CLSID] 1\n"
                     "@=\"{11111111-0000-0000-0000-000000000001}\"\n\n"
                     "[Software\\\\Classes\\\\CLSID\\\\{11111111-0000-0000-0000-000000000001}\\\\TypeLib] 1\n"
                     "@=\"{5E1F0C1A-0000-4000-8000-000000000001}\"\n\n"
                     "[Software\\\\Classes\\\\TypeLib\\\\{5E1F0C1A-0000-4000-8000-000000000001}\\\\1.0\\\\0\\\\win64] 1\n"
                     "@=\"C:\\\\lib\\\\catalogue.tlb\"\n");
    const test::ScopedEnvironment inPrefix("WINEPREFIX", prefix.Path().string());
    const test::CliRun found = test::RunCli({"--dump", "progid:Velmora.Application", "-o", "-"});
    const test::CliRun missing = test::RunCli({"--dump", "progid:Velmora.Missing", "-o", "-"});

    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(Parse(found.out)->title, "Velmora Test Model");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "velmora: No type library is registered for \"Velmora.Missing\"\n");
}

TEST_F(DumpTypeLibrary, AnInputThatIsNoLibraryIsAnError)
{
    test::TempDir dir;
    const std::string good = test::ReadBytes(test::Fixture("catalogue.tlb"));
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    // The cases cover a cut library (the first 200 bytes of a good one), the old format, PE files
    // without a type library resource, and damaged program files.
    const Case cases[] = {
        {"cut.tlb", good.substr(0, 200), "is not a type library: its segment directory lies outside the file"},
        {"old.tlb", "SLTG" + std::string(100, '\0'), "is not a type library: it is in the old SLTG format"},
        {"plain.dll", test::BuildPe(false, {}), "is not a type library: the program file carries no type library"},
        {"other.dll", test::BuildPe(false, {test::PeResource{"", 16, "", 1, 0, "x"}}),
         "is not a type library: the program file carries no type library"},
        // Damaged program files used to be reported as not starting with MSFT.
        {"short.dll", "MZ" + std::string(20, '\0'),
         "is not a type library: the program file is damaged: its header is cut short at 22 bytes"},
        {"far.dll", "MZ" + std::string(0x3A, '\0') + std::string("\x00\x10\x00\x00", 4),
         "is not a type library: the program file is damaged: the PE header named at offset 0x3C (0x1000) lies "
         "outside the file"},
        {"dos.exe", "MZ" + std::string(0x3A, '\0') + std::string("\x40\0\0\0", 4) + std::string(64, 'x'),
         "is not a type library: the program file is damaged: there is no PE header at offset 0x40"},
    };
    for (const Case& c : cases) {
        test::WriteBytes(dir.File(c.name), c.bytes);
        const test::CliRun run = test::RunCli({"--dump", dir.File(c.name), "-o", dir.File("out.txt")});
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // A failed run must not create the output file.
        EXPECT_FALSE(fs::exists(dir.File("out.txt")));
    }
}

} // namespace
} // namespace velmora
