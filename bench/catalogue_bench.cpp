// Load, link and save of an InDesign-sized catalogue (1,000 types, 40,000
// members), each next to its floor: reading the file and splitting it into
// lines, and writing the same bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "catalogue/catalogue_file.h"
#include "catalogue/link.h"
#include "common/file_io.h"
#include "synthetic_catalogue.h"

namespace {

using namespace velmora;

// Writes the synthetic catalogue to a temporary file on the first call only, since a
// function-local static is initialised once. Every benchmark in this file then reads that same
// path. The file is not removed afterwards.
const std::string& CatalogueFile()
{
    static const std::string path = [] {
        const std::string p = (std::filesystem::temp_directory_path() / "velmora-bench-catalogue.txt").string();
        WriteFileReplacing(p, bench::SyntheticCatalogueText());
        return p;
    }();
    return path;
}

void BM_ReadAndSplitLines(benchmark::State& state)
{
    const std::string& file = CatalogueFile();
    for (auto _ : state) {
        const std::string bytes = ReadWholeFile(file);
        auto lines = SplitCatalogueLines(bytes);
        benchmark::DoNotOptimize(lines.data());
        // Adds this iteration's size to the running total, so the reported throughput is all bytes
        // read over all timed iterations.
        state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(bytes.size()));
    }
}
BENCHMARK(BM_ReadAndSplitLines)->Unit(benchmark::kMillisecond);

void BM_LoadAndLink(benchmark::State& state)
{
    const std::string& file = CatalogueFile();
    for (auto _ : state) {
        // A new, empty list each iteration, so every load starts from nothing rather than adding
        // to the previous one.
        TParamlist catalogue;
        std::string title;
        catalogue.LoadFromFile(file, title);
        LinkCatalogue(catalogue);
        benchmark::DoNotOptimize(catalogue.Count());
        state.PauseTiming();
        catalogue.Clearlist();  // disposal is not part of the load
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndLink)->Unit(benchmark::kMillisecond);

void BM_LinkOnly(benchmark::State& state)
{
    TParamlist catalogue;
    std::string title;
    catalogue.LoadFromFile(CatalogueFile(), title);
    // From the second iteration on, LinkCatalogue receives the catalogue the previous iteration
    // already linked, so the times include linking an already linked list.
    for (auto _ : state) LinkCatalogue(catalogue);
}
BENCHMARK(BM_LinkOnly)->Unit(benchmark::kMillisecond);

// The floor for BM_Save: the same bytes the loaded file holds, written straight with stdio and no
// catalogue work.
void BM_RawWrite(benchmark::State& state)
{
    const std::string bytes = ReadWholeFile(CatalogueFile());
    const std::string out = (std::filesystem::temp_directory_path() / "velmora-bench-raw.txt").string();
    for (auto _ : state) {
        std::FILE* f = std::fopen(out.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    std::filesystem::remove(out);
}
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state)
{
    TParamlist catalogue;
    std::string title;
    catalogue.LoadFromFile(CatalogueFile(), title);
    // Loaded and linked once outside the loop; each iteration writes the whole catalogue over the
    // same output file.
    LinkCatalogue(catalogue);
    const std::string out = (std::filesystem::temp_directory_path() / "velmora-bench-save.txt").string();
    for (auto _ : state) catalogue.SaveToFile(out, title);
    std::filesystem::remove(out);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Formatting alone, with no disk. Unlike BM_Save, the catalogue here is not linked.
void BM_FormatOnly(benchmark::State& state)
{
    using namespace velmora;
    TParamlist catalogue;
    std::string title;
    catalogue.LoadFromFile(CatalogueFile(), title);
    for (auto _ : state) {
        std::string text = FormatCatalogueText(catalogue, title);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_FormatOnly)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The safe replacement alone, with the same bytes as BM_RawWrite.
void BM_WriteReplacing(benchmark::State& state)
{
    using namespace velmora;
    const std::string bytes = ReadWholeFile(CatalogueFile());
    const std::string out = (std::filesystem::temp_directory_path() / "velmora-bench-replace.txt").string();
    // From the second iteration on, the target already exists, so each call replaces a file rather
    // than creating one.
    for (auto _ : state) WriteFileReplacing(out, bytes);
    std::filesystem::remove(out);
}
BENCHMARK(BM_WriteReplacing)->Unit(benchmark::kMillisecond);

} // namespace
