// Comparing two versions of an InDesign-sized catalogue (1,000 types, 40,000
// members each) next to its floor: loading the two files as --diff loads
// them. The goal is a comparison within three times that load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "catalogue/catalogue_comparison.h"
#include "catalogue/catalogue_model.h"
#include "cli/cli.h"
#include "cli/diff_report.h"
#include "cli/input.h"
#include "common/file_io.h"
#include "synthetic_catalogue.h"

namespace {

using namespace velmora;

std::string WriteVersion(const char* name, bool nextVersion)
{
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    WriteFileReplacing(path, bench::SyntheticCatalogueText({}, nextVersion));
    return path;
}

const std::string& OldFile()
{
    static const std::string path = WriteVersion("velmora-bench-version-1.txt", false);
    return path;
}

const std::string& NewFile()
{
    static const std::string path = WriteVersion("velmora-bench-version-2.txt", true);
    return path;
}

void Load(CatalogueModel& model, const std::string& file)
{
    cli::ReadInput(model, file, "Load typelib manually");
}

void BM_LoadBothVersions(benchmark::State& state)
{
    for (auto _ : state) {
        CatalogueModel oldModel;
        CatalogueModel newModel;
        Load(oldModel, OldFile());
        Load(newModel, NewFile());
        benchmark::DoNotOptimize(newModel.Catalogue.Count());
        state.PauseTiming();
        oldModel.Catalogue.Clearlist();  // disposal is not part of the load
        newModel.Catalogue.Clearlist();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadBothVersions)->Unit(benchmark::kMillisecond);

// Two versions loaded once; the argument chooses the new one: 0 the same
// file again (every value compared, nothing to report), 1 the next version.
struct Versions {
    CatalogueModel oldModel;
    CatalogueModel newModel;
    explicit Versions(bool next)
    {
        Load(oldModel, OldFile());
        Load(newModel, next ? NewFile() : OldFile());
    }
};

void BM_Compare(benchmark::State& state)
{
    const Versions v(state.range(0) != 0);
    for (auto _ : state) {
        const CatalogueComparison c = CompareCatalogues(v.oldModel.Catalogue, v.newModel.Catalogue);
        benchmark::DoNotOptimize(c.Types.data());
    }
}
BENCHMARK(BM_Compare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CompareAndReport(benchmark::State& state)
{
    const Versions v(true);
    RenderContext oldContext;
    oldContext.TypePrefix = v.oldModel.TypePrefix;
    RenderContext newContext;
    newContext.TypePrefix = v.newModel.TypePrefix;
    size_t lines = 0;
    for (auto _ : state) {
        const CatalogueComparison c = CompareCatalogues(v.oldModel.Catalogue, v.newModel.Catalogue);
        const std::string report = cli::FormatDiffReport(c, oldContext, newContext);
        lines = size_t(std::count(report.begin(), report.end(), '\n'));
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_CompareAndReport)->Unit(benchmark::kMillisecond);

// The whole command: both loads, the comparison, the report, the disposal.
void BM_DiffCommand(benchmark::State& state)
{
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        const auto status = cli::RunCommandLine({"--diff", OldFile(), NewFile()}, out, err);
        if (status != 1) state.SkipWithError("--diff did not find the versions different");
    }
}
BENCHMARK(BM_DiffCommand)->Unit(benchmark::kMillisecond);

} // namespace
