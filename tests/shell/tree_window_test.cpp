// The object tree in the window: loads, filters, lazy expansion, search.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "shell/window_fixture.h"

namespace velmora::test {
namespace {

// Application with a method and a property, two enumeration types, a type
// whose name only looks like one, and a type that returns itself.
inline const std::string kSmall = CrLfLines({
    "Small Model",
    "Application", "The app", "2",
    "Close", "1", "", "Closes / it", "void", "0",
    "Name", "4", "", "The name", "string", "0",
    "IdentityMatrix", "", "0",
    "Node", "A node", "2",
    "Next", "6", "", "The next node", "Node", "0",
    "Value", "0", "", "", "string", "0",
    "idKind", "", "1",
    "idOne", "0", "$00000001;", "", "const", "0",
    "idOther", "", "0",
});

using TreeWindowTest = WindowTest;

// Filters work by hiding rows in the view, so each top-level row is checked against isRowHidden.
std::vector<std::string> ShownRoots(MainWindow& w)
{
    std::vector<std::string> names;
    ObjectTreeModel* model = w.Browser().TreeModel();
    for (int row = 0; row < model->rowCount(); ++row)
        if (!w.Browser().View()->isRowHidden(row, QModelIndex())) names.push_back(model->NameOf(model->index(row, 0)));
    return names;
}

// Each push to openAnswers_ is the file dialog's answer to the next loadfile trigger. The loaded
// title decides which Load entry is marked, and a title naming no entry clears every mark; 'Adobe
// InCopy CS2 Type Library' marks InCopyCS2, not CS2.
TEST_F(TreeWindowTest, LoadFileMarksTheLoadEntryFromTheBottomUp)
{
    MainWindow& w = Open();
    struct Case {
        const char* title;
        const char* marked;  // nullptr: none
    };
    const Case cases[] = {
        {"Adobe InDesign CS3 Type Library", "InDesignCS31"},
        {"InDesign CS", "CS"},
        {"Adobe InCopy CS2 Type Library", "InCopyCS2"},
        {"Sample Publisher", nullptr},
    };
    for (const Case& c : cases) {
        const std::string file = WriteCatalogue("t.txt", CrLfLines({c.title, "A", "", "0"}));
        openAnswers_.push_back(QString::fromStdString(file));
        Action("loadfile")->trigger();
        EXPECT_EQ(w.windowTitle().toStdString(), c.title);
        for (const char* name : {"CS", "CS2", "InCopyCS2", "InDesignCS31", "Loadtylibmanually1"})
            EXPECT_EQ(Action(name)->isChecked(), c.marked && std::string(name) == c.marked) << c.title << " " << name;
        EXPECT_EQ(w.Model().CatalogueFileName, file);
    }
    EXPECT_TRUE(errors_.isEmpty());
}

// The second file fails on the count 'x' after two types were read. There is one error and an
// empty tree, but the title and CatalogueFileName stay those of the earlier good file, and the
// status line stays on its loading text.
TEST_F(TreeWindowTest, AFailedLoadLeavesAnEmptyTreeAndSaysWhy)
{
    MainWindow& w = Open();
    const std::string good = WriteCatalogue("good.txt", kSmall);
    openAnswers_.push_back(QString::fromStdString(good));
    Action("loadfile")->trigger();
    const std::string bad = WriteCatalogue("bad.txt", CrLfLines({"Bad Title", "A", "", "0", "B", "", "x"}));
    openAnswers_.push_back(QString::fromStdString(bad));
    Action("loadfile")->trigger();
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_EQ(errors_[0], "'x' is not a valid integer value");
    EXPECT_EQ(w.Browser().TreeModel()->rowCount(), 0);
    EXPECT_EQ(w.StatusText(), "Loading and initializing...");
    EXPECT_EQ(w.windowTitle(), "Small Model");
    EXPECT_EQ(w.Model().CatalogueFileName, good);
    EXPECT_EQ(w.Model().Catalogue.Count(), 2) << "what was read stays, unlinked";
}

// Saving writes back exactly the bytes of kSmall, CRLF endings included, and switches
// CatalogueFileName to the new file.
TEST_F(TreeWindowTest, SaveFileWritesTheCatalogueUnderTheChosenName)
{
    MainWindow& w = Open();
    openAnswers_.push_back(QString::fromStdString(WriteCatalogue("in.txt", kSmall)));
    Action("loadfile")->trigger();
    const std::string out = dir_.File("out.txt");
    saveAnswers_.push_back(QString::fromStdString(out));
    w.SavefileClick(Action("Savefile"));
    EXPECT_EQ(ReadBytes(out), kSmall);
    EXPECT_EQ(w.Model().CatalogueFileName, out);
}

// The two filters are independent. Hiding constants hides the two id types but not IdentityMatrix,
// and hiding methods hides Close without changing the roots. Switching either filter back shows
// only its own nodes again.
TEST_F(TreeWindowTest, EachFilterChangesOnlyItsOwnNodes)
{
    MainWindow& w = Open();
    openAnswers_.push_back(QString::fromStdString(WriteCatalogue("small.txt", kSmall)));
    Action("loadfile")->trigger();
    const QModelIndex close = Path({"Application", "Close"});
    ASSERT_TRUE(close.isValid());

    Action("Hideconstants")->trigger();
    EXPECT_EQ(ShownRoots(w), (std::vector<std::string>{"Application", "IdentityMatrix", "Node"}));
    Action("Hidefunctions")->trigger();
    EXPECT_TRUE(w.Browser().View()->isRowHidden(close.row(), close.parent()));
    EXPECT_EQ(ShownRoots(w), (std::vector<std::string>{"Application", "IdentityMatrix", "Node"}));
    Action("Hideconstants")->trigger();
    EXPECT_EQ(ShownRoots(w).size(), 5u);
    EXPECT_TRUE(w.Browser().View()->isRowHidden(close.row(), close.parent())) << "methods stay hidden";
    Action("Hidefunctions")->trigger();
    EXPECT_FALSE(w.Browser().View()->isRowHidden(close.row(), close.parent()));
}

// With HideFunctions already on from the settings, rows created by a later load come up hidden
// without the action being triggered.
TEST_F(TreeWindowTest, MembersMadeLaterFollowTheMethodFilter)
{
    WriteSettings("[Options]\nHideFunctions=1\n");
    MainWindow& w = Open();
    openAnswers_.push_back(QString::fromStdString(WriteCatalogue("small.txt", kSmall)));
    Action("loadfile")->trigger();
    const QModelIndex close = Path({"Application", "Close"});
    ASSERT_TRUE(close.isValid());
    EXPECT_TRUE(w.Browser().View()->isRowHidden(close.row(), close.parent()));
}

// Next returns Node, so the tree could nest without end; children are made only when a node is
// first expanded, each level then holding Next and Value. The first expansion also shows New, and
// expanding a node a second time adds no second set of children.
TEST_F(TreeWindowTest, ASelfReturningTypeOpensLevelAfterLevel)
{
    MainWindow& w = Open();
    openAnswers_.push_back(QString::fromStdString(WriteCatalogue("small.txt", kSmall)));
    Action("loadfile")->trigger();
    EXPECT_FALSE(w.NewBtn()->isVisible());

    ObjectTreeModel* model = w.Browser().TreeModel();
    QModelIndex node = Path({"Node"});
    w.Browser().View()->expand(node);
    EXPECT_TRUE(w.NewBtn()->isVisible()) << "the first expansion shows New";
    for (int level = 1; level <= 5; ++level) {
        node = model->index(0, 0, node);  // Next
        ASSERT_TRUE(node.isValid()) << level;
        EXPECT_EQ(TextOf(node), "next: node; readonly");
        EXPECT_TRUE(model->hasChildren(node));
        EXPECT_FALSE(model->ChildrenMade(node)) << "made only when opened, level " << level;
        w.Browser().View()->expand(node);
        EXPECT_EQ(model->rowCount(node), 2) << level;
    }
    EXPECT_EQ(ObjectTreeModel::LevelOf(node), 5);

    // Closing and opening again adds nothing.
    w.Browser().View()->collapse(node);
    w.Browser().View()->expand(node);
    EXPECT_EQ(model->rowCount(node), 2);
    const QModelIndex value = model->index(1, 0, node);
    EXPECT_FALSE(model->hasChildren(value)) << "a string has no members";
}

// FindVisible matches the start of shown texts in any case, so 'DOC' finds 'document', and it
// skips rows hidden by a filter or lying under a collapsed parent. Typing into the focused tree
// moves the current index the same way.
TEST_F(TreeWindowTest, IncrementalSearchComparesTheStartOfVisibleTexts)
{
    MainWindow& w = Open();
    openAnswers_.push_back(QString::fromStdString(test::SourcePath("examples/sample-publisher.txt")));
    Action("loadfile")->trigger();
    ObjectTreeView* tree = w.Browser().View();
    tree->setFocus();
    const QModelIndex first = w.Browser().TreeModel()->index(0, 0);
    tree->setCurrentIndex(first);

    EXPECT_EQ(TextOf(tree->FindVisible("DOC", first)), "document");
    EXPECT_EQ(TextOf(tree->FindVisible("documents", first)), "documents");
    EXPECT_FALSE(tree->FindVisible("documentsx", first).isValid()) << "longer than every text";

    QTest::keyClicks(tree, "doc");
    EXPECT_EQ(TextOf(tree->currentIndex()), "document");

    Action("Hideconstants")->trigger();
    EXPECT_FALSE(tree->FindVisible("SaveOptions", first).isValid()) << "hidden nodes are never found";
    EXPECT_FALSE(tree->FindVisible("quit", first).isValid()) << "nodes under a closed node are not shown";
    tree->expand(first);
    EXPECT_TRUE(tree->FindVisible("quit", first).isValid());
}

} // namespace
} // namespace velmora::test

