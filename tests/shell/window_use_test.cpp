// The window as a user drives it: keys in the tree, the editor line kept in
// step, drops, display changes, filters, the status line, FILE arguments.
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include "shell/window_fixture.h"

namespace velmora::test {
namespace {

// Opens the window with the sample catalogue loaded and checks whether a row is fully visible.
class WindowUseTest : public WindowTest {
protected:
    // The small 420x240 size makes the tree overflow its viewport, so the tests below can scroll
    // it both ways.
    MainWindow& OpenSample()
    {
        MainWindow& w = Open();
        w.resize(420, 240);
        openAnswers_.push_back(QString::fromStdString(SourcePath("examples/sample-publisher.txt")));
        Action("loadfile")->trigger();
        Settle(20);
        return w;
    }
    ObjectTreeView* Tree() const { return window_->Browser().View(); }
    // A row counts as in view only when its whole height lies inside the viewport; the horizontal
    // position is checked separately through the scroll bar.
    bool InView(const QModelIndex& index) const
    {
        const QRect rect = Tree()->visualRect(index);
        return rect.isValid() && rect.top() >= 0 && rect.bottom() <= Tree()->viewport()->height();
    }
};

TEST_F(WindowUseTest, NoKeyOpensMoreThanOneLevel)
{
    OpenSample();
    ObjectTreeView* tree = Tree();
    tree->setFocus();
    const QModelIndex application = Path({"Application"});
    tree->setCurrentIndex(application);
    ObjectTreeModel* model = window_->Browser().TreeModel();
    for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::KeypadModifier}) {
        // Asterisk is tried both from the main keyboard and from the keypad, because the two
        // arrive with different modifiers.
        QTest::keyClick(tree, Qt::Key_Asterisk, modifiers);
        // Application's members are made (a type has them from the start);
        // nothing below them may be.
        for (int row = 0; row < model->rowCount(application); ++row)
            EXPECT_FALSE(tree->isExpanded(model->index(row, 0, application))) << row;
    }
    // Plus has to expand exactly the current node, and its child Documents has to stay closed.
    QTest::keyClick(tree, Qt::Key_Plus);
    EXPECT_TRUE(tree->isExpanded(application)) << "+ opens one level";
    const QModelIndex documents = Path({"Application", "Documents"});
    EXPECT_FALSE(tree->isExpanded(documents));
    QTest::keyClick(tree, Qt::Key_Minus);
    EXPECT_FALSE(tree->isExpanded(application));
}

TEST_F(WindowUseTest, KeyboardNavigationKeepsTheFocusedNodeInViewWithoutScrollingSideways)
{
    OpenSample();
    ObjectTreeView* tree = Tree();
    tree->setFocus();
    tree->setCurrentIndex(window_->Browser().TreeModel()->index(0, 0));
    // Starting at the first row with no sideways scroll, so any later change of the horizontal
    // value comes from the keys.
    tree->horizontalScrollBar()->setValue(0);
    for (int i = 0; i < 30; ++i) QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_TRUE(InView(tree->currentIndex())) << "Down";
    QTest::keyClick(tree, Qt::Key_End);
    EXPECT_TRUE(InView(tree->currentIndex())) << "End";
    QTest::keyClick(tree, Qt::Key_Home);
    EXPECT_TRUE(InView(tree->currentIndex())) << "Home";
    QTest::keyClick(tree, Qt::Key_PageDown);
    QTest::keyClick(tree, Qt::Key_PageDown);
    EXPECT_TRUE(InView(tree->currentIndex())) << "Page Down";
    EXPECT_EQ(tree->horizontalScrollBar()->value(), 0);
}

TEST_F(WindowUseTest, IncrementalSearchScrollsOnlyUpAndDown)
{
    OpenSample();
    ObjectTreeView* tree = Tree();
    // A deep node with a long text makes the view wider than the window.
    const QModelIndex deep = Path({"Document", "Stories", "Item", "TextFrames", "Item", "Paragraphs", "Item",
                                   "Characters", "Item", "FillColor"});
    ASSERT_TRUE(deep.isValid());
    // Without a view wider than its viewport, the check that the horizontal scroll stays at 0
    // would pass trivially.
    ASSERT_GT(tree->horizontalScrollBar()->maximum(), 0);
    tree->setFocus();
    tree->setCurrentIndex(window_->Browser().TreeModel()->index(0, 0));
    tree->horizontalScrollBar()->setValue(0);
    // Typed letters run the view's incremental search; "fillc" should match only the FillColor
    // node deep in the tree.
    QTest::keyClicks(tree, "fillc");
    ASSERT_EQ(tree->currentIndex(), deep);
    EXPECT_TRUE(InView(deep));
    EXPECT_EQ(tree->horizontalScrollBar()->value(), 0);
}

