/*
 * Builds the text lines that tell how a tree node differs from the other version: ItemNotes for an
 * added or changed type or member, MemberNotes for the member counts of a type and the members
 * only the other version has. NoteLength picks the tooltip form, with values cut to one line and
 * at most eight removed names, or the panel form, which keeps multi-line values and lists every
 * removed name.
 */
#include "compare/difference_notes.h"

#include <string>

#include "browser/panel_text.h"
#include "browser/text_conversion.h"
#include "catalogue/catalogue_file.h"
#include "render/difference_text.h"
#include "render/member_text.h"

namespace velmora {

namespace {

// A tooltip is as wide as its longest line: long values are cut there, and
// only so many removed members are named.
constexpr int kShortValueLength = 80;
constexpr int kShortRemovedCount = 8;

QString ShortValue(const std::string& value)
{
    std::string oneLine;
    AppendWithoutLineBreaks(oneLine, value);
    QString text = ToQString(oneLine);
    // The cut keeps 79 characters, trimmed, plus an ellipsis, so the text is at most 80 long; e.g.
    // a 100-character value becomes its first 79 characters and "…".
    if (text.size() > kShortValueLength) text = text.left(kShortValueLength - 1).trimmed() + QChar(0x2026);
    return text;
}

void AddValue(QStringList& lines, const QString& label, const std::string& value, NoteLength length)
{
    const QString start = label + QStringLiteral(": ");
    // An empty value would leave just "LABEL: ", so it is spelled out.
    if (value.empty()) {
        lines << start + QStringLiteral("(empty)");
    } else if (length == NoteLength::Short) {
        lines << start + ShortValue(value);
    } else {
        // A description keeps its lines in the panel, as the node's own does.
        const std::vector<std::string> parts = PanelLines(value);
        // The first panel line follows the label; the rest stand on lines of their own.
        lines << start + ToQString(parts.front());
        for (size_t i = 1; i < parts.size(); ++i) lines << ToQString(parts[i]);
    }
}

} // namespace

QStringList ItemNotes(const ItemDifference& item, std::string_view other, const RenderContext& ctx,
                      NoteLength length)
{
    QStringList lines;
    if (item.Kind == DifferenceKind::Added) {
        lines << QStringLiteral("Not in ") + ToQString(other);
    } else if (item.Kind == DifferenceKind::Changed && !item.Changed.Empty()) {
        lines << QStringLiteral("In ") + ToQString(other) + QLatin1Char(':');
        // Fields come in the order of kEntryFields; each shows the other version's old value under
        // the label the new name gives it.
        for (EntryField field : kEntryFields)
            if (item.Changed.Has(field))
                AddValue(lines, ToQString(FieldLabel(field, item.NewName, ctx)),
                         FieldValue(field, item.OldName, item.OldEntry), length);
    }
    return lines;
}

QStringList MemberNotes(const TypeDifference& type, std::string_view other, const RenderContext& ctx,
                        const RenderContext& otherCtx, NoteLength length)
{
    // One counter for each difference kind, indexed by the kind's integer value.
    int counts[3] = {0, 0, 0};
    QStringList removed;
    for (const ItemDifference& member : type.Members) {
        ++counts[int(member.Kind)];
        if (member.Kind == DifferenceKind::Removed)
            removed << ToQString(NodeText(member.OldName, member.OldEntry, false, otherCtx));
    }
    // With no member differences there is nothing to say about the members.
    if (type.Members.empty()) return {};

    QStringList lines;
    lines << QStringLiteral("Members of %1: %2 added, %3 removed, %4 changed")
                 .arg(ToQString(NodeText(type.Type.NewName, nullptr, true, ctx)))
                 .arg(counts[int(DifferenceKind::Added)])
                 .arg(counts[int(DifferenceKind::Removed)])
                 .arg(counts[int(DifferenceKind::Changed)]);
    if (removed.isEmpty()) return lines;
    const QString heading = QStringLiteral("Only in ") + ToQString(other) + QLatin1Char(':');
    if (length == NoteLength::Whole) {
        lines << heading << removed;
    } else {
        // E.g. 11 removed members in the short form: the first 8 are named, then "and 3 more".
        const qsizetype more = removed.size() - kShortRemovedCount;
        if (more > 0) {
            removed = removed.mid(0, kShortRemovedCount);
            removed << QStringLiteral("and %1 more").arg(more);
        }
        // The short form puts the heading and the names on one line, joined by commas.
        lines << heading + QLatin1Char(' ') + removed.join(QStringLiteral(", "));
    }
    return lines;
}

} // namespace velmora
