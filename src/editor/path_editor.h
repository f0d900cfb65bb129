#pragma once

#include <QWidget>

#include "browser/command_guard.h"
#include "editor/completion_popup_interface.h"
#include "editor/editor_state.h"
#include "editor/path_editor_logic.h"
#include "editor/tree_follower.h"

class QAction;
class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QStatusBar;

namespace velmora {

class FollowIndicator;
class PathLineEdit;
class TreePanel;

// The path editor room: the editor line `Edit1` under the tree, the follow
// indicator, the "Allow follow path" check box `OnCB`, the context menu
// `EditPop`, and the editor state. While following is on, the tree follows
// the path typed into the line and the completing keys take names from it;
// otherwise the line is kept in step with the tree's focused node. The
// decisions are PathEditorLogic's; this class feeds it and applies them.
class PathEditor : public QWidget {
    Q_OBJECT
public:
    PathEditor(TreePanel& tree, CommandGuard guard, QWidget* parent = nullptr);

    EditorState& State() { return state_; }
    const EditorState& State() const { return state_; }
    QLineEdit* Edit1() const;
    QCheckBox* OnCB() const { return onCB_; }
    FollowIndicator* Indicator() const { return follow_; }
    QAction* Follow1() const { return follow1_; }

    // The status line the editor writes its refusals to (the window's); the
    // pop-up writes its entries' descriptions there too. An empty text
    // clears it.
    void SetStatusBar(QStatusBar* statusBar) { statusBar_ = statusBar; }
    void SetStatusText(const QString& text);
    // The completion pop-up, once there is one; the editor does not own it.
    // Null goes back to the pop-up that offers nothing.
    void SetCompletionPopup(CompletionPopupInterface* popup);

    // The editor half of a focus change in the tree: Ctrl+click overwrites
    // the line; otherwise the path goes in only while the line is not being
    // edited and its caret stands at its start.
    void TreeFocusChanged();
    // What Copy does with the window as sender: the tree's focused path
    // replaces the line, and one more bracket counts as open.
    void WriteTreePathIntoLine();
    // The editor menu's Copy: the line's text, as a statement, to the clipboard.
    void CopyLineToClipboard();
    // The Language menu: the line is written anew in the new language.
    void languageClick();
    // New: the tree starts again from its types, the line empty.
    void NewBtnClick();
    // F1: the keys of the editor, or of the tree, in the information panel.
    void Help1Click(bool fromEditor);
    // Emptying the line sends the tree back to its first node.
    void Edit1Change(const QString& text);
    // The program's way to set the line's text. Like the platform's edit
    // control, it leaves the caret at the start (position 0): the rule that
    // the tree's path goes into a line whose caret stands at its start, and
    // the editor's key handling, rely on it.
    void SetLineText(const QString& text);

    // A key going down in the line; returns true when the line must not
    // apply it.
    bool Edit1KeyDown(QKeyEvent* event);
    // The focus arrives in the line, or leaves it.
    void Edit1Enter();
    void Edit1Exit();
    // A click into the line: brackets and assignment are read from the caret.
    // The pop-up runs it too when it gives the focus back.
    void Edit1MouseUp();
    // Ctrl with a button held over the line drags the line's text.
    bool Edit1MouseMove(QMouseEvent* event);
    // Follow (Ctrl+O), after its check mark has changed.
    void Follow1Click();
    // Following takes the indicator's word: on while it is lime.
    void SyncFollowState();
    // A load has filled the tree: while the line has the focus, following
    // starts again.
    void ResumeFollowingAfterLoad();

    // The caret position the editor's rules mean: characters left of the
    // caret, or of the selection's start.
    int CaretPosition() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildContextMenu();
    ScriptLanguage Language() const;
    EditorLine Line() const;
    void Apply(const EditorOutcome& outcome);
    void SetIndicator(FollowColour colour);
    QString StatusText() const;

    TreePanel& tree_;
    CommandGuard guard_;
    EditorState state_;
    TreeFollower follower_;
    CompletionPopupInterface noPopup_;
    CompletionPopupInterface* completion_ = &noPopup_;
    QStatusBar* statusBar_ = nullptr;
    PathLineEdit* edit1_ = nullptr;
    FollowIndicator* follow_ = nullptr;
    QCheckBox* onCB_ = nullptr;
    QAction* follow1_ = nullptr;
};

} // namespace velmora
