#pragma once

#include <QAbstractItemModel>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/node_marker.h"
#include "catalogue/paramlist.h"
#include "render/render_context.h"

namespace velmora {

// The object tree over a catalogue, built lazily: root nodes stand for the
// types of the root list, member nodes for the members of their parent's
// entry. A member that returns an object opens into the member list of its
// result type, which may lead back to types already shown, so children are
// made only when a node is expanded and the tree can be opened to any depth.
//
// Every node borrows exactly one entry; the tree never frees one. The owner
// empties the tree (Clear) before the catalogue is cleared or refilled.
// What is hidden is the view's business, not the model's.
class ObjectTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // `rootList` is the catalogue (or the completion list); `context` gives
    // the render options at the moment a text is asked for.
    ObjectTreeModel(const TParamlist& rootList, std::function<RenderContext()> context, QObject* parent = nullptr);
    ~ObjectTreeModel() override;

    // Empties the tree.
    void Clear();
    // Adds one root node per item of the root list. Expects an empty tree.
    void Populate();
    bool HasRoots() const { return !roots_.empty(); }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    // A drag carries the text that `SetDragText` renders, made only when the
    // drop target asks for it.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

    // The entry the node stands for (null for an invalid index).
    TLibentry* EntryOf(const QModelIndex& index) const;
    // The name the node stands for: the string of its list at its row.
    const std::string& NameOf(const QModelIndex& index) const;
    // 0 for a type, 1 and deeper for members, -1 for no node.
    static int LevelOf(const QModelIndex& index);
    // The node's display text in the current options.
    std::string TextOf(const QModelIndex& index) const;
    // The same text in `ctx`, appended to `out`: for walks over many nodes,
    // which take the options once and reuse one buffer. A walk that compares
    // only the start of the texts says how many bytes are `enough`: the text
    // may end after them.
    void AppendTextOf(std::string& out, const QModelIndex& index, const RenderContext& ctx,
                      size_t enough = std::string::npos) const;
    // The display texts from the root node down to the node.
    std::vector<std::string> PathTexts(const QModelIndex& index) const;
    // Whether expanding the node would give it children.
    bool CanExpand(const QModelIndex& index) const;
    // Whether the node's children have been made.
    bool ChildrenMade(const QModelIndex& index) const;

    // Where the node stands: its list, row and entry.
    NodePlace PlaceOf(const QModelIndex& index) const;

    // Marks laid over the nodes by another room: the model answers the
    // roles it leaves open from `marker` (borrowed; null for none). Its
    // owner unsets it before it goes, and calls MarksChanged when its marks
    // change.
    void SetMarker(const NodeMarker* marker);
    const NodeMarker* Marker() const { return marker_; }
    // Tells the views that the marks of every node made so far may differ.
    void MarksChanged();

    void SetDragText(std::function<QString()> render) { dragText_ = std::move(render); }
    const TParamlist& RootList() const { return rootList_; }
    RenderContext Context() const { return context_(); }

private:
    struct Node {
        Node* parent = nullptr;
        int row = 0;                 // index in the list the node stands for
        TLibentry* entry = nullptr;  // borrowed
        bool childrenMade = false;
        std::vector<std::unique_ptr<Node>> children;
    };

    Node* NodeOf(const QModelIndex& index) const;
    QModelIndex IndexOf(const Node* node) const;
    const std::string& NameOf(const Node* node) const;
    bool CanExpand(const Node* node) const;
    const TParamlist* ListOf(const Node* node) const;

    const TParamlist& rootList_;
    std::function<RenderContext()> context_;
    std::function<QString()> dragText_;
    const NodeMarker* marker_ = nullptr;
    std::vector<std::unique_ptr<Node>> roots_;
};

} // namespace velmora
