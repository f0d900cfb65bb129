#include "export/typescript_declarations.h"

#include <charconv>
#include <unordered_map>
#include <vector>

#include "common/integer.h"
#include "export/export_model.h"
#include "export/parameter_list.h"
#include "export/type_roles.h"
#include "export/typescript_names.h"
#include "export/typescript_types.h"
#include "export/utf8_text.h"
#include "render/member_text.h"

namespace velmora {

namespace {

constexpr std::string_view kIndent = "    ";

// A text inside a comment: on one line, and unable to end the comment.
void AppendCommentText(std::string& out, std::string_view bytes)
{
    const std::string text = ToUtf8(bytes);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            out += ' ';
        } else if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
            out += "*\\/";
            ++i;
        } else {
            out += c;
        }
    }
}

// A description as a doc comment; the catalogue's " / " line breaks become
// lines of the comment.
void AppendDocComment(std::string& out, std::string_view description, std::string_view indent)
{
    if (description.empty()) return;
    if (description.find(" / ") == std::string_view::npos) {
        out += indent;
        out += "/** ";
        AppendCommentText(out, description);
        out += " */\n";
        return;
    }
    out += indent;
    out += "/**\n";
    for (size_t start = 0;;) {
        const size_t cut = description.find(" / ", start);
        out += indent;
        out += " * ";
        AppendCommentText(out, description.substr(start, cut == std::string_view::npos ? cut : cut - start));
        out += '\n';
        if (cut == std::string_view::npos) break;
        start = cut + 3;
    }
    out += indent;
    out += " */\n";
}

bool IsNumericName(std::string_view name)
{
    if (name.empty()) return false;
    for (const char c : name)
        if (c < '0' || c > '9') return false;
    return true;
}

void AppendNumber(std::string& out, int32_t value)
{
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr);
}

class DeclarationWriter {
public:
    explicit DeclarationWriter(const ExportModel& model) : model_(model), js_(model.Context(ScriptLanguage::JavaScript))
    {
        NameTypes();
    }

    std::string Write()
    {
        const TParamlist& catalogue = model_.Catalogue();
        out_.reserve(static_cast<size_t>(catalogue.Count()) * 2048);
        out_ += "// ";
        AppendCommentText(out_, model_.Title());
        out_ += "\n// TypeScript declarations of the object model, written by Velmora.\n";
        // The scripting hosts are no browsers: without the default library,
        // the types of the model cannot clash with the browser's globals.
        out_ += "/// <reference no-default-lib=\"true\"/>\n/// <reference lib=\"es5\"/>\n";
        for (int i = 0; i < catalogue.Count(); ++i) {
            out_ += '\n';
            if (model_.IsEnumeration(i))
                WriteEnumeration(i);
            else
                WriteClass(i);
        }
        return std::move(out_);
    }

private:
    // The declared name of every type: the application type claims its
    // name first, so "app" is never handed to another.
    void NameTypes()
    {
        const TParamlist& catalogue = model_.Catalogue();
        typeNames_.resize(static_cast<size_t>(catalogue.Count()));
        const auto claim = [&](int i) {
            typeNames_[size_t(i)] = names_.Claim(TypeScriptTypeName(RenderName(catalogue.Name(i), true, js_)));
        };
        if (model_.ApplicationType() >= 0) claim(model_.ApplicationType());
        for (int i = 0; i < catalogue.Count(); ++i)
            if (i != model_.ApplicationType()) claim(i);
    }

    // A parameter or result type: COM's own types by the mapping table, the
    // model's types by their declared names; a type of another library,
    // which these declarations do not know, is `any`.
    std::string_view TypeText(std::string_view catalogueType, std::string_view none) const
    {
        if (catalogueType.empty()) return none;
        if (const std::string_view builtin = BuiltinTypeScriptType(catalogueType); !builtin.empty()) return builtin;
        const int found = model_.FindType(catalogueType);
        return found >= 0 ? std::string_view(typeNames_[size_t(found)]) : std::string_view("any");
    }

    void WriteClass(int index)
    {
        const TLibentry* type = model_.Catalogue().Entry(index);
        const bool application = index == model_.ApplicationType();
        const std::string& name = typeNames_[size_t(index)];
        AppendDocComment(out_, type ? std::string_view(type->Description) : std::string_view(), "");
        // A class would claim the value name "app" that the global needs, so
        // the application type is an interface of that name.
        out_ += application ? "interface " : "declare class ";
        out_ += name;
        out_ += " {\n";
        if (type && type->Members) WriteMembers(*type->Members);
        out_ += "}\n";
        if (application) {
            out_ += "/** The application object that scripts start from. */\ndeclare const app: ";
            out_ += name;
            out_ += ";\n";
        }
    }

