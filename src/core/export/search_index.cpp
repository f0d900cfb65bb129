/*
 * Writes search-index.js as one JavaScript assignment. A types array comes in catalogue order,
 * then a members array whose first field is the type's position in that array. `pages` must hold
 * one name per catalogue entry, indexed alike.
 */
#include "export/search_index.h"

#include "export/reference_names.h"
#include "export/type_roles.h"
#include "export/typescript_names.h"
#include "render/member_text.h"
#include "render/text_ops.h"

namespace velmora {

namespace {

std::string_view MemberKind(const TLibentry* e)
{
    // A null entry falls through to "p", a plain property.
    if (e && IsConstantMember(*e)) return "c";
    if (e && e->IsMethod) return "m";
    return e && e->ReadOnly ? "r" : "p";
}

} // namespace

std::string SearchIndexScript(const ExportModel& model, const std::vector<std::string>& pages)
{
    const TParamlist& catalogue = model.Catalogue();
    const RenderContext js = model.Context(ScriptLanguage::JavaScript);
    std::string out;
    // 1024 bytes per type is only an up-front reservation; out grows past it as needed.
    out.reserve(static_cast<size_t>(catalogue.Count()) * 1024);
    out += "// The names that the search box filters, written by Velmora.\nvar velmoraIndex = {\"types\": [\n";
    for (int i = 0; i < catalogue.Count(); ++i) {
        out += i > 0 ? ",\n[" : "[";
        AppendStringLiteral(out, catalogue.Name(i));
        out += ", ";
        AppendStringLiteral(out, pages[size_t(i)]);
        // Enumeration is tested first, so the application type gets "a" only when it is not an
        // enumeration.
        out += model.IsEnumeration(i) ? ", \"e\"]" : i == model.ApplicationType() ? ", \"a\"]" : ", \"t\"]";
    }
    out += "],\n\"members\": [\n";
    bool first = true;
    std::string jsName;
    for (int i = 0; i < catalogue.Count(); ++i) {
        const TLibentry* type = catalogue.Entry(i);
        // Skipped types still keep their index, since member rows refer to positions in the types
        // array.
        if (!type || !type->Members) continue;
        const TParamlist& members = *type->Members;
        // anchors[m] pairs with member m because MemberAnchors returns one name per member, in
        // list order.
        const std::vector<std::string> anchors = MemberAnchors(members);
        for (int m = 0; m < members.Count(); ++m) {
            const std::string& name = members.Name(m);
            out += first ? "[" : ",\n[";
            first = false;
            out += std::to_string(i);
            out += ", ";
            AppendStringLiteral(out, name);
            out += ", ";
            AppendStringLiteral(out, anchors[size_t(m)]);
            out += ", \"";
            out += MemberKind(members.Entry(m));
            out += '"';
            jsName.clear();
            AppendRenderName(jsName, name, false, js);
            // The extra field is written only when the JavaScript rendering differs beyond letter
            // case, as when Count renders as length; otherwise the row has four fields.
            if (!text::EqualsIgnoringCase(jsName, name)) {
                out += ", ";
                AppendStringLiteral(out, jsName);
            }
            out += ']';
        }
    }
    out += "]};\n";
    return out;
}

} // namespace velmora
