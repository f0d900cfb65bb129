#include "export/typescript_types.h"

namespace velmora {

namespace {

struct Mapping {
    std::string_view CatalogueName;
    std::string_view TypeScript;
};

// Numbers of every width are plain numbers in a script; what names an
// object without saying which is `object`, as the JavaScript naming already
// writes IDispatch; a variant holds anything.
constexpr Mapping kMappings[] = {
    {"boolean", "boolean"},  // VARIANT_BOOL
    {"string", "string"},  // BSTR
    {"1E", "string"},  // LPSTR
    {"1F", "string"},  // LPWSTR
    {"48", "string"},  // CLSID
    {"integer", "number"},  // long (VT_I4)
    {"const", "number"},  // short (VT_I2)
    {"double", "number"},  // double
    {"04", "number"},  // float
    {"06", "number"},  // currency
    {"0E", "number"},  // decimal
    {"10", "number"},  // char (VT_I1)
    {"11", "number"},  // byte (VT_UI1)
    {"12", "number"},  // unsigned short
    {"13", "number"},  // unsigned long
    {"14", "number"},  // 64-bit integer
    {"15", "number"},  // unsigned 64-bit integer
    {"16", "number"},  // int
    {"17", "number"},  // unsigned int
    {"0A", "number"},  // SCODE (error code)
    {"19", "number"},  // HRESULT
    {"enum", "number"},  // an enumeration the library does not name
    {"date", "Date"},  // DATE
    {"variant", "any"},  // VARIANT
    {"IDispatch", "object"},  // IDispatch*, or a pointer the library does not name
    {"0D", "object"},  // IUnknown*
    {"1B", "any[]"},  // SAFEARRAY
    {"1C", "any[]"},  // C array
    {"void", "void"},  // no result
};

} // namespace

std::string_view BuiltinTypeScriptType(std::string_view catalogueName)
{
    for (const Mapping& m : kMappings)
        if (m.CatalogueName == catalogueName) return m.TypeScript;
    return {};
}

} // namespace velmora
