// The completion pop-up in the window, driven with keys and clicks as a user
// drives it, over a small model whose Place takes two enumerations.
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>

#include <algorithm>
#include <memory>

#include "editor/completion_geometry.h"
#include "editor/completion_popup.h"
#include "editor/follow_indicator.h"
#include "shell/window_fixture.h"

namespace velmora::test {
namespace {

// Application: Place (Shade, Kind), Save (Format: idWidgetShade), the
// property Shade; idWidgetKind (Round, Square), idWidgetShade (Dark, Light).
const char* const kShapes[] = {
    "InDesign Shapes",
    "Application", "The application", "3",
    "Place", "1", "Shade|Kind;idWidgetShade|idWidgetKind", "Places a widget", "void", "0",
    "Save", "1", "Format;idWidgetShade", "Saves in a shade", "void", "0",
    "Shade", "0", "", "The shade of new widgets", "idWidgetShade", "0",
    "idWidgetKind", "Kinds of widget", "2",
    "idRound", "0", "$1;", "A round widget", "const", "0",
    "idSquare", "0", "$2;", "A square widget", "const", "0",
    "idWidgetShade", "Shades of widget", "2",
    "idDark", "0", "$1;", "A dark widget", "const", "0",
    "idLight", "0", "$2;", "A light widget", "const", "0",
};

// Opens the shapes catalogue for typing in a given script language and gives short handles to the
// editor line, the object tree, the pop-up and the pop-up's own tree view VT2, plus the keys and
// clicks the tests drive them with.
class CompletionPopupTest : public WindowTest {
protected:
    MainWindow& OpenShapes(const char* language)
    {
        std::string text;
        // Each entry of kShapes becomes one CRLF-terminated line of the catalogue file handed to
        // the window.
        for (const char* line : kShapes) text += std::string(line) + "\r\n";
        return OpenForTyping(WriteCatalogue("shapes.txt", text), language);
    }
    QLineEdit* Line() const { return window_->Editor().Edit1(); }
    ObjectTreeView* Tree() const { return window_->Browser().View(); }
    CompletionPopup& Popup() const { return window_->Popup(); }
    ObjectTreeView* VT2() const { return Popup().VT2(); }
    QString FocusedEntry() const { return VT2()->currentIndex().data().toString(); }
    // Counts the model's CompletionList, the heading copies the pop-up shows; it drops to 0 once
    // the pop-up is hidden.
    int Headings() const { return window_->Model().CompletionList.Count(); }
    // Sent to whichever widget has the focus, so from the editor line it moves the focus into the
    // pop-up.
    void ShiftTab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier); }
    void Press(Qt::Key key) { QTest::keyClick(VT2(), key); }
    void ClickNode(const QModelIndex& index)
    {
        // Clicks the middle of the node's visual rect, in viewport coordinates, as a user would.
        QTest::mouseClick(VT2()->viewport(), Qt::LeftButton, Qt::NoModifier, VT2()->visualRect(index).center());
    }
};

TEST_F(CompletionPopupTest, BothParametersOfAMethodAreFilledFromThePopUpWithTheKeyboard)
{
    struct Case {
        const char* language;
        const char* filled;
    } cases[] = {
        {"VisB", "Application.Place(idLight, idRound)"},
        {"Delphi", "app.Place(idLight, idRound)"},
        {"JavaScript", "app.place(WidgetShade.light, WidgetKind.round)"},
    };
    // Each language opens a fresh window, and the window is reset at the end, so no state carries
    // over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        OpenShapes(c.language);
        // The typed "app.pl(" expands to Application.Place( in VisB, and the pop-up offers one
        // heading for each of Place's two enumeration parameters.
        QTest::keyClicks(Line(), "app.pl(");
        ASSERT_TRUE(Popup().IsShown());
        EXPECT_EQ(Headings(), 2);
        ShiftTab();
        ASSERT_TRUE(VT2()->hasFocus());
        // JavaScript entries show the constant without its prefix, so the focused entry reads
        // "dark".
        EXPECT_EQ(FocusedEntry().section(' ', 0, 0), c.language == std::string("JavaScript") ? "dark" : "idDark");
        Press(Qt::Key_Down);
        // Down then Return picks idLight, the first heading's second entry, as the expected lines
        // show.
        Press(Qt::Key_Return);
        EXPECT_TRUE(VT2()->hasFocus()) << "the next parameter's values follow";
        Press(Qt::Key_Down);  // over the second heading to its first entry
        Press(Qt::Key_Return);
        EXPECT_TRUE(Line()->hasFocus());
        // After the last heading the caret stands at the end of the line, ready for the closing
        // bracket.
        EXPECT_EQ(Line()->cursorPosition(), Line()->text().size());
        EXPECT_FALSE(Popup().IsShown()) << "no assignment: the click's reading hides it";
        QTest::keyClick(Line(), ')');
        EXPECT_EQ(Line()->text(), c.filled);
        EXPECT_FALSE(window_->Editor().State().InBrackets);
        window_.reset();
    }
}

