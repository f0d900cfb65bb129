// Find over an InDesign-sized catalogue (1,000 types, 40,000 members), in
// each output language:
// - building the finder: the breadth-first search over types and the names
//   in the language's words, done once per catalogue, language and filters;
// - a find for a common name ("page", about 1,500 matches) with the shortest
//   path of every match, with the finder built first as well, and with the
//   display and copied text of every path as --find prints them;
// - a find for one letter, matches only, as a lazy result list needs them.
// Each reports the number of matches.
#include <benchmark/benchmark.h>

#include "catalogue/link.h"
#include "catalogue/name_index.h"
#include "render/name_pattern.h"
#include "render/script_path.h"
#include "render/tree_find.h"
#include "synthetic_catalogue.h"

namespace {

using namespace velmora;

const TParamlist& Catalogue()
{
    static const TParamlist* catalogue = [] {
        auto* list = new TParamlist;
        bench::BuildSyntheticCatalogue(*list);
        LinkCatalogue(*list);
        return list;
    }();
    return *catalogue;
}

RenderContext Context(const benchmark::State& state)
{
    static const NameIndex index(Catalogue());
    RenderContext ctx;
    ctx.Language = static_cast<ScriptLanguage>(state.range(0));
    ctx.Catalogue = &Catalogue();
    ctx.CatalogueIndex = &index;
    return ctx;
}

void BM_BuildFinder(benchmark::State& state)
{
    const RenderContext ctx = Context(state);
    for (auto _ : state) {
        const TreeFinder finder(Catalogue(), {}, ctx);
        benchmark::DoNotOptimize(finder.HasApplicationRoot());
    }
}
BENCHMARK(BM_BuildFinder)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Finds `pattern` and makes the shortest path of every match; with
// `texts`, renders each path's last display text and its copied text too.
size_t FindWithPaths(const TreeFinder& finder, const NamePattern& pattern, bool texts, const RenderContext& ctx)
{
    const auto matches = finder.Find(pattern);
    for (const FindMatch& match : matches) {
        const TreePath path = finder.ShortestPath(match);
        benchmark::DoNotOptimize(path.data());
        if (!texts) continue;
        const auto nodeTexts = TreePathTexts(path, ctx);
        const std::string copied = FinishCopyText(BuildScriptPath(nodeTexts, path.back().Entry(), ctx), ctx.Language);
        benchmark::DoNotOptimize(copied.data());
    }
    return matches.size();
}

void BM_FindCommonNameWithPaths(benchmark::State& state)
{
    const RenderContext ctx = Context(state);
    const TreeFinder finder(Catalogue(), {}, ctx);
    const NamePattern pattern("page");
    size_t matches = 0;
    for (auto _ : state) matches = FindWithPaths(finder, pattern, false, ctx);
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_FindCommonNameWithPaths)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_BuildAndFindCommonNameWithPaths(benchmark::State& state)
{
    const RenderContext ctx = Context(state);
    const NamePattern pattern("page");
    size_t matches = 0;
    for (auto _ : state) {
        const TreeFinder finder(Catalogue(), {}, ctx);
        matches = FindWithPaths(finder, pattern, false, ctx);
    }
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_BuildAndFindCommonNameWithPaths)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_BuildAndFindCommonNameWithTexts(benchmark::State& state)
{
    const RenderContext ctx = Context(state);
    const NamePattern pattern("page");
    size_t matches = 0;
    for (auto _ : state) {
        const TreeFinder finder(Catalogue(), {}, ctx);
        matches = FindWithPaths(finder, pattern, true, ctx);
    }
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_BuildAndFindCommonNameWithTexts)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_FindOneLetter(benchmark::State& state)
{
    const RenderContext ctx = Context(state);
    const TreeFinder finder(Catalogue(), {}, ctx);
    const NamePattern pattern("e");
    size_t matches = 0;
    for (auto _ : state) {
        const auto found = finder.Find(pattern);
        matches = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_FindOneLetter)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
