#include "editor/path_editor.h"

#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>

#include "browser/actions.h"
#include "browser/clipboard.h"
#include "browser/object_tree_model.h"
#include "browser/object_tree_view.h"
#include "browser/path_mime_data.h"
#include "browser/tree_panel.h"
#include "editor/follow_indicator.h"
#include "editor/path_line_edit.h"

namespace velmora {

namespace {

// "Allow follow path" keeps the follow choice while the editor is left. A
// click makes it checked from grayed or unchecked, and unchecked from
// checked; grayed is only ever set by the program.
class FollowCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
    // A click takes the focus, and so leaves the editor first; the box is
    // no tab stop all the same.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
        QCheckBox::mousePressEvent(event);
    }
};

} // namespace

PathEditor::PathEditor(TreePanel& tree, CommandGuard guard, QWidget* parent)
    : QWidget(parent), tree_(tree), guard_(std::move(guard)), follower_(tree)
{
    setObjectName(QStringLiteral("EditPanel"));
    setFixedHeight(22);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 2, 0);
    layout->setSpacing(3);
    edit1_ = new PathLineEdit(this);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    follow_ = new FollowIndicator(state_, this);
    follow_->setObjectName(QStringLiteral("follow"));
    follow_->setToolTip(QStringLiteral("Editingstate: green=followpath"));
    onCB_ = new FollowCheckBox(this);
    onCB_->setObjectName(QStringLiteral("OnCB"));
    onCB_->setTristate(true);
    onCB_->setCheckState(Qt::PartiallyChecked);
    onCB_->setFocusPolicy(Qt::NoFocus);
    onCB_->setToolTip(QStringLiteral("Allow follow path"));
    layout->addWidget(edit1_, 1);
    layout->addWidget(follow_);
    layout->addWidget(onCB_);
    BuildContextMenu();

    PathLineEdit::Handlers handlers;
    handlers.KeyDown = [this](QKeyEvent* event) { return Edit1KeyDown(event); };
    handlers.Enter = [this] { guard_([this] { Edit1Enter(); }); };
    handlers.Exit = [this] { guard_([this] { Edit1Exit(); }); };
    handlers.MouseUp = [this] { guard_([this] { Edit1MouseUp(); }); };
    handlers.MouseMove = [this](QMouseEvent* event) { return Edit1MouseMove(event); };
    edit1_->SetHandlers(std::move(handlers));

    connect(edit1_, &QLineEdit::textChanged, this, [this](const QString& text) { Edit1Change(text); });
    edit1_->installEventFilter(this);
    connect(&tree_, &TreePanel::FocusChanged, this, [this] { guard_([this] { TreeFocusChanged(); }); });
    // A drag from the editor carries the line's text until it ends.
    tree_.SetDragOverride([this]() -> std::optional<QString> {
        if (!state_.DragFromEditor) return std::nullopt;
        return edit1_->text();
    });
    connect(tree_.View(), &ObjectTreeView::DragEnded, this, [this] { state_.DragFromEditor = false; });
}

QLineEdit* PathEditor::Edit1() const
{
    return edit1_;
}

void PathEditor::BuildContextMenu()
{
    // New is not shown in the menu, but its shortcut works (a hidden
    // action's would not).
    auto* editPop = new QMenu(this);
    editPop->setObjectName(QStringLiteral("EditPop"));
    follow1_ = NamedAction(this, "Follow1", QStringLiteral("Follow"), QKeySequence(Qt::CTRL | Qt::Key_O));
    follow1_->setCheckable(true);
    follow1_->setChecked(true);
    QAction* help1 = NamedAction(this, "Help1", QStringLiteral("Help"), QKeySequence(Qt::Key_F1));
    QAction* new2 = NamedAction(this, "New2", QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* copy2 = NamedAction(this, "Copy2", QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    editPop->addAction(follow1_);
    editPop->addAction(help1);
    editPop->addAction(copy2);
    AddContextShortcuts(edit1_, {follow1_, help1, new2, copy2});
    edit1_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit1_, &QWidget::customContextMenuRequested, this,
            [this, editPop](const QPoint& pos) { editPop->popup(edit1_->mapToGlobal(pos)); });
    connect(follow1_, &QAction::triggered, this, [this] { guard_([this] { Follow1Click(); }); });
    connect(copy2, &QAction::triggered, this, [this] { guard_([this] { CopyLineToClipboard(); }); });
    connect(help1, &QAction::triggered, this, [this] { Help1Click(true); });
    connect(new2, &QAction::triggered, this, [this] { guard_([this] { NewBtnClick(); }); });
}

void PathEditor::SetCompletionPopup(CompletionPopupInterface* popup)
{
    completion_ = popup ? popup : &noPopup_;
}

void PathEditor::TreeFocusChanged()
{
    // Ctrl+click overwrites the line: the caret goes to its start, which
    // lets the path through below.
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) edit1_->setCursorPosition(0);
    ObjectTreeView* view = tree_.View();
    if (tree_.Options().Showconsts->isChecked() && view->hasFocus() && view->FocusedIndex().isValid())
        completion_->ShowCompletion(view->FocusedIndex());
    if (!edit1_->hasFocus() && edit1_->cursorPosition() <= 1) WriteTreePathIntoLine();
}

