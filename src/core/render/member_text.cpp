/*
 * Builds a tree node's display text for VisualBasic, Delphi or JavaScript. The text is the
 * rendered name, then either the parameters or a constant's value, then the result type. The
 * RenderContext chooses the language, the type prefix, and whether parameters and result are
 * shown. Every Append function writes to a caller's buffer. The Render and NodeText functions wrap
 * them to return a new string.
 */
#include "render/member_text.h"

#include <algorithm>
#include <charconv>

#include "common/integer.h"
#include "render/javascript_names.h"
#include "render/text_ops.h"

namespace velmora {

namespace {

bool StartsWithDigit(std::string_view text)
{
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

// A constant's kind and value: " (const: 2 = $00000002)". The decimal form is
// shown when the value text is a number, so that hexadecimal values can be
// read at a glance; a value text that cannot be read as a signed 32-bit
// number is shown alone rather than with a made-up decimal.
void AppendConstantValue(std::string& out, const TLibentry& entry)
{
    const std::string_view value = entry.ParamNames;
    const std::string_view kind = entry.ResultType;
    // For a constant, an OptionalCount of 1 selects the bracketed form " ([kind: ...])".
    const bool bracketed = entry.OptionalCount == 1;

    out += bracketed ? " ([" : " (";
    out += kind;
    out += ": ";
    if (bracketed || StartsWithDigit(value)) {
        if (const auto number = ParseInt32(value)) {
            char digits[16];
            // Sixteen characters hold any 32-bit value, the longest being "-2147483648".
            const auto written = std::to_chars(digits, digits + sizeof digits, *number);
            out.append(digits, written.ptr);
            out += " = ";
        }
    }
    out += value;
    out += bracketed ? "])" : ")";
}

// " (Name: string; [Kind: idWidgetKind])": the last OptionalCount parameters
// stand in brackets. Names and types are stepped through side by side; a
// type list that runs short gives empty types, and the last parameter takes
// whatever type text is left.
void AppendParameterList(std::string& out, const TLibentry& entry, const RenderContext& ctx)
{
    const long long count = CountParts(entry.ParamNames);
    // With names "Name|Kind" and OptionalCount 1, count is 2 and firstOptional is 1. The '['
    // therefore opens before "Kind", and the Delphi text is " (Name: string; [Kind:
    // idWidgetKind])".
    const long long firstOptional = count - entry.OptionalCount;
    std::string_view names = entry.ParamNames;
    std::string_view types = entry.ParamTypes;

    out += " (";
    for (long long k = 0; k < count; ++k) {
        if (k == firstOptional) out += '[';
        const size_t nameEnd = names.find('|');
        out += names.substr(0, nameEnd);
        names = nameEnd == std::string_view::npos ? std::string_view() : names.substr(nameEnd + 1);

        // Every parameter but the last is followed by "; ". When the type list has run out, ": "
        // is still written with no type after it.
        if (k < count - 1) {
            const size_t typeEnd = types.find('|');
            out += ": ";
            if (typeEnd != std::string_view::npos) {
                AppendRenderName(out, types.substr(0, typeEnd), true, ctx);
                types = types.substr(typeEnd + 1);
            }
            out += "; ";
        } else if (!types.empty()) {
            out += ": ";
            AppendRenderName(out, types, true, ctx);
        }
    }
    // The bracket opened at firstOptional is closed after the last parameter.
    if (entry.OptionalCount > 0) out += ']';
    out += ')';
}

} // namespace

bool IsEnumerationName(std::string_view name, std::string_view typePrefix)
{
    return text::BeginsWith(name, typePrefix) || text::BeginsWithLowered(name, typePrefix);
}

int CountParts(std::string_view joined)
{
    if (joined.empty()) return 0;
    // "" gives 0 parts and "a|b" gives 2.
    return static_cast<int>(std::count(joined.begin(), joined.end(), '|')) + 1;
}

void AppendRenderName(std::string& out, std::string_view name, bool typeName, const RenderContext& ctx)
{
    switch (ctx.Language) {
    case ScriptLanguage::VisualBasic:
        // Visual Basic shows IDispatch as Object and every other name unchanged; Delphi shows
        // every name unchanged.
        out += name == "IDispatch" ? std::string_view("Object") : name;
        return;
    case ScriptLanguage::Delphi:
        out += name;
        return;
    case ScriptLanguage::JavaScript:
        break;
    }
    // JavaScript shows "Application" in any case as "app".
    if (text::EqualsIgnoringCase(name, "Application")) {
        out += "app";
        return;
    }
    // Anything from " (" onward is dropped before the name is converted.
    if (const size_t cut = name.find(" ("); cut != std::string_view::npos) name = name.substr(0, cut);
    AppendJavaScriptPath(out, name, typeName, ctx.TypePrefix);
}

void AppendParameters(std::string& out, std::string_view name, const TLibentry& entry, const RenderContext& ctx)
{
    if (ctx.ShowParameters && !entry.ParamNames.empty()) {
        // A name that starts with the type prefix is an enumeration constant, so its ParamNames
        // holds the value, not parameter names.
        if (IsEnumerationName(name, ctx.TypePrefix))
            AppendConstantValue(out, entry);
        else
            AppendParameterList(out, entry, ctx);
    } else if (ctx.Language == ScriptLanguage::JavaScript && ctx.ShowParameters && entry.IsMethod) {
        out += "()";
    }
}

void AppendResult(std::string& out, std::string_view name, const TLibentry& entry, const RenderContext& ctx)
{
    // No result is shown for an empty or void result type, or for an enumeration constant, whose
    // ResultType is used as its kind.
    if (!ctx.ShowResult || entry.ResultType.empty() || entry.ResultType == "void" ||
        IsEnumerationName(name, ctx.TypePrefix))
        return;
    out += ": ";
    AppendRenderName(out, entry.ResultType, true, ctx);
    if (entry.ReadOnly) out += "; readonly";
}

void AppendNodeText(std::string& out, std::string_view name, const TLibentry* entry, bool root,
                    const RenderContext& ctx)
{
    AppendRenderName(out, name, root, ctx);
    // A root, or a node without an entry, shows only its name, rendered as a type name in the case
    // of a root.
    if (root || !entry) return;
    AppendParameters(out, name, *entry, ctx);
    AppendResult(out, name, *entry, ctx);
}

std::string RenderName(std::string_view name, bool typeName, const RenderContext& ctx)
{
    std::string out;
    AppendRenderName(out, name, typeName, ctx);
    return out;
}

std::string RenderParameters(std::string_view name, const TLibentry& entry, const RenderContext& ctx)
{
    std::string out;
    AppendParameters(out, name, entry, ctx);
    return out;
}

std::string RenderResult(std::string_view name, const TLibentry& entry, const RenderContext& ctx)
{
    std::string out;
    AppendResult(out, name, entry, ctx);
    return out;
}

std::string NodeText(std::string_view name, const TLibentry* entry, bool root, const RenderContext& ctx)
{
    std::string out;
    AppendNodeText(out, name, entry, root, ctx);
    return out;
}

} // namespace velmora
