// Both exports of an InDesign-sized model (1,000 types, 40,000 members):
// - the TypeScript declarations, as one text;
// - the HTML reference, its pages made and dropped (what the export costs
//   apart from the disk), and written into a folder as --export html does.
// Each reports the bytes made; "largest_file" is the most the HTML export
// holds at once besides the model (one page, or the search index).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "catalogue/catalogue_model.h"
#include "catalogue/link.h"
#include "export/html_reference.h"
#include "export/reference_folder.h"
#include "export/typescript_declarations.h"
#include "synthetic_catalogue.h"

namespace {

using namespace velmora;

const CatalogueModel& Model()
{
    static const CatalogueModel* model = [] {
        auto* m = new CatalogueModel;
        m->LibraryTitle = "Synthetic Publisher Type Library";
        bench::BuildSyntheticCatalogue(m->Catalogue);
        LinkCatalogue(m->Catalogue);
        return m;
    }();
    return *model;
}

void BM_TypeScriptDeclarations(benchmark::State& state)
{
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string declarations = WriteTypeScriptDeclarations(Model());
        bytes = declarations.size();
        benchmark::DoNotOptimize(declarations.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TypeScriptDeclarations)->Unit(benchmark::kMillisecond);

void BM_HtmlReferencePages(benchmark::State& state)
{
    size_t bytes = 0;
    size_t largest = 0;
    size_t files = 0;
    for (auto _ : state) {
        bytes = largest = files = 0;
        WriteHtmlReference(Model(), [&](const std::string&, std::string_view page) {
            bytes += page.size();
            largest = std::max(largest, page.size());
            ++files;
        });
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["largest_file"] = static_cast<double>(largest);
    state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_HtmlReferencePages)->Unit(benchmark::kMillisecond);

void BM_HtmlReferenceToFolder(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "velmora-bench-reference";
    std::filesystem::remove_all(folder);
    for (auto _ : state) ExportHtmlReference(Model(), folder.string());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HtmlReferenceToFolder)->Unit(benchmark::kMillisecond);

} // namespace
