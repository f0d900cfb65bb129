// The question box's arithmetic, with a font of fixed widths: every
// character of the text 7 pixels wide and a line 16 high, every character of
// a caption 6 wide.
#include <gtest/gtest.h>

#include "shell/question_box_layout.h"

namespace velmora {
namespace {

TextMeasure FixedText(int charWidth, int lineHeight)
{
    return {[charWidth](const QString& s) { return static_cast<int>(s.size()) * charWidth; }, lineHeight};
}

// One monitor of 1280 × 1024 whose work area leaves 40 pixels at the bottom.
const Monitor kScreen{QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 984)};

QuestionBoxInput Input(QStringList lines, int buttons = 1)
{
    QuestionBoxInput in;
    in.Lines = std::move(lines);
    in.Text = FixedText(7, 16);
    in.Buttons = FixedText(6, 16);
    in.Captions = {"&Yes", "&No", "Yes to &All", "No &to All", "&Stop", ""};
    in.NrOfButtons = buttons;
    in.TextMaxWidth = 500;
    in.ScreenWidth = 1280;
    in.Owner = QRect(100, 100, 600, 400);
    in.Monitors = {kScreen};
    return in;
}

const QRect kPicture(kPictureLeft, 8, kPictureWidth, kPictureHeight);

TEST(QuestionBoxLayout, MessageOfOneBlankLineKeepsItsButtonOffThePicture)
{
    QuestionBoxInput in = Input({"  "});
    in.Captions[0] = "&OK";
    const QuestionBoxLayout box = LayoutQuestionBox(in);
    EXPECT_EQ(box.LineCount, 1);
    EXPECT_EQ(box.MaxLineWidth, 16);
    EXPECT_EQ(box.ButtonPos, posBottom);
    EXPECT_EQ(box.TextBox, QRect(6, 6, 16, 16));
    EXPECT_EQ(box.Picture, QPoint(20, 8));
    ASSERT_EQ(box.Buttons.size(), 1u);
    // The row starts at the text panel, right of the picture column: the
    // panel widens to take it.
    EXPECT_EQ(box.Buttons[0], QRect(80, 44, 64, 30));
    EXPECT_FALSE(box.Buttons[0].intersects(kPicture));
    EXPECT_EQ(box.TextPanel, QRect(80, 8, 64, 28));
    EXPECT_EQ(box.Form.size(), QSize(152, 83));
    EXPECT_GT(box.Form.height(), kPicture.bottom() + 1) << "the picture never touches the bottom edge";
    EXPECT_EQ(box.Rows, QStringList{"  "});
}

TEST(QuestionBoxLayout, ARowOfButtonsNeverCoversThePicture)
{
    for (int n = 1; n <= kQuestionButtons; ++n) {
        QuestionBoxInput in = Input({"Save the changes?"}, n);
        in.ButtonPos = posBottom;
        const QuestionBoxLayout box = LayoutQuestionBox(in);
        for (const QRect& button : box.Buttons) {
            EXPECT_FALSE(button.intersects(QRect(box.Picture, QSize(kPictureWidth, kPictureHeight)))) << n;
            EXPECT_GE(button.left(), 8) << n;
            EXPECT_LE(button.right(), box.Form.width() - 8) << n;
        }
    }
}

TEST(QuestionBoxLayout, ALineWiderThanTheMaximumCountsItsWrappedRows)
{
    struct Case {
        QString line;
        TTextWidth rule;
        int lines;      // the rows counted
        int boxWidth;
    };
    const Case cases[] = {
        // 30 characters, 212 pixels: 212 div 100 + 1 = 3 rows, and wrapping
        // at blanks needs 3 as well.
        {"abcdefghij abcdefghij abcdefgh", twAuto, 3, 100},
        // 26 characters, 184 pixels: the count gives 2, but only one word
        // fits a row, so the wrapping needs 3; the last is not cut off.
        {"abcdefgh abcdefgh abcdefgh", twAuto, 3, 100},
        // A line that fits, in a box as wide as the maximum.
        {"short", twMaxWidth, 1, 104},
    };
    for (const Case& c : cases) {
        QuestionBoxInput in = Input({c.line});
        in.TextMaxWidth = 100;
        in.TextWidth = c.rule;
        const QuestionBoxLayout box = LayoutQuestionBox(in);
        EXPECT_EQ(box.LineCount, c.lines) << c.line.toStdString();
        EXPECT_GE(box.LineCount, box.Rows.size()) << c.line.toStdString();
        EXPECT_EQ(box.TextBox.width(), c.boxWidth) << c.line.toStdString();
        EXPECT_EQ(box.TextBox.height(), 16 * c.lines) << c.line.toStdString();
        for (const QString& row : box.Rows) EXPECT_LE(7 * row.size() + 2, c.boxWidth) << row.toStdString();
    }
}

TEST(QuestionBoxLayout, WrappingBreaksAtBlanksAndInsideWordsTooLongForARow)
{
    const TextMeasure text = FixedText(7, 16);
    EXPECT_EQ(WrapLine("", text, 100), QStringList{""});
    EXPECT_EQ(WrapLine("abcdefghij abcdefghij", text, 100), (QStringList{"abcdefghij", "abcdefghij"}));
    EXPECT_EQ(WrapLine("  indented words here", text, 100), (QStringList{"  indented", "words here"}));
    EXPECT_EQ(WrapLine("abcdefghijklmnopqrstuvwxyz", text, 100),
              (QStringList{"abcdefghijklmn", "opqrstuvwxyz"}));
    // A box narrower than one character still takes one a row, and ends.
    EXPECT_EQ(WrapLine("abc", text, 1), (QStringList{"a", "b", "c"}));
}

TEST(QuestionBoxLayout, WithoutPictureTheTextPanelStartsAtSix)
{
    QuestionBoxInput in = Input({"Saved."});
    in.WithImage = false;
    const QuestionBoxLayout box = LayoutQuestionBox(in);
    EXPECT_EQ(box.TextPanel.left(), 6);
    // Narrower than one button: the button stands right of the text.
    EXPECT_EQ(box.ButtonPos, posRight);
}

TEST(QuestionBoxLayout, AShortTextPutsTheButtonsInAColumnThatFitsTheForm)
{
    QuestionBoxInput in = Input({"Go on?"}, 3);
    in.WithImage = false;
    const QuestionBoxLayout box = LayoutQuestionBox(in);
    ASSERT_EQ(box.ButtonPos, posRight) << "6 + 56 is less than 3 × 64";
    const int left = box.TextPanel.left() + box.TextPanel.width() + 8;
    for (const QRect& button : box.Buttons) EXPECT_EQ(button.left(), left);
    EXPECT_EQ(box.Buttons[1].bottom() + 1 + 4, box.Buttons[0].top());
    EXPECT_GE(box.Buttons[2].top(), 0);
    EXPECT_GE(box.Form.height(), 3 * 34 + 8);
    EXPECT_LE(box.Buttons[0].bottom() + 1, box.Form.height());
    EXPECT_EQ(box.Buttons[0].width(), 11 * 6 + 16) << "as wide as the widest caption, \"Yes to &All\"";
    EXPECT_EQ(box.Form.width(), left + box.Buttons[0].width() + 8);
}

TEST(QuestionBoxLayout, TheTopButtonOfAColumnNeverStandsAboveTheForm)
{
    // Two lines of 20: the form is 2 × 20 + 32 = 72 high, not less than
    // 2 × 34 but less than 2 × 34 + 8, where the top button would start
    // above the form.
    QuestionBoxInput in = Input({"a", "b"}, 2);
    in.Text = FixedText(7, 20);
    in.WithImage = false;
    in.ButtonPos = posRight;
    const QuestionBoxLayout box = LayoutQuestionBox(in);
    EXPECT_EQ(box.Form.height(), 2 * 34 + 8);
    EXPECT_EQ(box.Buttons[1].top(), 4);
    EXPECT_EQ(box.Buttons[0].bottom() + 1, box.Form.height() - 8);
}

TEST(QuestionBoxLayout, TheBoxIsNeverLowerThanThePictureColumn)
{
    QuestionBoxInput in = Input({"Done."});
    in.ButtonPos = posRight;
    in.WithImage = false;
    EXPECT_EQ(LayoutQuestionBox(in).Form.height(), 74);
    // With the picture, it keeps 8 pixels below the picture as above it.
    in.WithImage = true;
    EXPECT_EQ(LayoutQuestionBox(in).Form.height(), 8 + 66 + 8);
    // A text taller than the picture centres it.
    in.Lines = QStringList{"1", "2", "3", "4", "5", "6"};
    EXPECT_EQ(LayoutQuestionBox(in).Picture.y(), (96 - 66) / 2 + 8);
}

TEST(QuestionBoxLayout, AColumnNarrowedToTheScreenTakesItsButtonsAlongAndRewraps)
{
    QuestionBoxInput in = Input({"many words of a rather long line here ok"});  // 40 characters
    in.WithImage = false;
    in.ButtonPos = posRight;
    in.Monitors = {{QRect(0, 0, 300, 400), QRect(0, 0, 300, 400)}};
    in.Anchor = QPoint(150, 200);
    const QuestionBoxLayout box = LayoutQuestionBox(in);
    EXPECT_EQ(box.Form.width(), 300);
    EXPECT_EQ(box.TextBox.width(), 282 - 80);
    EXPECT_EQ(box.Buttons[0].left(), box.TextPanel.left() + box.TextPanel.width() + 8);
    EXPECT_LE(box.Buttons[0].right() + 1, box.Form.width());
    EXPECT_EQ(box.LineCount, 2);
    EXPECT_EQ(box.TextBox.height(), 32);
}

TEST(QuestionBoxLayout, AMaximumBelowOneIsTheScreensDefault)
{
    for (int maximum : {0, -5}) {
        QuestionBoxInput in = Input({QString(200, 'x')});
        in.TextMaxWidth = maximum;
        in.ScreenWidth = 1200;
        const QuestionBoxLayout box = LayoutQuestionBox(in);
        EXPECT_EQ(box.TextMaxWidth, 500);
        EXPECT_EQ(box.TextBox.width(), 500);
    }
    EXPECT_EQ(ScreenDefaultTextMaxWidth(1024), 427);
    EXPECT_EQ(ScreenDefaultTextMaxWidth(1278), 532) << "532.5 goes to the even neighbour";
    EXPECT_EQ(ScreenDefaultTextMaxWidth(1290), 538) << "537.5 goes to the even neighbour";
    EXPECT_EQ(ScreenDefaultTextMaxWidth(0), 267) << "no screen: as 640 wide";
    EXPECT_EQ(ScreenDefaultTextMaxWidth(1), 267);
}

TEST(QuestionBoxLayout, AtThePointerTheButtonRowComesUnderItInsideTheWorkArea)
{
    QuestionBoxInput in = Input({"Replace the file?"}, 2);
    in.Anchor = QPoint(600, 500);
    QuestionBoxLayout box = LayoutQuestionBox(in);
    EXPECT_EQ(box.Form.left(), 600 - box.Form.width() / 2);
    EXPECT_EQ(box.Form.top() + box.Buttons[0].top() + 15, 500);

    // Near the bottom right corner the box stays 2 pixels inside the work
    // area, above the taskbar.
    in.Anchor = QPoint(1279, 1020);
    box = LayoutQuestionBox(in);
    EXPECT_EQ(box.Form.left() + box.Form.width(), 1280 - 2);
    EXPECT_EQ(box.Form.top() + box.Form.height(), 984 - 2);
}

TEST(QuestionBoxLayout, PlacementUsesTheMonitorItBelongsTo)
{
    // A second monitor right of the first, lower, with a panel at its top.
    const Monitor second{QRect(1280, 200, 1024, 768), QRect(1280, 230, 1024, 738)};
    QuestionBoxInput in = Input({"Question?"}, 2);
    in.Monitors = {kScreen, second};
    in.Anchor = QPoint(1500, 205);
    QuestionBoxLayout box = LayoutQuestionBox(in);
    EXPECT_EQ(box.Form.top(), 232) << "below the second monitor's own top and panel";

    in.Anchor = QPoint(2300, 960);
    box = LayoutQuestionBox(in);
    EXPECT_EQ(box.Form.left() + box.Form.width(), 1280 + 1024 - 2);
    EXPECT_EQ(box.Form.top() + box.Form.height(), 230 + 738 - 2);
}

TEST(QuestionBoxLayout, ABoxCentredOnItsOwnerIsKeptOnTheScreenToo)
{
    QuestionBoxInput in = Input({"Information"});
    in.Owner = QRect(200, 300, 400, 200);
    QuestionBoxLayout box = LayoutQuestionBox(in);
    EXPECT_EQ(box.Form.left(), 200 + 200 - box.Form.width() / 2);
    EXPECT_EQ(box.Form.top(), 300 + 100 - box.Form.height() / 2);

    in.Owner = QRect(-350, 900, 400, 300);  // mostly off the screen
    box = LayoutQuestionBox(in);
    EXPECT_EQ(box.Form.left(), 2);
    EXPECT_EQ(box.Form.top() + box.Form.height(), 984 - 2);
}

TEST(QuestionBoxLayout, TheCompositorPlacesTheBoxOnWayland)
{
    QuestionBoxInput in = Input({"x"});
    in.PlacedByCompositor = true;
    EXPECT_FALSE(LayoutQuestionBox(in).Move);
}

TEST(QuestionBoxLayout, EscClicksExactlyOneShownButton)
{
    struct Case {
        std::array<QString, kQuestionButtons> captions;
        int shown;
        std::array<bool, kQuestionButtons> marked;
        int expected;
    };
    const Case cases[] = {
        {{"&Yes", "&No", "&Cancel", "", "", ""}, 3, {}, 2},           // marked as cancel by its caption
        {{"Cancel", "Cancel", "Cancel", "", "", ""}, 3, {}, 0},       // only the first of three
        {{"&Yes", "No", "", "", "", ""}, 2, {}, 1},                   // "No" exactly
        {{"&Yes", "&No", "", "", "", ""}, 2, {}, -1},                 // "&No" is not "No"
        {{"&OK", "", "", "", "Stop", ""}, 1, {}, -1},                 // a hidden button never answers
        {{"&OK", "", "", "", "", ""}, 1, {true}, 0},                  // the message box's OK
        {{"Stop", "&No", "&Cancel", "", "", ""}, 3, {}, 2},           // the cancel mark before the caption
    };
    for (const Case& c : cases) {
        const auto marks = MarkCancelButtons(c.captions, c.shown, c.marked);
        EXPECT_EQ(EscapeButton(c.captions, c.shown, marks), c.expected) << c.captions[0].toStdString();
    }
}

} // namespace
} // namespace velmora
