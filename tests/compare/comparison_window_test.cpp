// The window compared with another version of its model: the marks on the
// tree, wherever a list is opened, the list of what only the other version
// has, and a comparison that outlives loads and New without pointing into a
// catalogue that is gone.
#include <QBrush>
#include <QFont>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>

#include "browser/text_conversion.h"
#include "compare/removed_list.h"
#include "compare/version_comparison.h"
#include "shell/window_fixture.h"

namespace velmora::test {
namespace {

std::string Version(const char* name)
{
    return std::string(VELMORA_TEST_DATA_DIR) + "/compare/" + name;
}

enum class Mark { None, Added, Changed, Contains };

class ComparisonWindowTest : public WindowTest {
protected:
    // publisher-2 shown, compared with publisher-1, in Visual Basic.
    MainWindow& OpenCompared()
    {
        MainWindow& w = Open();
        Action("VisB")->trigger();
        LoadFile(Version("publisher-2.txt"));
        CompareWith(Version("publisher-1.txt"));
        return w;
    }
    void LoadFile(const std::string& file)
    {
        openAnswers_.push_back(ToQString(file));
        Action("loadfile")->trigger();
        Settle(20);
    }
    void CompareWith(const std::string& file)
    {
        openAnswers_.push_back(ToQString(file));
        Action("Comparewith")->trigger();
        Settle(20);
    }

    ObjectTreeModel* Model() const { return window_->Browser().TreeModel(); }
    RemovedList* Removed() const { return window_->Comparison().RemovedView(); }

    // The mark as the node's colour and font show it.
    Mark MarkOf(const QModelIndex& index) const
    {
        const QVariant colour = Model()->data(index, Qt::ForegroundRole);
        const QFont font = Model()->data(index, Qt::FontRole).value<QFont>();
        if (!colour.isValid()) return Mark::None;
        if (font.bold()) return Mark::Added;
        return font.italic() ? Mark::Changed : Mark::Contains;
    }
    std::string Tip(const QModelIndex& index) const
    {
        return FromQString(Model()->data(index, Qt::ToolTipRole).toString());
    }
    std::string Panel() const { return FromQString(window_->Browser().Memo()->toPlainText()); }

    std::vector<std::string> RemovedTexts() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Removed()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* top = Removed()->topLevelItem(i);
            texts.push_back(FromQString(top->text(0)));
            for (int j = 0; j < top->childCount(); ++j) texts.push_back("  " + FromQString(top->child(j)->text(0)));
        }
        return texts;
    }
};

TEST_F(ComparisonWindowTest, MarksAddedAndChangedMembersOfAnOpenedTypeWithTheOldValues)
{
    OpenCompared();
    EXPECT_EQ(window_->StatusText(), "Compared with publisher-1.txt: types 1 added, 1 removed, 3 changed; "
                                     "members 2 added, 2 removed, 8 changed");
    const QModelIndex application = Path({"Application"});
    EXPECT_EQ(MarkOf(application), Mark::Contains);
    EXPECT_EQ(Tip(application),
              "Members of Application: 1 added, 1 removed, 4 changed\nOnly in publisher-1.txt: Quit");
    EXPECT_EQ(MarkOf(Path({"Story"})), Mark::Added);
    EXPECT_EQ(MarkOf(Path({"idKind"})), Mark::Contains);

    // Expanding the type makes its members, each marked as it comes.
    const QModelIndex added = Path({"Application", "ActiveDocument"});
    const QModelIndex changed = Path({"Application", "Version"});
    ASSERT_TRUE(window_->Browser().View()->isExpanded(application));
    EXPECT_EQ(MarkOf(added), Mark::Added);
    // It returns a type that differs: the tooltip says what that type lost.
    EXPECT_EQ(Tip(added), "Not in publisher-1.txt\n\nMembers of Document: 1 added, 1 removed, 3 changed\n"
                          "Only in publisher-1.txt: Print");
    EXPECT_EQ(MarkOf(changed), Mark::Changed);
    EXPECT_EQ(Tip(changed), "In publisher-1.txt:\nread-only: yes");
    EXPECT_EQ(Tip(Path({"Application", "Open"})),
              "In publisher-1.txt:\nparameter names: path\nparameter types: string\noptional count: 0");

    // The panel shows the same below the node's description.
    window_->Browser().View()->setCurrentIndex(changed);
    EXPECT_EQ(Panel(), "The version\n\nIn publisher-1.txt:\nread-only: yes");

    // The view shows the marks as the node's tooltip.
    ObjectTreeView* view = window_->Browser().View();
    const QPoint at = view->visualRect(changed).center();
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &help);
    EXPECT_EQ(FromQString(QToolTip::text()), "In publisher-1.txt:\nread-only: yes");
    QToolTip::hideText();
}

