// The information box: its lines from given facts, the memory figures of
// /proc/meminfo, and the box itself over a main window.
#include <gtest/gtest.h>

#include <QTest>

#include "shell/box_driver.h"
#include "shell/info_box.h"
#include "shell/system_memory.h"

namespace velmora {
namespace {

// Bytes in one gibibyte, so 16 * kGiB is 17,179,869,184 bytes.
constexpr uint64_t kGiB = uint64_t(1) << 30;

// Facts with every value filled and only the file version varying, so each test can reset just the
// fields it means to drop.
InfoBoxFacts Facts(const QString& fileVersion)
{
    InfoBoxFacts facts;
    facts.Version = {QString("Velmora"), fileVersion, QString("The Velmora developers")};
    facts.CreditLine = "Object tree: QTreeView of Qt 6.4.2";
    facts.System.PrettyName = "Debian GNU/Linux 12 (bookworm)";
    facts.System.KernelVersion = "6.1.0-18-amd64";
    // 16 GiB physical and 2 GiB swap give 16,777,216 KB physical and 18,874,368 KB virtual in the
    // expected lines.
    facts.Memory = MemoryStatus{16 * kGiB, 2 * kGiB};
    facts.CurrentYear = 2025;
    facts.GroupSeparator = ",";
    return facts;
}

TEST(InfoBoxLines, VersionLinesOfTheExamples)
{
    struct Case {
        const char* fileVersion;
        const char* first;
    };
    // Expected first lines: a third part of 0 is dropped, and the last part is the build. A
    // two-part version keeps both parts, and a version without dots serves as version and build
    // alike.
    const Case cases[] = {
        {"1.1.0.3", "Velmora version 1.1 (Build 3)"},
        {"2.3.4.15", "Velmora version 2.3.4 (Build 15)"},
        {"1.10.2.5", "Velmora version 1.10.2 (Build 5)"},  // never "1.10."
        {"1.2.10.4", "Velmora version 1.2.10 (Build 4)"},  // never "1.2.1"
        {"10.1.0.7", "Velmora version 10.1 (Build 7)"},
        {"1234567", "Velmora version 1234567 (Build 1234567)"},  // no "." at all
        {"1.2", "Velmora version 1.2 (Build 2)"},
    };
    for (const Case& c : cases) {
        const QStringList lines = InfoBoxLines(Facts(c.fileVersion), 4, 2005);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0], c.first) << c.fileVersion;
        EXPECT_EQ(lines[1], QString("File version ") + c.fileVersion);
    }
}

TEST(InfoBoxLines, AllLinesInOrder)
{
    const QStringList expected = {
        "Velmora version 1.1 (Build 3)",
        "File version 1.1.0.3",
        "Object tree: QTreeView of Qt 6.4.2",
        " ",
        QString::fromUtf8("Copyright \u00a9 2005\u20132025 The Velmora developers"),
        "",
        "Operating System: Debian GNU/Linux 12 (bookworm) (Build 6.1.0-18-amd64)",
        "Memory: 16,777,216 KB physical; 18,874,368 KB virtual",
    };
    EXPECT_EQ(InfoBoxLines(Facts("1.1.0.3"), 4, 2005), expected);
    // Level 2 leaves the credit out; level 1 the system as well.
    EXPECT_EQ(InfoBoxLines(Facts("1.1.0.3"), 2, 2005).size(), expected.size() - 1);
    EXPECT_EQ(InfoBoxLines(Facts("1.1.0.3"), 1, 2005),
              (QStringList{expected[0], expected[1], expected[3], expected[4]}));
}

TEST(InfoBoxLines, MissingValuesLeaveTheirLinesOut)
{
    InfoBoxFacts facts = Facts("1.1.0.3");
    facts.Version.ProductName.reset();
    // Without a product name the first line starts with a blank, not with a fallback name.
    EXPECT_EQ(InfoBoxLines(facts, 1, 2005)[0], " version 1.1 (Build 3)");
    facts.Version.FileVersion.reset();
    facts.Version.LegalCopyright.reset();
    EXPECT_EQ(InfoBoxLines(facts, 1, 2005), QStringList{" "});
    // A failed memory query leaves no empty figures behind.
    facts.Memory.reset();
    EXPECT_FALSE(InfoBoxLines(facts, 4, 2005).join('\n').contains("Memory"));
    // Zero figures count as a failed query, just like a missing MemoryStatus.
    facts.Memory = MemoryStatus{0, 0};
    EXPECT_FALSE(InfoBoxLines(facts, 4, 2005).join('\n').contains("Memory"));
}

