/*
 * Writes a static HTML reference for a linked catalogue: an index page, the shared style sheet and
 * search script, a search index, and one page per catalogue type under types/. ReferenceWriter
 * holds the ExportModel, the page names from ReferencePageNames and the member paths, builds each
 * page in a string, and passes it with its relative name to the sink. Every page gets the header
 * from PageStart and the footer from PageEnd. Their root prefix, "" for the index and "../" for
 * type pages, keeps the relative links and the script's data-root in agreement.
 */
#include "export/html_reference.h"

#include <vector>

#include "common/integer.h"
#include "export/export_model.h"
#include "export/html_assets.h"
#include "export/html_text.h"
#include "export/member_path.h"
#include "export/parameter_list.h"
#include "export/reference_names.h"
#include "export/search_index.h"
#include "export/type_roles.h"
#include "export/typescript_types.h"

namespace velmora {

namespace {

constexpr const char* kLanguageNames[] = {"Visual Basic", "Delphi", "JavaScript"};

// An empty library title falls back to "Object model"; because that string is static, the returned
// reference stays valid.
const std::string& Title(const ExportModel& model)
{
    static const std::string kUntitled = "Object model";
    return model.Title().empty() ? kUntitled : model.Title();
}

class ReferenceWriter {
public:
    // pages_ holds one file name per catalogue index and is computed once, so the index page, the
    // type pages and the search index all use the same names.
    ReferenceWriter(const ExportModel& model, const ReferenceFileSink& sink)
        : model_(model), sink_(sink), pages_(ReferencePageNames(model.Catalogue())), paths_(model)
    {
    }

    void Write()
    {
        // The index page first: its mark is what lets a later export write
        // into this folder again, even after this one was cut short.
        WriteIndexPage();
        sink_("style.css", ReferenceStyleSheet());
        sink_("search.js", ReferenceSearchScript());
        sink_("search-index.js", SearchIndexScript(model_, pages_));
        for (int i = 0; i < model_.Catalogue().Count(); ++i) WriteTypePage(i);
    }

private:
    // Returns null when the type has no entry or no member list; WriteTypePage checks for that
    // before writing any member.
    const TParamlist* MembersOf(int type) const
    {
        const TLibentry* entry = model_.Catalogue().Entry(type);
        return entry ? entry->Members : nullptr;
    }

    // `root` is put in front of every link to a shared file. The title reads "heading · library
    // title", or just the library title when the heading is empty.
    void PageStart(std::string& out, std::string_view heading, std::string_view root)
    {
        out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
               "<meta name=\"generator\" content=\"Velmora\">\n<title>";
        if (!heading.empty()) {
            AppendHtmlText(out, heading);
            out += " \xC2\xB7 ";  // a middle dot
        }
        AppendHtmlText(out, Title(model_));
        out += "</title>\n<link rel=\"stylesheet\" href=\"";
        out += root;
        out += "style.css\">\n</head>\n<body data-root=\"";
        out += root;
        out += "\">\n<header class=\"bar\">\n<a class=\"home\" href=\"";
        out += root;
        out += "index.html\">";
        AppendHtmlText(out, Title(model_));
        out += "</a>\n<div class=\"search\"><input id=\"search\" type=\"search\" placeholder=\"Search types and "
               "members\" aria-label=\"Search types and members\" autocomplete=\"off\" spellcheck=\"false\">"
               "<ol id=\"results\" hidden></ol></div>\n</header>\n<main>\n";
    }

    static void PageEnd(std::string& out, std::string_view root)
    {
        out += "</main>\n<script src=\"";
        out += root;
        out += "search.js\"></script>\n</body>\n</html>\n";
    }

    // `folder` is "types/" when linking from the index page and "" when linking from a type page,
    // which already lies in types/.
    void AppendTypeLink(std::string& out, int type, std::string_view folder)
    {
        out += "<a href=\"";
        out += folder;
        out += pages_[size_t(type)];
        out += "\">";
        AppendHtmlText(out, model_.Catalogue().Name(type));
        out += "</a>";
    }

