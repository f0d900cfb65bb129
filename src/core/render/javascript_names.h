#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

// Acronyms that JavaScript names write in lower case as a whole when a name
// begins with one (PDFExport gives pdfExport). The first match wins, so a
// longer acronym stands before any shorter one it begins with (OTF before OT).
extern const std::array<std::string_view, 34> AcronymTable;

// A dotted path (or a single name) as the scripting host's JavaScript writes
// it: a leading "Application" becomes "app" and the start of every segment
// goes through ToJavaScriptName. `typeName` is set for type names (roots,
// parameter and result types) and clear for member names and paths.
std::string ToJavaScriptPath(std::string_view text, bool typeName, std::string_view typePrefix);

// As ToJavaScriptPath, appending to `out`, or converting `text` in place.
void AppendJavaScriptPath(std::string& out, std::string_view text, bool typeName, std::string_view typePrefix);
void ConvertToJavaScriptPath(std::string& text, bool typeName, std::string_view typePrefix);

// The rules for the start of one name: a type name only loses the product
// prefix (idWidgetKind gives WidgetKind); any other name loses it, then its
// leading acronym or first letter goes to lower case, and the whole names
// export, delete, count and iDispatch become exportFile, remove, length and
// object.
std::string ToJavaScriptName(std::string_view text, bool typeName, std::string_view typePrefix);

// Lower-cases the first entry of AcronymTable that `text` begins with and
// returns true, or returns false and leaves the text alone.
bool LowerLeadingAcronym(std::string& text);

} // namespace velmora
