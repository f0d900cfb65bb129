#include "compare/comparison_marks.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "compare/other_version.h"

namespace velmora {

namespace {

// Dark enough to read on the light background of a tree, and apart from the
// highlight colour of the node under the mouse.
const QColor kAddedColour(0x1e, 0x7b, 0x34);
const QColor kChangedColour(0xa3, 0x52, 0x00);

// A member of a type that the other version lacks is as new as its type.
ItemDifference AddedItem()
{
    ItemDifference added;
    added.Kind = DifferenceKind::Added;
    return added;
}
const ItemDifference kAddedWithItsType = AddedItem();

} // namespace

ComparisonMarks::ComparisonMarks(std::function<RenderContext()> context) : context_(std::move(context)) {}

void ComparisonMarks::Compare(const OtherVersion& other, const TParamlist& shown)
{
    Forget();
    comparison_ = CompareCatalogues(other.Catalogue(), shown);
    other_ = &other;
    for (const TypeDifference& type : comparison_->Types) {
        const TLibentry* entry = type.Type.NewEntry;
        if (type.Type.Kind != DifferenceKind::Removed && entry && entry->Members) byMembers_[entry->Members] = &type;
    }
}

void ComparisonMarks::Forget()
{
    byMembers_.clear();
    comparison_.reset();
    other_ = nullptr;
}

const TypeDifference* ComparisonMarks::TypeOfMembers(const TParamlist* members) const
{
    const auto it = byMembers_.find(members);
    return it == byMembers_.end() ? nullptr : it->second;
}

ComparisonMarks::NodeDifference ComparisonMarks::DifferenceOf(const NodePlace& place) const
{
    NodeDifference d;
    if (!comparison_) return d;
    if (place.Type) {
        if (const TypeDifference* type = comparison_->FindType(place.Row)) d.Item = &type->Type;
    } else if (const TypeDifference* owner = TypeOfMembers(place.List)) {
        d.Item = owner->Type.Kind == DifferenceKind::Added ? &kAddedWithItsType : owner->FindMember(place.Row);
    }
    // A type opens into its members, a member only into those of the type
    // it returns.
    const TLibentry* entry = place.Entry;
    if (entry && entry->Members && (place.Type || entry->ReturnsObject)) {
        const TypeDifference* opens = TypeOfMembers(entry->Members);
        if (opens && opens->Type.Kind == DifferenceKind::Changed && !opens->Members.empty()) d.Opens = opens;
    }
    return d;
}

QVariant ComparisonMarks::NodeData(const NodePlace& place, int role) const
{
    if (role != Qt::ForegroundRole && role != Qt::FontRole && role != Qt::ToolTipRole) return QVariant();
    const NodeDifference d = DifferenceOf(place);
    const bool added = d.Item && d.Item->Kind == DifferenceKind::Added;
    const bool changed = d.Item && d.Item->Kind == DifferenceKind::Changed && !d.Item->Changed.Empty();
    switch (role) {
    case Qt::ForegroundRole:
        // A type is marked when anything in it differs; a member that
        // returns a type only when it differs itself.
        if (added) return QBrush(kAddedColour);
        if (changed || (place.Type && d.Opens)) return QBrush(kChangedColour);
        return QVariant();
    case Qt::FontRole: {
        if (!added && !changed) return QVariant();
        QFont font;
        if (added) font.setBold(true);
        if (changed) font.setItalic(true);
        return font;
    }
    default: {
        const QStringList notes = Notes(place, NoteLength::Short);
        return notes.isEmpty() ? QVariant() : QVariant(notes.join(QLatin1Char('\n')));
    }
    }
}

QStringList ComparisonMarks::PanelNotes(const NodePlace& place) const
{
    return Notes(place, NoteLength::Whole);
}

QStringList ComparisonMarks::Notes(const NodePlace& place, NoteLength length) const
{
    const NodeDifference d = DifferenceOf(place);
    if (!d.Item && !d.Opens) return {};
    const RenderContext ctx = context_();
    QStringList lines;
    if (d.Item) lines << ItemNotes(*d.Item, other_->Name(), ctx, length);
    if (d.Opens) {
        if (!lines.isEmpty()) lines << QString();
        lines << MemberNotes(*d.Opens, other_->Name(), ctx, other_->Context(ctx), length);
    }
    return lines;
}

} // namespace velmora