    // A parameter or result type: a link to the type's page when the model
    // has that type, COM's own types as plain text.
    void AppendTypeText(std::string& out, std::string_view catalogueType)
    {
        // A name that BuiltinTypeScriptType recognises is never looked up, so it stays plain text
        // even if a model type shares it. Only type pages reach this call, hence the empty folder.
        const int found = BuiltinTypeScriptType(catalogueType).empty() ? model_.FindType(catalogueType) : -1;
        if (found >= 0)
            AppendTypeLink(out, found, "");
        else
            AppendHtmlText(out, catalogueType);
    }

    void WriteIndexPage()
    {
        const TParamlist& catalogue = model_.Catalogue();
        std::string out;
        // About 160 bytes per list entry plus room for the page frame. This is only a reserve; the
        // string still grows past it if needed.
        out.reserve(static_cast<size_t>(catalogue.Count()) * 160 + 4096);
        PageStart(out, "", "");
        out += "<h1>";
        AppendHtmlText(out, Title(model_));
        out += "</h1>\n";
        if (const int app = model_.ApplicationType(); app >= 0) {
            out += "<p class=\"summary\">Scripts start from the application object, <code>app</code> in JavaScript: ";
            AppendTypeLink(out, app, "types/");
            out += ".</p>\n";
        }
        // Two passes over the catalogue: first all non-enumerations under Types, then the
        // enumerations under Enumerations, each in catalogue order.
        for (const bool enumerations : {false, true}) {
            out += enumerations ? "<h2 id=\"enumerations\">Enumerations</h2>\n" : "<h2 id=\"types\">Types</h2>\n";
            out += "<ul class=\"index\">\n";
            for (int i = 0; i < catalogue.Count(); ++i) {
                if (model_.IsEnumeration(i) != enumerations) continue;
                out += "<li>";
                AppendTypeLink(out, i, "types/");
                const TLibentry* entry = catalogue.Entry(i);
                if (entry && !entry->Description.empty()) {
                    // The first line of the description is enough here.
                    const std::string_view description = entry->Description;
                    out += " <span class=\"description\">";
                    // find gives npos when there is no " / ", and substr then keeps the whole
                    // text; "Shape / Second part" gives "Shape".
                    AppendHtmlText(out, description.substr(0, description.find(" / ")));
                    out += "</span>";
                }
                out += "</li>\n";
            }
            out += "</ul>\n";
        }
        PageEnd(out, "");
        sink_("index.html", out);
    }

    static std::string_view MemberKind(const TLibentry* e)
    {
        // A member without an entry is shown as a property.
        if (!e) return "property";
        if (IsConstantMember(*e)) return "constant";
        return e->IsMethod ? "method" : "property";
    }

    // A constant's value: the number, with the library's text beside it when
    // that reads otherwise ($00000010), or the text of a text constant.
    static void AppendConstantValue(std::string& out, std::string_view value)
    {
        if (value.empty()) return;
        out += " = ";
        // "$00000010" shows "16 ($00000010)", "16" shows only "16", "010" shows "10 (010)", and
        // any text ParseInt32 rejects is shown in quotes.
        if (const auto number = ParseInt32(value)) {
            const std::string decimal = std::to_string(*number);
            out += decimal;
            if (decimal == value) return;
            out += " <span class=\"raw\">(";
            AppendHtmlText(out, value);
            out += ")</span>";
        } else {
            out += "&quot;";
            AppendHtmlText(out, value);
            out += "&quot;";
        }
    }

    void AppendSignature(std::string& out, std::string_view name, const TLibentry& e)
    {
        out += "<code class=\"signature\"><span class=\"name\">";
        AppendHtmlText(out, name);
        out += "</span>";
        if (IsConstantMember(e)) {
            AppendConstantValue(out, e.ParamNames);
            out += "</code>";
            return;
        }
        const std::vector<Parameter> parameters = SplitParameters(e);
        if (!parameters.empty()) {
            out += " (";
            for (size_t k = 0; k < parameters.size(); ++k) {
                const Parameter& p = parameters[k];
                if (k > 0) out += "; ";
                // A bracket opens at an optional parameter that comes first or follows a required
                // one, and closes only after the last parameter. So a required a followed by
                // optional b and c reads "(a; [b; c])".
                if (p.Optional && (k == 0 || !parameters[k - 1].Optional)) out += '[';
                AppendHtmlText(out, p.Name);
                if (!p.Type.empty()) {
                    out += ": ";
                    AppendTypeText(out, p.Type);
                }
            }
            if (parameters.back().Optional) out += ']';
            out += ')';
        }
        // A missing or "void" result adds no ": type" part.
        if (!e.ResultType.empty() && e.ResultType != "void") {
            out += ": ";
            AppendTypeText(out, e.ResultType);
        }
        out += "</code>";
    }