TEST(InfoBoxLines, NoticeYears)
{
    const QString dash = QString(QChar(0x2013));
    // NoticeLine takes the first year, the current year and the holder; equal years give one year,
    // and a later current year gives a range joined by an en dash.
    EXPECT_EQ(NoticeLine(2005, 2005, "V"), QString::fromUtf8("Copyright \u00a9 2005 V"));
    EXPECT_EQ(NoticeLine(2005, 2025, "V"), QString::fromUtf8("Copyright \u00a9 2005") + dash + "2025 V");
    // A clock set before the first year shows that year alone.
    EXPECT_EQ(NoticeLine(2005, 1980, "V"), QString::fromUtf8("Copyright \u00a9 2005 V"));
    // The dash is the Unicode character, so its Latin-1 form holds no byte 150.
    EXPECT_FALSE(NoticeLine(2005, 2025, "V").toLatin1().contains('\x96')) << "no byte 150 for the dash";
}

TEST(InfoBoxLines, OperatingSystemLines)
{
    const auto windows = [](int major, int minor, uint32_t build, const char* servicePack) {
        OperatingSystemFacts system;
        system.Windows = true;
        system.Major = major;
        system.Minor = minor;
        system.Build = build;
        system.ServicePack = servicePack;
        return OperatingSystemLine(system);
    };
    EXPECT_EQ(windows(5, 1, 2600, "Service Pack 3"),
              "Operating System: Windows XP (NT 5.1) Service Pack 3 (Build 2600)");
    EXPECT_EQ(windows(6, 0, 6000, ""), "Operating System: Windows Vista (6.0, Build 6000)");
    EXPECT_EQ(windows(5, 0, 2195, " Service Pack 4"),
              "Operating System: Windows 2000 (NT 5.0 Service Pack 4, Build 2195)");
    EXPECT_EQ(windows(6, 1, 7601, ""), "Operating System: Windows 7 (6.1, Build 7601)");
    EXPECT_EQ(windows(6, 3, 9600, ""), "Operating System: Windows 8.1 (6.3, Build 9600)");
    // 10.0 is shared by Windows 10 and Windows 11; the build number, 19045 or 22631, tells them
    // apart.
    EXPECT_EQ(windows(10, 0, 19045, ""), "Operating System: Windows 10 (10.0, Build 19045)");
    EXPECT_EQ(windows(10, 0, 22631, ""), "Operating System: Windows 11 (10.0, Build 22631)");
    // Only the low 16 bits of the build count, so 0x10000 + 1381 shows as 1381, and NT 4.0 shows
    // no version numbers.
    EXPECT_EQ(windows(4, 0, 0x10000 + 1381, ""), "Operating System: Windows NT (Build 1381)") << "the low 16 bits";

    // With 1 and 4 as the first two arguments, the minor number and build pick 98 SE, ME or 95
    // OSR2; 0 and 3 give Windows 3.x.
    EXPECT_EQ(WindowsName(1, 4, 10, 2222), "Windows 98 SE");
    EXPECT_EQ(WindowsName(1, 4, 90, 3000), "Windows ME");
    EXPECT_EQ(WindowsName(1, 4, 0, 1111), "Windows 95 OSR2");
    EXPECT_EQ(WindowsName(0, 3, 11, 0), "Windows 3.x");

    OperatingSystemFacts mac;
    mac.PrettyName = "macOS Sonoma (14.2)";
    mac.KernelVersion = "23.2.0";
    EXPECT_EQ(OperatingSystemLine(mac), "Operating System: macOS Sonoma (14.2) (Build 23.2.0)")
        << "the platform's own name is not opened up";
}

TEST(InfoBoxLines, MemoryAboveFourGigabytesIsTheTrueSum)
{
    // 3 GiB plus 3 GiB is 6 GiB virtual, 6,291,456 KB, so the sum is not cut at 32 bits.
    EXPECT_EQ(MemoryLine({3 * kGiB, 3 * kGiB}, ","), "Memory: 3,145,728 KB physical; 6,291,456 KB virtual");
    EXPECT_EQ(MemoryLine({64 * kGiB, 0}, "."), "Memory: 67.108.864 KB physical; 67.108.864 KB virtual");
    // Figures near the top of 64 bits still add up without wrapping.
    EXPECT_EQ(MemoryLine({UINT64_MAX, UINT64_MAX}, ""),
              "Memory: 18014398509481984 KB physical; 36028797018963968 KB virtual");
    EXPECT_EQ(FormatThousands(999, ","), "999");
    EXPECT_EQ(FormatThousands(1000, "\u00a0"), QString::fromUtf8("1\u00a0000"));
    EXPECT_EQ(FormatThousands(0, ","), "");
    // Bytes round to the nearest kilobyte: 1535 / 1024 is about 1.499 and gives 1, while 1536 /
    // 1024 is 1.5 and gives 2.
    EXPECT_EQ(MemoryLine({1535, 0}, ","), "Memory: 1 KB physical; 1 KB virtual") << "1535 bytes round to 1 KB";
    EXPECT_EQ(MemoryLine({1536, 0}, ","), "Memory: 2 KB physical; 2 KB virtual");
}

