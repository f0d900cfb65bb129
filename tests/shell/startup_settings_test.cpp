// Start-up, settings and closing of the main window.
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "shell/window_fixture.h"

namespace velmora::test {
namespace {

using StartupTest = WindowTest;

// Opens with no settings file and checks the defaults. Closing must then write every key in a
// fixed order, because each find starts where the previous key was found, so a key out of order
// fails.
TEST_F(StartupTest, FirstRunUsesDefaultsAndCloseWritesEverySection)
{
    MainWindow& w = Open();
    EXPECT_TRUE(Action("JavaScript")->isChecked());
    EXPECT_TRUE(Action("CS2")->isChecked()) << "Load entry 1 is checked though nothing is loaded";
    for (const char* name : {"Showparameters", "Showresult", "Showconsts", "Minimizetotray"})
        EXPECT_TRUE(Action(name)->isChecked()) << name;
    for (const char* name : {"Hidefunctions", "Hideconstants", "Loadatstartup"})
        EXPECT_FALSE(Action(name)->isChecked()) << name;
    EXPECT_EQ(w.windowTitle(), "Velmora");
    EXPECT_EQ(w.Model().LibraryTitle, "InDesign CS2");
    EXPECT_EQ(w.Model().TypePrefix, "id");
    EXPECT_EQ(w.Browser().TreeModel()->rowCount(), 0);
    EXPECT_FALSE(Action("Savefile")->isVisible());
    EXPECT_FALSE(w.NewBtn()->isVisible());

    // Nothing is registered here: only the manual entry, the separator and
    // Exit are left in the Load menu.
    QStringList visible;
    // Hidden actions are skipped and separators become '-', so the list matches what the user sees
    // in the Load menu.
    for (QAction* a : w.LoadMenu()->actions())
        if (a->isVisible()) visible << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(visible, (QStringList{"Load typelib manually", "-", "Exit"}));

    w.close();
    const std::string text = SettingsText();
    size_t previous = 0;
    for (const char* key : {"[Options]", "HideFunctions=0", "HideConstants=0", "ShowParams=1", "ShowResult=1",
                            "ShowConsts=1", "MinimizeToTray=1", "[Files]", "LoadAtStartup=0", "FileToLoad=",
                            "[Window]", "Left=", "Top=", "Width=", "height=", "[General]", "Language=2", "TypeLib=1"}) {
        const size_t at = text.find(key, previous);
        ASSERT_NE(at, std::string::npos) << key << " in this order in\n" << text;
        previous = at;
    }
    EXPECT_TRUE(errors_.isEmpty());
}

// Mixed-case sections and keys are still honoured; Language 0 and TypeLib 4 select the VisB and
// InDesign CS3 entries.
TEST_F(StartupTest, SettingsAreHonouredInAnyLetterCase)
{
    WriteSettings("[OPTIONS]\nhidefunctions=1\nSHOWPARAMS=0\nshowconsts=0\nMinimizeToTray=0\n"
                  "[general]\nlanguage=0\ntypelib=4\n");
    Open();
    EXPECT_TRUE(Action("Hidefunctions")->isChecked());
    EXPECT_FALSE(Action("Showparameters")->isChecked());
    EXPECT_FALSE(Action("Showconsts")->isChecked());
    EXPECT_FALSE(Action("Minimizetotray")->isChecked());
    EXPECT_TRUE(Action("VisB")->isChecked());
    EXPECT_FALSE(Action("JavaScript")->isChecked());
    EXPECT_TRUE(Action("InDesignCS31")->isChecked()) << "TypeLib 4 marks InDesign CS3";
    EXPECT_FALSE(Action("CS2")->isChecked());
    EXPECT_EQ(window_->Model().Catalogue.Count(), 0) << "no type library is read at start-up";
}

// With values that match no menu entry, JavaScript stays checked and no load entry is checked, and
// the stored TypeLib is written back unchanged on close.
TEST_F(StartupTest, PositionsOutsideTheMenusKeepTheDesignedMarks)
{
    WriteSettings("[General]\nLanguage=3\nTypeLib=13\n");
    Open();
    EXPECT_TRUE(Action("JavaScript")->isChecked());
    for (const char* name : {"CS", "CS2", "Loadtylibmanually1"}) EXPECT_FALSE(Action(name)->isChecked()) << name;
    window_->close();
    EXPECT_NE(SettingsText().find("TypeLib=13"), std::string::npos);
}

// The fixture's pointsOnScreen_ flag decides the on-screen check. Only when it passes are the
// stored corner and frame size used; otherwise the window keeps its designed 728 x 548.
TEST_F(StartupTest, StoredPlacementIsUsedOnlyWhenItLiesOnAScreen)
{
    WriteSettings("[Window]\nLeft=40\nTop=30\nWidth=600\nHeight=400\n");
    pointsOnScreen_ = true;
    MainWindow& onScreen = Open();
    EXPECT_EQ(onScreen.frameGeometry().topLeft(), QPoint(40, 30));
    EXPECT_EQ(onScreen.frameGeometry().size(), QSize(600, 400));
    window_.reset();

    pointsOnScreen_ = false;
    MainWindow& offScreen = Open();
    EXPECT_EQ(offScreen.size(), QSize(728, 548)) << "the designed size stays too";
}

// A stored size is clamped to the desktop: huge values, including INT_MAX, shrink to it, and 800 x
// 600 passes unchanged. For INT_MIN, where the empty expected size is the marker, only a frame
// width between 1 and 1920 is required.
TEST_F(StartupTest, AStoredSizeIsKeptToTheScreens)
{
    struct Case {
        const char* width;
        const char* height;
        QSize expected;  // the desktop stand-in is 1920 x 1080
    };
    const Case cases[] = {
        {"40000", "30000", QSize(1920, 1080)},
        {"2147483647", "2147483647", QSize(1920, 1080)},
        {"-2147483648", "-2147483648", QSize(0, 0)},
        {"800", "600", QSize(800, 600)},
    };
    for (const Case& c : cases) {
        WriteSettings(std::string("[Window]\nLeft=0\nTop=0\nWidth=") + c.width + "\nHeight=" + c.height + "\n");
        MainWindow& w = Open();
        const QSize outer = w.frameGeometry().size();
        if (c.expected.isEmpty()) {
            EXPECT_GT(outer.width(), 0) << c.width;
            EXPECT_LE(outer.width(), 1920) << c.width;
        } else {
            EXPECT_EQ(outer, c.expected) << c.width;
        }
        window_.reset();
    }
}

// Only a non-empty FileToLoad together with LoadAtStartup=1 loads at start, naming the window
// after the catalogue's first line. In every other case nothing is read, Loadatstartup stays
// unchecked, even with LoadAtStartup=1, and the title stays 'Velmora'.
TEST_F(StartupTest, LoadsAtStartupOnlyWhenBothKeysAskForIt)
{
    const std::string catalogue = WriteCatalogue("start.txt", CrLfLines({"Start Title", "Thing", "", "0"}));
    struct Case {
        std::string files;
        bool loads;
        bool checked;
    };
    const Case cases[] = {
        {"FileToLoad=" + catalogue + "\nLoadAtStartup=1\n", true, true},
        {"FileToLoad=" + catalogue + "\nLoadAtStartup=0\n", false, false},
        {"FileToLoad=\nLoadAtStartup=1\n", false, false},
        {"LoadAtStartup=1\n", false, false},
    };
    for (const Case& c : cases) {
        WriteSettings("[Files]\n" + c.files);
        MainWindow& w = Open();
        EXPECT_EQ(w.Model().Catalogue.Count(), c.loads ? 1 : 0) << c.files;
        EXPECT_EQ(Action("Loadatstartup")->isChecked(), c.checked) << c.files;
        EXPECT_EQ(w.windowTitle(), c.loads ? "Start Title" : "Velmora") << c.files;
        window_.reset();
    }
}

TEST_F(StartupTest, NoSettingsFileMeansNoStartupLoad)
{
    Open();
    EXPECT_EQ(window_->Model().Catalogue.Count(), 0);
    EXPECT_TRUE(errors_.isEmpty());
}

// The settings path points into a missing folder, so writing fails on close; close still returns
// true, and the single error reported is the same 'Unable to write to' text that SettingsFile
// throws.
TEST_F(StartupTest, AFailedSettingsWriteIsReportedAndTheWindowStillCloses)
{
    settings_ = dir_.File("missing-folder/velmora.ini");
    MainWindow& w = Open();
    EXPECT_TRUE(w.close());
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_EQ(errors_[0].toStdString(), "Unable to write to " + settings_);
}

// A file named on the command line wins over LoadAtStartup: the title and CatalogueFileName come
// from it, not from the start-up file.
TEST_F(StartupTest, TheCommandLineFileIsLoadedInsteadOfTheStartupFile)
{
    const std::string startup = WriteCatalogue("startup.txt", CrLfLines({"Startup", "A", "", "0"}));
    const std::string chosen = WriteCatalogue("chosen.txt", CrLfLines({"Chosen", "B", "", "0"}));
    WriteSettings("[Files]\nFileToLoad=" + startup + "\nLoadAtStartup=1\n");
    MainWindow& w = Open(QString::fromStdString(chosen));
    EXPECT_EQ(w.windowTitle(), "Chosen");
    EXPECT_EQ(w.Model().CatalogueFileName, chosen);
}

// The failure goes to the fixture's error list once, rather than stopping start-up.
TEST_F(StartupTest, ACommandLineFileThatCannotBeReadIsReported)
{
    Open(QString::fromStdString(dir_.File("missing.txt")));
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_TRUE(errors_[0].startsWith("Cannot open file")) << errors_[0].toStdString();
}

} // namespace
} // namespace velmora::test
