// The path editor's follow search, which runs on every key typed while the
// tree follows: over 10,000 nodes on display of the InDesign-scale model.
// - a search that matches no node walks every one of them (the worst case);
// - a key through the editor's whole handler, text and tree included.
// Runs on Qt's offscreen platform, with the window bench's main.
#include <benchmark/benchmark.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "browser/object_tree_model.h"
#include "browser/object_tree_view.h"
#include "browser/tree_panel.h"
#include "catalogue/catalogue_model.h"
#include "catalogue/link.h"
#include "editor/path_editor.h"
#include "editor/tree_follower.h"
#include "synthetic_catalogue.h"

namespace {

using namespace velmora;

// The synthetic model in a tree with its first types opened until 10,000
// nodes are on display, and the path editor over it, following.
struct FollowingTree {
    CatalogueModel model;
    TreePanel panel{model, [] { return ScriptLanguage::JavaScript; }, CommandGuard()};
    PathEditor editor{panel, CommandGuard()};
    int shown = 0;

    FollowingTree()
    {
        bench::BuildSyntheticCatalogue(model.Catalogue);
        LinkCatalogue(model.Catalogue);
        panel.PopulateTree();
        ObjectTreeView* view = panel.View();
        ObjectTreeModel* tree = panel.TreeModel();
        view->resize(600, 800);
        view->show();
        shown = tree->rowCount();
        for (int row = 0; row < tree->rowCount() && shown < 10000; ++row) {
            const QModelIndex type = tree->index(row, 0);
            view->expand(type);
            shown += tree->rowCount(type);
        }
        view->FocusNode(view->FirstShown());
        // Focusing the node wrote its path into the line, which counts as
        // a bracket; typing starts afresh.
        editor.State() = EditorState();
        editor.State().FollowEnabled = true;
        editor.State().Indicator = FollowColour::Lime;
    }
    ~FollowingTree()
    {
        // The window would own the tree's widgets.
        delete panel.View();
        delete panel.Memo();
    }
};

// The argument is the length of the typed segment: a short one is compared
// with the names alone, one longer than the names with whole node texts.
void BM_FollowSearchOverTenThousandShownNodes(benchmark::State& state)
{
    FollowingTree tree;
    TreeFollower follower(tree.panel);
    const std::u16string typed(static_cast<size_t>(state.range(0)), u'z');
    for (auto _ : state) {
        const bool found = follower.FollowSearch(typed, SearchFrom::Focused);
        benchmark::DoNotOptimize(found);
    }
    state.counters["shown"] = tree.shown;
}
BENCHMARK(BM_FollowSearchOverTenThousandShownNodes)->Arg(3)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_FollowKeyThroughTheEditor(benchmark::State& state)
{
    FollowingTree tree;
    tree.editor.Edit1()->setText(QStringLiteral("zz"));
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        benchmark::DoNotOptimize(tree.editor.Edit1KeyDown(&key));
    }
    state.counters["shown"] = tree.shown;
}
BENCHMARK(BM_FollowKeyThroughTheEditor)->Unit(benchmark::kMillisecond);

} // namespace
