/*
 * Classifies catalogue entries for the exports: constants, enumeration types, and the application
 * type. The application type is found by rendering each type as a one-node JavaScript path.
 */
#include "export/type_roles.h"

#include <string>

#include "render/member_text.h"
#include "render/script_path.h"
#include "render/text_ops.h"

namespace velmora {

bool IsConstantMember(const TLibentry& member)
{
    return !member.IsMethod && member.ResultType == "const";
}

bool IsEnumerationType(std::string_view name, const TLibentry* type, std::string_view typePrefix)
{
    // A missing entry, or one with no members, falls back to the name-prefix test.
    if (!type || !type->Members || type->Members->Empty()) return text::BeginsWith(name, typePrefix);
    for (const auto& item : type->Members->Items())
        if (!item.Entry || !IsConstantMember(*item.Entry)) return false;
    return true;
}

int FindApplicationType(const TParamlist& catalogue, const RenderContext& ctx)
{
    RenderContext js = ctx;
    js.Language = ScriptLanguage::JavaScript;
    // A one-element array holds the root node's text so it can be passed to BuildScriptPath as a
    // span path.
    std::string root[1];
    for (int i = 0; i < catalogue.Count(); ++i) {
        const TLibentry* entry = catalogue.Entry(i);
        root[0] = NodeText(catalogue.Name(i), entry, true, js);
        // The first match in catalogue order wins; later types that also render as "app" are
        // ignored.
        if (BuildScriptPath(std::span<const std::string>(root), entry, js) == "app") return i;
    }
    return -1;
}

} // namespace velmora
