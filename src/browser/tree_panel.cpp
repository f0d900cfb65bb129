/*
 * Builds the tree panel: an object tree view over the catalogue, a read-only memo for the focused
 * node's description, the option check actions and a context menu. The tree model asks this panel
 * for a render context each time it needs a text, and the context is rebuilt then from the option
 * actions, the language callback and the model's type prefix. Copy and drag both turn the focused
 * node's script path into a statement; a drag tries its override text first. Every action handler
 * and focus change runs inside the command guard.
 */
#include "browser/tree_panel.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>

#include "browser/actions.h"
#include "browser/clipboard.h"
#include "browser/object_tree_model.h"
#include "browser/object_tree_view.h"
#include "browser/panel_text.h"
#include "browser/text_conversion.h"
#include "render/script_path.h"

namespace velmora {

// The text goes through UTF-8 bytes for EndStatement and back; the result is what that call leaves
// in the bytes.
QString StatementOf(const QString& text)
{
    std::string bytes = FromQString(text);
    EndStatement(bytes);
    return ToQString(bytes);
}

TreePanel::TreePanel(CatalogueModel& model, std::function<ScriptLanguage()> language, CommandGuard guard,
                     QObject* parent)
    : QObject(parent), model_(model), language_(std::move(language)), guard_(std::move(guard))
{
    // The option actions exist before the tree model, whose context callback reads them through
    // CurrentRenderContext.
    BuildOptions();

    view_ = new ObjectTreeView();
    view_->setObjectName(QStringLiteral("VT"));
    // The model's root list is model_.Catalogue, and every text it renders uses a context fetched
    // from this panel at that moment.
    treeModel_ = new ObjectTreeModel(model_.Catalogue, [this] { return CurrentRenderContext(); }, this);
    // The drag text is rendered only when a drop target asks for it, so it follows the focus and
    // options of that moment.
    treeModel_->SetDragText([this] { return StatementText(); });
    view_->SetTreeModel(treeModel_);

    memo_ = new QPlainTextEdit();
    memo_->setObjectName(QStringLiteral("Memo"));
    memo_->setReadOnly(true);
    memo_->setFrameStyle(QFrame::NoFrame);
    memo_->setFocusPolicy(Qt::ClickFocus);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    BuildContextMenu();
    // Each change of the focused node refills the memo and is then reported, inside the guard.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { guard_([this] { VTFocusChanged(); }); });
}

TreePanel::~TreePanel()
{
    // The view may outlive this object by a moment (its parent is the
    // window's layout); it must not show borrowed entries any more.
    treeModel_->Clear();
}

void TreePanel::BuildOptions()
{
    // The hide options start unchecked and the show options checked; the filters and the render
    // context read these checked states.
    options_.Hidefunctions = CheckAction(this, "Hidefunctions", QStringLiteral("Hide methods/functions"), false);
    options_.Hideconstants = CheckAction(this, "Hideconstants", QStringLiteral("Hide constants"), false);
    options_.Showparameters = CheckAction(this, "Showparameters", QStringLiteral("Show parameters"), true);
    options_.Showresult = CheckAction(this, "Showresult", QStringLiteral("Show result"), true);
    options_.Showconsts = CheckAction(this, "Showconsts", QStringLiteral("Show const params and result"), true);
    connect(options_.Hidefunctions, &QAction::triggered, this, [this] { guard_([this] { HidefunctionsClick(); }); });
    connect(options_.Hideconstants, &QAction::triggered, this, [this] { guard_([this] { HideconstantsClick(); }); });
    // Showparameters and Showresult share one handler, since both only change the rendered texts.
    for (QAction* a : {options_.Showparameters, options_.Showresult})
        connect(a, &QAction::triggered, this, [this] { guard_([this] { ShowparametersClick(); }); });
}

void TreePanel::BuildContextMenu()
{
    // New is not shown in the menu, but its shortcut works.
    auto* popup1 = new QMenu(view_);
    popup1->setObjectName(QStringLiteral("PopupMenu1"));
    copy1_ = NamedAction(this, "Copy1", QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    help2_ = NamedAction(this, "Help2", QStringLiteral("Help"), QKeySequence(Qt::Key_F1));
    new1_ = NamedAction(this, "New1", QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    popup1->addAction(copy1_);
    popup1->addAction(help2_);
    AddContextShortcuts(view_, {copy1_, help2_, new1_});
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    // customContextMenuRequested gives positions in viewport coordinates for a scroll area, hence
    // the mapping from the viewport.
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this, popup1](const QPoint& pos) { popup1->popup(view_->viewport()->mapToGlobal(pos)); });
    connect(copy1_, &QAction::triggered, this, [this] { guard_([this] { Copy1Click(); }); });
}

RenderContext TreePanel::CurrentRenderContext() const
{
    // A fresh context on every call: a toggled option or a new language is seen by the next text
    // rendered.
    RenderContext ctx;
    ctx.ShowParameters = options_.Showparameters->isChecked();
    ctx.ShowResult = options_.Showresult->isChecked();
    ctx.Language = language_();
    ctx.TypePrefix = model_.TypePrefix;
    ctx.Catalogue = &model_.Catalogue;
    return ctx;
}

void TreePanel::ClearTree()
{
    // The tree is emptied before the signal, so listeners find no nodes left.
    treeModel_->Clear();
    emit TreeCleared();
}

void TreePanel::PopulateTree()
{
    model_.UpdateTypePrefix();
    // Updates are off while every root node is added, so the view lays out once.
    view_->setUpdatesEnabled(false);
    treeModel_->Populate();
    view_->setUpdatesEnabled(true);
    // Both filters act only on nodes already made: the method filter here mostly records its state
    // for members made later, and the constant filter hides the new roots.
    HidefunctionsClick();
    HideconstantsClick();
    emit TreePopulated();
}

void TreePanel::HidefunctionsClick()
{
    view_->ApplyMethodFilter(options_.Hidefunctions->isChecked());
}

void TreePanel::HideconstantsClick()
{
    view_->ApplyConstantFilter(options_.Hideconstants->isChecked(), model_.TypePrefix);
}

void TreePanel::ShowparametersClick()
{
    // Texts are made when painted: the view only lays them out anew.
    view_->TextsChanged();
    emit TextsChanged();
}

QString TreePanel::FocusedCopyText() const
{
    const QModelIndex focused = view_->FocusedIndex();
    if (!focused.isValid()) return QString();
    const RenderContext ctx = CurrentRenderContext();
    // The path comes from the display texts from the root down to the focused node, plus its
    // entry, in the same context that then finishes the copy text.
    const std::string path = BuildScriptPath(treeModel_->PathTexts(focused), treeModel_->EntryOf(focused), ctx);
    return ToQString(FinishCopyText(path, ctx.Language));
}

QString TreePanel::StatementText() const
{
    // An override that yields a text wins; one that yields nothing falls back to the focused
    // node's path.
    if (dragOverride_)
        if (std::optional<QString> text = dragOverride_()) return StatementOf(*text);
    return StatementOf(FocusedCopyText());
}

void TreePanel::Copy1Click()
{
    // No focused node, no copy; an empty statement leaves the clipboard as it was.
    if (!view_->FocusedIndex().isValid()) return;
    const QString text = StatementOf(FocusedCopyText());
    if (!text.isEmpty()) PutOnClipboard(text);
}

void TreePanel::VTFocusChanged()
{
    FillPanel();
    emit FocusChanged();
}

void TreePanel::FillPanel()
{
    // Cleared first, so the memo stays empty when no node is focused.
    memo_->clear();
    const QModelIndex focused = view_->FocusedIndex();
    if (!focused.isValid()) return;
    const TLibentry* entry = treeModel_->EntryOf(focused);
    QStringList lines;
    for (const std::string& line : PanelLines(entry ? entry->Description : std::string())) lines << ToQString(line);
    if (const NodeMarker* marker = treeModel_->Marker()) {
        // Example: an empty description gives the single line "", which the notes replace
        // outright; "a / b" gives three lines, followed by an empty line and the notes.
        const QStringList notes = marker->PanelNotes(treeModel_->PlaceOf(focused));
        // Notes go below the description, or stand alone without one.
        if (lines == QStringList{QString()})
            lines = notes;
        else if (!notes.isEmpty())
            lines << QString() << notes;
    }
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
}

void TreePanel::ShowPanelLines(const QStringList& lines)
{
    // The lines given by the caller stay until FillPanel runs again on the next focus change.
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace velmora
