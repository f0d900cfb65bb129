#include "render/script_path.h"

#include <algorithm>

#include "render/javascript_names.h"
#include "render/text_ops.h"

namespace velmora {

namespace {

bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether the parameter list whose text `head` ends in was opened with "[",
// that is, the list begins with optional parameters.
bool ListOpenedBracket(std::string_view head)
{
    const size_t open = head.rfind('(');
    return open != std::string_view::npos && open + 1 < head.size() && head[open + 1] == '[';
}

// Removes the type texts from the ancestors' texts (spaces already removed),
// keeping every name and, of a parameter list, its first name and its close:
// "Widgets:Widgets;readonly.Item(Index:variant):Widget" gives
// "Widgets.Item(Index)". Each ":" starts a type text; what follows it tells
// whether that was a result type (a "." comes before any ")") or a parameter
// type (the list's ")" comes first).
void RemoveTypeTexts(std::string& ancestors)
{
    if (ancestors.find(':') == std::string::npos) return;

    std::string head;
    head.reserve(ancestors.capacity());
    std::string_view rest = ancestors;
    for (size_t colon = rest.find(':'); colon != std::string_view::npos; colon = rest.find(':')) {
        head.append(rest.substr(0, colon));
        rest = rest.substr(colon + 1);
        const size_t dot = rest.find('.');
        const size_t close = rest.find(')');
        if (close != std::string_view::npos && dot != std::string_view::npos && close > dot) {
            rest = rest.substr(dot);
        } else if (close != std::string_view::npos) {
            // The "]" of optional parameters belongs to the kept text only
            // when that text opened the "[": a list whose later parameters
            // are optional keeps just its first, required, name.
            const bool keepBracket = close > 0 && rest[close - 1] == ']' && ListOpenedBracket(head);
            rest = rest.substr(keepBracket ? close - 1 : close);
        } else if (dot != std::string_view::npos) {
            rest = rest.substr(dot);
        }
    }
    // The scan stopped inside a parameter list: its close belongs to the path.
    // Anything else left is the last ancestor's result type.
    if (!rest.empty() && (rest[0] == ')' || rest[0] == ']')) head.append(rest);
    ancestors.swap(head);
}

// With parameters hidden, an Item step shows as ".Item": it is the indexed
// access. Only the whole name counts, so ItemByName and Items stay.
void IndexWholeItemNames(std::string& path, std::string_view item)
{
    std::string out;
    size_t start = 0;
    for (size_t hit = path.find(item); hit != std::string::npos; hit = path.find(item, hit + item.size())) {
        const size_t end = hit + item.size();
        if (end < path.size() && IsNameChar(path[end])) continue;
        out.append(path, start, hit - start);
        out += "[Index]";
        start = end;
    }
    if (start == 0) return;
    out.append(path, start);
    path.swap(out);
}

// Collections are indexed with brackets in Delphi and JavaScript.
void IndexItemSteps(std::string& path, bool showParameters)
{
    if (showParameters) {
        if (text::Contains(path, ".Item(Index)"))
            text::ReplaceAll(path, ".Item(Index)", "[Index]");
        else if (text::Contains(path, ".item(Index)"))
            text::ReplaceAll(path, ".item(Index)", "[Index]");
    } else {
        IndexWholeItemNames(path, ".Item");
        IndexWholeItemNames(path, ".item");
    }
}

// A JavaScript method is always called: "()" goes right after its name, in
// front of its type text, so that cutting the type text keeps it. A method
// that has become an index access ("[Index]") is not called.
void AddJavaScriptCall(std::string& path)
{
    const size_t colon = path.find(':');
    const size_t at = colon == std::string::npos ? path.size() : colon;
    if (at > 0 && path[at - 1] == ']') return;
    path.insert(at, "()");
}

void PluralizeSettingsNamesInPlace(std::string& s)
{
    if (text::Contains(s, "Preference."))
        text::ReplaceAll(s, "Preference.", "Preferences.");
    else if (text::Contains(s, "Default."))
        text::ReplaceAll(s, "Default.", "Defaults.");
    else if (text::Contains(s, "Setting."))
        text::ReplaceAll(s, "Setting.", "Settings.");
}

} // namespace

std::string PluralizeSettingsNames(std::string_view text)
{
    std::string s(text);
    PluralizeSettingsNamesInPlace(s);
    return s;
}

size_t LastPos(std::string_view sub, std::string_view text)
{
    if (sub.empty()) return 0;
    const size_t hit = text.rfind(sub);
    return hit == std::string_view::npos ? 0 : hit + 1;
}

std::string BuildScriptPath(std::span<const std::string> nodeTexts, const TLibentry* entry, const RenderContext& ctx)
{
    if (nodeTexts.empty()) return {};
    std::string_view own = nodeTexts.back();
    const bool isMethod = entry && entry->IsMethod;

    // The ancestors' texts, each followed by "." as the tree's path text has
    // them. The same buffer becomes the path, so it has room for the rest.
    std::string path;
    size_t size = own.size() + 16;
    for (size_t i = 0; i + 1 < nodeTexts.size(); ++i) size += nodeTexts[i].size() + 1;
    path.reserve(size);
    for (size_t i = 0; i + 1 < nodeTexts.size(); ++i) {
        path += nodeTexts[i];
        path += '.';
    }
    PluralizeSettingsNamesInPlace(path);

    // A focused method is called: its parameter list and result give way to "()".
    bool ownCalled = false;
    if (isMethod) {
        if (const size_t cut = own.find(" ("); cut != std::string_view::npos) {
            own = own.substr(0, cut);
            ownCalled = true;
        }
    }

    if (!path.empty()) path.pop_back();
    path.erase(std::remove(path.begin(), path.end(), ' '), path.end());
    RemoveTypeTexts(path);

    if (!path.empty()) path += '.';
    path += own;
    if (ownCalled) path += "()";

    if (ctx.Language != ScriptLanguage::VisualBasic) IndexItemSteps(path, ctx.ShowParameters);

    switch (ctx.Language) {
    case ScriptLanguage::JavaScript:
        ConvertToJavaScriptPath(path, false, ctx.TypePrefix);
        if (isMethod && path.find('(') == std::string::npos) AddJavaScriptCall(path);
        return path;
    case ScriptLanguage::Delphi:
        return ToDelphiPath(path, ctx.Catalogue, ctx.CatalogueIndex);
    case ScriptLanguage::VisualBasic:
        break;
    }
    return path;
}

std::string BuildScriptPath(const std::vector<std::string>& nodeTexts, const TLibentry* entry,
                            const RenderContext& ctx)
{
    return BuildScriptPath(std::span<const std::string>(nodeTexts), entry, ctx);
}

} // namespace velmora
