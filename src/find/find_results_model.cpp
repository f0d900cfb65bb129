/*
 * Implements the lazy result list. Show and Clear reset the model whole. Each row's display text
 * and tooltip are made on request from the borrowed finder, the stored match and the render
 * context of that moment.
 */
#include "find/find_results_model.h"

#include <QStringList>

#include "browser/panel_text.h"
#include "browser/text_conversion.h"

namespace velmora {

FindResultsModel::FindResultsModel(std::function<RenderContext()> context, QObject* parent)
    : QAbstractListModel(parent), context_(std::move(context))
{
}

void FindResultsModel::Show(const TreeFinder& finder, std::vector<FindMatch> matches)
{
    beginResetModel();
    finder_ = &finder;
    matches_ = std::move(matches);
    endResetModel();
}

void FindResultsModel::Clear()
{
    beginResetModel();
    finder_ = nullptr;
    matches_.clear();
    // shrink_to_fit gives back the storage, which after a one-letter pattern can hold nearly every
    // member.
    matches_.shrink_to_fit();
    endResetModel();
}

void FindResultsModel::TextsChanged()
{
    // An empty list has nothing to redraw. Otherwise every row's display role is marked changed,
    // so the view asks for its text again.
    if (!matches_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole});
}

TreePath FindResultsModel::PathAt(int row) const
{
    return finder_->ShortestPath(matches_[static_cast<size_t>(row)]);
}

int FindResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(matches_.size());
}

QVariant FindResultsModel::data(const QModelIndex& index, int role) const
{
    // After Clear there is no finder, and every row answers with an empty value.
    if (!index.isValid() || !finder_ || index.row() >= rowCount()) return QVariant();
    if (role == Qt::DisplayRole) return ToQString(TreePathCopyText(PathAt(index.row()), context_()));
    if (role == Qt::ToolTipRole) {
        const TLibentry* entry = finder_->EntryOf(matches_[static_cast<size_t>(index.row())]);
        if (!entry || entry->Description.empty()) return QVariant();
        QStringList lines;
        // The description is split by PanelLines and joined again with newlines for the tooltip.
        for (const std::string& line : PanelLines(entry->Description)) lines << ToQString(line);
        return lines.join(QLatin1Char('\n'));
    }
    return QVariant();
}

} // namespace velmora
