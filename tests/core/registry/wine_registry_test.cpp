/*
 * Checks how Wine registry files are read and the lookups built on them. WineRegistryFile parses
 * system.reg text into keys matched regardless of letter case. The WinePrefix fixture builds a
 * temporary prefix whose drive C: holds fixture libraries, then writes its system.reg.
 * FindRegisteredTypeLib then follows a program id, class id or interface id to a library file, and
 * LoadTypeLib resolves imports through the same registry. Bad version or library keys throw
 * VelmoraError; a missing prefix makes every lookup find nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/products.h"
#include "catalogue/type_library_location.h"
#include "common/errors.h"
#include "common/guid.h"
#include "registry/com_registration.h"
#include "registry/registry.h"
#include "registry/wine_registry_file.h"
#include "support/fixtures.h"
#include "support/test_util.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST(WineRegistryFile, ReadsKeysValuesAndImpliedParents)
{
    // LF and CRLF lines, comment lines and a timestamp after each header are mixed; in keys and
    // quoted values a doubled backslash stands for one, \" for a quote, and \x with hex digits for
    // a character that reads back as UTF-8.
    const WineRegistryFile file(
        "WINE REGISTRY Version 2\n"
        ";; All keys relative to \\\\Machine\n"
        "\n"
        "#arch=win64\n"
        "\n"
        "[Software\\\\Classes\\\\Velmora.App\\\\CLSID] 1797314377\n"
        "#time=1dd8c5977bd484a\n"
        "@=\"{0D43FE01-F093-11CF-8940-00A0C9054228}\"\n"
        "\n"
        "[Software\\\\Classes\\\\TypeLib\\\\{X}\\\\1.a\\\\0\\\\win32] 1797314377\r\n"
        "\"Other\"=dword:00000001\r\n"
        "@=str(2):\"C:\\\\Program Files\\\\x \\\"q\\\" \\x263a.tlb\"\r\n"
        "\n"
        "[Software\\\\Classes\\\\TypeLib\\\\{X}\\\\1.0] 1\n"
        "@=dword:00000005\n"
        "[Software\\\\Classes\\\\TypeLib\\\\{X}\\\\B.0] 1\n"
        "[Software\\\\Classes\\\\TypeLib\\\\{X}\\\\a.0] 1\n");
    EXPECT_EQ(file.DefaultValue("Software\\Classes\\Velmora.App\\CLSID"), "{0D43FE01-F093-11CF-8940-00A0C9054228}");
    // Lookups ignore letter case and a leading backslash.
    EXPECT_EQ(file.DefaultValue("\\SOFTWARE\\classes\\velmora.app\\clsid"), "{0D43FE01-F093-11CF-8940-00A0C9054228}");
    EXPECT_EQ(file.DefaultValue("Software\\Classes\\TypeLib\\{X}\\1.a\\0\\win32"),
              "C:\\Program Files\\x \"q\" \xE2\x98\xBA.tlb");
    // A dword default value is not text, so DefaultValue gives nullopt.
    EXPECT_EQ(file.DefaultValue("Software\\Classes\\TypeLib\\{X}\\1.0"), std::nullopt);  // not text
    // Velmora.App has no header of its own; it exists only as the parent of its CLSID key, so it
    // has no value, yet KeyExists is true.
    EXPECT_EQ(file.DefaultValue("Software\\Classes\\Velmora.App"), std::nullopt);       // implied key
    EXPECT_TRUE(file.KeyExists("Software\\Classes\\Velmora.App"));
    EXPECT_FALSE(file.KeyExists("Software\\Classes\\Velmora.Ap"));
    // Subkeys come in order of their names regardless of case: 1.0, 1.a, a.0, B.0.
    EXPECT_EQ(file.SubkeyNames("software\\classes\\typelib\\{x}"),
              (std::vector<std::string>{"1.0", "1.a", "a.0", "B.0"}));
    EXPECT_TRUE(file.SubkeyNames("Software\\Classes\\Velmora.App\\CLSID").empty());
    EXPECT_FALSE(WineRegistryFile().KeyExists("Software"));
}

// A key 40,000 levels deep (120 KB of one line) used to overflow the stack,
// and to take memory with the square of its depth.
TEST(WineRegistryFile, SkipsKeysDeeperThanAnyRealOne)
{
    // Gives a chain of k segments, levels deep, in both spellings.
    auto path = [](int levels) {
        std::string escaped;  // as the file writes it
        std::string plain;    // as a lookup names it
        for (int i = 0; i < levels; ++i) {
            escaped += i ? "\\\\k" : "k";
            plain += i ? "\\k" : "k";
        }
        return std::make_pair(escaped, plain);
    };
    const auto deep = path(40000);
    const auto deepest = path(512);
    const auto tooDeep = path(513);
    // The limit is 512 levels: the 40,000-level and 513-level keys are skipped without ending the
    // parse, so the 512-level key and the ordinary key after them still load.
    const WineRegistryFile file("WINE REGISTRY Version 2\n\n"
                                "[" + deep.first + "] 1\n@=\"deep\"\n\n"
                                "[" + tooDeep.first + "] 1\n@=\"too deep\"\n\n"
                                "[" + deepest.first + "] 1\n@=\"deepest\"\n\n"
                                "[Software\\\\After] 1\n@=\"after\"\n");
    EXPECT_EQ(file.DefaultValue(deepest.second), "deepest");
    EXPECT_FALSE(file.KeyExists(tooDeep.second));
    EXPECT_FALSE(file.KeyExists(deep.second));
    EXPECT_EQ(file.DefaultValue("Software\\After"), "after");
    // The deepest kept key has no children, because its 513-level extension was dropped.
    EXPECT_EQ(file.SubkeyNames(deepest.second), std::vector<std::string>{});
}

// A Wine prefix made for one test: system.reg, and drive C: through
// dosdevices, holding the fixture libraries in C:\windows\system32.
class WinePrefix : public ::testing::Test {
protected:
    // dosdevices/c: is a symlink to ../drive_c, so Windows paths in the registry land under
    // drive_c, where windows/system32 holds the three fixture libraries.
    void SetUp() override
    {
        fs::create_directories(dir.Path() / "drive_c" / "windows" / "system32");
        fs::create_directories(dir.Path() / "dosdevices");
        fs::create_directory_symlink("../drive_c", dir.Path() / "dosdevices" / "c:");
        for (const char* name : {"catalogue.tlb", "service.tlb", "stdole2.tlb"})
            fs::copy_file(test::Fixture(name), dir.Path() / "drive_c" / "windows" / "system32" / name);
    }

    // Writes system.reg with its header and the given key blocks, then opens the prefix; registry
    // stays null until a test calls this.
    void Registry(const std::string& keys)
    {
        test::WriteBytes(dir.File("system.reg"), "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n" + keys);
        registry = OpenWinePrefixRegistry(dir.Path().string());
    }

    // Formats one key block with backslashes doubled in path and value; an empty value writes only
    // the header, so the key exists without a default value.
    static std::string Key(const std::string& path, const std::string& value)
    {
        std::string escapedPath;
        for (char c : path) escapedPath += c == '\\' ? std::string("\\\\") : std::string(1, c);
        std::string escapedValue;
        for (char c : value) escapedValue += c == '\\' ? std::string("\\\\") : std::string(1, c);
        return "[" + escapedPath + "] 1\n" + (value.empty() ? "" : "@=\"" + escapedValue + "\"\n") + "\n";
    }

    // Names a found library by its own documentation string (index -1), or "(none)" when nothing
    // was found, so that failed lookups compare as text.
    static std::string Title(const std::unique_ptr<ITypeLib>& library)
    {
        return library ? library->GetDocumentation(-1)->docString : std::string("(none)");
    }

    test::TempDir dir;
    std::unique_ptr<velmora::Registry> registry;
};

const char* const kLib = "{5E1F0C1A-0000-4000-8000-000000000001}";
const char* const kServiceLib = "{5E1F0C1A-0000-4000-8000-000000000101}";

TEST_F(WinePrefix, FindsRegisteredLibrariesAsTheLoadMenuDoes)
{
    // The lookup goes from a program id's CLSID to the class's TypeLib id, then to
    // TypeLib\{id}\version\0\win64 or win32 for the file; an interface id leads through
    // Interface\{id}\TypeLib instead.
    const std::string classes = "Software\\Classes\\";
    Registry(Key(classes + "Velmora.Application\\CLSID", "{11111111-0000-0000-0000-000000000001}") +
             Key(classes + "CLSID\\{11111111-0000-0000-0000-000000000001}\\TypeLib", kLib) +
             Key(classes + "TypeLib\\" + kLib + "\\1.0\\0\\win64", "C:\\Windows\\System32\\catalogue.tlb") +
             // Known only as an interface, with its library under version 5.0.
             Key(classes + "Interface\\{22222222-0000-0000-0000-000000000002}\\TypeLib", kServiceLib) +
             Key(classes + "TypeLib\\" + kServiceLib + "\\5.0\\0\\win32", "c:\\windows\\system32\\service.tlb") +
             // Registered, but the version key is missing.
             Key(classes + "Velmora.NoVersion\\CLSID", "{33333333-0000-0000-0000-000000000003}") +
             Key(classes + "CLSID\\{33333333-0000-0000-0000-000000000003}\\TypeLib",
                 "{44444444-0000-0000-0000-000000000004}") +
             Key(classes + "TypeLib\\{44444444-0000-0000-0000-000000000004}", "") +
             // A class without a type library, and one whose file is gone.
             Key(classes + "Velmora.Plain\\CLSID", "{55555555-0000-0000-0000-000000000005}") +
             Key(classes + "CLSID\\{55555555-0000-0000-0000-000000000005}\\InprocServer32", "x.dll") +
             Key(classes + "Velmora.Gone\\CLSID", "{66666666-0000-0000-0000-000000000006}") +
             Key(classes + "CLSID\\{66666666-0000-0000-0000-000000000006}\\TypeLib",
                 "{77777777-0000-0000-0000-000000000007}") +
             Key(classes + "TypeLib\\{77777777-0000-0000-0000-000000000007}\\1.0\\0\\win32", "C:\\gone.tlb"));

    // The file is registered under C:\Windows\System32, with capitals the windows/system32 folders
    // do not have, and is still found.
    EXPECT_EQ(Title(FindRegisteredTypeLib("Velmora.Application", *registry)), "Velmora Test Model");
    EXPECT_EQ(Title(FindRegisteredTypeLib("{11111111-0000-0000-0000-000000000001}", *registry)), "Velmora Test Model");
    EXPECT_EQ(Title(FindRegisteredTypeLib("{22222222-0000-0000-0000-000000000002}", *registry)),
              "Velmora Service Features");
    // Each breaks the chain at another point: no version key, no TypeLib key, a file that is gone,
    // no registration, an unknown class id, text that is no class id, an empty name; each gives no
    // library and none throws.
    for (const char* missing : {"Velmora.NoVersion", "Velmora.Plain", "Velmora.Gone", "Velmora.Unregistered",
                                "{99999999-0000-0000-0000-000000000009}", "{not a class}", ""})
        EXPECT_EQ(Title(FindRegisteredTypeLib(missing, *registry)), "(none)") << missing;
    // No program id of kProducts is registered here, so each finds nothing.
    for (const Product& product : kProducts) EXPECT_EQ(Title(FindRegisteredTypeLib(product.progId, *registry)), "(none)");
}

TEST_F(WinePrefix, ImportsAreFoundThroughTheRegistry)
{
    // stdole2.tlb is not beside this copy; only the registry knows it.
    fs::create_directories(dir.Path() / "drive_c" / "app");
    fs::copy_file(test::Fixture("catalogue.tlb"), dir.Path() / "drive_c" / "app" / "model.tlb");
    const std::string typelib = "Software\\Classes\\TypeLib\\";
    // Only stdole2.tlb's library, version 2.0, is registered, so the import can be found only
    // through this key.
    Registry(Key(typelib + "{00020430-0000-0000-C000-000000000046}\\2.0\\0\\win64",
                 "C:\\windows\\system32\\stdole2.tlb"));
    const auto library = LoadTypeLib((dir.Path() / "drive_c" / "app" / "model.tlb").string(), *registry);
    ASSERT_TRUE(library);
    // Type 1's first function is expected to be QueryInterface, which the test takes as the sign
    // that the import was resolved.
    const auto query = library->GetTypeInfo(1)->GetFuncDesc(0);
    ASSERT_TRUE(query);
    EXPECT_EQ(library->GetTypeInfo(1)->GetDocumentation(query->memid)->name, "QueryInterface");
}

TEST_F(WinePrefix, AVersionThatIsNoNumberIsAnError)
{
    const std::string classes = "Software\\Classes\\";
    // The version key x.0 has a major part that is not hexadecimal, so the lookup throws the
    // integer error instead of finding nothing.
    Registry(Key(classes + "Velmora.Bad\\CLSID", "{11111111-0000-0000-0000-000000000001}") +
             Key(classes + "CLSID\\{11111111-0000-0000-0000-000000000001}\\TypeLib", kLib) +
             Key(classes + "TypeLib\\" + kLib + "\\x.0\\0\\win64", "C:\\windows\\system32\\catalogue.tlb"));
    try {
        FindRegisteredTypeLib("Velmora.Bad", *registry);
        FAIL() << "no error";
    } catch (const VelmoraError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    }
}

TEST_F(WinePrefix, ALibraryIdentifierThatIsNoneIsAnError)
{
    const std::string classes = "Software\\Classes\\";
    // The TypeLib value is not a braced identifier, and that throws instead of giving no library.
    Registry(Key(classes + "Velmora.Bad\\CLSID", "{11111111-0000-0000-0000-000000000001}") +
             Key(classes + "CLSID\\{11111111-0000-0000-0000-000000000001}\\TypeLib", "VelmoraLibrary"));
    EXPECT_THROW(FindRegisteredTypeLib("Velmora.Bad", *registry), VelmoraError);
}

TEST(RegistryVersion, IsReadAsHexadecimal)
{
    // Version names are major.minor in hexadecimal, so 1.a is 1.10 and 10.1F is 16.31; an empty
    // name and FLAGS read as 1.0, while a non-hex digit, an empty major part or a minus sign
    // throws.
    EXPECT_EQ(RegistryVersion("5.0"), (std::pair<uint16_t, uint16_t>{5, 0}));
    EXPECT_EQ(RegistryVersion("1.a"), (std::pair<uint16_t, uint16_t>{1, 10}));
    EXPECT_EQ(RegistryVersion("10.1F"), (std::pair<uint16_t, uint16_t>{16, 31}));
    EXPECT_EQ(RegistryVersion(""), (std::pair<uint16_t, uint16_t>{1, 0}));
    EXPECT_EQ(RegistryVersion("FLAGS"), (std::pair<uint16_t, uint16_t>{1, 0}));
    EXPECT_THROW(RegistryVersion("1.g"), VelmoraError);
    EXPECT_THROW(RegistryVersion(".0"), VelmoraError);
    EXPECT_THROW(RegistryVersion("-1.0"), VelmoraError);
}

TEST(NoWinePrefix, EveryLookupFindsNothingSilently)
{
    test::TempDir dir;
    // A prefix folder that does not exist opens as a registry without keys, not as an error.
    const auto missing = OpenWinePrefixRegistry(dir.File("no-prefix"));
    for (const Product& product : kProducts) EXPECT_FALSE(FindRegisteredTypeLib(product.progId, *missing));
    EXPECT_FALSE(CLSIDFromString("Scripting.FileSystemObject", *missing));
    // A braced class id is parsed as it stands, whatever its letter case, even with no keys to
    // look it up in.
    EXPECT_EQ(CLSIDFromString("{9b4cd3e6-4981-101b-9ca8-9240ce2738ae}", *missing),
              ParseBracedGuid("{9B4CD3E6-4981-101B-9CA8-9240CE2738AE}"));
    const auto empty = OpenEmptyRegistry();
    for (const Product& product : kProducts) EXPECT_FALSE(FindRegisteredTypeLib(product.progId, *empty));

    // With WINEPREFIX set to a missing folder, the system registry finds none of the products
    // either.
    const test::ScopedEnvironment noPrefix("WINEPREFIX", dir.File("no-prefix"));
    const auto system = OpenSystemRegistry();
    for (const Product& product : kProducts) EXPECT_FALSE(FindRegisteredTypeLib(product.progId, *system));
}

} // namespace
} // namespace velmora
