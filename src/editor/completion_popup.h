#pragma once

#include <QObject>
#include <QPointer>

#include "browser/command_guard.h"
#include "catalogue/catalogue_model.h"
#include "editor/completion_geometry.h"
#include "editor/completion_popup_interface.h"

class QModelIndex;

namespace velmora {

class CompletionView;
class ObjectTreeModel;
class ObjectTreeView;
class PathEditor;
class TreePanel;

// The completion pop-up `VT2`: a small tree over the object tree's area that
// offers the enumeration values fitting the member being typed, one heading
// per enumeration type with its constants under it. A chosen constant (by
// click, Enter or drag) is written into the editor line as a parameter or
// as the value assigned.
//
// It shows copies of the catalogue's types, held in the model's
// CompletionList, which is empty exactly while the pop-up is hidden. The
// decisions are made by CopyEntry/FillCompletionList, PlaceCompletion,
// AssignmentTest and InsertCompletion; this class feeds and applies them.
class CompletionPopup : public QObject, public CompletionPopupInterface {
    Q_OBJECT
public:
    // The view is made over the tree's area (as a child of the tree view).
    CompletionPopup(CatalogueModel& model, TreePanel& tree, PathEditor& editor, CommandGuard guard,
                    QObject* parent = nullptr);
    ~CompletionPopup() override;

    ObjectTreeView* VT2() const;
    bool IsShown() const;

    void ShowCompletion(const QModelIndex& node) override;
    void HideCompletion() override;

    // The focus arrives in the pop-up: the first entry, unless a node is
    // focused already.
    void VT2Enter();
    // A key released in the pop-up: Enter chooses; Up, Down and Home keep
    // the focus off the headings.
    void VT2KeyUp(int key);
    // Click or Enter: the focused entry goes into the editor; after the last
    // heading's value the focus returns to the editor, caret at the end.
    void VT2Click();
    // The focus back to the editor with its caret where it was; brackets
    // and assignment are read from the caret as a click reads them.
    void BacktoEditor1Click();
    // Writes the focused entry into the editor line; returns whether one was
    // written (a heading, or no focused node, writes nothing).
    bool InsertCompletion();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void VT2FocusChanged(const QModelIndex& current, const QModelIndex& previous);
    void TreeHotChanged(const QModelIndex& oldHot, const QModelIndex& newHot);
    QString VTRenderOLEData();
    void VTEndDrag();

    int HeadingCount() const;
    static bool IsHeading(const QModelIndex& index);
    bool IsFirstNode(const QModelIndex& index) const;
    // Whether the entry stands under the last heading (or the only one).
    bool UnderLastHeading(const QModelIndex& entry) const;
    QModelIndex FirstEntry() const;
    void FocusNode(const QModelIndex& index);

    CatalogueModel& model_;
    TreePanel& tree_;
    PathEditor& editor_;
    CommandGuard guard_;
    ObjectTreeModel* vt2Model_ = nullptr;
    // A child of the tree view, which may take it along when it goes first.
    QPointer<CompletionView> vt2_;
    // The drag in progress has written its entry into the editor.
    bool dragInserted_ = false;
    // What the pop-up was placed for, to place it anew when the tree's area
    // changes its size while it is shown.
    CompletionGeometryInput placedFor_;
};

} // namespace velmora
