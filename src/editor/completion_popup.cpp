#include "editor/completion_popup.h"

#include <QEvent>
#include <QLineEdit>

#include "browser/object_tree_model.h"
#include "browser/object_tree_view.h"
#include "browser/text_conversion.h"
#include "browser/tree_panel.h"
#include "editor/completion_insertion.h"
#include "editor/completion_list.h"
#include "editor/completion_view.h"
#include "editor/path_editor.h"

namespace velmora {

namespace {

std::u16string TextOf(const ObjectTreeModel& model, const QModelIndex& index)
{
    return ToQString(model.TextOf(index)).toStdU16String();
}

} // namespace

CompletionPopup::CompletionPopup(CatalogueModel& model, TreePanel& tree, PathEditor& editor, CommandGuard guard,
                                 QObject* parent)
    : QObject(parent), model_(model), tree_(tree), editor_(editor), guard_(std::move(guard))
{
    ObjectTreeView* vt = tree_.View();
    vt2_ = new CompletionView(vt);
    vt2_->setObjectName(QStringLiteral("VT2"));
    vt2_->hide();
    vt2Model_ = new ObjectTreeModel(model_.CompletionList, [this] { return tree_.CurrentRenderContext(); }, this);
    vt2Model_->SetDragText([this] {
        QString text;
        guard_([&] { text = VTRenderOLEData(); });
        return text;
    });
    vt2_->SetTreeModel(vt2Model_);
    // Every heading stays open and the nodes fill the frame exactly; the
    // view scrolls only when it is cut to the tree's area.
    vt2_->SetNodeHeight(kCompletionNodeHeight);
    vt2_->setRootIsDecorated(false);
    vt2_->setItemsExpandable(false);
    vt2_->setExpandsOnDoubleClick(false);
    vt2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vt2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An etched box of two pixels (kCompletionFrame), seen on every side
    // over the tree's white.
    vt2_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    vt2_->setLineWidth(1);

    CompletionView::Handlers handlers;
    handlers.Enter = [this] { guard_([this] { VT2Enter(); }); };
    handlers.KeyUp = [this](int key) { guard_([this, key] { VT2KeyUp(key); }); };
    handlers.Click = [this] { guard_([this] { VT2Click(); }); };
    handlers.RefusePress = [this](const QModelIndex& index) { return IsFirstNode(index); };
    vt2_->SetHandlers(std::move(handlers));
    connect(vt2_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                guard_([&] { VT2FocusChanged(current, previous); });
            });
    connect(vt2_, &ObjectTreeView::DragStarting, this, [this] {
        // Set before the drop target looks: the editor refuses the drop of
        // the text that is its own.
        dragInserted_ = false;
        editor_.State().DragFromEditor = true;
    });
    connect(vt2_, &ObjectTreeView::DragEnded, this, [this] { guard_([this] { VTEndDrag(); }); });

    // The tree closes the pop-up on a press, and when the mouse moves
    // between two nodes neither of which is the focused one. A catalogue
    // that goes takes the copies with it: the pop-up goes first.
    vt->installEventFilter(this);
    connect(vt, &ObjectTreeView::MousePressed, this, [this] { guard_([this] { HideCompletion(); }); });
    connect(vt, &ObjectTreeView::HotChanged, this, [this](const QModelIndex& oldHot, const QModelIndex& newHot) {
        guard_([&] { TreeHotChanged(oldHot, newHot); });
    });
    connect(&tree_, &TreePanel::TreeCleared, this, [this] { HideCompletion(); });
    connect(&tree_, &TreePanel::TextsChanged, this, [this] {
        if (vt2_) vt2_->viewport()->update();
    });
}

CompletionPopup::~CompletionPopup()
{
    delete vt2_.data();
}

ObjectTreeView* CompletionPopup::VT2() const
{
    return vt2_;
}

bool CompletionPopup::IsShown() const
{
    return vt2_ && !vt2_->isHidden();
}

void CompletionPopup::ShowCompletion(const QModelIndex& node)
{
    if (IsShown() || !vt2_ || !node.isValid()) return;
    const TLibentry* entry = tree_.TreeModel()->EntryOf(node);
    if (!entry) return;
    ObjectTreeView* vt = tree_.View();
    const QRect rect = vt->visualRect(node);
    const int nodeBottom = vt->viewport()->mapTo(vt, QPoint(0, rect.y() + rect.height())).y();
    if (FillCompletionList(*entry, model_.Catalogue, model_.TypePrefix, model_.CompletionList) == 0) return;

    vt2Model_->Populate();
    for (int row = 0; row < vt2Model_->rowCount(); ++row) vt2_->ExpandNode(vt2Model_->index(row, 0));
    placedFor_.NodeBottom = nodeBottom;
    placedFor_.NodeHeight = rect.height() > 0 ? rect.height() : kCompletionNodeHeight;
    placedFor_.NodeCount = CompletionNodeCount(model_.CompletionList);
    placedFor_.TreeHasFocus = vt->hasFocus();
    Place();
    vt2_->scrollToTop();
    vt2_->show();
    vt2_->raise();
}