TEST_F(WindowUseTest, TheEditorLineFollowsEveryNodeFocusedInTheTree)
{
    OpenSample();
    QLineEdit* line = window_->Editor().Edit1();
    ObjectTreeView* tree = Tree();
    tree->setFocus();
    tree->setCurrentIndex(Path({"Application", "Documents"}));
    EXPECT_EQ(line->text(), "app.documents");
    EXPECT_EQ(line->cursorPosition(), 0) << "the program's text leaves the caret at the start";
    tree->setCurrentIndex(Path({"Application", "ActiveDocument"}));
    EXPECT_EQ(line->text(), "app.activeDocument");
    // Switching the display to full names has to rewrite the line for the node that is still
    // current.
    Action("VisB")->trigger();
    EXPECT_EQ(line->text(), "Application.ActiveDocument");
    EXPECT_EQ(line->cursorPosition(), 0);
}

TEST_F(WindowUseTest, ANodeDroppedOnTheEditorLineLeavesItsTextOnce)
{
    OpenSample();
    QLineEdit* line = window_->Editor().Edit1();
    ObjectTreeView* tree = Tree();
    const QModelIndex documents = Path({"Application", "Documents"});
    // The press that starts the drag focuses the node, which writes its path.
    tree->setCurrentIndex(documents);
    ASSERT_EQ(line->text(), "app.documents");
    // The model's mimeData returns a new object, which the test owns and frees.
    std::unique_ptr<QMimeData> data(window_->Browser().TreeModel()->mimeData({documents}));
    // A drag seen by the line: entering, moving over it, dropping.
    const QPoint at(line->width() - 2, line->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &move);
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &drop);
    // The node's text was already in the line, and the drop adds only the separator, so the text
    // is not inserted a second time.
    EXPECT_EQ(line->text(), "app.documents;");
}

TEST_F(WindowUseTest, TheColumnFollowsTextsThatADisplayChangeMakesLonger)
{
    OpenSample();
    ObjectTreeView* tree = Tree();
    // Both options are switched on, the root is expanded, and then both are switched off again.
    // This lays out rows under one display and then changes it twice.
    Action("Showparameters")->trigger();
    Action("Showresult")->trigger();
    tree->expand(Path({"Application"}));
    Settle(20);
    Action("Showparameters")->trigger();
    Action("Showresult")->trigger();
    // The full-name display makes the texts longer still; every visible row's rectangle then has
    // to be at least as wide as its size hint.
    Action("VisB")->trigger();
    Settle(20);
    // Walks only the rows the view currently lays out, from the top row downwards.
    for (QModelIndex index = tree->indexAt(QPoint(1, 1)); index.isValid(); index = tree->indexBelow(index))
        EXPECT_GE(tree->visualRect(index).width(), tree->sizeHintForIndex(index).width())
            << window_->Browser().TreeModel()->data(index).toString().toStdString();
}

TEST_F(WindowUseTest, AFilterThatHidesTheFocusedNodeMovesTheFocusToItsShownAncestor)
{
    OpenSample();
    ObjectTreeView* tree = Tree();
    const QModelIndex close = Path({"Application", "ActiveDocument", "Close"});
    ASSERT_TRUE(close.isValid());
    tree->setCurrentIndex(close);
    Action("Hidefunctions")->trigger();
    // The hidden function's nearest visible ancestor becomes the current node.
    EXPECT_EQ(tree->currentIndex(), Path({"Application", "ActiveDocument"}));
    // A second trigger turns the filter off again, so the second half of the test starts
    // unfiltered.
    Action("Hidefunctions")->trigger();

    const QModelIndex constant = Path({"idSaveOptions", "idYes"});
    ASSERT_TRUE(constant.isValid());
    tree->setCurrentIndex(constant);
    Action("Hideconstants")->trigger();
    EXPECT_FALSE(tree->currentIndex().isValid()) << "a hidden type has no shown ancestor";
}

TEST_F(WindowUseTest, MenusLeaveTheStatusLineAlone)
{
    MainWindow& w = OpenSample();
    w.statusBar()->showMessage(QStringLiteral("Done"));
    // What a menu does when the mouse passes over its entries.
    for (QAction* action : w.LoadMenu()->actions()) action->showStatusText(w.menuBar());
    // The text shown before the menu was passed over has to survive every entry's status text.
    EXPECT_EQ(w.StatusText(), "Done");
}

TEST_F(WindowUseTest, ARelativeFileIsRememberedWithItsWholePath)
{
    // A minimal catalogue with CRLF line endings, written into the test's folder.
    const std::string file = WriteCatalogue("model.txt", CrLfLines({"Title", "A", "", "0"}));
    const QString before = QDir::currentPath();
    // The working directory is switched so that "model.txt" resolves against the test's folder. It
    // is restored straight after Open, before any expectation can end the test.
    QDir::setCurrent(QString::fromStdString(dir_.Path().string()));
    MainWindow& w = Open(QStringLiteral("model.txt"));
    QDir::setCurrent(before);
    EXPECT_EQ(w.Model().CatalogueFileName, file);
    EXPECT_TRUE(errors_.isEmpty());
}

} // namespace
} // namespace velmora::test
