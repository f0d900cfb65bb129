#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "browser/command_guard.h"
#include "catalogue/catalogue_model.h"
#include "compare/comparison_marks.h"

class QAction;

namespace velmora {

class ObjectTreeModel;
class OtherVersion;
class Registry;
class RemovedList;
class TreePanel;

// What the comparison asks of the desktop.
struct ComparisonServices {
    // The open dialog: `start` is a folder or file, `selectedFilter` in and
    // out as the dialog's. An empty text when cancelled.
    std::function<QString(const QString& start, const QString& filters, QString* selectedFilter)> ChooseFile;
    // The registry through which a type library's imports are found.
    std::function<const Registry&()> SystemRegistry;
};

// The comparison room: File -> "Compare with..." reads another version of
// the object model (a catalogue file or a type library) and marks the tree
// against it, lists below the tree what only that version has, and
// "Clear comparison" ends it.
//
// It owns the other version; the marks also point into the shown catalogue,
// so they are let go of whenever the tree lets go of it and made again
// against the same version once the tree shows a catalogue again (after a
// load, or New).
class VersionComparison : public QObject {
    Q_OBJECT
public:
    // `model` is the shown object model, whose catalogue `tree` shows.
    VersionComparison(const CatalogueModel& model, TreePanel& tree, ComparisonServices services, CommandGuard guard,
                      QObject* parent = nullptr);
    ~VersionComparison() override;

    QAction* ComparewithAction() const { return comparewith_; }
    QAction* ClearcomparisonAction() const { return clearcomparison_; }
    // The list of what only the other version has; the main window lays it
    // out, and it shows while there is something in it.
    RemovedList* RemovedView() const { return removed_; }
    const ComparisonMarks& Marks() const { return marks_; }

    // "Compare with...": asks for the file, then compares with it.
    void ComparewithClick();
    // Compares the tree with the version in `fileName`. A file that cannot
    // be read leaves the comparison as it was.
    void CompareWith(const std::string& fileName);
    // "Clear comparison".
    void ClearcomparisonClick();

signals:
    // A text for the status line.
    void StatusChanged(const QString& text);

private:
    void TreeCleared();
    void TreePopulated();
    // The tree, the list and the menu show the marks as they are now.
    void ShowMarks();
    void ShowRemovedInPanel(const TypeDifference& type, const ItemDifference* member);
    void FocusType(const TypeDifference& type);
    void FollowTree();
    QString Summary() const;

    const CatalogueModel& model_;
    TreePanel& tree_;
    QPointer<ObjectTreeModel> treeModel_;
    ComparisonServices services_;
    CommandGuard guard_;
    std::unique_ptr<OtherVersion> other_;
    ComparisonMarks marks_;
    QPointer<RemovedList> removed_;
    QAction* comparewith_ = nullptr;
    QAction* clearcomparison_ = nullptr;
    QString filter_;  // the dialog keeps its filter between uses
};

} // namespace velmora
