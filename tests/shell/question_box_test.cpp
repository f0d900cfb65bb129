// The question box component: its settings and their rules, the captions,
// and real showings driven by the keyboard and the mouse.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include "shell/box_driver.h"

namespace velmora {
namespace {

// Every box in these tests uses this one desktop, so width-derived defaults such as TextMaxWidth
// come out as the same 532 in each test, which lets the reset test compare against it.
DialogDesktop FixedDesktop()
{
    return test::FixedDesktop(1278, 1000, QPoint(640, 480));
}

using test::WhileShown;

// isVisibleTo(&form) reads the form's own show or hide choice for each button, so the captions
// come out right whether or not the window itself is on screen at that moment.
QStringList ShownCaptions(const TVraagForm& form)
{
    QStringList captions;
    for (int i = 0; i < kQuestionButtons; ++i)
        if (form.Button(i)->isVisibleTo(&form)) captions << form.Button(i)->text();
    return captions;
}

// Pins the state a fresh box starts in, which is also what a showing resets its resettable
// settings back to; the 'Default' text is a marker that SetButtonCaptions later swaps for a
// caption in the chosen language.
TEST(QuestionBox, StartsAtItsDefaults)
{
    QWidget owner;
    TVraagBoxDlg box(&owner, FixedDesktop());
    EXPECT_EQ(box.parent(), &owner);
    for (const QString* text : {&box.Button1Text, &box.Button2Text, &box.Button3Text, &box.Button4Text, &box.Button5Text})
        EXPECT_EQ(*text, "Default");
    EXPECT_EQ(box.Button6Text, "");
    EXPECT_EQ(box.ButtonPos, posDefault);
    EXPECT_TRUE(box.WithImage());
    EXPECT_EQ(box.Image(), imDefault);
    EXPECT_EQ(box.Language, lgEnglish);
    EXPECT_EQ(box.NrOfButtons, 0);
    EXPECT_EQ(box.TextMaxWidth, 532) << "1278 × 5 / 12 = 532.5, to the even neighbour";
    EXPECT_EQ(box.TextWidth, twAuto);
    EXPECT_EQ(box.FormColor, QGuiApplication::palette().color(QPalette::Button));
    EXPECT_EQ(box.TextBackgroundColor, box.FormColor);
    EXPECT_EQ(box.TextBevelInner, bvLowered);
    EXPECT_EQ(box.TextBevelOuter, bvNone);
    EXPECT_FALSE(box.Tekstfont.has_value());
    EXPECT_TRUE(box.AtMousePos);
}

// SetImage and SetWithImage are coupled: imNone clears WithImage, and while WithImage is false any
// picture set is stored as imNone; switching WithImage on turns imNone into imDefault, while
// switching it off keeps a picture other than imNone.
TEST(QuestionBox, ImageAndWithImageFollowEachOther)
{
    TVraagBoxDlg box(nullptr, FixedDesktop());
    box.SetImage(imQuestion);
    EXPECT_EQ(box.Image(), imQuestion);
    box.SetImage(imNone);
    EXPECT_FALSE(box.WithImage()) << "no picture turns the column off";
    EXPECT_EQ(box.Image(), imNone);
    box.SetImage(imError);
    EXPECT_EQ(box.Image(), imNone) << "without the column any picture is none";
    box.SetWithImage(true);
    EXPECT_TRUE(box.WithImage());
    EXPECT_EQ(box.Image(), imDefault);
    box.SetWithImage(false);
    EXPECT_EQ(box.Image(), imDefault) << "a picture other than none stays";
}

// Each case builds a fresh box so that one case's language and mode cannot leak into the next; the
// German rows show that Message mode changes only the first caption, from Yes to OK.
TEST(QuestionBox, DefaultCaptionsSpeakTheLanguage)
{
    struct Case {
        TLanguage language;
        CaptionMode mode;
        std::array<const char*, 5> captions;
    };
    const Case cases[] = {
        {lgEnglish, CaptionMode::Question, {"&Yes", "&No", "Yes to &All", "No &to All", "&Stop"}},
        {lgNederlands, CaptionMode::Question, {"&Ja", "&Nee", "Ja/&Alle", "N&ee/alle", "&Stop"}},
        {lgDeutsch, CaptionMode::Question, {"&Ja", "&Nein", "Ja/&Alle", "N&ein/Alle", "&Stop"}},
        {lgDeutsch, CaptionMode::Message, {"&OK", "&Nein", "Ja/&Alle", "N&ein/Alle", "&Stop"}},
    };
    for (const Case& c : cases) {
        TVraagBoxDlg box(nullptr, FixedDesktop());
        box.Language = c.language;
        // A Button6Text that is not the marker must pass through unchanged in every language and
        // mode.
        box.Button6Text = "Later";
        box.SetButtonCaptions(c.mode);
        // LayoutInput gives the captions as they are handed to LayoutQuestionBox, so no showing is
        // needed to check them.
        const auto captions = box.LayoutInput().Captions;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(captions[i], c.captions[i]) << c.language << ' ' << i;
        EXPECT_EQ(captions[5], "Later");
    }
    // Only the exact word asks for the language's caption.
    TVraagBoxDlg box(nullptr, FixedDesktop());
    box.Button1Text = "default";
    box.Button2Text = "DEFAULT";
    box.SetButtonCaptions(CaptionMode::Question);
    EXPECT_EQ(box.LayoutInput().Captions[0], "default");
    EXPECT_EQ(box.LayoutInput().Captions[1], "DEFAULT");
}

// Both CRLF and a lone LF split a line, and a trailing CR ends one too, so 'four\r' yields 'four'
// plus an empty line; an empty argument adds one empty line rather than nothing.
TEST(QuestionBox, AddLineSplitsLineBreaksAndKeepsEmptyLines)
{
    TVraagBoxDlg box(nullptr, FixedDesktop());
    box.AddLine("one\r\ntwo\nthree");
    box.AddLine("");
    box.AddLine("four\r");
    EXPECT_EQ(box.Lines(), (QStringList{"one", "two", "three", "", "four", ""}));
}

// FormFont and TextFont follow the current settings. With neither Tekstfont nor VraagFontname set,
// both come from the owner, with the text at pixel size 13. VraagFontname sets the form family and
// makes the text Arial. A Tekstfont is used as is, and it takes the form font back to the owner's
// family even while VraagFontname stays set.
TEST(QuestionBox, FontsFollowTekstfontThenVraagFontname)
{
    QWidget owner;
    QFont ownerFont("DejaVu Sans");
    ownerFont.setPixelSize(15);
    owner.setFont(ownerFont);
    TVraagBoxDlg box(&owner, FixedDesktop());
    EXPECT_EQ(box.FormFont().family(), ownerFont.family()) << "the box speaks its owner's font";
    EXPECT_EQ(box.TextFont().pixelSize(), 13);
    box.VraagFontname = "Liberation Serif";
    EXPECT_EQ(box.FormFont().family(), "Liberation Serif");
    EXPECT_EQ(box.TextFont().family(), "Arial");
    QFont own("Liberation Mono");
    own.setPixelSize(20);
    box.Tekstfont = own;
    EXPECT_EQ(box.TextFont(), own);
    EXPECT_EQ(box.FormFont().family(), ownerFont.family()) << "a text font of its own leaves the box's font";
}

// WhileShown hands the shown form to the second callable and returns what the first returned;
// every use in this file ends the showing there, by Esc or by a click. ShowMessageBox shows the
// info picture even though the box's own setting is imDefault, and it pads an empty message to one
// row of two spaces.
TEST(QuestionBox, AnEmptyMessageShowsOneBlankLineAndOkThatEscCloses)
{
    TVraagBoxDlg box(nullptr, FixedDesktop());
    QStringList captions;
    QStringList rows;
    TuImage picture = imNone;
    const int result = WhileShown([&] { return box.ShowMessageBox(); },
                                  [&](TVraagForm& form) {
                                      captions = ShownCaptions(form);
                                      rows = form.Rows();
                                      picture = form.ShownPicture();
                                      QTest::keyClick(&form, Qt::Key_Escape);
                                  });
    EXPECT_EQ(result, 6) << "Esc answers as the OK button";
    EXPECT_EQ(captions, QStringList{"&OK"});
    EXPECT_EQ(rows, QStringList{"  "});
    EXPECT_EQ(picture, imInfo);
}

TEST(QuestionBox, AClickOnOkClosesTheMessage)
{
    TVraagBoxDlg box(nullptr, FixedDesktop());
    box.AddLine("Saved.");
    const int result = WhileShown([&] { return box.ShowMessageBox(); },
                                  [](TVraagForm& form) { QTest::mouseClick(form.Button(0), Qt::LeftButton); });
    EXPECT_EQ(result, 6);
}

// With three buttons shown, only the one captioned '&Cancel' answers Esc, and it does so by
// clicking that button, so exactly one clicked signal fires and the result is that button's.
TEST(QuestionBox, EscClicksTheCancelButtonOnlyAndHiddenButtonsNeverAnswer)
{
    TVraagBoxDlg box(nullptr, FixedDesktop());
    box.AddLine("Overwrite?");
    box.NrOfButtons = 3;
    box.Button3Text = "&Cancel";
    box.Button5Text = "Stop";  // hidden: never answers Esc
    box.SetButtonCaptions(CaptionMode::Question);
    int clicks = 0;
    // LayoutAndShow keeps the box's own NrOfButtons and captions, unlike ShowMessageBox, which the
    // layout test shows forcing a single '&OK' button.
    const int result = WhileShown([&] { return box.LayoutAndShow(); },
                                  [&](TVraagForm& form) {
                                      for (int i = 0; i < kQuestionButtons; ++i)
                                          QObject::connect(form.Button(i), &QPushButton::clicked, [&] { ++clicks; });
                                      QTest::keyClick(&form, Qt::Key_Escape);
                                  });
    EXPECT_EQ(result, 4) << "button 3's result";
    EXPECT_EQ(clicks, 1);

    // Without a button that answers Esc, Esc does nothing.
    box.AddLine("Go on?");
    // The previous showing reset the button count, the captions and the lines, so they are set
    // again; with no '&Cancel' among the two shown buttons, Esc leaves the form open and a click
    // has to end it.
    box.NrOfButtons = 2;
    box.Button5Text = "Stop";
    box.SetButtonCaptions(CaptionMode::Question);
    bool stillShown = false;
    const int second = WhileShown([&] { return box.LayoutAndShow(); },
                                  [&](TVraagForm& form) {
                                      QTest::keyClick(&form, Qt::Key_Escape);
                                      stillShown = form.isVisible();
                                      form.Button(1)->click();
                                  });
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(second, 7);
}

// Settings for one question return to their defaults after the showing, with TextMaxWidth going
// back to the desktop-derived 532 rather than the 100 set here. LayoutAndShow fills the marker
// captions in the box's language by itself, as '&Ja' shows without any SetButtonCaptions call.
TEST(QuestionBox, AShowingEndsWithTheResettableSettingsReset)
{
    QWidget owner;
    TVraagBoxDlg box(&owner, FixedDesktop());
    box.Language = lgNederlands;
    box.Button6Text = "Later";
    box.SetImage(imError);
    box.ButtonPos = posRight;
    box.AtMousePos = false;
    box.TextMaxWidth = 100;
    box.TextWidth = twMaxWidth;
    box.Button2Text = "Nooit";
    box.NrOfButtons = 2;
    box.AddLine("Opslaan?");
    TuImage picture = imNone;
    QStringList captions;
    WhileShown([&] { return box.LayoutAndShow(); },
               [&](TVraagForm& form) {
                   picture = form.ShownPicture();
                   captions = ShownCaptions(form);
                   form.Button(0)->click();
               });
    EXPECT_EQ(picture, imError);
    EXPECT_EQ(captions, (QStringList{"&Ja", "Nooit"}));
    EXPECT_TRUE(box.AtMousePos);
    EXPECT_EQ(box.ButtonPos, posDefault);
    EXPECT_EQ(box.NrOfButtons, 0);
    EXPECT_EQ(box.TextMaxWidth, 532);
    EXPECT_EQ(box.TextWidth, twAuto);
    EXPECT_EQ(box.Button2Text, "Default");
    EXPECT_TRUE(box.Lines().isEmpty());
    // Not reset:
    EXPECT_EQ(box.Language, lgNederlands);
    EXPECT_EQ(box.Button6Text, "Later");
    EXPECT_EQ(box.Image(), imError);
}

// The expected rectangles come from LayoutQuestionBox run on the box's LayoutInput, changed the
// way ShowMessageBox changes it (one '&OK' button), so the test checks that the frameless,
// stay-on-top window takes exactly that form and button rectangle without computing pixels itself.
TEST(QuestionBox, TheWindowAppliesTheLayout)
{
    QWidget owner;
    owner.setGeometry(200, 150, 600, 400);
    TVraagBoxDlg box(&owner, FixedDesktop());
    box.AddLine("A line");
    box.AddLine("Another, longer line of text");
    // Computed before the showing, because the showing resets the box's settings once it ends.
    const QuestionBoxLayout expected = [&] {
        QuestionBoxInput in = box.LayoutInput();
        in.NrOfButtons = 1;
        in.Captions[0] = "&OK";
        return LayoutQuestionBox(in);
    }();
    QRect geometry;
    QRect button;
    bool onTop = false;
    WhileShown([&] { return box.ShowMessageBox(); },
               [&](TVraagForm& form) {
                   geometry = form.geometry();
                   button = form.Button(0)->geometry();
                   onTop = form.windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
                           form.windowFlags().testFlag(Qt::FramelessWindowHint);
                   form.Button(0)->click();
               });
    EXPECT_EQ(geometry, expected.Form);
    EXPECT_EQ(button, expected.Buttons[0]);
    EXPECT_TRUE(onTop);
}

} // namespace
} // namespace velmora
