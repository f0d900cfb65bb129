#pragma once

#include <QWidget>

#include <memory>

#include "browser/command_guard.h"

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QTimer;
class QToolButton;

namespace velmora {

class FindResultsModel;
class TreeFinder;
class TreePanel;

// The find bar: a pattern and the list of the types and members whose names
// match it, each shown as its shortest path from the application object in
// the current language. Choosing a result opens the tree along that path and
// focuses its node, so the panel and the editor line follow as for any focus
// change.
//
// The list follows the pattern as it is typed, once typing pauses; a find
// costs a few milliseconds even on a large model, and rows are rendered only
// as they are shown. The finder is made when a find first needs it and
// dropped when the catalogue, the language or the filters change.
//
// The bar is laid out by the main window (above the tree) and starts hidden;
// OpenAction (Ctrl+F) opens it.
class FindBar : public QWidget {
    Q_OBJECT
public:
    FindBar(TreePanel& tree, CommandGuard guard, QWidget* parent = nullptr);
    ~FindBar() override;

    // "Find...", Ctrl+F anywhere in the window: opens the bar, or returns to
    // its pattern.
    QAction* OpenAction() const { return open_; }
    QLineEdit* PatternEdit() const { return pattern_; }
    QListView* ResultList() const { return list_; }
    FindResultsModel* Results() const { return results_; }
    // Whether a find waits for typing to pause.
    bool FindPending() const;

    void Open();
    // Esc: hides the bar; the tree takes the keyboard focus.
    void Close();
    // Finds the pattern now, instead of when typing pauses.
    void FindNow();
    // Enter or a double click: the tree is opened along the result's path,
    // and its node focused and centred; the tree takes the keyboard focus.
    void ChooseResult(int row);

    // The catalogue is about to change: nothing of it may be kept. Finds
    // find nothing until CatalogueChanged.
    void CatalogueAboutToChange();
    void CatalogueChanged();
    // The language or a filter changed: the finder is made anew.
    void FinderOptionsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    void PatternEdited();
    // The open bar finds its pattern again; a closed one lets go of its results.
    void Refresh();
    void ChooseCurrent();
    void ShowCount(int count);

    TreePanel& tree_;
    CommandGuard guard_;
    std::unique_ptr<TreeFinder> finder_;
    bool catalogueReady_ = true;

    QAction* open_ = nullptr;
    QLineEdit* pattern_ = nullptr;
    QLabel* count_ = nullptr;
    QToolButton* close_ = nullptr;
    QListView* list_ = nullptr;
    FindResultsModel* results_ = nullptr;
    QTimer* debounce_ = nullptr;
};

} // namespace velmora