namespace velmora::test {
namespace {

// Triggering the manual entry when the dialog gives no file still clears the catalogue and the
// tree, names the library after the entry's caption, shows Save and marks the entry.
TEST_F(TreeWindowTest, CancellingTheManualLoadLeavesAnEmptyCatalogue)
{
    MainWindow& w = Open();
    openAnswers_.push_back(QString::fromStdString(WriteCatalogue("small.txt", kSmall)));
    Action("loadfile")->trigger();
    ASSERT_GT(w.Browser().TreeModel()->rowCount(), 0);
    // Set to a value no load here gives, so a prefix left unchanged can be seen.
    w.Model().TypePrefix = "Ps";

    Action("Loadtylibmanually1")->trigger();  // the dialog answers nothing: cancelled
    EXPECT_EQ(w.Model().Catalogue.Count(), 0);
    EXPECT_EQ(w.Browser().TreeModel()->rowCount(), 0);
    EXPECT_EQ(w.Model().LibraryTitle, "Load typelib manually");
    EXPECT_EQ(w.Model().TypePrefix, "Ps") << "the manual entry's caption names no product";
    EXPECT_TRUE(Action("Savefile")->isVisible());
    EXPECT_TRUE(Action("Loadtylibmanually1")->isChecked());
    EXPECT_TRUE(errors_.isEmpty());
}

// A .tlb file whose content is not a type library loads nothing through the manual entry, reports
// no error, and leaves the title at 'Velmora'.
TEST_F(TreeWindowTest, AFileThatIsNoTypeLibraryLoadsNothingAndSaysNothing)
{
    MainWindow& w = Open();
    openAnswers_.push_back(QString::fromStdString(WriteCatalogue("fake.tlb", "MSFT but not really")));
    Action("Loadtylibmanually1")->trigger();
    EXPECT_EQ(w.Model().Catalogue.Count(), 0);
    EXPECT_TRUE(errors_.isEmpty());
    EXPECT_EQ(w.windowTitle(), "Velmora");
}

} // namespace
} // namespace velmora::test
