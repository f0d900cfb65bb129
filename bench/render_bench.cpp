// Node texts and script paths over an InDesign-sized catalogue (1,000 types,
// 40,000 members), in each output language:
// - the display text of every member, as the tree paints them;
// - every node of the tree down to depth 3 (millions of nodes) with its
//   display text only, and with BuildScriptPath + FinishCopyText as well;
//   the difference is what a path and its copied text cost.
// Each reports time per node ("per_node").
#include <benchmark/benchmark.h>

#include "render/member_text.h"
#include "render/script_path.h"
#include "render/tree_walk.h"
#include "synthetic_catalogue.h"

namespace {

using namespace velmora;

const TParamlist& Catalogue()
{
    return bench::LinkedSyntheticCatalogue();
}

RenderContext Context(const benchmark::State& state)
{
    return bench::SyntheticRenderContext(static_cast<ScriptLanguage>(state.range(0)));
}

void ReportPerNode(benchmark::State& state, int64_t nodes)
{
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["per_node"] = benchmark::Counter(static_cast<double>(nodes),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void BM_MemberTexts(benchmark::State& state)
{
    const RenderContext ctx = Context(state);
    std::string text;
    int64_t nodes = 0;
    for (auto _ : state) {
        nodes = 0;
        for (const auto& type : Catalogue().Items()) {
            if (!type.Entry || !type.Entry->Members) continue;
            for (const auto& member : type.Entry->Members->Items()) {
                text.clear();
                AppendNodeText(text, member.Name, member.Entry.get(), false, ctx);
                benchmark::DoNotOptimize(text.data());
                ++nodes;
            }
        }
    }
    ReportPerNode(state, nodes);
}
BENCHMARK(BM_MemberTexts)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_TreeTextsToDepth3(benchmark::State& state)
{
    const RenderContext ctx = Context(state);
    int64_t nodes = 0;
    for (auto _ : state) {
        nodes = 0;
        WalkTree(Catalogue(), TreeWalkOptions{}, ctx,
                 [&](size_t, std::span<const std::string> texts, const TLibentry*) {
                     benchmark::DoNotOptimize(texts.back().data());
                     ++nodes;
                 });
    }
    ReportPerNode(state, nodes);
}
BENCHMARK(BM_TreeTextsToDepth3)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TreePathsAndCopyToDepth3(benchmark::State& state)
{
    const RenderContext ctx = Context(state);
    int64_t nodes = 0;
    for (auto _ : state) {
        nodes = 0;
        WalkTree(Catalogue(), TreeWalkOptions{}, ctx,
                 [&](size_t, std::span<const std::string> texts, const TLibentry* entry) {
                     std::string copied = FinishCopyText(BuildScriptPath(texts, entry, ctx), ctx.Language);
                     benchmark::DoNotOptimize(copied.data());
                     ++nodes;
                 });
    }
    ReportPerNode(state, nodes);
}
BENCHMARK(BM_TreePathsAndCopyToDepth3)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