TEST_F(ComparisonWindowTest, MarksFollowTheListWhereverItIsOpened)
{
    OpenCompared();
    // Document's members below the member that returns a Document.
    EXPECT_EQ(MarkOf(Path({"Application", "ActiveDocument", "Name"})), Mark::Changed);
    EXPECT_EQ(Tip(Path({"Application", "ActiveDocument", "Name"})), "In publisher-1.txt:\nresult type: string");
    EXPECT_EQ(MarkOf(Path({"Application", "ActiveDocument", "Close"})), Mark::None);
    EXPECT_EQ(Tip(Path({"Application", "ActiveDocument", "Close"})), "");
    // A member that returns a changed type is not marked for it, but says
    // what its type lost.
    const QModelIndex active = Path({"Application", "ActiveDocument"});
    EXPECT_TRUE(Tip(active).ends_with("Only in publisher-1.txt: Print")) << Tip(active);
    // The members of a type that only this version has are as new as it is.
    EXPECT_EQ(MarkOf(Path({"Story", "Text"})), Mark::Added);
}

TEST_F(ComparisonWindowTest, ListsWhatOnlyTheOtherVersionHasUnderItsTypeFollowingTheTree)
{
    OpenCompared();
    EXPECT_TRUE(Removed()->isVisible());
    EXPECT_EQ(Removed()->headerItem()->text(0), "Only in publisher-1.txt");
    EXPECT_EQ(RemovedTexts(), std::vector<std::string>({"Application", "  Quit", "Document", "  Print", "Legacy"}));
    EXPECT_TRUE(Removed()->topLevelItem(0)->child(0)->font(0).strikeOut());

    window_->Browser().View()->setCurrentIndex(Path({"Application", "ActiveDocument", "Close"}));
    ASSERT_NE(Removed()->currentItem(), nullptr);
    EXPECT_EQ(Removed()->currentItem()->text(0), "Document");

    // The texts follow the language.
    Action("JavaScript")->trigger();
    EXPECT_EQ(Removed()->topLevelItem(0)->child(0)->text(0), "quit()");

    // Choosing a removed member shows what the other version said of it.
    Removed()->setFocus();
    Removed()->setCurrentItem(Removed()->topLevelItem(1)->child(0));
    EXPECT_EQ(Panel(), "Only in publisher-1.txt\n\nPrints the document");
}

TEST_F(ComparisonWindowTest, TheComparisonOutlivesLoadsAndNewUntilCleared)
{
    OpenCompared();
    // New makes the tree again: the marks come back with it.
    window_->NewBtn()->click();
    EXPECT_EQ(MarkOf(Path({"Application", "Version"})), Mark::Changed);

    // Another catalogue is compared with the same version.
    LoadFile(Version("publisher-1.txt"));
    EXPECT_EQ(MarkOf(Path({"Application"})), Mark::None);
    EXPECT_FALSE(Removed()->isVisible());
    const std::string bad = WriteCatalogue("bad.txt", "T\r\nA\r\n\r\nmany\r\n");
    LoadFile(bad);
    EXPECT_EQ(errors_.size(), 1);
    EXPECT_EQ(Model()->rowCount(), 0);
    LoadFile(Version("publisher-2.txt"));
    EXPECT_EQ(MarkOf(Path({"Application", "Version"})), Mark::Changed);

    // A version that cannot be read leaves the comparison as it was.
    CompareWith(dir_.File("missing.txt"));
    EXPECT_EQ(errors_.size(), 2);
    EXPECT_EQ(MarkOf(Path({"Application", "Version"})), Mark::Changed);
    CompareWith(bad);
    EXPECT_EQ(errors_.size(), 3);
    EXPECT_TRUE(Removed()->isVisible());

    ASSERT_TRUE(Action("Clearcomparison")->isEnabled());
    Action("Clearcomparison")->trigger();
    EXPECT_EQ(MarkOf(Path({"Application", "Version"})), Mark::None);
    EXPECT_EQ(Tip(Path({"Application", "Version"})), "");
    EXPECT_FALSE(Removed()->isVisible());
    EXPECT_FALSE(Action("Clearcomparison")->isEnabled());
    window_->NewBtn()->click();
    EXPECT_EQ(MarkOf(Path({"Application", "Version"})), Mark::None);
}

TEST_F(ComparisonWindowTest, ReadsATypeLibraryAsTheLoadCommandDoes)
{
    const std::string library = std::string(VELMORA_FIXTURE_DIR) + "/catalogue.tlb";
    Open(ToQString(library));
    ASSERT_GT(Model()->rowCount(), 0);
    CompareWith(library);
    EXPECT_EQ(window_->StatusText(), "No differences from catalogue.tlb");
    CompareWith(std::string(VELMORA_FIXTURE_DIR) + "/catalogue-next.tlb");
    EXPECT_TRUE(window_->StatusText().startsWith("Compared with catalogue-next.tlb: ")) << FromQString(window_->StatusText());
    EXPECT_TRUE(errors_.isEmpty()) << FromQString(errors_.join('\n'));

    // A file that starts like a program file but carries no library.
    const std::string program = WriteCatalogue("program.dll", "MZ and nothing else");
    CompareWith(program);
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_TRUE(errors_[0].contains(ToQString(program))) << FromQString(errors_[0]);
}

} // namespace
} // namespace velmora::test
