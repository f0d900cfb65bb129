#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace velmora {

// Keeps the names of the model legal in TypeScript. Names arrive as the
// JavaScript naming of the tree renders them; these functions only change
// what TypeScript would refuse.

// A name made of ASCII letters, digits, "_" and "$" that does not begin with
// a digit.
bool IsTypeScriptIdentifier(std::string_view name);

// A word that cannot name a class, an enumeration or a parameter: the
// reserved words of JavaScript (strict mode included) and TypeScript's own.
bool IsReservedWord(std::string_view name);

// The name of a declared class, interface or enumeration: an identifier (a
// character it cannot hold becomes "_"), with "_" appended to a reserved
// word, a built-in type (string, object, ...) or a global of the ES5
// library (Date, Object, parseInt, ...), which would clash.
std::string TypeScriptTypeName(std::string_view name);

// A parameter name: an identifier as above, "_" appended to a reserved
// word; an empty name becomes "arg" + position (counted from 1).
std::string TypeScriptParameterName(std::string_view name, size_t position);

// A class or interface member's name: an identifier stays as it is (reserved
// words are legal there), "constructor" and "new" (which would declare a
// constructor) are quoted, anything else becomes a string literal.
void AppendMemberKey(std::string& out, std::string_view name);

// An enumeration member's name: a name that begins with a digit, which an
// enumeration may refuse as numeric, gets a leading "_".
std::string TypeScriptEnumMemberName(std::string_view name);

// An enumeration member's key: an identifier as it is, anything else as a
// string literal.
void AppendEnumMemberKey(std::string& out, std::string_view name);

// A double-quoted string literal of the UTF-8 form of `bytes`.
void AppendStringLiteral(std::string& out, std::string_view bytes);

// Hands out each name once within one scope: the first claim of a name gets
// it, later ones get "_2", "_3", ... appended.
class UniqueNames {
public:
    std::string Claim(std::string name);

private:
    std::unordered_map<std::string, int> used_;  // name -> claims so far
};

} // namespace velmora
