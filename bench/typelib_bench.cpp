// Reading a large real type library (Wine's mshtml.tlb, 1.2 MB, 393 types)
// into a sorted, linked catalogue, next to its floor: reading the file's
// bytes. And the start-up probe of the Load menu's ten program identifiers
// against a Wine prefix ($WINEPREFIX, else ~/.wine). Each is skipped when its
// input is not on this machine.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "catalogue/products.h"
#include "catalogue/type_library_location.h"
#include "catalogue/typelib_reader.h"
#include "common/file_io.h"
#include "registry/registry.h"

#include "wine_files.h"

namespace {

using namespace velmora;

std::string Mshtml()
{
    return bench::MshtmlTypeLibrary();
}

std::string WinePrefix()
{
    std::string prefix;
    if (const char* env = std::getenv("WINEPREFIX")) prefix = env;
    else if (const char* home = std::getenv("HOME")) prefix = std::string(home) + "/.wine";
    std::error_code ec;
    return std::filesystem::exists(prefix + "/system.reg", ec) ? prefix : std::string();
}

void BM_MshtmlRawRead(benchmark::State& state)
{
    const std::string file = Mshtml();
    if (file.empty()) return state.SkipWithError("mshtml.tlb not found (install wine64)");
    for (auto _ : state) {
        const std::string bytes = ReadWholeFile(file);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_MshtmlRawRead)->Unit(benchmark::kMillisecond);

void BM_MshtmlToLinkedCatalogue(benchmark::State& state)
{
    const std::string file = Mshtml();
    if (file.empty()) return state.SkipWithError("mshtml.tlb not found (install wine64)");
    // Its import (stdole2.tlb) is found beside it, as the test suite does.
    const auto registry = OpenEmptyRegistry();
    for (auto _ : state) {
        auto library = LoadTypeLib(file, *registry);
        CatalogueModel model;
        model.LibraryTitle = "Load typelib manually";
        ReadTypeLibrary(model, *library, ReaderObserver{});
        benchmark::DoNotOptimize(model.Catalogue.Count());
        state.PauseTiming();  // disposal is not part of the read
        model.Catalogue.Clearlist();
        library.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MshtmlToLinkedCatalogue)->Unit(benchmark::kMillisecond);

// What the window does at start-up: open the registry (the files are read
// at the first lookup) and look up the ten identifiers.
void BM_ProbeTenProgIds(benchmark::State& state)
{
    const std::string prefix = WinePrefix();
    if (prefix.empty()) return state.SkipWithError("no Wine prefix (WINEPREFIX=... wineboot -i)");
    for (auto _ : state) {
        const auto registry = OpenWinePrefixRegistry(prefix);
        int found = 0;
        for (const Product& product : kProducts) found += FindRegisteredTypeLib(product.progId, *registry) != nullptr;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ProbeTenProgIds)->Unit(benchmark::kMillisecond);

// The same ten lookups once the files have been read.
void BM_ProbeTenProgIdsWarm(benchmark::State& state)
{
    const std::string prefix = WinePrefix();
    if (prefix.empty()) return state.SkipWithError("no Wine prefix (WINEPREFIX=... wineboot -i)");
    const auto registry = OpenWinePrefixRegistry(prefix);
    (void)registry->KeyExists(RegistryRoot::LocalMachine, "Software");
    for (auto _ : state) {
        int found = 0;
        for (const Product& product : kProducts) found += FindRegisteredTypeLib(product.progId, *registry) != nullptr;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ProbeTenProgIdsWarm)->Unit(benchmark::kMicrosecond);

} // namespace
