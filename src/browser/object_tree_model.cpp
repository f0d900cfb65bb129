/*
 * Presents a catalogue's type list as a lazily built Qt item model. Populate makes one root node
 * per type, while a node's children are made from its entry's member list only when the view
 * fetches them. Each Node keeps its row, parent and entry, and every index carries its Node as the
 * internal pointer, so index() and parent() need no search. Names are read back from the list a
 * node stands in, and texts are rendered through the context function whenever they are asked for.
 * A NodeMarker supplies every role except the display text.
 */
#include "browser/object_tree_model.h"

#include "browser/path_mime_data.h"
#include "browser/text_conversion.h"
#include "render/member_text.h"

namespace velmora {

ObjectTreeModel::ObjectTreeModel(const TParamlist& rootList, std::function<RenderContext()> context, QObject* parent)
    : QAbstractItemModel(parent), rootList_(rootList), context_(std::move(context))
{
}

ObjectTreeModel::~ObjectTreeModel() = default;

// The reset drops every node, fetched children included; indexes and Node pointers kept elsewhere
// are invalid afterwards.
void ObjectTreeModel::Clear()
{
    beginResetModel();
    roots_.clear();
    endResetModel();
}

// Meant for an empty tree, as after Clear: the new nodes are announced as rows 0 to count-1 while
// being appended to roots_.
void ObjectTreeModel::Populate()
{
    const int count = rootList_.Count();
    // An empty list would hand beginInsertRows a last row of -1, so it returns before that.
    if (count == 0) return;
    beginInsertRows(QModelIndex(), 0, count - 1);
    roots_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto node = std::make_unique<Node>();
        node->row = i;
        node->entry = rootList_.Entry(i);
        roots_.push_back(std::move(node));
    }
    endInsertRows();
}

// An invalid index maps to null, which the callers read as the invisible root or as no node.
ObjectTreeModel::Node* ObjectTreeModel::NodeOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : nullptr;
}

QModelIndex ObjectTreeModel::IndexOf(const Node* node) const
{
    // A null node gives the invalid index, so parent() of a root node is the invisible root.
    return node ? createIndex(node->row, 0, const_cast<Node*>(node)) : QModelIndex();
}

TLibentry* ObjectTreeModel::EntryOf(const QModelIndex& index) const
{
    const Node* node = NodeOf(index);
    return node ? node->entry : nullptr;
}

// Counts the steps up to the root: a type node is 0, its member 1, an invalid index -1.
int ObjectTreeModel::LevelOf(const QModelIndex& index)
{
    int level = -1;
    for (QModelIndex up = index; up.isValid(); up = up.parent()) ++level;
    return level;
}

// The list that a node's row indexes: the root list for a type, otherwise the parent entry's
// Members, or null when the parent has no entry.
const TParamlist* ObjectTreeModel::ListOf(const Node* node) const
{
    if (!node->parent) return &rootList_;
    return node->parent->entry ? node->parent->entry->Members : nullptr;
}

const std::string& ObjectTreeModel::NameOf(const Node* node) const
{
    static const std::string empty;
    const TParamlist* list = ListOf(node);
    // A missing list or a row past its end yields the shared empty string instead of an
    // out-of-range read.
    if (!list || node->row >= list->Count()) return empty;
    return list->Name(node->row);
}

NodePlace ObjectTreeModel::PlaceOf(const QModelIndex& index) const
{
    const Node* node = NodeOf(index);
    if (!node) return NodePlace();
    return NodePlace{ListOf(node), node->row, node->entry, node->parent == nullptr};
}

// Setting the same marker again emits nothing; any change, to null as well, refreshes every node
// made so far.
void ObjectTreeModel::SetMarker(const NodeMarker* marker)
{
    if (marker == marker_) return;
    marker_ = marker;
    MarksChanged();
}

// Walks the made lists depth-first with an explicit stack and emits one dataChanged per sibling
// list. Children not yet made need no signal, since their marks are asked for when they are shown.
void ObjectTreeModel::MarksChanged()
{
    // Every list of nodes made so far, each as one range.
    std::vector<const std::vector<std::unique_ptr<Node>>*> lists{&roots_};
    while (!lists.empty()) {
        const auto& nodes = *lists.back();
        lists.pop_back();
        if (nodes.empty()) continue;
        emit dataChanged(IndexOf(nodes.front().get()), IndexOf(nodes.back().get()));
        for (const auto& node : nodes)
            if (node->childrenMade) lists.push_back(&node->children);
    }
}

const std::string& ObjectTreeModel::NameOf(const QModelIndex& index) const
{
    static const std::string empty;
    const Node* node = NodeOf(index);
    return node ? NameOf(node) : empty;
}

std::string ObjectTreeModel::TextOf(const QModelIndex& index) const
{
    const Node* node = NodeOf(index);
    if (!node) return std::string();
    return NodeText(NameOf(node), node->entry, node->parent == nullptr, context_());
}