    void AppendMember(std::string& out, int type, int index, const std::string& anchor)
    {
        // Dereferenced without a check, because the caller passes only a type whose member list
        // exists and is not empty.
        const TParamlist& members = *MembersOf(type);
        const TLibentry* e = members.Entry(index);
        out += "<dt id=\"";
        out += anchor;
        out += "\">";
        if (e) {
            AppendSignature(out, members.Name(index), *e);
        } else {
            out += "<code class=\"signature\"><span class=\"name\">";
            AppendHtmlText(out, members.Name(index));
            out += "</span></code>";
        }
        out += " <span class=\"tag\">";
        out += MemberKind(e);
        out += "</span>";
        if (e && e->ReadOnly) out += " <span class=\"tag readonly\">read-only</span>";
        out += "</dt>\n<dd>\n";
        if (e && !e->Description.empty()) {
            out += "<p class=\"description\">";
            AppendHtmlDescription(out, e->Description);
            out += "</p>\n";
        }
        // One path text per language, printed as table rows labelled from kLanguageNames.
        const std::array<std::string, 3> paths = paths_.Texts(type, index);
        out += "<table class=\"paths\">\n";
        for (size_t language = 0; language < paths.size(); ++language) {
            out += "<tr><th>";
            out += kLanguageNames[language];
            out += "</th><td><code>";
            AppendHtmlText(out, paths[language]);
            out += "</code></td></tr>\n";
        }
        out += "</table>\n</dd>\n";
    }

    void WriteTypePage(int type)
    {
        const TParamlist& catalogue = model_.Catalogue();
        const TLibentry* entry = catalogue.Entry(type);
        const TParamlist* members = MembersOf(type);
        const bool enumeration = model_.IsEnumeration(type);
        std::string out;
        out.reserve(4096 + (members ? static_cast<size_t>(members->Count()) * 1024 : 0));
        PageStart(out, catalogue.Name(type), "../");
        out += "<h1>";
        AppendHtmlText(out, catalogue.Name(type));
        out += "</h1>\n<p class=\"role\">";
        if (enumeration)
            out += "Enumeration";
        else if (type == model_.ApplicationType())
            out += "The application object: <code>app</code> in JavaScript";
        else
            out += "Type";
        out += "</p>\n";
        if (entry && !entry->Description.empty()) {
            out += "<p class=\"description\">";
            AppendHtmlDescription(out, entry->Description);
            out += "</p>\n";
        }
        out += enumeration ? "<h2>Constants</h2>\n" : "<h2>Members</h2>\n";
        if (!members || members->Empty()) {
            out += "<p class=\"empty\">None.</p>\n";
        } else {
            // One anchor per member index, used as each <dt> id so that a link with that fragment
            // lands on the member.
            const std::vector<std::string> anchors = MemberAnchors(*members);
            out += "<dl class=\"members\">\n";
            for (int m = 0; m < members->Count(); ++m) AppendMember(out, type, m, anchors[size_t(m)]);
            out += "</dl>\n";
        }
        PageEnd(out, "../");
        // Type pages go under types/ with the name pages_ gives that index, which is the same name
        // AppendTypeLink links to.
        sink_("types/" + pages_[size_t(type)], out);
    }

    // All four members are borrowed or derived from what the constructor received, so the writer
    // must not outlive the ExportModel and the sink passed in.
    const ExportModel& model_;
    const ReferenceFileSink& sink_;
    const std::vector<std::string> pages_;
    const ReferencePaths paths_;
};

} // namespace

// Builds the ExportModel on the stack and runs one writer over it. The sink is called 4 + Count()
// times, with index.html first.
void WriteHtmlReference(const CatalogueModel& model, const ReferenceFileSink& sink)
{
    const ExportModel exportModel(model);
    ReferenceWriter(exportModel, sink).Write();
}

} // namespace velmora
