/*
 * Checks how type library names become TypeScript. Type names are kept apart from built-in types
 * and globals, and parameter names stay legal. Keys are quoted or bracketed when needed, string
 * literals are escaped, and UniqueNames hands out each name once.
 */
#include <gtest/gtest.h>

#include "export/typescript_names.h"

namespace velmora {
namespace {

TEST(TypeScriptNames, TypeNamesStayLegalAndApartFromTheLibrary)
{
    // A clash with a reserved word, built-in type or global gets a trailing underscore, a leading
    // digit gets a leading one, any other illegal character becomes an underscore, and an empty
    // name becomes "_".
    const std::pair<const char*, const char*> cases[] = {
        {"widget", "widget"},       {"WidgetKind", "WidgetKind"}, {"string", "string_"},  // a built-in type
        {"object", "object_"},      {"Date", "Date_"},            {"parseInt", "parseInt_"},  // ES5 globals
        {"delete", "delete_"},      {"let", "let_"},              {"3dModel", "_3dModel"},
        {"my type", "my_type"},     {"caf\xE9", "caf_"},          {"", "_"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(TypeScriptTypeName(name), expected) << name;
}

TEST(TypeScriptNames, ParameterNames)
{
    EXPECT_EQ(TypeScriptParameterName("Index", 1), "Index");
    EXPECT_EQ(TypeScriptParameterName("default", 1), "default_");
    EXPECT_EQ(TypeScriptParameterName("arguments", 1), "arguments_");
    EXPECT_EQ(TypeScriptParameterName("string", 1), "string");  // only a type name, legal here
    // An empty name becomes arg followed by the position passed as the second argument.
    EXPECT_EQ(TypeScriptParameterName("", 3), "arg3");
    EXPECT_EQ(TypeScriptParameterName("a-b", 1), "a_b");
}

TEST(TypeScriptNames, MemberAndEnumerationKeys)
{
    // Reserved words are legal as plain property keys; constructor and new are written as
    // bracketed strings, and names that are not identifiers as quoted strings.
    const std::pair<const char*, const char*> members[] = {
        {"delete", "delete"}, {"length", "length"}, {"constructor", "[\"constructor\"]"},
        {"new", "[\"new\"]"}, {"1st", "\"1st\""},   {"two words", "\"two words\""},
    };
    for (const auto& [name, expected] : members) {
        std::string key;
        AppendMemberKey(key, name);
        EXPECT_EQ(key, expected) << name;
    }
    // Enumeration names go through TypeScriptEnumMemberName first, which puts an underscore before
    // a leading digit instead of quoting the name.
    const std::pair<const char*, const char*> constants[] = {
        {"default", "default"}, {"1Column", "_1Column"}, {"two words", "\"two words\""}};
    for (const auto& [name, expected] : constants) {
        std::string key;
        AppendEnumMemberKey(key, TypeScriptEnumMemberName(name));
        EXPECT_EQ(key, expected) << name;
    }
}

TEST(TypeScriptNames, StringLiteralsEscapeWhatWouldEndThem)
{
    const std::pair<std::string, std::string> cases[] = {
        {std::string("a\"b\\c\nd\0e", 9), "\"a\\\"b\\\\c\\u000ad\\u0000e\""},
        {"line\xE2\x80\xA8" "end", "\"line\\u2028end\""},  // ends a line in older engines
        {"caf\xE9", "\"caf\xC3\xA9\""},                    // Windows-1252 becomes UTF-8
    };
    for (const auto& [bytes, expected] : cases) {
        std::string literal;
        AppendStringLiteral(literal, bytes);
        EXPECT_EQ(literal, expected);
    }
}

TEST(TypeScriptNames, UniqueNamesHandEachNameOnce)
{
    UniqueNames names;
    EXPECT_EQ(names.Claim("length"), "length");
    // length_2 is handed out as given, so the suffix counted for length skips it and goes on with
    // 3.
    EXPECT_EQ(names.Claim("length_2"), "length_2");  // a name of the model that looks like a suffix
    EXPECT_EQ(names.Claim("length"), "length_3");
    EXPECT_EQ(names.Claim("length"), "length_4");
}

} // namespace
} // namespace velmora
