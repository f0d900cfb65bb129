// Linking a catalogue whose type names carry the "_" sort marker, which
// linking strips (a rename in its name index per type). Every type here has
// the same name, as a damaged or hostile catalogue file may have them: the
// worst case for the index, whose buckets then hold every type.
#include <benchmark/benchmark.h>

#include "catalogue/link.h"
#include "catalogue/paramlist.h"

namespace {

using namespace velmora;

void FillTypes(TParamlist& catalogue, int count, bool sameName)
{
    catalogue.Reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        catalogue.AddObject(sameName ? std::string("_Type") : "_Type" + std::to_string(i),
                            std::make_unique<TLibentry>());
}

void BM_LinkMarkedTypes(benchmark::State& state)
{
    const int count = int(state.range(0));
    const bool sameName = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        TParamlist catalogue;
        FillTypes(catalogue, count, sameName);
        state.ResumeTiming();
        LinkCatalogue(catalogue);
        benchmark::DoNotOptimize(catalogue.Count());
        state.PauseTiming();
        catalogue.Clearlist();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
// (types, all of one name)
BENCHMARK(BM_LinkMarkedTypes)
    ->ArgsProduct({{40000, 80000, 160000, 320000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