void PathEditor::WriteTreePathIntoLine()
{
    if (!tree_.View()->FocusedIndex().isValid()) return;
    const QString text = tree_.FocusedCopyText();
    state_.InBrackets = true;
    ++state_.BracketDepth;
    SetLineText(text);
}

void PathEditor::SetLineText(const QString& text)
{
    edit1_->setText(text);
    edit1_->setCursorPosition(0);
}

bool PathEditor::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The line's own text, dragged with Ctrl, is for somewhere else: dropped
    // back on the line it would stand there twice.
    if (watched == edit1_ && state_.DragFromEditor &&
        (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)) {
        event->ignore();
        return true;
    }
    if (watched == edit1_ && type == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        // The press that starts a drag from the tree focuses the node, and
        // that writes its path into a line whose caret stands at its start.
        // The drop then brings the same path: it replaces the line instead
        // of standing in it twice.
        const bool fromTree = qobject_cast<const PathMimeData*>(drop->mimeData()) != nullptr;
        if (fromTree && !edit1_->text().isEmpty() && edit1_->text() == tree_.FocusedCopyText()) {
            edit1_->setText(drop->mimeData()->text());
            edit1_->setFocus();
            drop->acceptProposedAction();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PathEditor::CopyLineToClipboard()
{
    // Like the tree's Copy, it needs a focused node.
    if (!tree_.View()->FocusedIndex().isValid()) return;
    const QString text = StatementOf(edit1_->text());
    if (!text.isEmpty()) PutOnClipboard(text);
}

void PathEditor::languageClick()
{
    WriteTreePathIntoLine();
    state_.InBrackets = false;
    state_.BracketDepth = 0;
    tree_.ShowparametersClick();
}

void PathEditor::NewBtnClick()
{
    completion_->HideCompletion();
    tree_.ClearTree();
    tree_.PopulateTree();
    // An empty line sends the tree to its first node; so does New when the
    // line was empty already.
    if (edit1_->text().isEmpty())
        Edit1Change(QString());
    else
        SetLineText(QString());
    tree_.View()->setFocus();
}

void PathEditor::Help1Click(bool fromEditor)
{
    static const char* const editorLines[] = {
        "Edit special characters:",
        "Ctrl-C: copy to clipboard",
        "End: complete element",
        "Period: choose and complete element; expand subelement",
        "[ (Delphi and JS): complete element and expand items",
        "; (Delphi and JS): complete element and copy to clipboard",
        "Ctrl-O: Toggle follow tree",
        "Ctrl-N (New button): start fresh",
        "Shift-Tab, Tab: go to parameters, back to editor",
    };
    static const char* const treeLines[] = {
        "Ctrl-C: copy to clipboard",
        "Ctrl-N (New button): start fresh",
        "Ctrl-Click: force node path in editor",
        "Drag: start dragging selected path",
    };
    QStringList lines;
    auto add = [&lines](const char* const* texts, size_t count, bool lastBreaks) {
        for (size_t i = 0; i < count; ++i) {
            lines << QString::fromLatin1(texts[i]);
            if (i + 1 < count || lastBreaks) lines << QString();
        }
    };
    if (fromEditor)
        add(editorLines, std::size(editorLines), false);
    else
        add(treeLines, std::size(treeLines), true);
    tree_.ShowPanelLines(lines);
}

void PathEditor::Edit1Change(const QString& text)
{
    if (!text.isEmpty()) return;
    ObjectTreeView* view = tree_.View();
    view->selectionModel()->clearSelection();
    view->FocusNode(view->FirstShown());
}

} // namespace velmora
