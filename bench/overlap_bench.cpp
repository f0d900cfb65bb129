// A hostile type library: 500 type records that all point at one member area
// of 5,000 functions (a 0.3 MB file promising 2.5 million members). Reading
// it must cost what the file's size allows, not the types times the area.
#include <benchmark/benchmark.h>

#include "catalogue/typelib_reader.h"
#include "registry/registry.h"
#include "support/msft_builder.h"
#include "typelib/library_set.h"
#include "typelib/msft_library.h"

namespace {

using namespace velmora;

void BM_SharedMemberArea(benchmark::State& state)
{
    const std::string bytes = test::BuildMsftLibrary(500, 5000, true);
    size_t members = 0;
    for (auto _ : state) {
        LibrarySet set(OpenEmptyRegistry());
        std::string error;
        CatalogueModel model;
        if (auto library = MsftTypeLib::Open(bytes, 1, "shared.tlb", set, error)) {
            ReadTypeLibrary(model, *library, ReaderObserver{});
            members = 0;
            for (const auto& item : model.Catalogue.Items())
                if (item.Entry && item.Entry->Members) members += size_t(item.Entry->Members->Count());
        }
        benchmark::DoNotOptimize(model.Catalogue.Count());
        state.PauseTiming();
        model.Catalogue.Clearlist();
        state.ResumeTiming();
    }
    state.counters["file_kb"] = double(bytes.size()) / 1024;
    state.counters["members"] = double(members);
}
BENCHMARK(BM_SharedMemberArea)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