TEST_F(CompletionPopupTest, TheArrowsMoveBetweenEntriesAndTheStatusLineDescribesThem)
{
    MainWindow& w = OpenShapes("VisB");
    QTest::keyClicks(Line(), "app.pl(");
    ShiftTab();
    // Shift+Tab focuses the first entry under the first heading, and the status line shows that
    // entry's description.
    EXPECT_EQ(FocusedEntry(), "idDark (const: $1)");
    EXPECT_EQ(w.StatusText(), "A dark widget");
    Press(Qt::Key_Up);
    EXPECT_EQ(FocusedEntry(), "idDark (const: $1)") << "the first heading never takes the focus";
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    // Two Downs from idDark go to idLight, then over the second heading to idRound.
    EXPECT_EQ(FocusedEntry(), "idRound (const: $1)") << "from the last entry to the next heading's first";
    Press(Qt::Key_Up);
    EXPECT_EQ(FocusedEntry(), "idLight (const: $2)") << "back over the heading to the previous heading's last";
    Press(Qt::Key_End);
    Press(Qt::Key_Home);
    // End then Home must land on the first entry again, not on the first heading.
    EXPECT_EQ(FocusedEntry(), "idDark (const: $1)");
    // A heading other than the first may be clicked; it chooses nothing.
    const QModelIndex kind = VT2()->model()->index(1, 0);
    ClickNode(kind);
    EXPECT_EQ(VT2()->currentIndex(), kind);
    EXPECT_EQ(w.StatusText(), "Kinds of widget");
    ClickNode(VT2()->model()->index(0, 0));
    // The focus stays on the second heading, and the editor line is untouched because a heading
    // chooses nothing.
    EXPECT_EQ(VT2()->currentIndex(), kind) << "a click on the first heading is refused";
    EXPECT_EQ(Line()->text(), "Application.Place(");
    EXPECT_TRUE(VT2()->hasFocus());
    // Tab goes back to the editor; leaving it hides the pop-up and clears
    // the description.
    QTest::keyClick(VT2(), Qt::Key_Tab);
    EXPECT_TRUE(Line()->hasFocus());
    // Typing the bracket in the editor ends the parameter list, which hides the pop-up and clears
    // its headings and the status line.
    QTest::keyClick(Line(), ')');
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(Headings(), 0);
    EXPECT_EQ(w.StatusText(), "");
}

TEST_F(CompletionPopupTest, ThePopUpFitsItsNodesAndStandsOnTheTreesBottomEdgeWhenOpenedFromTheEditor)
{
    OpenShapes("VisB");
    QTest::keyClicks(Line(), "app.pl(");
    ASSERT_TRUE(Popup().IsShown());
    const QRect g = VT2()->geometry();
    EXPECT_EQ(g.left(), kCompletionLeft);
    EXPECT_EQ(g.width(), kCompletionWidth);
    // Two headings with two constants each make six rows, and the pop-up's bottom edge is the
    // tree's.
    EXPECT_EQ(g.height(), 6 * kCompletionNodeHeight + 4);
    EXPECT_EQ(g.top() + g.height(), Tree()->height());
    // Exactly the nodes: the last one ends where the frame begins.
    const QModelIndex last = VT2()->model()->index(1, 0, VT2()->model()->index(1, 0));
    EXPECT_EQ(VT2()->visualRect(last).bottom() + 1, VT2()->viewport()->height());
    EXPECT_EQ(VT2()->visualRect(last).top(), 5 * kCompletionNodeHeight);

    // Shown, it is not filled anew, not even for another node.
    Popup().ShowCompletion(Path({"Application", "Shade"}));
    // The heading count and geometry still match the Place pop-up, so the request for Shade was
    // ignored.
    EXPECT_EQ(Headings(), 2);
    EXPECT_EQ(VT2()->geometry(), g);
}

TEST_F(CompletionPopupTest, AWindowMadeSmallerOrLargerKeepsThePopUpOnTheTreesBottomEdge)
{
    MainWindow& w = OpenShapes("VisB");
    QTest::keyClicks(Line(), "app.pl(");
    ASSERT_TRUE(Popup().IsShown());
    const int fullHeight = VT2()->height();
    const QSize size = w.size();
    // As small as the window goes, then larger than at the start.
    for (const int windowHeight : {1, size.height() + 200}) {
        // A height of 1 shrinks the window as far as it goes; the second height grows it past its
        // start.
        w.resize(size.width(), windowHeight);
        // The short wait lets the resize reach the layout before the tree height is read.
        QTest::qWait(20);
        const int treeHeight = Tree()->height();
        if (windowHeight == 1) {
            ASSERT_LT(treeHeight, fullHeight) << "the window no longer cuts the pop-up";
        }
        EXPECT_EQ(VT2()->geometry().bottom() + 1, treeHeight);
        EXPECT_EQ(VT2()->height(), std::min(fullHeight, treeHeight)) << "cut to the area, and whole again";
        // The scroll bar is forced on exactly when the tree is shorter than the full pop-up.
        EXPECT_EQ(VT2()->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, treeHeight < fullHeight);
    }
}