    void WriteMembers(const TParamlist& members)
    {
        // Names as the JavaScript naming renders them.
        std::vector<std::string> keys;
        keys.reserve(static_cast<size_t>(members.Count()));
        bool numericName = false;
        for (const auto& item : members.Items()) {
            keys.push_back(RenderName(item.Name, false, js_));
            numericName = numericName || IsNumericName(keys.back());
        }
        // Scripts index a collection with brackets, as the JavaScript paths
        // write its Item(Index); an index signature lets them.
        if (!numericName) {
            for (const auto& item : members.Items()) {
                const TLibentry* e = item.Entry.get();
                if (!e || item.Name != "Item" || IsConstantMember(*e)) continue;
                const std::vector<Parameter> parameters = SplitParameters(*e);
                if (parameters.empty() || parameters[0].Name != "Index") continue;
                out_ += kIndent;
                out_ += "readonly [index: number]: ";
                out_ += TypeText(e->ResultType, "any");
                out_ += ";\n";
                break;
            }
        }

        UniqueNames names;
        std::unordered_map<std::string, bool> declaredAsMethod;
        for (size_t i = 0; i < keys.size(); ++i) {
            const TLibentry* e = members.Items()[i].Entry.get();
            const bool constant = e && IsConstantMember(*e);
            const bool method = e && !constant && (e->IsMethod || !e->ParamNames.empty());
            // Methods of one name are overloads; any other clash of names
            // (Count and Length both become length) gets a suffix.
            std::string key = std::move(keys[i]);
            if (const auto it = declaredAsMethod.find(key); !(method && it != declaredAsMethod.end() && it->second)) {
                key = names.Claim(std::move(key));
                declaredAsMethod[key] = method;
            }
            if (e) AppendDocComment(out_, e->Description, kIndent);
            out_ += kIndent;
            if (!e) {
                AppendMemberKey(out_, key);
                out_ += ": any;\n";
            } else if (constant) {
                WriteConstant(key, *e);
            } else if (method) {
                WriteMethod(key, *e);
            } else {
                if (e->ReadOnly) out_ += "readonly ";
                AppendMemberKey(out_, key);
                out_ += ": ";
                out_ += TypeText(e->ResultType, "any");
                out_ += ";\n";
            }
        }
    }

    // A constant of a type that is no enumeration: a read-only property of
    // its value's literal type.
    void WriteConstant(std::string_view key, const TLibentry& e)
    {
        out_ += "readonly ";
        AppendMemberKey(out_, key);
        out_ += ": ";
        if (const auto number = ParseInt32(e.ParamNames))
            AppendNumber(out_, *number);
        else if (!e.ParamNames.empty())
            AppendStringLiteral(out_, e.ParamNames);
        else
            out_ += "any";
        out_ += ";\n";
    }

    // Methods, and properties with parameters, which scripts call like methods.
    void WriteMethod(std::string_view key, const TLibentry& e)
    {
        AppendMemberKey(out_, key);
        out_ += '(';
        UniqueNames parameterNames;
        const std::vector<Parameter> parameters = SplitParameters(e);
        for (size_t k = 0; k < parameters.size(); ++k) {
            const Parameter& p = parameters[k];
            if (k > 0) out_ += ", ";
            out_ += parameterNames.Claim(TypeScriptParameterName(p.Name, k + 1));
            if (p.Optional) out_ += '?';
            out_ += ": ";
            out_ += TypeText(p.Type, "any");
        }
        out_ += "): ";
        out_ += TypeText(e.ResultType, "void");
        out_ += ";\n";
    }

    void WriteEnumeration(int index)
    {
        const TLibentry* type = model_.Catalogue().Entry(index);
        AppendDocComment(out_, type ? std::string_view(type->Description) : std::string_view(), "");
        out_ += "declare enum ";
        out_ += typeNames_[size_t(index)];
        out_ += " {\n";
        if (type && type->Members) {
            // A member without a value may not follow one with a text
            // value, so the text values come last.
            UniqueNames names;
            for (const bool texts : {false, true}) {
                for (const auto& item : type->Members->Items()) {
                    const TLibentry& e = *item.Entry;  // an enumeration's members all have entries
                    const auto number = ParseInt32(e.ParamNames);
                    const bool text = !number && !e.ParamNames.empty();
                    if (text != texts) continue;
                    AppendDocComment(out_, e.Description, kIndent);
                    out_ += kIndent;
                    AppendEnumMemberKey(out_, names.Claim(TypeScriptEnumMemberName(RenderName(item.Name, false, js_))));
                    if (number) {
                        out_ += " = ";
                        AppendNumber(out_, *number);
                    } else if (text) {
                        out_ += " = ";
                        AppendStringLiteral(out_, e.ParamNames);
                    }
                    out_ += ",\n";
                }
            }
        }
        out_ += "}\n";
    }

    const ExportModel& model_;
    const RenderContext js_;
    UniqueNames names_;
    std::vector<std::string> typeNames_;
    std::string out_;
};

} // namespace

std::string WriteTypeScriptDeclarations(const CatalogueModel& model)
{
    const ExportModel exportModel(model);
    return DeclarationWriter(exportModel).Write();
}

} // namespace velmora
