/*
 * Renders everything an ITypeLib reports into the line format its header describes, so a test can
 * compare one string. DumpTypeLibrary walks the library's own documentation, then each type index,
 * asking for documentation, type info and attributes. When attributes fail it still prints the
 * TYPE line, with kind -1 and zero counts, and skips the members. Functions and variables are
 * printed by position, and a failed descriptor call becomes a "fail" line. Type descriptors
 * recurse through Td. User-defined references are named through the documentation of the library
 * that contains the referenced type.
 */
#include "support/typelib_dump.h"

#include <cstdio>

namespace velmora::test {

namespace {

std::string Escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // Output stops at the first NUL, so anything after an embedded NUL is not shown.
        if (c == '\0') break;
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        // Doubling the backslash keeps a real backslash followed by n apart from an escaped line
        // break.
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Hex8(int32_t value)
{
    char buffer[12];
    // The cast to unsigned prints negative ids as 32-bit two's complement, so -1 gives ffffffff.
    // Twelve bytes hold the eight digits plus the NUL.
    std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(value));
    return buffer;
}

// Returns an empty name if any step fails: no referenced type, no containing library, or no
// documentation.
std::string RefName(const ITypeInfo& type, uint32_t hreftype)
{
    const ITypeInfo* ref = type.GetRefTypeInfo(hreftype);
    if (!ref) return {};
    const auto containing = ref->GetContainingTypeLib();
    if (!containing) return {};
    const auto doc = containing->library->GetDocumentation(containing->index);
    return doc ? doc->name : std::string();
}

std::string Td(const ITypeInfo& type, const TypeDesc& desc)
{
    std::string out = std::to_string(desc.vt);
    // Pointers, safe arrays and C arrays print their element type in parentheses, recursively. A
    // missing inner descriptor prints as empty parentheses.
    if (desc.vt == vt::Ptr || desc.vt == vt::SafeArray || desc.vt == vt::CArray)
        out += "(" + (desc.inner ? Td(type, *desc.inner) : std::string()) + ")";
    else if (desc.vt == vt::UserDefined)
        out += "#=" + RefName(type, desc.hreftype);
    return out;
}

std::string Value(const std::optional<Variant>& value)
{
    if (!value) return "-";
    const Variant& v = *value;
    std::string out = std::to_string(v.vt) + ":";
    switch (v.vt) {
    case vt::Bstr: out += Escape(v.text.value_or("")); break;
    case vt::I1: case vt::I2: case vt::I4: case vt::Int: case vt::I8:
        // Signed types reinterpret the bits as int64 so negative values keep their sign. Unsigned
        // types print the raw bits.
        out += std::to_string(static_cast<int64_t>(v.bits));
        break;
    case vt::UI1: case vt::UI2: case vt::UI4: case vt::UInt: case vt::UI8: out += std::to_string(v.bits); break;
    default: out += "?";
    }
    return out;
}

} // namespace

std::string DumpTypeLibrary(const ITypeLib& library)
{
    std::string out;
    // Index -1 asks for the library's own documentation rather than a type's.
    const auto libDoc = library.GetDocumentation(-1);
    out += "LIB doc=" + Escape(libDoc ? libDoc->docString : "") + "\n";
    for (int i = 0; i < library.GetTypeInfoCount(); ++i) {
        const auto doc = library.GetDocumentation(i);
        const ITypeInfo* type = library.GetTypeInfo(i);
        // A type index that yields no type info is printed as if its attributes had failed.
        const auto attr = type ? type->GetTypeAttr() : std::nullopt;
        out += "TYPE " + std::to_string(i) + " name=" + Escape(doc ? doc->name : "") +
               " kind=" + std::to_string(attr ? int(attr->typekind) : -1) + " doc=" + Escape(doc ? doc->docString : "") +
               " attr=" + (attr ? "ok" : "fail") + " cFuncs=" + std::to_string(attr ? attr->cFuncs : 0) +
               " cVars=" + std::to_string(attr ? attr->cVars : 0) + "\n";
        if (!attr) continue;
        for (unsigned j = 0; j < attr->cFuncs; ++j) {
            const auto f = type->GetFuncDesc(j);
            if (!f) {
                out += "FUNC " + std::to_string(j) + " fail\n";
                continue;
            }
            std::string names;
            // Asks for at most 80 names, the function name followed by the parameter names, joined
            // by commas.
            for (const std::string& n : type->GetNames(f->memid, 80)) names += (names.empty() ? "" : ",") + Escape(n);
            const auto fdoc = type->GetDocumentation(f->memid);
            std::string params;
            for (const ElemDesc& p : f->lprgelemdescParam) params += (params.empty() ? "" : ";") + Td(*type, p.tdesc);
            out += "FUNC " + std::to_string(j) + " memid=" + Hex8(f->memid) + " invkind=" + std::to_string(f->invkind) +
                   " cParams=" + std::to_string(f->cParams) + " cParamsOpt=" + std::to_string(f->cParamsOpt) +
                   " names=" + names + " doc=" + Escape(fdoc ? fdoc->docString : "") +
                   " ret=" + Td(*type, f->elemdescFunc.tdesc) + " params=" + params + "\n";
        }
        for (unsigned j = 0; j < attr->cVars; ++j) {
            const auto v = type->GetVarDesc(j);
            if (!v) {
                out += "VAR " + std::to_string(j) + " fail\n";
                continue;
            }
            const auto vdoc = type->GetDocumentation(v->memid);
            out += "VAR " + std::to_string(j) + " memid=" + Hex8(v->memid) + " varkind=" + std::to_string(v->varkind) +
                   " name=" + Escape(vdoc ? vdoc->name : "") + " value=" + Value(v->lpvarValue) +
                   " doc=" + Escape(vdoc ? vdoc->docString : "") + "\n";
        }
    }
    return out;
}

} // namespace velmora::test