TEST_F(CompletionPopupTest, OpenedFromTheTreeItStandsUnderTheFocusedNode)
{
    OpenShapes("VisB");
    // With the tree focused, setting its current node to Save opens the pop-up for Save's shade
    // parameter.
    Tree()->setFocus();
    const QModelIndex save = Path({"Application", "Save"});
    Tree()->setCurrentIndex(save);
    ASSERT_TRUE(Popup().IsShown());
    const QRect node = Tree()->visualRect(save);
    // The pop-up's top is one pixel below the node's bottom, mapped from the viewport into the
    // tree's coordinates.
    EXPECT_EQ(VT2()->y(), Tree()->viewport()->mapTo(Tree(), node.bottomLeft()).y() + 1);
    // A press in the tree closes it (and the press focuses a node anew).
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, Tree()->viewport()->height() - 3));
    EXPECT_FALSE(Popup().IsShown());
}

TEST_F(CompletionPopupTest, AValueChosenForAPropertyIsAssignedAndAnotherChoiceReplacesIt)
{
    OpenShapes("VisB");
    // The typed "app.sh=" expands to the Shade property with a spaced operator, making this an
    // assignment.
    QTest::keyClicks(Line(), "app.sh=");
    ASSERT_EQ(Line()->text(), "Application.Shade =");
    ASSERT_TRUE(Popup().IsShown());
    ShiftTab();
    Press(Qt::Key_Return);
    // The value follows the operator with two blanks, as the insertion rules give for an
    // assignment.
    EXPECT_EQ(Line()->text(), "Application.Shade =  idDark");
    EXPECT_TRUE(Line()->hasFocus());
    EXPECT_TRUE(Popup().IsShown()) << "still in the assignment";
    ShiftTab();
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    // The second choice replaces idDark instead of appending after it.
    EXPECT_EQ(Line()->text(), "Application.Shade =  idLight");
}

TEST_F(CompletionPopupTest, AMethodWhoseParameterNamesTheTypeGetsNoAssignment)
{
    OpenShapes("VisB");
    QTest::keyClicks(Line(), "app.sa(");
    ShiftTab();
    // A click on an entry chooses it, like Enter.
    ClickNode(VT2()->model()->index(1, 0, VT2()->model()->index(0, 0)));
    EXPECT_EQ(Line()->text(), "Application.Save(idLight");
}

TEST_F(CompletionPopupTest, ADraggedEntryIsWrittenOnceAndTheEditorsStatementIsDropped)
{
    OpenShapes("JavaScript");
    QTest::keyClicks(Line(), "app.sa(");
    ShiftTab();
    // The drag signals are emitted directly, without a real drag, to drive the editor's state.
    emit VT2()->DragStarting();
    EXPECT_TRUE(window_->Editor().State().DragFromEditor) << "the editor refuses its own text";
    std::unique_ptr<QMimeData> data(VT2()->model()->mimeData({VT2()->currentIndex()}));
    // The dragged text is the whole statement with the value and a closing semicolon, while the
    // editor line below keeps only the value.
    EXPECT_EQ(data->text(), "app.save(WidgetShade.dark;");
    EXPECT_EQ(data->text(), "app.save(WidgetShade.dark;") << "a second request writes nothing more";
    emit VT2()->DragEnded();
    EXPECT_FALSE(window_->Editor().State().DragFromEditor);
    // When the drag ends the chosen value stays in the line, without the semicolon the dragged
    // text carried.
    EXPECT_EQ(Line()->text(), "app.save(WidgetShade.dark");
    EXPECT_TRUE(Line()->hasFocus()) << "the only heading's value sends the focus back";
}

TEST_F(CompletionPopupTest, ALoadOrNewHidesThePopUpAndDropsItsCopies)
{
    OpenShapes("VisB");
    QTest::keyClicks(Line(), "app.pl(");
    ASSERT_TRUE(Popup().IsShown());
    // Ctrl+N in the editor starts a new catalogue, which must hide the pop-up and drop its heading
    // copies.
    QTest::keyClick(Line(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(Headings(), 0);
    Tree()->setCurrentIndex(Path({"Application", "Save"}));
    ASSERT_TRUE(Popup().IsShown());
    // The sample file's path goes into openAnswers_ before loadfile is triggered, so the load has
    // a file to open.
    openAnswers_.push_back(QString::fromStdString(SourcePath("examples/sample-publisher.txt")));
    Action("loadfile")->trigger();
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(Headings(), 0);
}

} // namespace
} // namespace velmora::test