// Appends the text with the caller's context and stops after the name once the name alone reaches
// `enough` characters. For example, with enough 3, "Application" adds 11 characters and ends
// there. A type node, or a member without an entry, gets only its name.
void ObjectTreeModel::AppendTextOf(std::string& out, const QModelIndex& index, const RenderContext& ctx,
                                   size_t enough) const
{
    const Node* node = NodeOf(index);
    if (!node) return;
    // A node text is its name followed by the member's parameters and result.
    const size_t start = out.size();
    const std::string_view name = NameOf(node);
    AppendRenderName(out, name, node->parent == nullptr, ctx);
    if (node->parent == nullptr || !node->entry || out.size() - start >= enough) return;
    AppendParameters(out, name, *node->entry, ctx);
    AppendResult(out, name, *node->entry, ctx);
}

// Fills the texts from the node up to its type, back to front, so texts[0] is the type's text and
// the last is the node's own. An invalid index gives an empty vector. The context is fetched once
// for all levels.
std::vector<std::string> ObjectTreeModel::PathTexts(const QModelIndex& index) const
{
    const Node* node = NodeOf(index);
    std::vector<std::string> texts(static_cast<size_t>(LevelOf(index) + 1));
    const RenderContext ctx = context_();
    for (size_t i = texts.size(); node; node = node->parent)
        texts[--i] = NodeText(NameOf(node), node->entry, node->parent == nullptr, ctx);
    return texts;
}

QModelIndex ObjectTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // Only column 0 exists; another column or a negative row gives the invalid index.
    if (column != 0 || row < 0) return QModelIndex();
    // A node whose children are not fetched yet has an empty children vector, so any row there
    // gives the invalid index.
    const auto& list = parent.isValid() ? NodeOf(parent)->children : roots_;
    if (row >= static_cast<int>(list.size())) return QModelIndex();
    return createIndex(row, 0, list[static_cast<size_t>(row)].get());
}

QModelIndex ObjectTreeModel::parent(const QModelIndex& child) const
{
    const Node* node = NodeOf(child);
    return node ? IndexOf(node->parent) : QModelIndex();
}

int ObjectTreeModel::rowCount(const QModelIndex& parent) const
{
    // Children count only once fetched; before fetchMore a node reports 0 rows even when
    // hasChildren is true.
    if (parent.column() > 0) return 0;
    return static_cast<int>(parent.isValid() ? NodeOf(parent)->children.size() : roots_.size());
}

int ObjectTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant ObjectTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    // The display text is rendered anew on each call through the context function.
    if (role == Qt::DisplayRole) return ToQString(TextOf(index));
    // Every other role goes to the marker, which returns an invalid QVariant where it adds
    // nothing.
    if (marker_) return marker_->NodeData(PlaceOf(index), role);
    return QVariant();
}

bool ObjectTreeModel::CanExpand(const Node* node) const
{
    const TLibentry* e = node->entry;
    if (!e || !e->Members || e->Members->Empty()) return false;
    // A type opens into its own members; a member only into its result's.
    return node->parent == nullptr || e->ReturnsObject;
}

bool ObjectTreeModel::CanExpand(const QModelIndex& index) const
{
    const Node* node = NodeOf(index);
    return node && CanExpand(node);
}

bool ObjectTreeModel::ChildrenMade(const QModelIndex& index) const
{
    const Node* node = NodeOf(index);
    return node && node->childrenMade;
}

bool ObjectTreeModel::hasChildren(const QModelIndex& parent) const
{
    const Node* node = NodeOf(parent);
    // The invisible root has children whenever the catalogue has at least one type.
    if (!node) return !roots_.empty();
    // Once fetched, the actual children decide, which can leave a returned-object member without a
    // button.
    if (node->childrenMade) return !node->children.empty();
    // A member that returns an object shows an expand button even when its
    // type turns out to have no members: the expansion is refused then.
    if (node->parent) return node->entry && node->entry->ReturnsObject;
    return CanExpand(node);
}

bool ObjectTreeModel::canFetchMore(const QModelIndex& parent) const
{
    const Node* node = NodeOf(parent);
    // True only before the first fetch and only for a node that CanExpand admits.
    return node && !node->childrenMade && CanExpand(node);
}

void ObjectTreeModel::fetchMore(const QModelIndex& parent)
{
    Node* node = NodeOf(parent);
    if (!node || node->childrenMade || !CanExpand(node)) return;
    const TParamlist& members = *node->entry->Members;
    // CanExpand has ruled out an empty member list, so count is at least 1 and the inserted row
    // range is valid.
    const int count = members.Count();
    // Marked first: whoever the insertion notifies may ask again.
    node->childrenMade = true;
    beginInsertRows(parent, 0, count - 1);
    node->children.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto child = std::make_unique<Node>();
        child->parent = node;
        child->row = i;
        child->entry = members.Entry(i);
        node->children.push_back(std::move(child));
    }
    endInsertRows();
}

Qt::ItemFlags ObjectTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    // Every valid node can be selected and dragged; none is editable or a drop target.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList ObjectTreeModel::mimeTypes() const
{
    return {QStringLiteral("text/plain")};
}

// The dragged indexes are ignored; the mime data takes dragText_.
QMimeData* ObjectTreeModel::mimeData(const QModelIndexList&) const
{
    // The text is that of the moment of the drop, not of the drag's start.
    return new PathMimeData(dragText_);
}

} // namespace velmora
