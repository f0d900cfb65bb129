// The find bar as a user drives it: typing, the keys of the list, choosing a
// result, and the options and loads that change what it finds.
#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

#include <string>
#include <vector>

#include "find/find_bar.h"
#include "find/find_results_model.h"
#include "shell/window_fixture.h"

namespace velmora::test {
namespace {

using Strings = std::vector<std::string>;

// Fixture that opens the window at 640 by 600, loads the sample catalogue through the load action,
// focuses the tree and lets queued events run before any test uses the find bar.
class FindBarTest : public WindowTest {
protected:
    MainWindow& OpenSample()
    {
        MainWindow& w = Open();
        w.resize(640, 600);
        openAnswers_.push_back(QString::fromStdString(SourcePath("examples/sample-publisher.txt")));
        Action("loadfile")->trigger();
        w.activateWindow();
        Tree()->setFocus();
        Settle(20);
        return w;
    }
    ObjectTreeView* Tree() const { return window_->Browser().View(); }
    FindBar& Bar() const { return window_->Finder(); }
    QLineEdit* Pattern() const { return Bar().PatternEdit(); }
    // Reads the display text of every result row, in row order.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        const FindResultsModel* results = Bar().Results();
        for (int row = 0; row < results->rowCount(); ++row)
            rows.push_back(results->index(row).data().toString().toStdString());
        return rows;
    }
    // The count label is found by its object name, "FindCount".
    std::string CountText() const { return Bar().findChild<QLabel*>("FindCount")->text().toStdString(); }
    // Lets typing pause until the list follows.
    void WaitForList()
    {
        QElapsedTimer timer;
        timer.start();
        while (Bar().FindPending() && timer.elapsed() < 5000) Settle(10);
    }
    // Types into the open bar and waits for the list, as a user would.
    void Type(const char* text)
    {
        QTest::keyClicks(Pattern(), QString::fromLatin1(text));
        WaitForList();
    }
    void Retype(const char* text)
    {
        // Selecting all first makes the typed text replace the old pattern.
        Pattern()->selectAll();
        Type(text);
    }
};

TEST_F(FindBarTest, TheSecondResultChosenWithTheKeyboardIsFocusedAndCopied)
{
    MainWindow& w = OpenSample();
    QTest::keyClick(Tree(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(Bar().isVisible());
    EXPECT_TRUE(Pattern()->hasFocus());

    QTest::keyClicks(Pattern(), "pointsize");
    // Right after typing, the find is still pending and the list is empty.
    EXPECT_TRUE(Bar().FindPending()) << "the list waits for typing to pause";
    EXPECT_EQ(Bar().Results()->rowCount(), 0);
    WaitForList();
    ASSERT_EQ(Rows(), Strings({"app.textDefault.pointSize", "app.activeDocument.stories[0].characters[0].pointSize",
                                   "app.activeDocument.stories[0].paragraphs[0].pointSize"}));
    EXPECT_EQ(CountText(), "3 found");

    // Down moves to the second of the three rows, and Return chooses it.
    QTest::keyClick(Pattern(), Qt::Key_Down);
    QTest::keyClick(Pattern(), Qt::Key_Return);
    const QModelIndex focused = Tree()->currentIndex();
    EXPECT_EQ(focused, Path({"Application", "ActiveDocument", "Stories", "Item", "Characters", "Item", "PointSize"}));
    EXPECT_TRUE(Tree()->hasFocus());
    const QRect rect = Tree()->visualRect(focused);
    // Within one row's height of the middle of the viewport.
    EXPECT_NEAR(rect.center().y(), Tree()->viewport()->height() / 2, rect.height()) << "centred";
    // The usual rules of a focus change: the panel and the editor line follow.
    EXPECT_EQ(w.Browser().Memo()->toPlainText().toStdString(), "The type size in points");
    EXPECT_EQ(w.Editor().Edit1()->text().toStdString(), "app.activeDocument.stories[0].characters[0].pointSize");

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Tree(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "app.activeDocument.stories[0].characters[0].pointSize;");
}

TEST_F(FindBarTest, EnterAndADoubleClickOpenTheTreeAtTheirResultEscClosesTheBar)
{
    OpenSample();
    Action("Find1")->trigger();
    // Enter before typing has paused finds at once and takes the first result.
    QTest::keyClicks(Pattern(), "^idyes");
    QTest::keyClick(Pattern(), Qt::Key_Return);
    EXPECT_EQ(Tree()->currentIndex(), Path({"idSaveOptions", "idYes"})) << "unreachable: under its own type";

    Action("Find1")->trigger();
    EXPECT_TRUE(Pattern()->hasFocus());
    EXPECT_EQ(Pattern()->selectedText(), "^idyes") << "Ctrl+F again returns to the pattern";
    Type("swatches");
    ASSERT_EQ(Rows(), Strings({"app.activeDocument.swatches"}));
    QListView* list = Bar().ResultList();
    // A double click: the press and release of the first click, then the second.
    const QPoint row = list->visualRect(Bar().Results()->index(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    EXPECT_EQ(Tree()->currentIndex(), Path({"Application", "ActiveDocument", "Swatches"}));

    Action("Find1")->trigger();
    QTest::keyClick(Pattern(), Qt::Key_Escape);
    EXPECT_FALSE(Bar().isVisible());
    EXPECT_TRUE(Tree()->hasFocus());
}

TEST_F(FindBarTest, TheListFollowsTheLanguageTheFiltersAndTheCatalogue)
{
    OpenSample();
    // Every reset and change of the list below keeps the model's contract.
    QAbstractItemModelTester tester(Bar().Results(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    Action("Find1")->trigger();
    Type("close");
    ASSERT_EQ(Rows(), Strings({"app.activeDocument.close()"}));
    EXPECT_EQ(Bar().Results()->index(0).data(Qt::ToolTipRole).toString().toStdString(), "Closes the document");

    // Switching the language rewrites the same result in Visual Basic form.
    Action("VisB")->trigger();
    EXPECT_EQ(Rows(), Strings({"Application.ActiveDocument.Close()"}));
    // Hidefunctions is a toggle: the first trigger hides the method, leaving no rows, and the
    // second shows it again.
    Action("Hidefunctions")->trigger();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(CountText(), "Nothing found");
    Action("Hidefunctions")->trigger();
    Retype("idyes");
    ASSERT_EQ(Rows().size(), 1);
    Action("Hideconstants")->trigger();
    EXPECT_TRUE(Rows().empty()) << "a hidden enumeration is not found";

    // The written catalogue replaces the sample once loaded, and its Close is listed as
    // "Application.Close", with no brackets.
    openAnswers_.push_back(QString::fromStdString(
        WriteCatalogue("other.txt", CrLfLines({"Other", "Application", "", "1", "Close", "1", "", "Ends it", "void",
                                               "0"}))));
    Action("loadfile")->trigger();
    Retype("close");
    EXPECT_EQ(Rows(), Strings({"Application.Close"}));
}

} // namespace
} // namespace velmora::test
