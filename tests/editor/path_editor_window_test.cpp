// The path editor in the window, driven with keys and clicks as a user
// drives it, over the sample model.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

#include <vector>

#include "editor/completion_popup_interface.h"
#include "editor/follow_indicator.h"
#include "shell/window_fixture.h"

namespace velmora::test {
namespace {

// Fixture over WindowTest whose helpers reach the editor line, the object tree and the editor
// state of window_, so each test can press keys in the editor as a user would and then read back
// the tree's focused node and the editor's flags.
class PathEditorWindowTest : public WindowTest {
protected:
    // Opens the sample catalogue ready for typing, with the language name passed through as it
    // stands, for example "VisB".
    MainWindow& OpenSample(const char* language)
    {
        return OpenForTyping(SourcePath("examples/sample-publisher.txt"), language);
    }
    QLineEdit* Line() const { return window_->Editor().Edit1(); }
    ObjectTreeView* Tree() const { return window_->Browser().View(); }
    QModelIndex Focused() const { return Tree()->FocusedIndex(); }
    const EditorState& State() const { return window_->Editor().State(); }
    // The names of the focused node and its ancestors, from the root down.
    std::vector<std::string> FocusedPath() const
    {
        std::vector<std::string> names;
        // Walks up from the focused index through parent() until the index is invalid, inserting
        // each name at the front so the root comes first; a focus that is not valid gives an empty
        // vector.
        for (QModelIndex index = Focused(); index.isValid(); index = index.parent())
            names.insert(names.begin(), window_->Browser().TreeModel()->NameOf(index));
        return names;
    }
    static std::string Joined(const std::vector<std::string>& names)
    {
        std::string out;
        // Puts "/" only between names, so {"Application", "Documents"} gives
        // "Application/Documents" and an empty vector gives "", which lets two paths be compared
        // and printed as single strings.
        for (const std::string& name : names) out += (out.empty() ? "" : "/") + name;
        return out;
    }