TEST(InfoBoxLines, ProcMeminfoFiguresAreKilobytes)
{
    const char* text = "MemTotal:       16318508 kB\n"
                       "MemFree:         1234567 kB\n"
                       "SwapTotal:       8388604 kB\n"
                       "HugePages_Total:       0\n";
    // Figures are read in kB and multiplied by 1024; other keys such as MemFree and
    // HugePages_Total do not stop the parse.
    const auto memory = ParseProcMeminfo(text);
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->PhysicalBytes, uint64_t(16318508) * 1024);
    EXPECT_EQ(memory->SwapBytes, uint64_t(8388604) * 1024);

    const auto noSwap = ParseProcMeminfo("MemTotal: 8000000 kB\n");
    ASSERT_TRUE(noSwap);
    EXPECT_EQ(noSwap->SwapBytes, 0u);

    // Each input is rejected: no text, no MemTotal, a zero total, no number, a unit other than kB,
    // a number past 64 bits, and 2^54 kB, which times 1024 is 2^64 bytes and would wrap.
    for (const char* bad : {"", "MemFree: 10 kB\n", "MemTotal: 0 kB\n", "MemTotal: lots\n", "MemTotal: 10 MB\n",
                            "MemTotal: 99999999999999999999 kB\n", "MemTotal: 18014398509481984 kB\n"})
        EXPECT_FALSE(ParseProcMeminfo(bad)) << bad;
}

TEST(InfoBoxLines, TheCompiledRecordHasAFourPartVersion)
{
    // The version record built into the program has four dotted parts. FourPartVersion pads a
    // three-part version with ".0" and leaves a four-part one alone.
    const VersionRecord record = CompiledVersionRecord();
    ASSERT_TRUE(record.FileVersion);
    EXPECT_EQ(record.FileVersion->count('.'), 3);
    EXPECT_EQ(*record.ProductName, "Velmora");
    EXPECT_EQ(FourPartVersion("0.1.0"), "0.1.0.0");
    EXPECT_EQ(FourPartVersion("1.2.3.4"), "1.2.3.4");
}

TEST(InfoBox, IsCentredOnTheMainWindowAndEscClosesIt)
{
    QWidget mainWindow;
    mainWindow.setGeometry(100, 120, 700, 500);
    // The owner is 700 × 500 at (100, 120) and the pointer lies far off at (1500, 1100), so a box
    // centred on the owner shows that placement ignored the pointer.
    InfoBox info(&mainWindow, test::FixedDesktop(1600, 1200, QPoint(1500, 1100)), [] { return Facts("1.1.0.3"); });

    QPoint centre;
    QStringList rows;
    // QPointer turns null when the form is deleted, which the check after the showing relies on.
    QPointer<TVraagForm> shown;
    test::WhileShown(
        [&] {
            info.ShowInfoBox(4, 2005);
            return 0;
        },
        [&](TVraagForm& form) {
            shown = &form;
            centre = form.geometry().center();
            rows = form.Rows();
            // Esc must close the box; otherwise it would stay open until the 3000 ms timeout
            // closes it with -99.
            QTest::keyClick(&form, Qt::Key_Escape);
        });
    EXPECT_TRUE(shown.isNull()) << "the window of the box is gone after it";
    const QPoint ownerCentre = mainWindow.frameGeometry().center();
    EXPECT_LE(std::abs(centre.x() - ownerCentre.x()), 1);
    EXPECT_LE(std::abs(centre.y() - ownerCentre.y()), 1);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0], "Velmora version 1.1 (Build 3)");
    EXPECT_TRUE(mainWindow.findChildren<TVraagBoxDlg*>().isEmpty()) << "the component is freed after the showing";
}

} // namespace
} // namespace velmora
