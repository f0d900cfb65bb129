/*
 * Runs the comparison between the shown catalogue and another version read from a file.
 * CompareWith reads the other version completely, drops the old marks and compares again.
 * ShowMarks then refills the removed list, tells the tree model that the marks changed, and moves
 * the list to the tree's focus. Tree signals drive the marks: a cleared tree forgets them before
 * its catalogue changes, and a repopulated tree is compared again with the same other version. A
 * text change rewrites the list, and a focus change moves its selection.
 */
#include "compare/version_comparison.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>

#include "browser/actions.h"
#include "browser/object_tree_model.h"
#include "browser/object_tree_view.h"
#include "browser/panel_text.h"
#include "browser/text_conversion.h"
#include "browser/tree_panel.h"
#include "compare/difference_notes.h"
#include "compare/other_version.h"
#include "compare/removed_list.h"
#include "render/member_text.h"

namespace velmora {

namespace {

const QString kVersionFilter =
    QStringLiteral("Catalogue files and type libraries (*.txt *.tlb *.olb *.dll *.ocx *.exe)");
const QString kAllFilesFilter = QStringLiteral("All files (*)");

// The wait cursor while a long read runs, taken down however it ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// marks_ asks the tree for its render context each time it needs one, so display changes reach it.
// The removed list is created without a parent and is deleted in the destructor.
VersionComparison::VersionComparison(const CatalogueModel& model, TreePanel& tree, ComparisonServices services,
                                     CommandGuard guard, QObject* parent)
    : QObject(parent),
      model_(model),
      tree_(tree),
      treeModel_(tree.TreeModel()),
      services_(std::move(services)),
      guard_(std::move(guard)),
      marks_([&tree] { return tree.CurrentRenderContext(); }),
      removed_(new RemovedList()),
      filter_(kVersionFilter)
{
    comparewith_ = NamedAction(this, "Comparewith", QStringLiteral("Compare with..."));
    clearcomparison_ = NamedAction(this, "Clearcomparison", QStringLiteral("Clear comparison"));
    connect(comparewith_, &QAction::triggered, this, [this] { guard_([this] { ComparewithClick(); }); });
    connect(clearcomparison_, &QAction::triggered, this, [this] { guard_([this] { ClearcomparisonClick(); }); });

    connect(&tree_, &TreePanel::TreeCleared, this, [this] { TreeCleared(); });
    connect(&tree_, &TreePanel::TreePopulated, this, [this] { guard_([this] { TreePopulated(); }); });
    connect(&tree_, &TreePanel::TextsChanged, this, [this] {
        removed_->RefreshTexts(tree_.CurrentRenderContext());
        // The notes in the panel name nodes as the tree does.
        if (marks_.Comparison()) tree_.FillPanel();
    });
    connect(&tree_, &TreePanel::FocusChanged, this, [this] { FollowTree(); });
    connect(removed_, &RemovedList::Chosen, this,
            [this](const TypeDifference& type, const ItemDifference* member) { ShowRemovedInPanel(type, member); });
    connect(removed_, &RemovedList::TypeActivated, this, [this](const TypeDifference& type) { FocusType(type); });

    // From here on the tree model asks marks_ for each node's mark. ShowMarks sets up the list and
    // the menu for the state with no comparison.
    treeModel_->SetMarker(&marks_);
    ShowMarks();
}

VersionComparison::~VersionComparison()
{
    // The tree and the list may outlive this object by a moment (they
    // belong to the window's widgets); neither may ask for the marks then.
    if (treeModel_) treeModel_->SetMarker(nullptr);
    // removed_ is a QPointer, so if the window's widgets have already destroyed the list, it is
    // null and nothing is deleted.
    delete removed_;
}

void VersionComparison::ComparewithClick()
{
    // Versions of a model tend to lie side by side.
    QString start;
    // After a comparison, the dialog opens on that version's file. Before any comparison, it opens
    // in the shown catalogue file's folder. Without either, it gets an empty start.
    if (other_)
        start = ToQString(other_->FileName());
    else if (!model_.CatalogueFileName.empty())
        start = QFileInfo(ToQString(model_.CatalogueFileName)).absolutePath();
    const QString fileName =
        services_.ChooseFile(start, kVersionFilter + QStringLiteral(";;") + kAllFilesFilter, &filter_);
    if (fileName.isEmpty()) return;
    // Made absolute so that FileName and the next dialog start do not depend on the working
    // directory.
    CompareWith(FromQString(QFileInfo(fileName).absoluteFilePath()));
}

void VersionComparison::CompareWith(const std::string& fileName)
{
    const WaitCursor wait;
    // Read completely before the present comparison is given up.
    std::unique_ptr<OtherVersion> version = OtherVersion::Read(fileName, model_.TypePrefix, services_.SystemRegistry());
    // Forget runs before other_ is replaced, because the marks point into the old version, which
    // the move frees.
    marks_.Forget();
    other_ = std::move(version);
    marks_.Compare(*other_, model_.Catalogue);
    ShowMarks();
    // The panel is refilled because its notes depend on the marks.
    tree_.FillPanel();
    emit StatusChanged(Summary());
}

void VersionComparison::ClearcomparisonClick()
{
    // Forgotten before other_ is reset, for the same reason as in CompareWith. The empty text
    // clears the summary from the status line.
    marks_.Forget();
    other_.reset();
    ShowMarks();
    tree_.FillPanel();
    emit StatusChanged(QString());
}

void VersionComparison::TreeCleared()
{
    // The shown catalogue may change now: no mark may point into it.
    marks_.Forget();
    ShowMarks();
}

void VersionComparison::TreePopulated()
{
    // other_ survives a cleared tree, so a newly loaded catalogue is compared with the same
    // version without asking again.
    if (!other_) return;
    marks_.Compare(*other_, model_.Catalogue);
    ShowMarks();
}

void VersionComparison::ShowMarks()
{
    removed_->Fill(marks_.Comparison(), marks_.Other(), tree_.CurrentRenderContext());
    // Hidden when empty, so the list takes no room when there is no comparison or nothing is only
    // in the other version.
    removed_->setVisible(!removed_->Empty());
    treeModel_->MarksChanged();
    clearcomparison_->setEnabled(other_ != nullptr);
    FollowTree();
}

void VersionComparison::FollowTree()
{
    // With no comparison the list is empty and has nothing to follow.
    if (!marks_.Comparison()) return;
    const NodePlace place = treeModel_->PlaceOf(tree_.View()->FocusedIndex());
    const TypeDifference* type = nullptr;
    // A type node is found by its row, and a node inside a member list through the type that owns
    // the list. Any other place gives null, which clears the list's selection.
    if (place.Type)
        type = marks_.Comparison()->FindType(place.Row);
    else if (place.List)
        type = marks_.TypeOfMembers(place.List);
    removed_->ShowType(type);
}

void VersionComparison::ShowRemovedInPanel(const TypeDifference& type, const ItemDifference* member)
{
    const RenderContext ctx = tree_.CurrentRenderContext();
    const ItemDifference& item = member ? *member : type.Type;
    QStringList lines;
    // A removed type or a lost member has only its old entry, so it shows the other version's name
    // and that entry's description. A shared type's group shows MemberNotes comparing both sides
    // in full.
    if (member || type.Type.Kind == DifferenceKind::Removed) {
        lines << QStringLiteral("Only in ") + ToQString(other_->Name());
        if (item.OldEntry && !item.OldEntry->Description.empty()) {
            lines << QString();
            for (const std::string& line : PanelLines(item.OldEntry->Description)) lines << ToQString(line);
        }
    } else {
        lines << MemberNotes(type, other_->Name(), ctx, other_->Context(ctx), NoteLength::Whole);
    }
    tree_.ShowPanelLines(lines);
}

void VersionComparison::FocusType(const TypeDifference& type)
{
    ObjectTreeView* view = tree_.View();
    // NewIndex is the type's row at the top level of the tree model. An invalid index or a hidden
    // row leaves the focus where it is.
    const QModelIndex index = treeModel_->index(type.Type.NewIndex, 0);
    if (!index.isValid() || view->isRowHidden(index.row(), QModelIndex())) return;
    view->setCurrentIndex(index);
    view->ScrollFocusedIntoView();
    view->setFocus();
}

QString VersionComparison::Summary() const
{
    const CatalogueComparison* comparison = marks_.Comparison();
    const QString name = ToQString(other_->Name());
    // Called from CompareWith just after Compare. For example, 2 types added and 1 member removed
    // give "types 2 added, 0 removed, 0 changed; members 0 added, 1 removed, 0 changed".
    if (comparison->Equal()) return QStringLiteral("No differences from ") + name;
    const ComparisonCounts& c = comparison->Counts;
    return QStringLiteral("Compared with %1: types %2 added, %3 removed, %4 changed; members %5 added, %6 removed, "
                          "%7 changed")
        .arg(name)
        .arg(c.TypesAdded)
        .arg(c.TypesRemoved)
        .arg(c.TypesChanged)
        .arg(c.MembersAdded)
        .arg(c.MembersRemoved)
        .arg(c.MembersChanged);
}

} // namespace velmora
