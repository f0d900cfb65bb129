/*
 * Loads each type library file in the Wine Windows folder against an empty registry and reads it
 * into a catalogue, skipping both tests when Wine is absent. The second test opens mshtml.tlb and
 * stdole2.tlb, each with a fresh empty registry, and walks every function description of stdole2.
 */
#include <gtest/gtest.h>

#include "catalogue/typelib_reader.h"
#include "registry/registry.h"
#include "support/wine_libraries.h"
#include "typelib/type_library.h"

namespace velmora {
namespace {

using test::WineWindowsFolder;

TEST(WineLibraries, EveryShippedTypeLibraryReads)
{
    const std::string folder = WineWindowsFolder();
    if (folder.empty()) GTEST_SKIP() << "Wine is not installed";
    const auto registry = OpenEmptyRegistry();  // imports are found beside the files
    int libraries = 0;
    for (const std::string& path : test::TypeLibraryFilesIn(folder)) {
        std::string error;
        // A null library fails the test at once with the loader's message, so the reading below
        // never runs on a missing library.
        const auto library = LoadTypeLib(path, *registry, error);
        ASSERT_TRUE(library) << error;
        CatalogueModel model;
        model.LibraryTitle = "Load typelib manually";
        EXPECT_NO_THROW(ReadTypeLibrary(model, *library, ReaderObserver{})) << path;
        // A library that reads without throwing but yields an empty catalogue still fails.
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
        // Only that GetFuncDesc answers for each index below cFuncs is checked; the results are
        // discarded.
        for (unsigned j = 0; j < attr->cFuncs; ++j) (void)type->GetFuncDesc(j);
    }
}

} // namespace
} // namespace velmora
