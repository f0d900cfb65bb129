// The path editor's keys, focus, mouse and follow switch: each handler asks
// PathEditorLogic what to do, or moves the follow state itself.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStatusBar>

#include "browser/clipboard.h"
#include "browser/object_tree_view.h"
#include "browser/tree_panel.h"
#include "editor/editor_key_map.h"
#include "editor/follow_indicator.h"
#include "editor/path_editor.h"
#include "editor/path_line_edit.h"

namespace velmora {

ScriptLanguage PathEditor::Language() const
{
    return tree_.CurrentRenderContext().Language;
}

// With a selection, the caret may stand at its right end, but the rules count the characters
// before the selected text.
int PathEditor::CaretPosition() const
{
    return edit1_->hasSelectedText() ? edit1_->selectionStart() : edit1_->cursorPosition();
}

EditorLine PathEditor::Line() const
{
    // Built afresh on each call, so a handler always sees the line as any earlier Apply left it.
    return EditorLine{edit1_->text().toStdU16String(), CaretPosition()};
}

QString PathEditor::StatusText() const
{
    return statusBar_ ? statusBar_->currentMessage() : QString();
}

void PathEditor::SetStatusText(const QString& text)
{
    // Without a status bar, refusals go unseen and StatusText stays empty, so Edit1KeyPress never
    // stops a "=".
    if (!statusBar_) return;
    if (text.isEmpty())
        statusBar_->clearMessage();
    else
        statusBar_->showMessage(text);
}

void PathEditor::SetIndicator(FollowColour colour)
{
    state_.Indicator = colour;
    follow_->update();
}

void PathEditor::Apply(const EditorOutcome& outcome)
{
    // Text goes in before the caret, because SetLineText puts the caret at 0 and an outcome's
    // Caret must land after that.
    if (outcome.Text) SetLineText(QString::fromStdU16String(*outcome.Text));
    if (outcome.Caret) edit1_->setCursorPosition(*outcome.Caret);
    // The whole state is replaced by the handler's copy, which started as the state passed in.
    state_ = outcome.State;
    follow_->update();
    if (outcome.Status) SetStatusText(QString::fromStdU16String(*outcome.Status));
    if (outcome.Clipboard) PutOnClipboard(QString::fromStdU16String(*outcome.Clipboard));
    if (outcome.Completion == CompletionRequest::Show)
        completion_->ShowCompletion(tree_.View()->FocusedIndex());
    else if (outcome.Completion == CompletionRequest::Hide)
        completion_->HideCompletion();
    if (outcome.Beep) QApplication::beep();
}

bool PathEditor::Edit1KeyDown(QKeyEvent* event)
{
    bool refused = false;
    // refused is captured by reference and read only after the guarded body has set it.
    guard_([&] {
        PathEditorLogic logic(follower_, Language());
        const EditorOutcome outcome = logic.Edit1KeyDown(EditorKeyOf(*event), Line(), state_);
        Apply(outcome);
        // KeepKey false means the logic refused the key, such as "=" on a method, and the line
        // must not insert it.
        refused = !outcome.KeepKey;
        if (refused) return;
        // A "=" typed while the status line still refuses one stays out.
        const QString typed = event->text();
        // When following is on, Apply has just cleared the status line, so this check can only
        // catch a refusal still standing from a key typed while following was off or the tree was
        // empty.
        if (typed.size() == 1 && PathEditorLogic::Edit1KeyPress(typed[0].unicode(), StatusText().toStdU16String())) {
            // end(false) puts the caret at the end without selecting, where Refuse also puts it.
            edit1_->end(false);
            refused = true;
        }
    });
    return refused;
}

void PathEditor::Edit1Enter()
{
    if (!follower_.HasNodes()) return;
    // An unchecked box keeps following off; grayed or checked turns it on, so the choice survives
    // leaving the line.
    SetIndicator(onCB_->checkState() == Qt::Unchecked ? FollowColour::Red : FollowColour::Lime);
    SyncFollowState();
}

void PathEditor::Edit1Exit()
{
    if (!follower_.HasNodes()) return;
    SetIndicator(FollowColour::Gray);
    // SyncFollowState is not called here, so FollowEnabled keeps its last value while the box
    // shows grayed.
    onCB_->setCheckState(Qt::PartiallyChecked);
}

void PathEditor::Follow1Click()
{
    // The action is checkable, so its check mark has already flipped when triggered fires.
    SetIndicator(follow1_->isChecked() ? FollowColour::Lime : FollowColour::Red);
    SyncFollowState();
}

void PathEditor::SyncFollowState()
{
    if (!follower_.HasNodes()) return;
    // The indicator colour decides; FollowEnabled, the box and the menu check mark are all set
    // from it.
    state_.FollowEnabled = state_.Indicator == FollowColour::Lime;
    onCB_->setCheckState(state_.FollowEnabled ? Qt::Checked : Qt::Unchecked);
    follow1_->setChecked(state_.FollowEnabled);
}

void PathEditor::ResumeFollowingAfterLoad()
{
    // Without the focus, Edit1Enter sets the colour from the box when the focus comes back.
    if (!edit1_->hasFocus()) return;
    SetIndicator(FollowColour::Lime);
    SyncFollowState();
}

void PathEditor::Edit1MouseUp()
{
    PathEditorLogic logic(follower_, Language());
    Apply(logic.Edit1MouseUp(Line(), state_));
}

bool PathEditor::Edit1MouseMove(QMouseEvent* event)
{
    // The drag is the tree's, which renders the line's text while
    // DragFromEditor holds; it needs a focused node, as every drag does.
    if (!(event->modifiers() & Qt::ControlModifier) || !(event->buttons() & Qt::LeftButton)) return false;
    // With no focused node the event goes on to the line as an ordinary mouse move.
    if (!tree_.View()->FocusedIndex().isValid()) return false;
    state_.DragFromEditor = true;
    // DragFromEditor is set first, so the tree's drag override returns the line's text and the
    // event filter refuses dropping it back on the line.
    tree_.View()->DragFocused();
    return true;
}

} // namespace velmora
