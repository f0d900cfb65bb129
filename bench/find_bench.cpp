// Find over an InDesign-sized catalogue (1,000 types, 40,000 members), in
// each output language (first argument):
// - building the finder: the breadth-first search over types and the names
//   in the language's words, done once per catalogue, language and filters;
// - a find for a common name ("page", about 2,000 matches) with the shortest
//   path of every match, with the finder made once;
// - the same with the finder made anew each time, and (second argument 1)
//   the display text and copied text of every path as --find prints them;
// - a find for one letter, matches only, as a lazy result list needs them.
// Each find reports the number of matches.
#include <benchmark/benchmark.h>

#include "render/name_pattern.h"
#include "render/script_path.h"
#include "render/tree_find.h"
#include "synthetic_catalogue.h"

namespace {

using namespace velmora;

RenderContext Context(const benchmark::State& state)
{
    return bench::SyntheticRenderContext(static_cast<ScriptLanguage>(state.range(0)));
}

// Finds `pattern` and makes the shortest path of every match; with `texts`,
// renders each path's last display text and its copied text too.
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

void BM_BuildFinder(benchmark::State& state)
{
    const RenderContext ctx = Context(state);
    for (auto _ : state) {
        const TreeFinder finder(bench::LinkedSyntheticCatalogue(), {}, ctx);
        benchmark::DoNotOptimize(finder.HasApplicationRoot());
    }
}
BENCHMARK(BM_BuildFinder)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_FindCommonNameWithPaths(benchmark::State& state)
{
    const RenderContext ctx = Context(state);
    const TreeFinder finder(bench::LinkedSyntheticCatalogue(), {}, ctx);
    const NamePattern pattern("page");
    size_t matches = 0;
    for (auto _ : state) matches = FindWithPaths(finder, pattern, false, ctx);
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_FindCommonNameWithPaths)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_BuildAndFindCommonName(benchmark::State& state)
{
    const RenderContext ctx = Context(state);
    const NamePattern pattern("page");
    const bool texts = state.range(1) != 0;
    size_t matches = 0;
    for (auto _ : state) {
        const TreeFinder finder(bench::LinkedSyntheticCatalogue(), {}, ctx);
        matches = FindWithPaths(finder, pattern, texts, ctx);
    }
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_BuildAndFindCommonName)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_FindOneLetter(benchmark::State& state)
{
    const RenderContext ctx = Context(state);
    const TreeFinder finder(bench::LinkedSyntheticCatalogue(), {}, ctx);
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
