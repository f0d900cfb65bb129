/*
 * Tests reading and writing the catalogue text layout: a title line, then each type as name,
 * description and member count, and each member as six lines (name, flags, parameter line,
 * description, result type, optional count). The hand-built catalogue from BuildExample and the
 * line list in kExample describe the same data, so formatting one must give the other byte for
 * byte and parsing must give it back. The remaining tests cover line-end splitting, the integer
 * and missing-line errors, partial results after a failure, the escaping of line breaks on write,
 * and file saving.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "catalogue/catalogue_file.h"
#include "catalogue/link.h"
#include "common/errors.h"
#include "support/test_util.h"

#ifdef __linux__
#include <csignal>
#include <sys/resource.h>
#endif

namespace velmora {
namespace {

using test::CrLfLines;

// The documented example: Application has two members, with flags 1 for a method and 6 for a
// read-only object property, and idSaveOptions holds one constant. Its parameter line "$00000001;"
// has names only, so ParamTypes stays empty.
const std::string kExample = CrLfLines({
    "InDesign CS2",          "Application", "The application", "2",
    "Quit",                  "1",           "SaveOptions;idSaveOptions",
    "Quits the application", "void",        "1",
    "ActiveDocument",        "6",           "",
    "The front document",    "Document",    "0",
    "idSaveOptions",         "",            "1",
    "idYes",                 "0",           "$00000001;",
    "",                      "const",       "0",
});

TLibentry& AddMember(TParamlist& members, const std::string& name)
{
    // The list takes ownership through the move, but the entry keeps its address, so the reference
    // returned below stays valid as long as the list lives.
    auto entry = std::make_unique<TLibentry>();
    TLibentry& e = *entry;
    members.AddObject(name, std::move(entry));
    return e;
}

TParamlist& AddType(TParamlist& catalogue, const std::string& name, const std::string& description = "")
{
    auto type = std::make_unique<TLibentry>();
    type->Description = description;
    type->AdoptMembers(std::make_unique<TParamlist>());
    // The pointer is taken before the move, while type is still usable; the member list belongs to
    // the entry that goes into the catalogue.
    TParamlist* members = type->Members;
    catalogue.AddObject(name, std::move(type));
    return *members;
}

// Builds by hand the same data that kExample spells out, field by field, so the writer and the
// reader can each be checked against the other.
void BuildExample(TParamlist& catalogue)
{
    TParamlist& app = AddType(catalogue, "Application", "The application");
    TLibentry& quit = AddMember(app, "Quit");
    quit.IsMethod = true;
    quit.ParamNames = "SaveOptions";
    quit.ParamTypes = "idSaveOptions";
    quit.Description = "Quits the application";
    quit.ResultType = "void";
    quit.OptionalCount = 1;
    TLibentry& active = AddMember(app, "ActiveDocument");
    active.ReturnsObject = true;
    active.ReadOnly = true;
    active.Description = "The front document";
    active.ResultType = "Document";
    TParamlist& options = AddType(catalogue, "idSaveOptions");
    TLibentry& yes = AddMember(options, "idYes");
    yes.ParamNames = "$00000001";
    yes.ResultType = "const";
}

// Gives the parser's error message, or an empty string when the text parses without an error.
std::string ErrorOf(const std::string& text)
{
    TParamlist list;
    std::string title;
    try {
        ParseCatalogueText(list, text, title);
    } catch (const VelmoraError& e) {
        return e.what();
    }
    return "";
}

TEST(CatalogueFile, WritesTheDocumentedExampleByteForByte)
{
    TParamlist catalogue;
    BuildExample(catalogue);
    // The writer supplies the member counts (2 and 1), joins names and types into the parameter
    // line and ends every line with CR LF.
    EXPECT_EQ(FormatCatalogueText(catalogue, "InDesign CS2"), kExample);
}

TEST(CatalogueFile, ReadsTheDocumentedExampleBackToTheSameBytes)
{
    TParamlist catalogue;
    std::string title;
    ParseCatalogueText(catalogue, kExample, title);
    EXPECT_EQ(title, "InDesign CS2");
    ASSERT_EQ(catalogue.Count(), 2);
    const TLibentry* app = catalogue.Entry(0);
    ASSERT_NE(app->Members, nullptr);
    const TLibentry* quit = app->Members->Entry(0);
    EXPECT_TRUE(quit->IsMethod);
    EXPECT_FALSE(quit->ReturnsObject);
    EXPECT_EQ(quit->ParamNames, "SaveOptions");
    EXPECT_EQ(quit->ParamTypes, "idSaveOptions");
    EXPECT_EQ(quit->OptionalCount, 1);
    const TLibentry* active = app->Members->Entry(1);
    EXPECT_TRUE(active->ReturnsObject && active->ReadOnly && !active->IsMethod);
    EXPECT_TRUE(active->ParamNames.empty() && active->ParamTypes.empty());
    const TLibentry* yes = catalogue.Entry(1)->Members->Entry(0);
    EXPECT_EQ(yes->ParamNames, "$00000001");
    EXPECT_EQ(yes->ParamTypes, "");
    EXPECT_EQ(yes->ResultType, "const");
    // Writing the parsed list again must reproduce the input exactly, so nothing is lost or
    // reordered on the way.
    EXPECT_EQ(FormatCatalogueText(catalogue, title), kExample);
}

TEST(CatalogueFile, SplitsLinesByEveryLineEndRule)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    };
    // CR LF is one line end, while LF followed by CR is two, which is why "a\n\rb" gives an empty
    // line between a and b. A NUL byte is split like any other byte; refusing it is left to
    // ParseCatalogueText.
    const Case cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"lone LF", "a\nb\n", {"a", "b"}},
        {"mixed, LF CR is two ends", "a\n\rb\r\r\nc", {"a", "", "b", "", "c"}},
        {"last line without end counts", "a\r\nb", {"a", "b"}},
        {"end at the very end adds no line", "a\r\n", {"a"}},
        {"empty lines stay", "\r\n\r\n", {"", ""}},
        {"NUL is a byte of its line", std::string("a\r\nb\0c\r\nd\r\n", 11), {"a", std::string("b\0c", 3), "d"}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        const auto lines = SplitCatalogueLines(c.text);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.lines) << c.what;
    }
}

TEST(CatalogueFile, ReadsWhatTheLayoutAllows)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> types;
        std::vector<int> memberCounts;  // -1: no member list
    };
    // A count of 0 or below creates no member list, and a negative count reads no member lines, so
    // B's record follows at once. Counts are accepted in hexadecimal with either a "$" or a "0x"
    // prefix.
    const Case cases[] = {
        {"only the title", "Title\r\n", {}, {}},
        {"only the title, no line end", "Title", {}, {}},
        {"one stray line after the last record", CrLfLines({"T", "A", "", "0", "stray"}), {"A"}, {-1}},
        {"count 0 gives no member list", CrLfLines({"T", "A", "d", "0", "B", "", "0"}), {"A", "B"}, {-1, -1}},
        {"negative count gives no member list and consumes nothing",
         CrLfLines({"T", "A", "", "-3", "B", "", "1", "m", "0", "", "", "", "0"}), {"A", "B"}, {-1, 1}},
        {"lone LF file", "T\nA\n\n1\nm\n1\n\n\nvoid\n0\n", {"A"}, {1}},
        {"lone CR file without final end", "T\rA\r\r1\rm\r1\r\r\rvoid\r0", {"A"}, {1}},
        {"hexadecimal counts", CrLfLines({"T", "A", "", "$1", "m", "0x7", "", "", "", "$0"}), {"A"}, {1}},
    };
    for (const Case& c : cases) {
        TParamlist list;
        std::string title;
        ParseCatalogueText(list, c.text, title);
        std::vector<std::string> types;
        std::vector<int> counts;
        for (const auto& item : list.Items()) {
            types.push_back(item.Name);
            counts.push_back(item.Entry->Members ? item.Entry->Members->Count() : -1);
        }
        EXPECT_EQ(types, c.types) << c.what;
        EXPECT_EQ(counts, c.memberCounts) << c.what;
    }
}

TEST(CatalogueFile, DecodesFlagsAndTheParameterLine)
{
    // Flags add up: 1 marks a method, 2 an object result and 4 read-only, so 7 sets all three,
    // while 8 sets none of them. The parameter line splits at its first ';' only: "a;b;c" gives
    // names "a" and types "b;c", and a line without ';' is read as types alone.
    const std::string text = CrLfLines({"T", "A", "", "5",
                                        "all", "7", "a|b;string|long", "", "", "0",
                                        "none", "8", "", "", "", "0",
                                        "typesOnly", "2", "string", "", "", "0",
                                        "value", "0", "a;b;c", "", "const", "0",
                                        "emptyNames", "0", ";x", "", "", "0"});
    TParamlist list;
    std::string title;
    ParseCatalogueText(list, text, title);
    const TParamlist& m = *list.Entry(0)->Members;
    EXPECT_TRUE(m.Entry(0)->IsMethod && m.Entry(0)->ReturnsObject && m.Entry(0)->ReadOnly);
    EXPECT_EQ(m.Entry(0)->ParamNames, "a|b");
    EXPECT_EQ(m.Entry(0)->ParamTypes, "string|long");
    EXPECT_FALSE(m.Entry(1)->IsMethod || m.Entry(1)->ReturnsObject || m.Entry(1)->ReadOnly);
    EXPECT_EQ(m.Entry(2)->ParamNames, "");
    EXPECT_EQ(m.Entry(2)->ParamTypes, "string");
    EXPECT_EQ(m.Entry(3)->ParamNames, "a");
    EXPECT_EQ(m.Entry(3)->ParamTypes, "b;c");
    EXPECT_EQ(m.Entry(4)->ParamNames, "");
    EXPECT_EQ(m.Entry(4)->ParamTypes, "x");
}

TEST(CatalogueFile, ReportsBadNumbersAndMissingLines)
{
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"", "List index out of bounds (0)"},
        {CrLfLines({"T", "A", "", "two"}), "'two' is not a valid integer value"},
        {CrLfLines({"T", "A", "", "1", "m", "1 "}), "'1 ' is not a valid integer value"},
        {CrLfLines({"T", "A", "", "1", "m", "1", "", "", "void", "x1"}), "'x1' is not a valid integer value"},
        {CrLfLines({"T", "A", ""}), "List index out of bounds (3)"},
        {CrLfLines({"T", "A", "", "1", "m", "1", "", ""}), "List index out of bounds (8)"},
        {CrLfLines({"T", "A", "", "2147483647"}), "List index out of bounds (4)"},
        {CrLfLines({"T", "A", "", "99999999999"}), "'99999999999' is not a valid integer value"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
}

TEST(CatalogueFile, KeepsTitleAndTypesReadBeforeAFailure)
{
    // Type B promises two members, and the second member's flags line "bad" fails.
    const std::string text = CrLfLines({"My Title", "A", "", "0", "B", "", "2", "m", "1", "", "", "void", "0", "n", "bad"});
    TParamlist list;
    std::string title = "old";
    EXPECT_THROW(ParseCatalogueText(list, text, title), VelmoraError);
    // The title is replaced as soon as it is read, not held back until the whole text has parsed.
    EXPECT_EQ(title, "My Title");
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Name(1), "B");
    ASSERT_NE(list.Entry(1)->Members, nullptr);
    EXPECT_EQ(list.Entry(1)->Members->Count(), 2) << "the member being read stays too";
}

TEST(CatalogueFile, LoadingAppendsToTheList)
{
    TParamlist list;
    // A list that is not empty keeps its items, and the parsed types are added after them.
    list.AddObject("Existing", nullptr);
    std::string title;
    ParseCatalogueText(list, CrLfLines({"T", "A", "", "0"}), title);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Name(1), "A");
}

TEST(CatalogueFile, WritesWhatTheLayoutCanHold)
{
    TParamlist catalogue;
    // Every kind of line end inside a field (CR LF, lone CR, lone LF) is written as " / ", because
    // a raw break would shift every line after it.
    TParamlist& members = AddType(catalogue, "A", "two\r\nlines\rand\nmore");
    TLibentry& typesOnly = AddMember(members, "typesOnly");
    typesOnly.ParamTypes = "string";
    TLibentry& broken = AddMember(members, "name\nbreak");
    broken.ParamNames = "a\r\nb";
    broken.ParamTypes = "c\rd";
    broken.Description = "x\n";
    // A negative optional count is written as it stands.
    broken.OptionalCount = -2;
    catalogue.AddObject("NoList", std::make_unique<TLibentry>());
    AddType(catalogue, "EmptyList");
    // A type without a member list, one with an empty list and one without any entry all come out
    // as an empty description and a count of 0.
    catalogue.AddObject("NoEntry", nullptr);

    const std::string expected = CrLfLines({"Ti / tle", "A", "two / lines / and / more", "2",
                                            "typesOnly", "0", "", "", "", "0",
                                            "name / break", "0", "a / b;c / d", "x / ", "", "-2",
                                            "NoList", "", "0", "EmptyList", "", "0", "NoEntry", "", "0"});
    EXPECT_EQ(FormatCatalogueText(catalogue, "Ti\r\ntle"), expected);

    TParamlist back;
    std::string title;
    ParseCatalogueText(back, expected, title);
    ASSERT_EQ(back.Count(), 4);
    // A typesOnly member was written with an empty parameter line, because its types had no names
    // to go with them.
    EXPECT_EQ(back.Entry(0)->Members->Entry(0)->ParamTypes, "") << "types without names are not stored";
    EXPECT_EQ(back.Entry(1)->Members, nullptr);
    // An empty member list and a missing one both read back as none, since count 0 creates no
    // list.
    EXPECT_EQ(back.Entry(2)->Members, nullptr);
}

TEST(CatalogueFile, AnEmptyCatalogueIsOneLine)
{
    TParamlist empty;
    const std::string bytes = FormatCatalogueText(empty, "Nothing here");
    // Even an empty catalogue keeps its title line with its CR LF.
    EXPECT_EQ(bytes, "Nothing here\r\n");
    TParamlist back;
    std::string title;
    ParseCatalogueText(back, bytes, title);
    EXPECT_EQ(title, "Nothing here");
    EXPECT_EQ(back.Count(), 0);
}

TEST(CatalogueFile, SampleSurvivesSaveLoadAndLinking)
{
    TParamlist first;
    std::string title;
    first.LoadFromFile(test::SourcePath("examples/sample-publisher.txt"), title);
    LinkCatalogue(first);
    const std::string saved = FormatCatalogueText(first, title);

    TParamlist second;
    std::string title2;
    // Parsing the saved text and saving it again must give the same bytes, so a load and save
    // after linking changes nothing.
    ParseCatalogueText(second, saved, title2);
    LinkCatalogue(second);
    EXPECT_EQ(FormatCatalogueText(second, title2), saved);

    // The links point at the same types in both.
    ASSERT_EQ(first.Count(), second.Count());
    for (int t = 0; t < first.Count(); ++t) {
        const TParamlist* a = first.Entry(t)->Members;
        const TParamlist* b = second.Entry(t)->Members;
        if (!a) continue;
        for (int m = 0; m < a->Count(); ++m) {
            // Links are pointers to another type's member list, and those differ between the two
            // catalogues. This lambda turns each link into the index of the type owning that list
            // (-1 for none), so the links of the two catalogues can be compared.
            auto typeIndex = [](const TParamlist& cat, const TParamlist* members) {
                for (int i = 0; i < cat.Count(); ++i)
                    if (cat.Entry(i)->Members == members) return i;
                return -1;
            };
            EXPECT_EQ(typeIndex(first, a->Entry(m)->Members), typeIndex(second, b->Entry(m)->Members))
                << first.Name(t) << "." << a->Name(m);
        }
    }
}

// A NUL used to end the text where it stood, so the records after it were
// dropped without a word.
TEST(CatalogueFile, ATextWithANulIsRefusedBeforeAnythingIsRead)
{
    TParamlist list;
    std::string title = "before";
    // The NUL goes at offset 40, inside the records, so the message must name that offset.
    const std::string text = kExample.substr(0, 40) + '\0' + kExample.substr(40);
    try {
        ParseCatalogueText(list, text, title);
        FAIL() << "no error";
    } catch (const VelmoraError& e) {
        EXPECT_STREQ(e.what(), "Not a catalogue text: it holds a NUL byte at offset 40, which no catalogue file does");
    }
    // The check runs before parsing starts, so neither the title nor the list is touched.
    EXPECT_EQ(title, "before");
    EXPECT_TRUE(list.Empty());
}

TEST(CatalogueFile, FileErrorsNameTheFile)
{
    test::TempDir dir;
    TParamlist list;
    std::string title;
    const std::string missing = dir.File("missing.txt");
    try {
        list.LoadFromFile(missing, title);
        FAIL() << "no error";
    } catch (const VelmoraError& e) {
        // The message must contain the path in quotes, so the user can see which file failed.
        EXPECT_NE(std::string(e.what()).find("Cannot open file \"" + missing + "\""), std::string::npos) << e.what();
    }
    try {
        // The folder does not exist, so the file cannot be created at all.
        list.SaveToFile(dir.File("no/such/folder/out.txt"), "T");
        FAIL() << "no error";
    } catch (const VelmoraError& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot create file"), std::string::npos) << e.what();
    }
}

TEST(CatalogueFile, SaveReplacesTheFileAndLeavesNoTemporaryBehind)
{
    test::TempDir dir;
    const std::string file = dir.File("cat.txt");
    test::WriteBytes(file, "old contents that are longer than the new ones\r\n");
    TParamlist catalogue;
    catalogue.SaveToFile(file, "New");
    EXPECT_EQ(test::ReadBytes(file), "New\r\n");
    // The directory holds exactly one entry, the target file itself, so no temporary or backup
    // file is left next to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

#ifdef __linux__
// A save that fails half-way (here: the file size limit is hit) must leave the
// old file as it was.
TEST(CatalogueFile, FailedSaveKeepsTheOldFile)
{
    test::TempDir dir;
    const std::string file = dir.File("cat.txt");
    const std::string old = "Old title\r\n";
    test::WriteBytes(file, old);

    TParamlist catalogue;
    TParamlist& members = AddType(catalogue, "Big");
    // 2000 members with 40-byte descriptions make the text far larger than the 4096-byte limit set
    // below, so the write is sure to hit it.
    for (int i = 0; i < 2000; ++i) AddMember(members, "Member" + std::to_string(i)).Description = std::string(40, 'x');

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write beyond the size limit fail with an error instead of ending
    // the test process.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        catalogue.SaveToFile(file, "New title");
    } catch (const VelmoraError&) {
        threw = true;
    }
    // The limit and the signal handler are restored before any check, so a failed expectation
    // cannot leave them in effect for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(test::ReadBytes(file), old);
    // One entry only: the failed save removed its partial output.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}
#endif

// Truncating the sample at every line and flipping bytes in it gives one of
// the two messages or a partial load: never a crash, a hang or another error.
TEST(CatalogueFile, DamagedFilesFailCleanly)
{
    const std::string good = test::ReadBytes(test::SourcePath("examples/sample-publisher.txt"));
    auto check = [](const std::string& text) {
        TParamlist list;
        std::string title;
        try {
            ParseCatalogueText(list, text, title);
            LinkCatalogue(list);
        } catch (const VelmoraError& e) {
            const std::string m = e.what();
            // These are the three messages the reader can produce; any other exception escapes the
            // lambda and fails the test.
            const bool known = m.rfind("List index out of bounds (", 0) == 0 ||
                               m.find("' is not a valid integer value") != std::string::npos ||
                               m.rfind("Not a catalogue text: it holds a NUL byte at offset ", 0) == 0;
            EXPECT_TRUE(known) << m;
        }
    };
    // For each LF, pos + 1 keeps the line with its end, and pos - 1 also cuts the byte before the
    // LF (the CR of a CR LF end). Both kinds of truncation are checked at every line.
    for (size_t pos = good.find('\n'); pos != std::string::npos; pos = good.find('\n', pos + 1)) {
        check(good.substr(0, pos + 1));
        check(good.substr(0, pos - 1));
    }
    // A fixed seed makes the 3000 damaged texts the same on every run, so a failure can be
    // reproduced.
    std::mt19937 random(12345);
    // The replacement bytes are chosen to hit the reader's special cases: NUL, line ends, signs,
    // digits, hex prefixes, the parameter separator and a byte above 127.
    const char replacements[] = {'\0', '\r', '\n', '-', '9', 'x', '$', ';', static_cast<char>(0xFF)};
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = good;
        const int flips = 1 + static_cast<int>(random() % 3);
        for (int f = 0; f < flips; ++f)
            damaged[random() % damaged.size()] = replacements[random() % sizeof replacements];
        check(damaged);
    }
}

} // namespace
} // namespace velmora
