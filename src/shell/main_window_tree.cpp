// The tree's commands, copying, dragging and the information panel.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "browser/object_tree_model.h"
#include "browser/object_tree_view.h"
#include "browser/panel_text.h"
#include "browser/text_conversion.h"
#include "render/script_path.h"
#include "shell/main_window.h"

namespace velmora {

void MainWindow::PopulateTree()
{
    // The type prefix is refreshed first because the constant filter reads it.
    model_.UpdateTypePrefix();
    tree_->setUpdatesEnabled(false);
    treeModel_->Populate();
    tree_->setUpdatesEnabled(true);
    // Both hide filters are reapplied, so the new nodes follow the current menu marks.
    HidefunctionsClick();
    HideconstantsClick();
}

void MainWindow::HidefunctionsClick()
{
    tree_->ApplyMethodFilter(hidefunctions_->isChecked());
}

void MainWindow::HideconstantsClick()
{
    tree_->ApplyConstantFilter(hideconstants_->isChecked(), model_.TypePrefix);
}

void MainWindow::ShowparametersClick()
{
    // Texts are made when painted: a repaint is all it takes.
    tree_->viewport()->update();
}

void MainWindow::languageClick()
{
    // Writes the focused path in the newly chosen language into the editor line, then undoes the
    // bracket state that this copy sets, and repaints the tree's texts.
    Copy1Click(CopySource::Window);
    editor_.InBrackets = false;
    editor_.BracketDepth = 0;
    tree_->viewport()->update();
}

void MainWindow::NewBtnClick()
{
    // Clears the tree model, then repopulates it with the same filters; the editor line is emptied
    // and the focus goes to the tree.
    treeModel_->Clear();
    PopulateTree();
    edit1_->clear();
    tree_->setFocus();
}

void MainWindow::Help1Click(bool fromEditor)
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
            // A blank line follows each text except the last, unless lastBreaks is set. The editor
            // list therefore ends without a blank line, and the tree list ends with one.
            if (i + 1 < count || lastBreaks) lines << QString();
        }
    };
    if (fromEditor)
        add(editorLines, std::size(editorLines), false);
    else
        add(treeLines, std::size(treeLines), true);
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
}

QString MainWindow::FocusedCopyText() const
{
    const ObjectTreeModel::Node* node = tree_->FocusedNode();
    // Empty when no node has focus; otherwise the node's path is rendered in the current language
    // and finished for copying.
    if (!node) return QString();
    const RenderContext ctx = CurrentRenderContext();
    const std::string path = BuildScriptPath(treeModel_->PathTexts(node), node->entry, ctx);
    return ToQString(FinishCopyText(path, ctx.Language));
}

bool MainWindow::PutOnClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Returns false only when no clipboard is available.
    if (!clipboard) return false;
    // The platform offers plain text both as Unicode and as 8-bit text.
    clipboard->setText(text);
    return true;
}

void MainWindow::Copy1Click(CopySource source)
{
    // With no focused node nothing happens, even for the editor-menu copy, which does not read the
    // node.
    if (!tree_->FocusedNode()) return;
    QString text = source == CopySource::EditorMenu ? edit1_->text() : FocusedCopyText();
    // The Window source fills the editor line instead of the clipboard and counts one more bracket
    // level.
    if (source == CopySource::Window) {
        editor_.InBrackets = true;
        ++editor_.BracketDepth;
        edit1_->setText(text);
        return;
    }
    if (text.isEmpty()) return;
    // A clipboard copy always ends in a semicolon: "a.b" becomes "a.b;", while "a.b;" stays as it
    // is.
    if (!text.endsWith(QLatin1Char(';'))) text += QLatin1Char(';');
    PutOnClipboard(text);
}

void MainWindow::VTFocusChanged()
{
    // Ctrl+click overwrites the editor line: the caret goes to its start,
    // which lets the path through below.
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) edit1_->setCursorPosition(0);
    memo_->clear();
    const ObjectTreeModel::Node* node = tree_->FocusedNode();
    if (!node) return;
    // A node without an entry shows the panel lines of an empty description.
    const std::string description = node->entry ? node->entry->Description : std::string();
    QStringList lines;
    for (const std::string& line : PanelLines(description)) lines << ToQString(line);
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
    // The constants pop-up opens here once the path editor has one.
    if (!edit1_->hasFocus() && edit1_->cursorPosition() <= 1) Copy1Click(CopySource::Window);
}

} // namespace velmora
