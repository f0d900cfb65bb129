/*
 * Builds small catalogues of TLibentry types in memory and checks what an export reads from them:
 * which type ExportModel takes as the application root and which types it counts as enumerations.
 * It also checks that ToUtf8 keeps valid UTF-8 and reads any other byte as Windows-1252. Member
 * and AddType make the entries the tests need.
 */
#include <gtest/gtest.h>

#include <memory>

#include "export/export_model.h"
#include "export/utf8_text.h"

namespace velmora {
namespace {

// Makes one member entry; the third argument goes into ParamNames, which the enumeration test
// fills with a constant's value.
std::unique_ptr<TLibentry> Member(bool method, const char* result, const char* value = "")
{
    auto entry = std::make_unique<TLibentry>();
    entry->IsMethod = method;
    entry->ResultType = result;
    entry->ParamNames = value;
    return entry;
}

// Members are named m0, m1 and so on in order and handed over through AdoptMembers; a type given
// no members gets no member list at all.
void AddType(TParamlist& catalogue, const char* name, std::vector<std::unique_ptr<TLibentry>> members)
{
    auto type = std::make_unique<TLibentry>();
    if (!members.empty()) {
        auto list = std::make_unique<TParamlist>();
        int i = 0;
        for (auto& m : members) list->AddObject("m" + std::to_string(i++), std::move(m));
        type->AdoptMembers(std::move(list));
    }
    catalogue.AddObject(name, std::move(type));
}

TEST(ExportModel, TheApplicationTypeIsTheRootThePathBuilderWritesAsApp)
{
    struct Case {
        std::vector<const char*> types;
        int application;
    };
    // The application field is the index ApplicationType must return, or -1 when no type
    // qualifies.
    const Case cases[] = {
        {{"Document", "Application"}, 1},
        {{"Document", "application"}, 1},  // JavaScript writes any letter case of it as app
        {{"ApplicationEvents", "Document"}, -1},  // appEvents: a path that starts at app, not app
        {{"Document", "Widget"}, -1},
        {{"Application", "APPLICATION"}, 0},  // the first of equal names
    };
    for (const Case& c : cases) {
        CatalogueModel model;
        for (const char* name : c.types) AddType(model.Catalogue, name, {});
        EXPECT_EQ(ExportModel(model).ApplicationType(), c.application) << c.types[0] << ", " << c.types[1];
    }
}

TEST(ExportModel, EnumerationsAreTypesOfConstants)
{
    CatalogueModel model;
    std::vector<std::unique_ptr<TLibentry>> constants;
    constants.push_back(Member(false, "const", "$00000001"));
    constants.push_back(Member(false, "const", "text"));
    AddType(model.Catalogue, "tagColor", std::move(constants));
    std::vector<std::unique_ptr<TLibentry>> mixed;
    mixed.push_back(Member(false, "const", "1"));
    mixed.push_back(Member(true, "void"));
    AddType(model.Catalogue, "idSettings", std::move(mixed));  // the prefix alone makes no enumeration
    AddType(model.Catalogue, "idEmptyKind", {});                // without members, the prefix decides
    AddType(model.Catalogue, "Marker", {});
    std::vector<std::unique_ptr<TLibentry>> record;
    record.push_back(Member(false, "00"));  // a field of a record: a variable, no constant
    AddType(model.Catalogue, "tagPoint", std::move(record));

    const ExportModel exportModel(model);
    // The expected values follow insertion order: tagColor, idSettings, idEmptyKind, Marker,
    // tagPoint; here only the type holding nothing but constants and the member-less id type are
    // enumerations.
    const bool expected[] = {true, false, true, false, false};
    for (int i = 0; i < model.Catalogue.Count(); ++i)
        EXPECT_EQ(exportModel.IsEnumeration(i), expected[i]) << model.Catalogue.Name(i);
}

TEST(ExportText, Utf8KeptOtherBytesReadAsWindows1252)
{
    // Each pair is the input bytes and the UTF-8 ToUtf8 must return; each byte of an invalid
    // sequence becomes a character of its own, so the two-byte overlong form turns into two
    // characters.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x84", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x84"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"\x80 \x9F", "\xE2\x82\xAC \xC5\xB8"},
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},        // an overlong form is no UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // nor is a surrogate
        {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},    // nor a cut sequence
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(ToUtf8(bytes), expected) << bytes;
}

} // namespace
} // namespace velmora
