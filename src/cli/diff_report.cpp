/*
 * Builds the --diff report in one string. FormatDiffReport walks the comparison's types in order,
 * writing each type's own line or lines, then one line per member difference, and ends with the
 * summary. ReportWriter holds both render contexts by reference along with the growing text, and
 * every column goes through Field. A removed type or member renders in the old context, and
 * everything else in the new one; the type column of member lines always uses the new context.
 * Changed items give one line per changed field, in kEntryFields order.
 */
#include "cli/diff_report.h"

#include <algorithm>

#include "catalogue/catalogue_file.h"
#include "render/difference_text.h"
#include "render/member_text.h"

namespace velmora::cli {

namespace {

class ReportWriter {
public:
    ReportWriter(const RenderContext& oldContext, const RenderContext& newContext)
        : old_(oldContext), new_(newContext)
    {
    }

    // Added and removed types end their single line after the type column. A changed type writes
    // one line per changed field and returns early, since Change ends each of those lines itself.
    void Type(const ItemDifference& type)
    {
        switch (type.Kind) {
        case DifferenceKind::Added: Begin('+', type.NewName, new_); break;
        case DifferenceKind::Removed: Begin('-', type.OldName, old_); break;
        case DifferenceKind::Changed:
            for (EntryField field : kEntryFields)
                if (type.Changed.Has(field)) {
                    Begin('~', type.NewName, new_);
                    // An empty member column keeps WHAT, OLD and NEW in the same columns as on
                    // member lines.
                    Field("");
                    Change(field, type, type.NewName);
                }
            return;
        }
        out_ += '\n';
    }

    void Member(std::string_view typeName, const ItemDifference& member)
    {
        switch (member.Kind) {
        case DifferenceKind::Added: MemberText('+', typeName, member.NewName, member.NewEntry, new_); break;
        case DifferenceKind::Removed: MemberText('-', typeName, member.OldName, member.OldEntry, old_); break;
        case DifferenceKind::Changed:
            for (EntryField field : kEntryFields)
                if (member.Changed.Has(field)) {
                    MemberText('~', typeName, member.NewName, member.NewEntry, new_);
                    Change(field, member, member.NewName);
                }
            return;
        }
        // Reached only for added and removed members, whose lines end after the member column.
        out_ += '\n';
    }

    void Summary(const ComparisonCounts& counts) { out_ += DiffSummary(counts) + '\n'; }

    std::string Take() { return std::move(out_); }

private:
    void Begin(char mark, std::string_view typeName, const RenderContext& ctx)
    {
        // The mark opens the line without a tab before it, so it forms the first column and the
        // type text the second.
        out_ += mark;
        Field(NodeText(typeName, nullptr, true, ctx));
    }

    void MemberText(char mark, std::string_view typeName, std::string_view name, const TLibentry* entry,
                    const RenderContext& ctx)
    {
        Begin(mark, typeName, new_);
        Field(NodeText(name, entry, false, ctx));
    }

    void Change(EntryField field, const ItemDifference& item, std::string_view name)
    {
        // The label is rendered in the new context. The old and new values come from each side's
        // own name and entry, and the line ends here.
        Field(FieldLabel(field, name, new_));
        Field(FieldValue(field, item.OldName, item.OldEntry));
        Field(FieldValue(field, item.NewName, item.NewEntry));
        out_ += '\n';
    }

    // A tab, then the text on one line and without tabs of its own.
    void Field(std::string_view text)
    {
        // Only the part appended after `start` is scanned, so the separating tab just written
        // survives while tabs inside the text become spaces: "a\tb" arrives as "\ta b".
        out_ += '\t';
        const size_t start = out_.size();
        AppendWithoutLineBreaks(out_, text);
        std::replace(out_.begin() + std::ptrdiff_t(start), out_.end(), '\t', ' ');
    }

    const RenderContext& old_;
    const RenderContext& new_;
    std::string out_;
};

} // namespace

std::string FormatDiffReport(const CatalogueComparison& comparison, const RenderContext& oldContext,
                             const RenderContext& newContext)
{
    ReportWriter writer(oldContext, newContext);
    for (const TypeDifference& type : comparison.Types) {
        writer.Type(type.Type);
        // Member lines follow their type's lines and are always named by the type's new name.
        for (const ItemDifference& member : type.Members) writer.Member(type.Type.NewName, member);
    }
    writer.Summary(comparison.Counts);
    return writer.Take();
}

std::string DiffSummary(const ComparisonCounts& counts)
{
    // For example, type counts 1, 0, 2 and member counts 3, 1, 0 give "types: 1 added, 0 removed,
    // 2 changed; members: 3 added, 1 removed, 0 changed".
    auto three = [](int added, int removed, int changed) {
        return std::to_string(added) + " added, " + std::to_string(removed) + " removed, " + std::to_string(changed) +
               " changed";
    };
    return "types: " + three(counts.TypesAdded, counts.TypesRemoved, counts.TypesChanged) +
           "; members: " + three(counts.MembersAdded, counts.MembersRemoved, counts.MembersChanged);
}

} // namespace velmora::cli
