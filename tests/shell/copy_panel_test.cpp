// Copy, drag text, the information panel and the editor line.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "shell/window_fixture.h"

namespace velmora::test {
namespace {

// Fixture whose OpenSample opens the main window and loads examples/sample-publisher.txt through
// the loadfile action.
class CopyTest : public WindowTest {
protected:
    MainWindow& OpenSample()
    {
        MainWindow& w = Open();
        // The queued path is the answer the loadfile action receives when it asks for a file.
        openAnswers_.push_back(QString::fromStdString(SourcePath("examples/sample-publisher.txt")));
        Action("loadfile")->trigger();
        return w;
    }
};

TEST_F(CopyTest, CopyPutsThePathInEveryLanguageOnTheClipboard)
{
    MainWindow& w = OpenSample();
    const QModelIndex pages = Path({"Application", "Documents", "Item", "Pages"});
    ASSERT_TRUE(pages.isValid());
    w.Browser().View()->setCurrentIndex(pages);
    struct Case {
        const char* language;
        const char* copied;
    };
    // One node path in three spellings: VisB indexes with Item(Index), Delphi casts and uses index
    // 1, JavaScript uses index 0, and every copy ends with a semicolon.
    const Case cases[] = {
        {"VisB", "Application.Documents.Item(Index).Pages;"},
        {"Delphi", "Document(app.Documents[1]).Pages;"},
        {"JavaScript", "app.documents[0].pages;"},
    };
    for (const Case& c : cases) {
        Action(c.language)->trigger();
        // The clipboard is cleared first so a text left by the previous language cannot pass the
        // check.
        QGuiApplication::clipboard()->clear();
        Action("Copy1")->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.copied) << c.language;
    }
}

TEST_F(CopyTest, CtrlCCopiesTheTreePathInTheTreeAndTheLineInTheEditor)
{
    MainWindow& w = OpenSample();
    w.activateWindow();
    w.Browser().View()->setFocus();
    w.Browser().View()->setCurrentIndex(Path({"Application", "Documents"}));
    w.Editor().Edit1()->setText("app.name");
    // Ctrl+C follows focus: on the tree it copies the selected path, and on the editor it copies
    // the editor text, each with a semicolon added.
    QTest::keyClick(w.Browser().View(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "app.documents;");
    w.Editor().Edit1()->setFocus();
    QTest::keyClick(w.Editor().Edit1(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "app.name;");
}

TEST_F(CopyTest, CopyFromTheEditorCopiesItsTextWithOneSemicolon)
{
    MainWindow& w = OpenSample();
    w.Browser().View()->setCurrentIndex(Path({"Application"}));
    struct Case {
        const char* text;
        const char* copied;
    };
    // A semicolon is added only when the text lacks one, so "app.quit();" is copied unchanged.
    const Case cases[] = {{"app.name", "app.name;"}, {"app.quit();", "app.quit();"}};
    for (const Case& c : cases) {
        w.Editor().Edit1()->setText(c.text);
        Action("Copy2")->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.copied);
    }
    // A known text shows that copying an empty editor line leaves the clipboard untouched.
    QGuiApplication::clipboard()->setText("before");
    w.Editor().Edit1()->clear();
    Action("Copy2")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << "an empty line copies nothing";
}

TEST_F(CopyTest, FocusFillsThePanelAndAnEmptyEditorLine)
{
    MainWindow& w = Open();
    // The description " First / Second / \tThird " must reach the panel trimmed, with each slash
    // turned into a blank line between the parts.
    openAnswers_.push_back(QString::fromStdString(WriteCatalogue(
        "p.txt", CrLfLines({"T", "Application", "One line only", "1", "Go", "1", "", " First / Second / \tThird ",
                            "void", "0"}))));
    Action("loadfile")->trigger();
    w.Browser().View()->clearFocus();
    w.Editor().Edit1()->clearFocus();

    w.Browser().View()->setCurrentIndex(Path({"Application"}));
    EXPECT_EQ(w.Browser().Memo()->toPlainText(), "One line only");
    // Selecting Application writes "app" into the empty line and opens one bracket level in the
    // editor state.
    EXPECT_EQ(w.Editor().Edit1()->text(), "app");
    EXPECT_TRUE(w.Editor().State().InBrackets);
    EXPECT_EQ(w.Editor().State().BracketDepth, 1);

    // A caret at 1 inside "app" still lets the longer path "app.go()" replace the line, and the
    // bracket depth rises from 1 to 2.
    w.Editor().Edit1()->setCursorPosition(1);
    w.Browser().View()->setCurrentIndex(Path({"Application", "Go"}));
    EXPECT_EQ(w.Browser().Memo()->toPlainText(), "First\n\nSecond\n\nThird");
    EXPECT_EQ(w.Editor().Edit1()->text(), "app.go()") << "a caret at 1 still lets the path in";
    EXPECT_EQ(w.Editor().State().BracketDepth, 2);
}

TEST_F(CopyTest, CtrlClickOverwritesAnEditorLineThatAPlainClickLeavesAlone)
{
    MainWindow& w = OpenSample();
    ObjectTreeView* tree = w.Browser().View();
    w.Editor().Edit1()->setText("typed by hand");
    w.Editor().Edit1()->setCursorPosition(5);
    tree->setFocus();

    const QModelIndex documents = Path({"Document"});
    // A plain click moves the current node but keeps the hand-typed line.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(documents).center());
    EXPECT_EQ(tree->currentIndex(), documents);
    EXPECT_EQ(w.Editor().Edit1()->text(), "typed by hand");

    const QModelIndex pages = Path({"Pages"});
    // Holding Ctrl on the click forces the node's path, "pages", over the typed text.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, tree->visualRect(pages).center());
    EXPECT_EQ(tree->currentIndex(), pages);
    EXPECT_EQ(w.Editor().Edit1()->text(), "pages");
}

TEST_F(CopyTest, LanguageChangeRewritesTheEditorLine)
{
    MainWindow& w = OpenSample();
    w.Browser().View()->setCurrentIndex(Path({"Application", "ActiveDocument"}));
    // Switching to VisB rewrites the line in that language's spelling and clears the bracket state
    // to no brackets, depth 0.
    Action("VisB")->trigger();
    EXPECT_EQ(w.Editor().Edit1()->text(), "Application.ActiveDocument");
    EXPECT_FALSE(w.Editor().State().InBrackets);
    EXPECT_EQ(w.Editor().State().BracketDepth, 0);
}

TEST_F(CopyTest, DragCarriesTheTreePathOrTheEditorText)
{
    MainWindow& w = OpenSample();
    w.Browser().View()->setCurrentIndex(Path({"Application", "Documents"}));
    // Although it is created with no indexes, the data still carries the current tree path.
    std::unique_ptr<QMimeData> data(w.Browser().TreeModel()->mimeData({}));
    EXPECT_TRUE(data->hasText());
    EXPECT_EQ(data->text(), "app.documents;");

    w.Editor().Edit1()->setText("app.activeDocument.close();");
    // The text is produced each time it is read, so flipping DragFromEditor after the data exists
    // changes what text() returns.
    w.Editor().State().DragFromEditor = true;
    EXPECT_EQ(data->text(), "app.activeDocument.close();") << "rendered when asked, not when made";
    w.Editor().State().DragFromEditor = false;
    // With no current node and no editor drag there is nothing to render: no HTML format and an
    // empty text.
    w.Browser().View()->setCurrentIndex(QModelIndex());
    EXPECT_FALSE(data->hasFormat("text/html"));
    EXPECT_EQ(data->text(), "") << "an empty text renders nothing";
}

TEST_F(CopyTest, HelpFillsThePanelWithTheKeysOfItsSource)
{
    MainWindow& w = OpenSample();
    // Help1Click(false) shows the four tree keys, each followed by a blank line. Help1Click(true)
    // shows a longer list with 16 line breaks that ends at the Shift-Tab line.
    w.Editor().Help1Click(false);
    EXPECT_EQ(w.Browser().Memo()->toPlainText(), "Ctrl-C: copy to clipboard\n\nCtrl-N (New button): start fresh\n\n"
                                       "Ctrl-Click: force node path in editor\n\nDrag: start dragging selected path\n");
    w.Editor().Help1Click(true);
    EXPECT_EQ(w.Browser().Memo()->toPlainText().count('\n'), 16);
    EXPECT_TRUE(w.Browser().Memo()->toPlainText().endsWith("Shift-Tab, Tab: go to parameters, back to editor"));
}

} // namespace
} // namespace velmora::test
