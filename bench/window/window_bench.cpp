// The window's commands, each measured until the tree is painted again:
// - Load file of a 1,000-type / 40,000-member catalogue;
// - expanding a node with 1,000 members;
// - toggling "Hide methods/functions" with 10,000 nodes made;
// - making and showing the window (process start-up is not included; see
//   the README for the whole-process figure);
// - the find bar on the 40,000-member catalogue: a one-letter pattern found
//   and its list painted, once typing has paused (the pause itself is the
//   bar's 150 ms), with the finder kept and with it made anew (the first
//   find after a change of language, filters or catalogue); and choosing the
//   deepest result, which opens the tree along its path.
// Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>

#include <filesystem>
#include <memory>

#include "browser/object_tree_model.h"
#include "browser/object_tree_view.h"
#include "browser/tree_panel.h"
#include "editor/path_editor.h"
#include "find/find_bar.h"
#include "find/find_results_model.h"
#include "common/file_io.h"
#include "registry/registry.h"
#include "shell/main_window.h"
#include "synthetic_catalogue.h"
#include "wine_files.h"

namespace {

using namespace velmora;

std::string TempFile(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

const std::string& BigCatalogueFile()
{
    static const std::string file = [] {
        const std::string f = TempFile("velmora-window-bench-big.txt");
        WriteFileReplacing(f, bench::SyntheticCatalogueText());
        return f;
    }();
    return file;
}

// One type with 1,000 members.
const std::string& WideCatalogueFile()
{
    static const std::string file = [] {
        std::string text = "Wide\r\nWide\r\n\r\n1000\r\n";
        for (int i = 0; i < 1000; ++i)
            text += "Member" + std::to_string(i) + "\r\n4\r\n\r\nA member\r\nstring\r\n0\r\n";
        const std::string f = TempFile("velmora-window-bench-wide.txt");
        WriteFileReplacing(f, text);
        return f;
    }();
    return file;
}

std::unique_ptr<MainWindow> MakeWindow()
{
    WindowServices services = WindowServices::Desktop();
    services.OpenRegistry = [] { return OpenEmptyRegistry(); };
    auto window = std::make_unique<MainWindow>(QString::fromStdString(TempFile("velmora-window-bench.ini")), services);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

void Paint(MainWindow& window)
{
    window.Browser().View()->viewport()->repaint();
}

void BM_LoadFileToPaintedTree(benchmark::State& state)
{
    auto window = MakeWindow();
    for (auto _ : state) {
        window->LoadCatalogueFile(BigCatalogueFile());
        Paint(*window);
    }
}
BENCHMARK(BM_LoadFileToPaintedTree)->Unit(benchmark::kMillisecond);

// The Load command on Wine's mshtml.tlb (393 types): read, sorted, linked
// and painted.
void BM_LoadLibraryToPaintedTree(benchmark::State& state)
{
    const std::string mshtml = bench::MshtmlTypeLibrary();
    if (mshtml.empty()) return state.SkipWithError("mshtml.tlb not found (install wine64)");
    auto window = MakeWindow();
    QAction* manual = window->findChild<QAction*>(QStringLiteral("Loadtylibmanually1"));
    for (auto _ : state) {
        window->CSClick(manual, QString::fromStdString(mshtml));
        Paint(*window);
    }
}
BENCHMARK(BM_LoadLibraryToPaintedTree)->Unit(benchmark::kMillisecond);

void BM_ExpandThousandMembers(benchmark::State& state)
{
    auto window = MakeWindow();
    for (auto _ : state) {
        state.PauseTiming();
        window->LoadCatalogueFile(WideCatalogueFile());
        Paint(*window);
        const QModelIndex root = window->Browser().TreeModel()->index(0, 0);
        state.ResumeTiming();
        window->Browser().View()->expand(root);
        Paint(*window);
    }
}
BENCHMARK(BM_ExpandThousandMembers)->Unit(benchmark::kMillisecond);

void BM_ToggleMethodFilterWithTenThousandNodes(benchmark::State& state)
{
    auto window = MakeWindow();
    window->LoadCatalogueFile(BigCatalogueFile());
    ObjectTreeModel* model = window->Browser().TreeModel();
    int made = model->rowCount();
    for (int row = 0; row < model->rowCount() && made < 10000; ++row) {
        const QModelIndex index = model->index(row, 0);
        window->Browser().View()->expand(index);
        made += model->rowCount(index);
    }
    state.counters["nodes"] = made;
    QAction* hide = window->findChild<QAction*>(QStringLiteral("Hidefunctions"));
    Paint(*window);
    for (auto _ : state) {
        hide->trigger();
        Paint(*window);
    }
}
BENCHMARK(BM_ToggleMethodFilterWithTenThousandNodes)->Unit(benchmark::kMillisecond);

void BM_MakeAndShowWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = MakeWindow();
        Paint(*window);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MakeAndShowWindow)->Unit(benchmark::kMillisecond);

// The window with the big catalogue loaded and the find bar open.
std::unique_ptr<MainWindow> WindowWithFindBar()
{
    auto window = MakeWindow();
    window->LoadCatalogueFile(BigCatalogueFile());
    window->Finder().OpenAction()->trigger();
    Paint(*window);
    return window;
}

void PaintList(MainWindow& window)
{
    window.Finder().ResultList()->viewport()->repaint();
}

void BM_FindOneLetterToPaintedList(benchmark::State& state)
{
    auto window = WindowWithFindBar();
    FindBar& bar = window->Finder();
    const bool newFinder = state.range(0) != 0;
    int rows = 0;
    bool a = false;
    for (auto _ : state) {
        // Two letters in turn, so each round finds anew.
        bar.PatternEdit()->setText((a = !a) ? QStringLiteral("a") : QStringLiteral("e"));
        if (newFinder)
            bar.FinderOptionsChanged();
        else
            bar.FindNow();
        PaintList(*window);
        rows = bar.Results()->rowCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_FindOneLetterToPaintedList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ChooseDeepestResult(benchmark::State& state)
{
    auto window = WindowWithFindBar();
    FindBar& bar = window->Finder();
    bar.PatternEdit()->setText(QStringLiteral("e"));
    bar.FindNow();
    const int rows = bar.Results()->rowCount();
    // The reachable results come first, the deepest last among them.
    int deepest = 0;
    for (int row = 0; row < rows; ++row)
        if (bar.Results()->PathAt(row).size() >= bar.Results()->PathAt(deepest).size()) deepest = row;
    state.counters["depth"] = static_cast<double>(bar.Results()->PathAt(deepest).size() - 1);
    for (auto _ : state) {
        state.PauseTiming();
        window->Editor().NewBtnClick();
        Paint(*window);
        state.ResumeTiming();
        bar.ChooseResult(deepest);
        Paint(*window);
    }
}
BENCHMARK(BM_ChooseDeepestResult)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
