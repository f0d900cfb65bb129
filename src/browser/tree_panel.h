#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "browser/command_guard.h"
#include "catalogue/catalogue_model.h"
#include "render/render_context.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace velmora {

class ObjectTreeModel;
class ObjectTreeView;

// The options of the Options menu that belong to the tree: the two filters
// and what the node texts show. The entries are the truth; they are read at
// the moment of use.
struct TreeOptionActions {
    QAction* Hidefunctions = nullptr;
    QAction* Hideconstants = nullptr;
    QAction* Showparameters = nullptr;
    QAction* Showresult = nullptr;
    QAction* Showconsts = nullptr;
};

// The object tree room: the tree `VT` over the catalogue with its filters,
// display options and context menu, Copy and drag of the focused node's path,
// and the information panel `Memo`. It borrows the catalogue's entries, so
// whoever changes the catalogue clears the tree first (ClearTree) and fills
// it again afterwards (PopulateTree).
//
// The widgets are made here and laid out by the main window.
class TreePanel : public QObject {
    Q_OBJECT
public:
    // `language` gives the output language at the moment of use.
    TreePanel(CatalogueModel& model, std::function<ScriptLanguage()> language, CommandGuard guard,
              QObject* parent = nullptr);
    ~TreePanel() override;

    ObjectTreeView* View() const { return view_; }
    ObjectTreeModel* TreeModel() const { return treeModel_; }
    QPlainTextEdit* Memo() const { return memo_; }
    const TreeOptionActions& Options() const { return options_; }
    // The context menu's Help and New, which the path editor answers.
    QAction* HelpAction() const { return help2_; }
    QAction* NewAction() const { return new1_; }

    // The render options of this moment.
    RenderContext CurrentRenderContext() const;

    // Empties the tree; the catalogue may change afterwards.
    void ClearTree();
    void PopulateTree();
    void HidefunctionsClick();
    void HideconstantsClick();
    // "Show parameters" and "Show result"; also a change of language.
    void ShowparametersClick();

    // The focused node's path as Copy gives it, without ";"; empty without
    // a focused node.
    QString FocusedCopyText() const;
    // What Copy puts on the clipboard and a drag drops: the focused node's
    // path as a statement, or what the drag override gives instead.
    QString StatementText() const;
    // The tree menu's Copy: the focused node's statement to the clipboard.
    void Copy1Click();
    // A drag started elsewhere (the editor's Ctrl-drag) carries its own text:
    // while `text` gives one, drags drop that instead of the focused path.
    void SetDragOverride(std::function<std::optional<QString>()> text) { dragOverride_ = std::move(text); }

    // Fills the information panel with the focused node's description, then
    // tells the others that the focus changed.
    void VTFocusChanged();
    // Fills the information panel with the focused node's description and
    // what the tree's marker notes about it.
    void FillPanel();
    // Replaces the panel's lines (the key help).
    void ShowPanelLines(const QStringList& lines);

signals:
    // The focused node changed; the panel shows its description already.
    void FocusChanged();
    // The tree has let go of the catalogue's entries (which may change now),
    // and has shown the catalogue's types again: whoever borrows entries as
    // the tree does follows these.
    void TreeCleared();
    void TreePopulated();
    // The node texts changed: the language or what they show.
    void TextsChanged();

private:
    void BuildOptions();
    void BuildContextMenu();

    CatalogueModel& model_;
    std::function<ScriptLanguage()> language_;
    CommandGuard guard_;
    std::function<std::optional<QString>()> dragOverride_;

    ObjectTreeModel* treeModel_ = nullptr;
    ObjectTreeView* view_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    TreeOptionActions options_;
    QAction* copy1_ = nullptr;
    QAction* help2_ = nullptr;
    QAction* new1_ = nullptr;
};

// `text` ended as a statement, as Copy and drags deliver it.
QString StatementOf(const QString& text);

} // namespace velmora
