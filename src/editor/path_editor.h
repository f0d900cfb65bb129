#pragma once

#include <QWidget>

#include "browser/command_guard.h"
#include "editor/editor_state.h"

class QAction;
class QCheckBox;
class QLineEdit;

namespace velmora {

class FollowIndicator;
class TreePanel;

// The path editor room: the editor line `Edit1` under the tree, the follow
// indicator, the "Allow follow path" check box `OnCB`, the context menu
// `EditPop`, and the editor state. It keeps the line in step with the tree's
// focused node and answers the commands that start fresh or explain the keys.
class PathEditor : public QWidget {
    Q_OBJECT
public:
    PathEditor(TreePanel& tree, CommandGuard guard, QWidget* parent = nullptr);

    EditorState& State() { return state_; }
    const EditorState& State() const { return state_; }
    QLineEdit* Edit1() const { return edit1_; }
    QCheckBox* OnCB() const { return onCB_; }
    FollowIndicator* Indicator() const { return follow_; }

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildContextMenu();

    TreePanel& tree_;
    CommandGuard guard_;
    EditorState state_;
    QLineEdit* edit1_ = nullptr;
    FollowIndicator* follow_ = nullptr;
    QCheckBox* onCB_ = nullptr;
    QAction* follow1_ = nullptr;
};

} // namespace velmora