    // One run of keys and the single path the tree must show after each key of the run, not only
    // after its last key.
    struct Step {
        const char* keys;                        // typed one by one
        std::vector<std::string> focusedAfter;  // after each of them
    };
    // Types each step's keys into the editor and checks the tree's focused
    // node after every key.
    void TypeSteps(const std::vector<Step>& steps)
    {
        std::string typed;
        for (const Step& step : steps) {
            for (const char* key = step.keys; *key; ++key) {
                // The text typed so far across all steps, kept only for the failure message.
                typed += *key;
                QTest::keyClick(Line(), *key);
                // Checked after every key, so a failure names the exact prefix at which the tree
                // went astray.
                EXPECT_EQ(Joined(FocusedPath()), Joined(step.focusedAfter)) << "after typing \"" << typed << '"';
            }
        }
    }
};

// Paths shared by the steps of the statement tests below.
const std::vector<std::string> kApplication = {"Application"};
const std::vector<std::string> kDocuments = {"Application", "Documents"};
const std::vector<std::string> kItem = {"Application", "Documents", "Item"};

// The tree refines its focus with every key: "do" first matches DoScript, one more letter "c"
// moves it to Documents, and in the same way "p", "age" and "s" pass through Print and
// PageOrientation to Pages.
TEST_F(PathEditorWindowTest, AJavaScriptStatementIsTypedWhileTheTreeFollows)
{
    OpenSample("JavaScript");
    ASSERT_TRUE(State().FollowEnabled);
    TypeSteps({
        {"app.", kApplication},
        {"do", {"Application", "DoScript"}},
        {"cu", kDocuments},
        {"[0].", kItem},
        {"p", {"Application", "Documents", "Item", "Print"}},
        {"age", {"Application", "Documents", "Item", "PageOrientation"}},
        {"s", {"Application", "Documents", "Item", "Pages"}},
    });
    // By now "docu" has been completed to "documents", while the last name "pages" stays as typed
    // because no key has yet ended it.
    EXPECT_EQ(Line()->text(), "app.documents[0].pages");
    // Cleared first so the check below sees only the copy made by ';'.
    QGuiApplication::clipboard()->clear();
    // ';' ends the statement: it is appended to the line and the whole statement goes to the
    // clipboard.
    QTest::keyClick(Line(), ';');
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "app.documents[0].pages;");
    EXPECT_EQ(Line()->text(), "app.documents[0].pages;");
    // The "[0]" closed earlier leaves no bracket open.
    EXPECT_EQ(State().BracketDepth, 0);
}

// In Delphi the indexed item is wrapped in a Document(...) cast and takes the tree's
// capitalisation "Documents"; ';' then also completes the last name, so "pages" becomes "Pages".
TEST_F(PathEditorWindowTest, ADelphiStatementIsCastAsItIsTyped)
{
    OpenSample("Delphi");
    TypeSteps({
        {"app.", kApplication},
        {"do", {"Application", "DoScript"}},
        {"cu", kDocuments},
        {"[1].", kItem},
        {"p", {"Application", "Documents", "Item", "Print"}},
        {"age", {"Application", "Documents", "Item", "PageOrientation"}},
        {"s", {"Application", "Documents", "Item", "Pages"}},
    });
    EXPECT_EQ(Line()->text(), "Document(app.Documents[1]).pages");
    QTest::keyClick(Line(), ';');
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Document(app.Documents[1]).Pages;");
    EXPECT_EQ(Line()->text(), "Document(app.Documents[1]).Pages;");
}

TEST_F(PathEditorWindowTest, AVisualBasicStatementIsCompletedAndARefusalShown)
{
    MainWindow& w = OpenSample("VisB");
    TypeSteps({
        {"appl.", kApplication},
        {"act.", {"Application", "ActiveDocument"}},
        {"na", {"Application", "ActiveDocument", "Name"}},
    });
    // '=' on a read-only property is refused: the status line names the property and the '=' is
    // not inserted.
    QTest::keyClick(Line(), '=');
    EXPECT_EQ(w.StatusText(), "Name is readonly!");
    EXPECT_EQ(Line()->text(), "Application.ActiveDocument.Name");
    QTest::keyClick(Line(), ';');
    EXPECT_EQ(w.StatusText(), "") << "every handled key clears the status line";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Application.ActiveDocument.Name;");
    EXPECT_EQ(Line()->text(), "Application.ActiveDocument.Name;");
}

// End completes "pri" to the tree's name "print" and, for a method, adds "()".
TEST_F(PathEditorWindowTest, EndAndTheCompletingKeysTakeTheNameFromTheTree)
{
    MainWindow& w = OpenSample("JavaScript");
    QTest::keyClicks(Line(), "app.act.pri");
    QTest::keyClick(Line(), Qt::Key_End);
    EXPECT_EQ(Line()->text(), "app.activeDocument.print()");
    // Typing '(' after the completed "print()" leaves a single opening bracket, marks the editor
    // as inside brackets and turns the indicator red.
    QTest::keyClick(Line(), '(');
    EXPECT_EQ(Line()->text(), "app.activeDocument.print(") << "no second pair of brackets";
    EXPECT_TRUE(State().InBrackets);
    EXPECT_EQ(State().Indicator, FollowColour::Red);
    QTest::keyClick(Line(), ')');
    EXPECT_FALSE(State().InBrackets);
    // The two backspaces remove the bracket pair, so '=' now applies to the method name itself and
    // is refused.
    QTest::keyClick(Line(), Qt::Key_Backspace);
    QTest::keyClick(Line(), Qt::Key_Backspace);
    QTest::keyClick(Line(), '=');
    EXPECT_EQ(w.StatusText(), "print is a method!");
    EXPECT_EQ(Line()->text(), "app.activeDocument.print");
}

// Ctrl+O switches following off everywhere at once: the Follow1 action, the state flag, the red
// indicator and the unchecked box.
TEST_F(PathEditorWindowTest, FollowingOffMakesEveryKeyOrdinaryTyping)
{
    MainWindow& w = OpenSample("JavaScript");
    QTest::keyClicks(Line(), "app.");
    const QModelIndex before = Focused();
    QTest::keyClick(Line(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_FALSE(Action("Follow1")->isChecked());
    EXPECT_FALSE(State().FollowEnabled);
    EXPECT_EQ(State().Indicator, FollowColour::Red);
    EXPECT_EQ(w.Editor().OnCB()->checkState(), Qt::Unchecked);
    // A message set by hand, so the check after typing shows that keys no longer clear the status
    // line as they do while following is on.
    w.statusBar()->showMessage(QStringLiteral("Done"));
    QTest::keyClicks(Line(), "doc.");
    // Without following, "doc." is neither completed nor moves the tree's focus.
    EXPECT_EQ(Line()->text(), "app.doc.");
    EXPECT_EQ(Focused(), before);
    EXPECT_EQ(w.StatusText(), "Done") << "keys leave the status line alone";
    // A second Ctrl+O turns following back on and the indicator lime.
    QTest::keyClick(Line(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(State().FollowEnabled);
    EXPECT_EQ(State().Indicator, FollowColour::Lime);
}

// The check box has three states: checked while the editor has focus and follows, partially
// checked once the focus leaves, and unchecked when following is off.
TEST_F(PathEditorWindowTest, LeavingAndEnteringTheEditorMovesTheIndicatorAndTheCheckBox)
{
    MainWindow& w = OpenSample("JavaScript");
    QCheckBox* onCB = w.Editor().OnCB();
    EXPECT_EQ(State().Indicator, FollowColour::Lime);
    EXPECT_EQ(onCB->checkState(), Qt::Checked);
    Tree()->setFocus();
    EXPECT_EQ(State().Indicator, FollowColour::Gray);
    EXPECT_EQ(onCB->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(State().FollowEnabled) << "leaving does not switch following off";
    // Unchecked while the editor is left: following is off on return.
    QTest::mouseClick(onCB, Qt::LeftButton);
    // From the partial state one click checks the box and a second one clears it.
    EXPECT_EQ(onCB->checkState(), Qt::Checked);
    QTest::mouseClick(onCB, Qt::LeftButton);
    EXPECT_EQ(onCB->checkState(), Qt::Unchecked);
    Line()->setFocus();
    EXPECT_EQ(State().Indicator, FollowColour::Red);
    EXPECT_FALSE(State().FollowEnabled);
    EXPECT_FALSE(Action("Follow1")->isChecked());
    // A click on the box from the editor leaves the editor, then checks it.
    QTest::mouseClick(onCB, Qt::LeftButton);
    EXPECT_FALSE(Line()->hasFocus());
    EXPECT_EQ(onCB->checkState(), Qt::Checked);
    Line()->setFocus();
    // Entering the editor with the box checked switches following back on.
    EXPECT_TRUE(State().FollowEnabled);
}

// Tabbing from the tree into the editor selects its whole text, and the editor then reports a
// caret position of 0, the start of the text, not its end.
TEST_F(PathEditorWindowTest, TabIntoTheEditorSelectsItsTextAndTheCaretCountsAtTheStart)
{
    OpenSample("JavaScript");
    QTest::keyClicks(Line(), "app.act");
    Tree()->setFocus();
    QTest::keyClick(Tree(), Qt::Key_Tab);
    ASSERT_TRUE(Line()->hasFocus());
    EXPECT_EQ(Line()->selectedText(), "app.act");
    EXPECT_EQ(window_->Editor().CaretPosition(), 0);
    // The tree's tab order goes on to the editor and from the editor back.
    QTest::keyClick(Line(), Qt::Key_Tab);
    EXPECT_TRUE(Tree()->hasFocus());
}

// Whether a click puts the editor in value mode depends on the text before the caret: "x =" stays
// in path mode with a lime indicator, while "x = ", with a space after '=', is value mode with a
// red one.
TEST_F(PathEditorWindowTest, AClickReadsTheAssignmentFromWhereTheCaretLands)
{
    OpenSample("VisB");
    struct Case {
        const char* text;
        bool valueMode;
    } cases[] = {{"x =", false}, {"x = ", true}};
    for (const Case& c : cases) {
        Line()->setText(QString::fromLatin1(c.text));
        // Puts the caret at the start so that the click really has to move it to the end.
        Line()->home(false);
        // Right of the text: the caret lands at its end.
        QTest::mouseClick(Line(), Qt::LeftButton, Qt::NoModifier, QPoint(Line()->width() - 4, Line()->height() / 2));
        ASSERT_EQ(Line()->cursorPosition(), Line()->text().size()) << c.text;
        EXPECT_EQ(State().ValueMode, c.valueMode) << c.text;
        EXPECT_EQ(State().Indicator, c.valueMode ? FollowColour::Red : FollowColour::Lime) << c.text;
    }
}

// F1 shows a help text that depends on where the focus is: seventeen lines on the editor's special
// keys from the editor, and a text starting with the copy key from the tree.
TEST_F(PathEditorWindowTest, TheEditorMenuKeysServeHelpNewAndFollow)
{
    MainWindow& w = OpenSample("JavaScript");
    QTest::keyClick(Line(), Qt::Key_F1);
    const QStringList lines = w.Browser().Memo()->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], "Edit special characters:");
    EXPECT_EQ(lines[16], "Shift-Tab, Tab: go to parameters, back to editor");
    Tree()->setFocus();
    QTest::keyClick(Tree(), Qt::Key_F1);
    EXPECT_TRUE(w.Browser().Memo()->toPlainText().startsWith("Ctrl-C: copy to clipboard\n\nCtrl-N"));

    Line()->setFocus();
    QTest::keyClicks(Line(), "app.doc[");
    ASSERT_TRUE(State().InBrackets);
    // Ctrl+N clears the line, moves the focus to the tree and collapses it back to its first node,
    // but leaves the editor's bracket state as it was.
    QTest::keyClick(Line(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Line()->text(), "");
    EXPECT_TRUE(Tree()->hasFocus());
    EXPECT_EQ(FocusedPath(), std::vector<std::string>{"Application"});
    EXPECT_FALSE(Tree()->isExpanded(Focused())) << "the tree starts again";
    EXPECT_TRUE(State().InBrackets) << "New keeps the editor state";
}

// Stands in for the completion pop-up: records what the editor asks of it.
class RecordingPopup : public CompletionPopupInterface {
public:
    // Records each request as "show " plus the node's display text, so the order of requests can
    // be compared as one list of strings.
    void ShowCompletion(const QModelIndex& node) override { calls << "show " + node.data().toString(); }
    void HideCompletion() override { calls << QStringLiteral("hide"); }
    QStringList calls;
};

// In VisB, "appl.quit(" asks for the Quit node's signature, and ")" and ";" each ask for the
// pop-up to be hidden.
TEST_F(PathEditorWindowTest, ThePopUpIsAskedForTheFocusedNodeAndToGoAway)
{
    MainWindow& w = OpenSample("VisB");
    RecordingPopup popup;
    w.Editor().SetCompletionPopup(&popup);
    QTest::keyClicks(Line(), "appl.quit(");
    QTest::keyClicks(Line(), ")");
    QTest::keyClick(Line(), ';');
    EXPECT_EQ(popup.calls, QStringList({"show Quit ([SaveOptions: idSaveOptions])", "hide", "hide"}));
    popup.calls.clear();
    // Focused in the tree while the tree has the focus: the node's values.
    Tree()->setFocus();
    // Setting the current node while the tree has focus shows that node's values.
    Tree()->setCurrentIndex(Path({"Application", "Visible"}));
    // New hides it; the first node, focused anew, is offered again.
    QTest::keyClick(Tree(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(popup.calls, QStringList({"show Visible: boolean", "hide", "show Application"}));
    // Detaches the recording pop-up before it goes out of scope at the end of the test.
    w.Editor().SetCompletionPopup(nullptr);
}

// DragFromEditor is set directly for each case: when it is true the drag is refused on entry and
// the drop leaves the text unchanged, and when it is false the dropped text is inserted where it
// lands, at the end.
TEST_F(PathEditorWindowTest, TheEditorsOwnTextIsNotDroppedBackOnIt)
{
    OpenSample("JavaScript");
    Line()->setText(QStringLiteral("app.name;"));
    QMimeData data;
    data.setText(QStringLiteral("app.name;"));
    const QPoint at(Line()->width() - 4, Line()->height() / 2);
    for (bool fromEditor : {true, false}) {
        window_->Editor().State().DragFromEditor = fromEditor;
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
        QCoreApplication::sendEvent(Line(), &enter);
        EXPECT_EQ(enter.isAccepted(), !fromEditor);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
        QCoreApplication::sendEvent(Line(), &drop);
        EXPECT_EQ(Line()->text(), fromEditor ? "app.name;" : "app.name;app.name;");
    }
}

// Open() alone leaves the tree empty, so focusing the editor does not switch following on and the
// indicator stays gray; loading a file while the editor keeps the focus then turns following on,
// the indicator lime and the box checked.
TEST_F(PathEditorWindowTest, ALoadWhileTheEditorHasTheFocusSwitchesFollowingOn)
{
    Open();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    Line()->setFocus();
    EXPECT_FALSE(State().FollowEnabled) << "an empty tree leaves following alone";
    EXPECT_EQ(State().Indicator, FollowColour::Gray);
    // Queues the path that the load action is answered with.
    openAnswers_.push_back(QString::fromStdString(SourcePath("examples/sample-publisher.txt")));
    Action("loadfile")->trigger();
    ASSERT_TRUE(Line()->hasFocus());
    EXPECT_TRUE(State().FollowEnabled);
    EXPECT_EQ(State().Indicator, FollowColour::Lime);
    EXPECT_EQ(window_->Editor().OnCB()->checkState(), Qt::Checked);
}

} // namespace
} // namespace velmora::test