void CompletionPopup::Place()
{
    placedFor_.TreeHeight = tree_.View()->height();
    const CompletionPlacement place = PlaceCompletion(placedFor_);
    vt2_->setVerticalScrollBarPolicy(place.ScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    vt2_->setGeometry(kCompletionLeft, place.Top, kCompletionWidth, place.Height);
}

bool CompletionPopup::eventFilter(QObject* watched, QEvent* event)
{
    // A window made smaller would otherwise cut the pop-up off, or leave it
    // standing above the editor line's new place.
    if (event->type() == QEvent::Resize && watched == tree_.View() && IsShown()) Place();
    return QObject::eventFilter(watched, event);
}

void CompletionPopup::HideCompletion()
{
    if (!IsShown()) return;
    vt2_->hide();
    vt2Model_->Clear();
    model_.CompletionList.Clearlist();
    editor_.SetStatusText(QString());
}

int CompletionPopup::HeadingCount() const
{
    return vt2Model_->rowCount();
}

bool CompletionPopup::IsHeading(const QModelIndex& index)
{
    return index.isValid() && !index.parent().isValid();
}

bool CompletionPopup::IsFirstNode(const QModelIndex& index) const
{
    return IsHeading(index) && index.row() == 0;
}

bool CompletionPopup::UnderLastHeading(const QModelIndex& entry) const
{
    return HeadingCount() == 1 || entry.parent().row() == HeadingCount() - 1;
}

QModelIndex CompletionPopup::FirstEntry() const
{
    for (int row = 0; row < vt2Model_->rowCount(); ++row) {
        const QModelIndex heading = vt2Model_->index(row, 0);
        if (vt2Model_->rowCount(heading) > 0) return vt2Model_->index(0, 0, heading);
    }
    return QModelIndex();
}

void CompletionPopup::FocusNode(const QModelIndex& index)
{
    if (!index.isValid()) return;
    vt2_->setCurrentIndex(index);
    vt2_->scrollTo(index);
}

void CompletionPopup::VT2Enter()
{
    if (!vt2_->currentIndex().isValid()) FocusNode(FirstEntry());
}

void CompletionPopup::VT2FocusChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The first heading never keeps the focus: it goes back where it was,
    // or to the first entry.
    if (IsFirstNode(current)) {
        const QModelIndex back = previous.isValid() && !IsFirstNode(previous) ? previous : FirstEntry();
        if (back.isValid()) FocusNode(back);
        return;
    }
    if (!current.isValid()) return;
    const TLibentry* entry = vt2Model_->EntryOf(current);
    editor_.SetStatusText(entry ? ToQString(entry->Description) : QString());
}

void CompletionPopup::VT2KeyUp(int key)
{
    const QModelIndex focused = vt2_->currentIndex();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        VT2Click();
        break;
    // The arrows move between entries: a heading they land on passes the
    // focus on in the same direction.
    case Qt::Key_Up:
        if (IsHeading(focused)) FocusNode(vt2_->indexAbove(focused));
        break;
    case Qt::Key_Down:
        if (IsHeading(focused)) FocusNode(vt2_->indexBelow(focused));
        break;
    case Qt::Key_Home:
        FocusNode(FirstEntry());
        break;
    default:
        break;
    }
}

void CompletionPopup::VT2Click()
{
    const QModelIndex focused = vt2_->currentIndex();
    // Only an entry is a value; a heading, or no node, chooses nothing.
    if (!focused.isValid() || IsHeading(focused)) return;
    const bool last = UnderLastHeading(focused);
    InsertCompletion();
    if (!last) return;
    BacktoEditor1Click();
    editor_.Edit1()->end(false);
}

void CompletionPopup::BacktoEditor1Click()
{
    QLineEdit* edit1 = editor_.Edit1();
    const int caret = editor_.CaretPosition();
    // Arriving from the program, the line selects its whole text.
    edit1->setFocus(Qt::OtherFocusReason);
    edit1->setCursorPosition(caret);
    editor_.Edit1MouseUp();
}

bool CompletionPopup::InsertCompletion()
{
    const QModelIndex focused = vt2_->currentIndex();
    if (!focused.isValid() || IsHeading(focused)) return false;
    const QModelIndex heading = focused.parent();
    CompletionChoice choice;
    choice.EntryText = TextOf(*vt2Model_, focused);
    choice.HeadingText = TextOf(*vt2Model_, heading);
    choice.MoreHeadingsFollow = HeadingCount() > 1 && heading.row() < HeadingCount() - 1;
    const bool assignment = AssignmentTest(tree_.TreeModel()->EntryOf(tree_.View()->FocusedIndex()),
                                           model_.CompletionList.Name(heading.row()));
    QLineEdit* edit1 = editor_.Edit1();
    CompletionLine line;
    line.Text = edit1->text().toStdU16String();
    line.Caret = editor_.CaretPosition();
    line.SelectionLength = edit1->hasSelectedText() ? static_cast<int>(edit1->selectedText().size()) : 0;
    const CompletionLine result =
        velmora::InsertCompletion(choice, line, assignment, tree_.CurrentRenderContext().Language);
    editor_.SetLineText(QString::fromStdU16String(result.Text));
    edit1->setCursorPosition(result.Caret);
    return true;
}

void CompletionPopup::TreeHotChanged(const QModelIndex& oldHot, const QModelIndex& newHot)
{
    const QModelIndex focused = tree_.View()->FocusedIndex();
    if (oldHot != focused && newHot != focused) HideCompletion();
}

QString CompletionPopup::VTRenderOLEData()
{
    // The drop target may ask more than once; the entry goes into the line
    // once, and every answer is the line's completed statement.
    if (!dragInserted_) {
        if (!InsertCompletion()) return QString();
        dragInserted_ = true;
    }
    editor_.State().DragFromEditor = true;
    return tree_.StatementText();
}

void CompletionPopup::VTEndDrag()
{
    editor_.State().DragFromEditor = false;
    if (!dragInserted_) return;
    dragInserted_ = false;
    // As after a click: the last heading's value sends the focus back.
    const QModelIndex focused = vt2_->currentIndex();
    if (!focused.isValid() || !UnderLastHeading(focused)) return;
    BacktoEditor1Click();
    editor_.Edit1()->end(false);
}

} // namespace velmora
