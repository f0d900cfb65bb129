#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/name_index.h"
#include "catalogue/paramlist.h"
#include "render/render_context.h"

namespace velmora {

// The script path of a tree node in the output language, built from the
// display texts of the node and its ancestors, so it follows the display
// options. `nodeTexts` runs from the root node down to the node itself (at
// least one text; none gives an empty path); `entry` is the node's entry (may
// be null). The result still ends in the node's own text after its name
// (result type, "; readonly", a constant's value, a property's parameter
// list): FinishCopyText cuts that off.
std::string BuildScriptPath(const std::vector<std::string>& nodeTexts, const TLibentry* entry,
                            const RenderContext& ctx);
std::string BuildScriptPath(std::span<const std::string> nodeTexts, const TLibentry* entry,
                            const RenderContext& ctx);

// Turns a BuildScriptPath result into the text that is copied, dragged or
// written into the path editor: the type text cut off, "[Index]" filled in
// with the first index of the language, and a property's parameter list
// "Item (Index" opened as an index bracket.
std::string FinishCopyText(std::string_view path, ScriptLanguage language);

// The Copy command's statement end: ";" appended to a non-empty text that
// does not already end with one.
void EndStatement(std::string& text);

// Settings objects are reached through their plural collection names: every
// "Preference." becomes "Preferences."; failing any, every "Default." becomes
// "Defaults."; failing those, every "Setting." becomes "Settings.".
std::string PluralizeSettingsNames(std::string_view text);

// A path in Delphi form: a leading "Application" becomes "app", and every
// indexed item that is followed by a member is cast to its type, nested from
// the left: Part(Widget(app.Widgets[Index]).Parts[Index]).Close.
std::string ToDelphiPath(std::string_view text, const TParamlist* catalogue);
std::string ToDelphiPath(std::string_view text, const TParamlist* catalogue, const NameIndex* index);

// The item type of a collection name: the name without its final "s" when
// the catalogue holds that type, else without "es" (with "ie" to "y") when it
// holds that, else the name unchanged. A null catalogue holds nothing.
std::string SingularTypeName(std::string_view name, const TParamlist* catalogue);
// The same lookups through `index` (an index over `catalogue`) when it is set.
std::string SingularTypeName(std::string_view name, const TParamlist* catalogue, const NameIndex* index);

// The 1-based position of the last occurrence of `sub` in `text`, 0 when
// there is none (or `sub` is empty). Occurrences may overlap.
size_t LastPos(std::string_view sub, std::string_view text);

} // namespace velmora
