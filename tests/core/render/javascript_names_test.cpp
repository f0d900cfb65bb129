/*
 * Checks the rules that turn catalogue names into JavaScript names. ToJavaScriptPath applies them
 * to each dot-separated segment. The type prefix passed in is stripped, and the following capital
 * is kept only for a type name. A leading acronym is lowered using AcronymTable, and IDispatch
 * becomes object. Renames such as Count to length reach just the last segment. ToJavaScriptName
 * applies the start and whole-text rules to the text as one piece. LowerLeadingAcronym lowers in
 * place and reports whether it changed anything.
 */
#include <gtest/gtest.h>

#include "render/javascript_names.h"

namespace velmora {
namespace {

TEST(JavaScriptNames, ConvertsNamesAndPaths)
{
    struct Case {
        const char* text;
        bool typeName;
        const char* expected;
    };
    const Case cases[] = {
        {"Application", true, "app"},
        {"Application", false, "app"},
        {"ApplicationEvent", false, "appEvent"},
        {"Application.Documents", false, "app.documents"},
        // An enumeration type keeps the capital after its prefix; a constant does not.
        {"idWidgetKind", true, "WidgetKind"},
        {"idSquareKind", false, "squareKind"},
        {"idWidgetKind.idSquareKind", false, "widgetKind.squareKind"},
        {"PDFExportPreset", true, "pdfExportPreset"},
        {"OTFFont", false, "otfFont"},
        {"OTNumbering", false, "otNumbering"},
        {"XMLElement", false, "xmlElement"},
        {"InCopyStory", false, "incopyStory"},
        {"PostScriptFile", false, "postscriptFile"},
        {"Document", true, "document"},
        {"IDispatch", true, "object"},
        // The whole-name renames reach the last segment only.
        {"Widgets.Count", false, "widgets.length"},
        {"Document.Export", false, "document.exportFile"},
        {"Widget.Delete", false, "widget.remove"},
        {"Count.Widgets", false, "count.widgets"},
        {"Counter", false, "counter"},
        {"", false, ""},
        {".Widgets", false, "widgets"},
    };
    // Every case passes "id" as the prefix. ".Widgets" shows an empty leading segment is dropped
    // with its dot, and the empty text stays empty.
    for (const Case& c : cases)
        EXPECT_EQ(ToJavaScriptPath(c.text, c.typeName, "id"), c.expected) << c.text << " typeName=" << c.typeName;
}

TEST(JavaScriptNames, NameRulesActOnTheStartOfTheWholeText)
{
    EXPECT_EQ(ToJavaScriptName("idWidgetKind", true, "id"), "WidgetKind");
    EXPECT_EQ(ToJavaScriptName("idWidgetKind", false, "id"), "widgetKind");
    // These rules see the whole text, so "count" alone is renamed to length. "Count.Items" is not
    // split into segments, and only its first letter is lowered.
    EXPECT_EQ(ToJavaScriptName("count", false, "id"), "length");
    EXPECT_EQ(ToJavaScriptName("Count.Items", false, "id"), "count.Items") << "only the start and whole-text rules";
    EXPECT_EQ(ToJavaScriptName("PsColor", true, "Ps"), "Color");
    EXPECT_EQ(ToJavaScriptName("IdWidget", false, "id"), "idWidget") << "the prefix test is case-sensitive";
    EXPECT_EQ(ToJavaScriptName("idWidget", false, ""), "idWidget") << "an empty prefix begins nothing";
}

TEST(JavaScriptNames, LowerLeadingAcronymTakesTheFirstMatchOfTheTable)
{
    // The size and both ends of the table are pinned because the first matching entry wins, so
    // adding or reordering entries can change which prefix is lowered.
    ASSERT_EQ(AcronymTable.size(), 34u);
    EXPECT_EQ(AcronymTable.front(), "ASCI");
    EXPECT_EQ(AcronymTable.back(), "OPI");

    struct Case {
        const char* text;
        bool changed;
        const char* expected;
    };
    const Case cases[] = {
        {"PDFExport", true, "pdfExport"}, {"OTFFont", true, "otfFont"}, {"OTAlternates", true, "otAlternates"},
        {"InDesignBook", true, "indesignBook"}, {"OPIImage", true, "opiImage"}, {"CMYKColor", true, "cmykColor"},
        {"Document", false, "Document"}, {"pdfExport", false, "pdfExport"}, {"", false, ""},
    };
    // Each case checks both the returned flag and the text changed in place. A name with no table
    // acronym, one already in lower case and the empty string report false and stay as they are.
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(LowerLeadingAcronym(text), c.changed) << c.text;
        EXPECT_EQ(text, c.expected);
    }
}

} // namespace
} // namespace velmora
