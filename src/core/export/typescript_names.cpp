/*
 * Turns names from the model into names TypeScript accepts, for the declaration writer. Three word
 * lists hold reserved words, built-in type and ES5 global names, and lower-case ES5 functions,
 * each searched linearly by In. Type and parameter names are first rewritten by AsIdentifier, then
 * get a trailing "_" on a clash: type names against all three lists, parameter names against
 * reserved words only. Member and enumeration keys are quoted instead of renamed, through
 * AppendStringLiteral, which converts to UTF-8 first. UniqueNames keeps a count per name so
 * repeats within one scope get numbered suffixes.
 */
#include "export/typescript_names.h"

#include <algorithm>
#include <iterator>

#include "export/utf8_text.h"

namespace velmora {

namespace {

constexpr std::string_view kReservedWords[] = {
    // JavaScript, strict mode included
    "break", "case", "catch", "class", "const", "continue", "debugger", "default", "delete", "do", "else",
    "enum", "export", "extends", "false", "finally", "for", "function", "if", "import", "in", "instanceof",
    "new", "null", "return", "super", "switch", "this", "throw", "true", "try", "typeof", "var", "void",
    "while", "with", "implements", "interface", "let", "package", "private", "protected", "public", "static",
    "yield", "arguments", "eval", "await"};

// Names that a class or enumeration may not take: TypeScript's built-in
// types, and the globals of the ES5 library the declarations build on.
constexpr std::string_view kTakenTypeNames[] = {
    "any", "unknown", "never", "number", "bigint", "boolean", "string", "symbol", "object", "undefined",
    "globalThis", "Array", "ArrayBuffer", "ArrayBufferConstructor", "ArrayBufferLike", "ArrayBufferTypes",
    "ArrayBufferView", "ArrayConstructor", "ArrayLike", "Awaited", "Boolean", "BooleanConstructor",
    "CallableFunction", "Capitalize", "ClassDecorator", "ConcatArray", "ConstructorParameters", "DataView",
    "DataViewConstructor", "Date", "DateConstructor", "Error", "ErrorConstructor", "EvalError",
    "EvalErrorConstructor", "Exclude", "Extract", "Float32Array", "Float32ArrayConstructor", "Float64Array",
    "Float64ArrayConstructor", "Function", "FunctionConstructor", "IArguments", "ImportAssertions",
    "ImportCallOptions", "ImportMeta", "Infinity", "InstanceType", "Int16Array", "Int16ArrayConstructor",
    "Int32Array", "Int32ArrayConstructor", "Int8Array", "Int8ArrayConstructor", "Intl", "JSON", "Lowercase",
    "Math", "MethodDecorator", "NaN", "NewableFunction", "NoInfer", "NonNullable", "Number", "NumberConstructor",
    "Object", "ObjectConstructor", "Omit", "OmitThisParameter", "ParameterDecorator", "Parameters", "Partial",
    "Pick", "Promise", "PromiseConstructorLike", "PromiseLike", "PropertyDecorator", "PropertyDescriptor",
    "PropertyDescriptorMap", "PropertyKey", "RangeError", "RangeErrorConstructor", "Readonly", "ReadonlyArray",
    "Record", "ReferenceError", "ReferenceErrorConstructor", "RegExp", "RegExpConstructor", "RegExpExecArray",
    "RegExpMatchArray", "Required", "ReturnType", "String", "StringConstructor", "Symbol", "SyntaxError",
    "SyntaxErrorConstructor", "TemplateStringsArray", "ThisParameterType", "ThisType", "TypeError",
    "TypeErrorConstructor", "TypedPropertyDescriptor", "URIError", "URIErrorConstructor", "Uint16Array",
    "Uint32Array", "Uint8Array", "Uint8ClampedArray", "Uncapitalize", "Uppercase", "WeakKey"};

// The lower-case functions of the ES5 library.
constexpr std::string_view kGlobalFunctions[] = {
    "decodeURI", "decodeURIComponent", "encodeURI", "encodeURIComponent", "escape", "eval",
    "isFinite", "isNaN", "parseFloat", "parseInt", "unescape"};

// The comparison is exact and case-sensitive: "Date" is found in kTakenTypeNames, "date" is not.
template <size_t N>
bool In(const std::string_view (&words)[N], std::string_view name)
{
    return std::find(std::begin(words), std::end(words), name) != std::end(words);
}

bool IsIdentifierStart(char c)
{
    // ASCII only: every byte of a multi-byte UTF-8 character fails both tests, so AsIdentifier
    // turns a two-byte letter into "__".
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

bool IsIdentifierPart(char c)
{
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

// `name` with every character an identifier cannot hold replaced by "_", and
// a "_" in front of a leading digit.
std::string AsIdentifier(std::string_view name)
{
    std::string out;
    out.reserve(name.size() + 1);
    // Only a digit gets the prefix, e.g. "3D" becomes "_3D"; any other bad first character is
    // replaced by "_" in the loop, so the result never begins with a digit.
    if (!name.empty() && !IsIdentifierStart(name[0]) && IsIdentifierPart(name[0])) out += '_';
    for (const char c : name) out += IsIdentifierPart(c) ? c : '_';
    return out;
}

} // namespace

bool IsTypeScriptIdentifier(std::string_view name)
{
    if (name.empty() || !IsIdentifierStart(name[0])) return false;
    return std::all_of(name.begin(), name.end(), IsIdentifierPart);
}

bool IsReservedWord(std::string_view name)
{
    return In(kReservedWords, name);
}

std::string TypeScriptTypeName(std::string_view name)
{
    // An empty name becomes "_", which no list contains. The clash check sees the cleaned name:
    // "Date" becomes "Date_", while "parse-Int" becomes "parse_Int" and stays.
    std::string out = name.empty() ? std::string("_") : AsIdentifier(name);
    if (IsReservedWord(out) || In(kTakenTypeNames, out) || In(kGlobalFunctions, out)) out += '_';
    return out;
}

std::string TypeScriptParameterName(std::string_view name, size_t position)
{
    // Position 3 with no name gives "arg3". Built-in type names such as "string" are kept, as only
    // reserved words are checked here.
    if (name.empty()) return "arg" + std::to_string(position);
    std::string out = AsIdentifier(name);
    if (IsReservedWord(out)) out += '_';
    return out;
}

void AppendMemberKey(std::string& out, std::string_view name)
{
    // Both are written as computed keys, ["constructor"], so they declare an ordinary member; a
    // reserved word such as "delete" passes as a plain identifier.
    if (name == "constructor" || name == "new") {
        out += '[';
        AppendStringLiteral(out, name);
        out += ']';
    } else if (IsTypeScriptIdentifier(name)) {
        out += name;
    } else {
        AppendStringLiteral(out, name);
    }
}

std::string TypeScriptEnumMemberName(std::string_view name)
{
    std::string out;
    // Only a leading digit is handled here: "3D" becomes "_3D"; other characters are left for
    // AppendEnumMemberKey to quote.
    if (!name.empty() && name[0] >= '0' && name[0] <= '9') out += '_';
    out += name;
    return out;
}

void AppendEnumMemberKey(std::string& out, std::string_view name)
{
    if (IsTypeScriptIdentifier(name))
        out += name;
    else
        AppendStringLiteral(out, name);
}

void AppendStringLiteral(std::string& out, std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    // Escaping works on the converted text, so a Windows-1252 byte is already a multi-byte UTF-8
    // sequence here and bytes from 0x80 up are copied.
    const std::string text = ToUtf8(bytes);
    out += '"';
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            // The line and paragraph separators end a line in older engines.
            out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            // E2 80 A8 and E2 80 A9 are the UTF-8 forms of U+2028 and U+2029; skipping the two
            // continuation bytes keeps them from being copied after the escape.
            i += 2;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

std::string UniqueNames::Claim(std::string name)
{
    // The count under the bare name keeps growing: with "x_2" claimed earlier, a second "x" finds
    // "x_2" taken, moves on to "x_3" and leaves the count of "x" at 3, so a third "x" starts at
    // "x_4".
    int& claims = used_[name];
    if (++claims == 1) return name;
    // "x_2" may itself be a name of the model that comes later; every
    // suffixed name is claimed too, so it is handed out once.
    for (;;) {
        std::string candidate = name + "_" + std::to_string(claims);
        int& other = used_[candidate];
        if (++other == 1) return candidate;
        ++claims;
    }
}

} // namespace velmora
