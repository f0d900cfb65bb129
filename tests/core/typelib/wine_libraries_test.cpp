#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/typelib_reader.h"
#include "registry/registry.h"
#include "common/file_io.h"
#include "typelib/pe_resource.h"
#include "typelib/type_library.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Where Wine keeps its 64-bit Windows-side files (Debian's wine64, or a
// build installed under /usr or /opt).
std::string WineWindowsFolder()
{
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/wine/x86_64-windows", "/usr/lib/wine/x86_64-windows",
                               "/usr/local/lib/wine/x86_64-windows", "/opt/wine-stable/lib/wine/x86_64-windows"}) {
        std::error_code ec;
        if (fs::exists(fs::path(folder) / "stdole2.tlb", ec)) return folder;
    }
    return {};
}

bool HasExtension(const fs::path& path, std::initializer_list<const char*> extensions)
{
    for (const char* e : extensions)
        if (path.extension() == e) return true;
    return false;
}

TEST(WineLibraries, EveryShippedTypeLibraryReads)
{
    const std::string folder = WineWindowsFolder();
    if (folder.empty()) GTEST_SKIP() << "Wine is not installed";
    const auto registry = OpenEmptyRegistry();  // imports are found beside the files
    int libraries = 0;
    for (const auto& item : fs::directory_iterator(folder)) {
        const fs::path& path = item.path();
        bool isLibrary = HasExtension(path, {".tlb"});
        if (!isLibrary && HasExtension(path, {".dll", ".ocx", ".exe"})) {
            // Most program files carry no library; they are skipped cheaply.
            const std::string bytes = ReadWholeFile(path.string());
            if (bytes.find(std::string("T\0Y\0P\0E\0L\0I\0B\0", 14)) == std::string::npos) continue;
            isLibrary = FindTypeLibResource(bytes, 1).outcome == PeTypeLibLookup::Outcome::Found;
        }
        if (!isLibrary) continue;
        std::string error;
        const auto library = LoadTypeLib(path.string(), *registry, error);
        ASSERT_TRUE(library) << error;
        CatalogueModel model;
        model.LibraryTitle = "Load typelib manually";
        EXPECT_NO_THROW(ReadTypeLibrary(model, *library, ReaderObserver{})) << path;
        EXPECT_GT(model.Catalogue.Count(), 0) << path;
        ++libraries;
    }
    EXPECT_GE(libraries, 4);  // at least the four .tlb files
    RecordProperty("libraries", libraries);
}

TEST(WineLibraries, MshtmlKeepsItsDispatchViews)
{
    const std::string folder = WineWindowsFolder();
    if (folder.empty()) GTEST_SKIP() << "Wine is not installed";
    const auto library = LoadTypeLib(folder + "/mshtml.tlb", *OpenEmptyRegistry());
    ASSERT_TRUE(library);
    EXPECT_EQ(library->GetTypeInfoCount(), 393);
    // stdole2 imports itself: the loader hands back the library already open.
    const auto stdole = LoadTypeLib(folder + "/stdole2.tlb", *OpenEmptyRegistry());
    ASSERT_TRUE(stdole);
    for (int i = 0; i < stdole->GetTypeInfoCount(); ++i) {
        const ITypeInfo* type = stdole->GetTypeInfo(i);
        const auto attr = type->GetTypeAttr();
        ASSERT_TRUE(attr);
        for (unsigned j = 0; j < attr->cFuncs; ++j) (void)type->GetFuncDesc(j);
    }
}

} // namespace
} // namespace velmora
