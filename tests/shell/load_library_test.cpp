// The Load menu over type libraries: the manual entry, and product entries
// found through the registry of a Wine prefix made by the test.
#include <QMenu>
#include <QProgressBar>

#include <filesystem>

#include "registry/registry.h"
#include "shell/window_fixture.h"
#include "support/fixtures.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// Fixture that can swap the window's registry for one read from a Wine prefix written under the
// test directory.
class LoadLibraryTest : public WindowTest {
protected:
    // A prefix whose registry holds `keys` (path and default value pairs),
    // with the fixture libraries on drive C:.
    void MakePrefix(const std::vector<std::pair<std::string, std::string>>& keys)
    {
        const fs::path prefix = dir_.Path() / "prefix";
        fs::create_directories(prefix / "drive_c" / "lib");
        fs::create_directories(prefix / "dosdevices");
        // The c: link under dosdevices points at drive_c, so a registry value of
        // C:\lib\catalogue.tlb names the copied fixture.
        fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
        for (const char* name : {"catalogue.tlb", "stdole2.tlb"})
            fs::copy_file(Fixture(name), prefix / "drive_c" / "lib" / name);
        // Header of a Wine registry file; every key written below is placed under
        // Software\Classes.
        std::string reg = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n";
        auto escape = [](const std::string& text) {
            std::string out;
            // Each backslash is doubled for the file, so CLSID\{...} is written CLSID\\{...}.
            for (char c : text) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
            return out;
        };
        for (const auto& [path, value] : keys)
            reg += "[" + escape("Software\\Classes\\" + path) + "] 1\n@=\"" + escape(value) + "\"\n\n";
        WriteBytes((prefix / "system.reg").string(), reg);
        prefix_ = prefix.string();
    }

    MainWindow& OpenWithPrefix()
    {
        // SetUpServices reads this flag, so it is set before Open for the window to get the prefix
        // registry.
        registryOverride_ = true;
        return Open();
    }

    void SetUpServices(WindowServices& services) override
    {
        // prefix_ is read when the registry is opened, not when the lambda is made.
        if (registryOverride_) services.OpenRegistry = [this] { return OpenWinePrefixRegistry(prefix_); };
    }

    std::string prefix_;
    bool registryOverride_ = false;
};

// Fixed GUIDs whose only job is to link the registry keys of these tests into one chain.
constexpr const char* kLibrary = "{5E1F0C1A-0000-4000-8000-000000000001}";
constexpr const char* kClass = "{11111111-0000-0000-0000-000000000001}";

TEST_F(LoadLibraryTest, TheManualEntryReadsTheChosenLibrary)
{
    MainWindow& w = Open();
    openAnswers_.push_back(QString::fromStdString(Fixture("catalogue.tlb")));
    Action("Loadtylibmanually1")->trigger();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join("; ").toStdString();
    EXPECT_EQ(w.windowTitle(), "Velmora Test Model");
    EXPECT_EQ(w.Model().LibraryTitle, "Velmora Test Model");
    EXPECT_EQ(w.StatusText(), "Done");
    EXPECT_FALSE(w.ProgressBar()->isVisible());
    EXPECT_TRUE(Action("Savefile")->isVisible());
    ASSERT_GT(w.Browser().TreeModel()->rowCount(), 0);
    EXPECT_EQ(w.Model().Catalogue.Name(0), "Application");
    // The last catalogue name starts with "id", the product's type prefix.
    EXPECT_EQ(w.Model().Catalogue.Name(w.Model().Catalogue.Count() - 1).rfind("id", 0), 0u)
        << "the product's enumeration types stand last";
    EXPECT_TRUE(Path({"Application", "ActiveDocument", "Name"}).isValid()) << "objects open into their members";
}

TEST_F(LoadLibraryTest, ARegisteredProductStaysInTheMenuAndLoads)
{
    // ProgID to class, class to type library, and library version 1.0 for win64 to the file: the
    // chain behind the InDesign CS3 entry.
    MakePrefix({{"InDesign.Application.CS3\\CLSID", kClass},
                {std::string("CLSID\\") + kClass + "\\TypeLib", kLibrary},
                {std::string("TypeLib\\") + kLibrary + "\\1.0\\0\\win64", "C:\\lib\\catalogue.tlb"}});
    MainWindow& w = OpenWithPrefix();
    QStringList visible;
    for (QAction* a : w.LoadMenu()->actions())
        if (a->isVisible() && !a->isSeparator()) visible << a->text();
    // Only the found product, the manual entry and Exit are visible.
    EXPECT_EQ(visible, (QStringList{"InDesign CS3", "Load typelib manually", "Exit"}));

    Action("InDesignCS31")->trigger();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join("; ").toStdString();
    EXPECT_EQ(w.windowTitle(), "Velmora Test Model");
    EXPECT_EQ(w.Model().TypePrefix, "id");
    EXPECT_TRUE(Action("InDesignCS31")->isChecked());
    EXPECT_GT(w.Model().Catalogue.Count(), 3);
}

TEST_F(LoadLibraryTest, AVersionThatIsNoNumberIsReportedOnce)
{
    // A version key whose major part is "x" reaches the integer conversion, which reports one
    // error in the conversion's own words.
    MakePrefix({{"InDesign.Application.CS\\CLSID", kClass},
                {std::string("CLSID\\") + kClass + "\\TypeLib", kLibrary},
                {std::string("TypeLib\\") + kLibrary + "\\x.0\\0\\win64", "C:\\lib\\catalogue.tlb"}});
    OpenWithPrefix();
    // Settle runs before the count, so a report repeated later would also be caught.
    Settle();
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_EQ(errors_[0], "'x' is not a valid integer value");
}

} // namespace
} // namespace velmora::test
