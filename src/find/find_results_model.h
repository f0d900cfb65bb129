#pragma once

#include <QAbstractListModel>

#include <functional>
#include <vector>

#include "render/render_context.h"
#include "render/tree_find.h"

namespace velmora {

// The find bar's result list: one row per match of the last find, in the
// finder's order (shortest ways first). A one-letter pattern matches nearly
// every member of a large model, so a row costs nothing until it is shown:
// its path and text are made when the view asks for them, in the options of
// that moment.
class FindResultsModel : public QAbstractListModel {
    Q_OBJECT
public:
    // `context` gives the render options at the moment a text is asked for.
    explicit FindResultsModel(std::function<RenderContext()> context, QObject* parent = nullptr);

    // Shows `matches`, found by `finder`, which must stay as it is until the
    // next Show or Clear.
    void Show(const TreeFinder& finder, std::vector<FindMatch> matches);
    void Clear();
    // The display options changed: the rows' texts are made anew.
    void TextsChanged();

    // The first shortest path of the match in `row` (a valid row).
    TreePath PathAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The path as Copy gives it in the current language; the description of
    // the matched type or member as the tooltip.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::function<RenderContext()> context_;
    const TreeFinder* finder_ = nullptr;  // borrowed
    std::vector<FindMatch> matches_;
};

} // namespace velmora
