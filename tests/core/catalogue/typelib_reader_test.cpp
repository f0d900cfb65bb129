/*
 * Runs ReadTypeLibrary against an in-memory FakeTypeLib and checks the catalogue it builds. That
 * covers type names with their sort marks, members merged from property get and put, parameter and
 * result type names, constant values, progress callbacks, and what failed reads leave behind. Read
 * sets the title and derives the type prefix before reading, because the reader marks type names
 * starting with that prefix. The reader then sorts and links, so results here are already linked.
 * Object members point at their type's member list, and properties whose put takes the result type
 * come out read-write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "catalogue/typelib_reader.h"
#include "common/errors.h"
#include "support/fake_type_library.h"

namespace velmora {
namespace {

using test::Base;
using test::Const;
using test::FakeTypeLib;
using test::Func;
using test::PointerTo;
using test::UserDefined;

std::vector<std::string> Names(const TParamlist& list)
{
    std::vector<std::string> names;
    for (const auto& item : list.Items()) names.push_back(item.Name);
    return names;
}

// Throws instead of indexing with -1, so a missing type fails the test with its name.
const TLibentry& TypeEntry(const CatalogueModel& model, const std::string& type)
{
    const int i = model.Catalogue.IndexOf(type);
    if (i < 0) throw std::runtime_error("no type " + type);
    return *model.Catalogue.Entry(i);
}

const TLibentry& MemberEntry(const CatalogueModel& model, const std::string& type, const std::string& member)
{
    const TParamlist* members = TypeEntry(model, type).Members;
    // A type without a member list is reported the same way as a missing member.
    if (!members || members->IndexOf(member) < 0) throw std::runtime_error("no member " + type + "." + member);
    return *members->Entry(members->IndexOf(member));
}

// The title is set before UpdateTypePrefix so the prefix follows it; the default title yields
// "id".
std::unique_ptr<CatalogueModel> Read(FakeTypeLib& library, const std::string& title = "InDesign CS3")
{
    auto model = std::make_unique<CatalogueModel>();
    model->LibraryTitle = title;
    model->UpdateTypePrefix();
    ReadTypeLibrary(*model, library, ReaderObserver{});
    return model;
}

TEST(TypeLibReader, NamesTypesWithTheirSortMarks)
{
    FakeTypeLib lib;
    lib.libraryDoc = "Model Title";
    for (const char* name : {"Document", "Application", "_Application", "Range", "_Range", "idSaveOptions",
                             "IdentityMatrix", "document", "_Window", "zzTop"})
        lib.AddType(name, std::string("doc of ") + name);
    const auto owned = Read(lib);
    const CatalogueModel& model = *owned;

    // The library's own documentation string replaces the title the test set.
    EXPECT_EQ(model.LibraryTitle, "Model Title");
    // "Application" itself is skipped, "_Application" sorts first, "idSaveOptions"
    // last; "_Range" and "document" lose to the earlier "Range" and "Document".
    EXPECT_EQ(Names(model.Catalogue), (std::vector<std::string>{"Application", "Document", "IdentityMatrix", "Range",
                                                                "Window", "idSaveOptions", "Top"}));
    // The description comes from "_Application", the type that was kept under that name.
    EXPECT_EQ(TypeEntry(model, "Application").Description, "doc of _Application");
    EXPECT_EQ(TypeEntry(model, "Window").Description, "doc of _Window");
    EXPECT_EQ(TypeEntry(model, "Range").Description, "doc of Range");
    // "Document" declares no functions or variables here and ends with no member list.
    EXPECT_EQ(TypeEntry(model, "Document").Members, nullptr);
}

// With no prefix, "idSaveOptions" gets no "zz" mark and sorts among the letters after "Alpha".
TEST(TypeLibReader, AnEmptyPrefixMarksNothing)
{
    FakeTypeLib lib;
    lib.AddType("idSaveOptions");
    lib.AddType("Alpha");
    CatalogueModel model;
    model.TypePrefix = "";
    ReadTypeLibrary(model, lib, ReaderObserver{});
    EXPECT_EQ(Names(model.Catalogue), (std::vector<std::string>{"Alpha", "idSaveOptions"}));
}

TEST(TypeLibReader, ReportsStatusProgressAndTitle)
{
    FakeTypeLib lib;
    lib.libraryDoc = "Big Model";
    for (int i = 0; i < 200; ++i) lib.AddType("T" + std::to_string(i));
    std::vector<std::string> log;
    std::vector<int> progress;
    ReaderObserver observer;
    observer.Status = [&](const std::string& text) { log.push_back("status " + text); };
    observer.ProgressShown = [&](bool shown) { log.push_back(shown ? "shown" : "hidden"); };
    observer.Progress = [&](int percent) { progress.push_back(percent); };
    observer.TitleChanged = [&](const std::string& title) { log.push_back("title " + title); };
    CatalogueModel model;
    ReadTypeLibrary(model, lib, observer);

    EXPECT_EQ(log, (std::vector<std::string>{"status Reading type library", "shown", "title Big Model", "hidden",
                                             "status Sorting list"}));
    // One initial 0 and then one report per type of index*100/count, in integer division: entry
    // 1+37 is 37*100/200 = 18 and the last is 99.
    ASSERT_EQ(progress.size(), 201u);
    EXPECT_EQ(progress[0], 0);
    EXPECT_EQ(progress[1 + 37], 18);
    EXPECT_EQ(progress.back(), 199 * 100 / 200);
}

TEST(TypeLibReader, ReadsLibrariesOfManyTypes)
{
    // More types than widl will put in one library.
    FakeTypeLib lib;
    for (int i = 0; i < 1500; ++i) {
        auto& type = lib.AddType("Type" + std::to_string(1499 - i));
        // Library index i is named Type(1499-i) and its Parent points at index i/2. "Type0" sits
        // at index 1499, so its Parent refers to index 749, which is "Type750".
        type.functions.push_back(Func(1, kInvokePropertyGet, "Parent", PointerTo(UserDefined(uint32_t(i / 2)))));
    }
    std::vector<int> progress;
    ReaderObserver observer;
    observer.Progress = [&](int percent) { progress.push_back(percent); };
    CatalogueModel model;
    ReadTypeLibrary(model, lib, observer);
    ASSERT_EQ(model.Catalogue.Count(), 1500);
    EXPECT_EQ(model.Catalogue.Name(0), "Type0");
    // Names sort as text, so "Type999" comes after "Type1499" and ends the list.
    EXPECT_EQ(model.Catalogue.Name(1499), "Type999");
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1499 * 100 / 1500);
    const TLibentry& parent = MemberEntry(model, "Type0", "Parent");
    EXPECT_EQ(parent.ResultType, "Type750");
    EXPECT_EQ(parent.Members, TypeEntry(model, "Type750").Members);
}

// A library with one interface whose functions are given by the test; type 1
// is "Document" (a type with members, so object results can be linked).
struct OneInterface {
    FakeTypeLib lib;
    OneInterface()
    {
        lib.AddType("_Application");
        lib.AddType("Document").functions.push_back(Func(1, kInvokePropertyGet, "Name", Base(vt::Bstr)));
    }
    std::vector<FakeTypeLib::Function>& Functions() { return lib.types[0].functions; }
};

TEST(TypeLibReader, MergesGetAndPutOfAnObjectProperty)
{
    OneInterface t;
    t.Functions().push_back(Func(7, kInvokePropertyGet, "ActiveDocument", PointerTo(UserDefined(1))));
    // Get and put share member id 7 and the pointer-to-Document type, so they become one entry.
    t.Functions().push_back(Func(7, kInvokePropertyPut, "ActiveDocument", Base(vt::Void), {{"", PointerTo(UserDefined(1))}}));
    const auto owned = Read(t.lib);
    const CatalogueModel& model = *owned;

    const TParamlist& members = *TypeEntry(model, "Application").Members;
    ASSERT_EQ(Names(members), (std::vector<std::string>{"ActiveDocument"}));
    const TLibentry& e = *members.Entry(0);
    EXPECT_TRUE(e.ReturnsObject);
    EXPECT_FALSE(e.IsMethod);
    EXPECT_EQ(e.ResultType, "Document");
    // The put took exactly the result type: linking made it read-write.
    EXPECT_EQ(e.ParamNames, "");
    EXPECT_EQ(e.ParamTypes, "");
    EXPECT_FALSE(e.ReadOnly);
    EXPECT_EQ(e.Members, TypeEntry(model, "Document").Members);
}

// The put comes first, yet the merged Caption still takes the get's "string". Its single parameter
// then equals that result and is cleared by linking. "Width" has only a put, so it keeps "void"
// and its "double" parameter and is not read-only.
TEST(TypeLibReader, APutReadBeforeItsGetTakesTheGetsResultType)
{
    OneInterface t;
    t.Functions().push_back(Func(3, kInvokePropertyPut, "Caption", Base(vt::Void), {{"", Base(vt::Bstr)}}));
    t.Functions().push_back(Func(3, kInvokePropertyGet, "Caption", Base(vt::Bstr)));
    t.Functions().push_back(Func(4, kInvokePropertyPut, "Width", Base(vt::Void), {{"", Base(vt::R8)}}));
    const auto owned = Read(t.lib);
    const CatalogueModel& model = *owned;

    const TLibentry& caption = MemberEntry(model, "Application", "Caption");
    EXPECT_EQ(caption.ResultType, "string");
    EXPECT_EQ(caption.ParamTypes, "");
    EXPECT_FALSE(caption.ReadOnly);
    const TLibentry& width = MemberEntry(model, "Application", "Width");
    EXPECT_EQ(width.ResultType, "void");
    EXPECT_EQ(width.ParamTypes, "double");
    EXPECT_FALSE(width.ReadOnly);
}

// The put's names and types are appended after the get's, giving "Index|Index|" and
// "integer|integer|string". These differ from the "string" result, so linking leaves them and the
// entry stays read-only. OptionalCount ends at the put's 1.
TEST(TypeLibReader, AParameterisedPropertyContinuesItsLists)
{
    OneInterface t;
    auto get = Func(9, kInvokePropertyGet, "Cell", Base(vt::Bstr), {{"Index", Base(vt::I4)}});
    auto put = Func(9, kInvokePropertyPut, "Cell", Base(vt::Void), {{"Index", Base(vt::I4)}, {"", Base(vt::Bstr)}});
    get.desc.cParamsOpt = 0;
    put.desc.cParamsOpt = 1;
    t.Functions().push_back(get);
    t.Functions().push_back(put);
    const auto owned = Read(t.lib);
    const CatalogueModel& model = *owned;

    const TLibentry& cell = MemberEntry(model, "Application", "Cell");
    EXPECT_EQ(cell.ParamNames, "Index|Index|");
    EXPECT_EQ(cell.ParamTypes, "integer|integer|string");
    EXPECT_EQ(cell.ResultType, "string");
    EXPECT_TRUE(cell.ReadOnly);
    EXPECT_EQ(cell.OptionalCount, 1);
}

// Get "Name" and put "name" merge by name, ignoring case, across the method between them, and the
// merged entry shows the put's spelling. After sorting, the method comes first and then the
// properties in order: "name" before "Run".
TEST(TypeLibReader, MergesAccessorsByNameWhenTheyAreApart)
{
    OneInterface t;
    t.Functions().push_back(Func(1, kInvokePropertyGet, "Name", Base(vt::Bstr)));
    t.Functions().push_back(Func(2, kInvokeFunc, "Run", Base(vt::Void)));
    t.Functions().push_back(Func(3, kInvokePropertyPut, "name", Base(vt::Void), {{"", Base(vt::Bstr)}}));
    // The method carries its marker, so a property of its name stays apart.
    t.Functions().push_back(Func(4, kInvokePropertyGet, "Run", Base(vt::I4)));
    const auto owned = Read(t.lib);
    const CatalogueModel& model = *owned;
    const TParamlist& members = *TypeEntry(model, "Application").Members;
    EXPECT_EQ(Names(members), (std::vector<std::string>{"Run", "name", "Run"}));
    EXPECT_TRUE(members.Entry(0)->IsMethod);
    EXPECT_EQ(members.Entry(1)->ResultType, "string");
    EXPECT_FALSE(members.Entry(1)->ReadOnly);  // merged, then settled by linking
    EXPECT_FALSE(members.Entry(2)->IsMethod);
    EXPECT_EQ(members.Entry(2)->ResultType, "integer");
}

// Both functions have id -1, yet the get becomes a member of its own and the put still merges into
// it, leaving exactly one entry.
TEST(TypeLibReader, AFirstFunctionWithMemberIdMinusOneStandsAlone)
{
    // The merge test once started from -1 and so matched a first function of
    // id -1 with a function never read, taking an item out of an empty list.
    OneInterface t;
    t.Functions().push_back(Func(-1, kInvokePropertyGet, "Value", Base(vt::I4)));
    t.Functions().push_back(Func(-1, kInvokePropertyPut, "Value", Base(vt::Void), {{"", Base(vt::I4)}}));
    const auto owned = Read(t.lib);
    const CatalogueModel& model = *owned;
    const TParamlist& members = *TypeEntry(model, "Application").Members;
    // (GetDocumentation(-1) answers with the type's own name.)
    ASSERT_EQ(Names(members), (std::vector<std::string>{"Application"}));
    EXPECT_EQ(members.Entry(0)->ResultType, "integer");
}

TEST(TypeLibReader, SkipsNewEnumAndFailingFunctionsWithoutBreakingAMerge)
{
    OneInterface t;
    t.Functions().push_back(Func(5, kInvokePropertyGet, "Count", Base(vt::I4)));
    // "_NewEnum" and the function whose read fails add nothing, and the later put still finds the
    // "Count" get to merge with.
    t.Functions().push_back(Func(-4, kInvokePropertyGet, "_NewEnum", PointerTo(Base(vt::Unknown))));
    auto failing = Func(6, kInvokeFunc, "Broken", Base(vt::Void));
    failing.fails = true;
    t.Functions().push_back(failing);
    t.Functions().push_back(Func(5, kInvokePropertyPut, "Count", Base(vt::Void), {{"", Base(vt::I4)}}));
    const auto owned = Read(t.lib);
    const CatalogueModel& model = *owned;
    EXPECT_EQ(Names(*TypeEntry(model, "Application").Members), (std::vector<std::string>{"Count"}));
    EXPECT_FALSE(MemberEntry(model, "Application", "Count").ReadOnly);
}

TEST(TypeLibReader, MethodsComeFirstAndLoseTheirMarks)
{
    OneInterface t;
    t.Functions().push_back(Func(1, kInvokePropertyGet, "Name", Base(vt::Bstr)));
    t.Functions().push_back(Func(2, kInvokeFunc, "Close", Base(vt::Void)));
    t.Functions().push_back(Func(3, kInvokePropertyGet, "_Parent", Base(vt::Dispatch)));
    t.Functions().push_back(Func(4, kInvokeFunc, "add", Base(vt::Void)));
    t.Functions().push_back(Func(5, kInvokePropertyGet, "9Up", Base(vt::I4)));
    const auto owned = Read(t.lib);
    const CatalogueModel& model = *owned;
    const TParamlist& members = *TypeEntry(model, "Application").Members;
    // Methods sort ahead of properties and properties follow CompareNames, so "_Parent" comes
    // before "9Up"; the marks are then stripped, leaving "Parent".
    EXPECT_EQ(Names(members), (std::vector<std::string>{"add", "Close", "Parent", "9Up", "Name"}));
    EXPECT_TRUE(members.Entry(1)->IsMethod);
    EXPECT_FALSE(members.Entry(1)->ReadOnly);
    EXPECT_EQ(members.Entry(1)->ResultType, "void");
    EXPECT_TRUE(members.Entry(4)->ReadOnly);
}

// "Do" mixes pointers, arrays, references to types 0 and 1 and to a missing type 99, and base
// types. Properties then show how a user-defined result is named with and without a pointer.
TEST(TypeLibReader, NamesParameterAndResultTypes)
{
    OneInterface t;
    t.lib.AddType("zzGone");  // type 2; references beyond the library fail
    auto f = Func(1, kInvokeFunc, "Do", PointerTo(UserDefined(99)),
                  {{"variant", PointerTo(Base(vt::Variant))},
                   {"counter", PointerTo(Base(vt::I4))},
                   {"docs", PointerTo(UserDefined(1), vt::SafeArray)},
                   {"first", UserDefined(0)},
                   {"lost", UserDefined(99)},
                   {"flag", Base(vt::Bool)},
                   {"small", Base(vt::I1)},
                   {"when", Base(vt::Date)},
                   {"obj", Base(vt::Dispatch)},
                   {"any", PointerTo(UserDefined(0), vt::CArray)}});
    t.Functions().push_back(f);
    t.Functions().push_back(Func(2, kInvokePropertyGet, "Kind", UserDefined(0)));
    t.Functions().push_back(Func(3, kInvokePropertyGet, "Lost", UserDefined(99)));
    t.Functions().push_back(Func(4, kInvokePropertyGet, "First", PointerTo(UserDefined(0))));
    const auto owned = Read(t.lib);
    const CatalogueModel& model = *owned;

    const TLibentry& e = MemberEntry(model, "Application", "Do");
    EXPECT_EQ(e.ParamNames, "variant|counter|docs|first|lost|flag|small|when|obj|any");
    // Pointers to base types add no type; a failed reference adds none; the
    // reference 0 names the library's first type.
    EXPECT_EQ(e.ParamTypes, "Document|Application|boolean|10|date|IDispatch|Application");
    EXPECT_EQ(e.ResultType, "IDispatch");  // a pointer whose type cannot be named
    EXPECT_FALSE(e.ReturnsObject);

    EXPECT_EQ(MemberEntry(model, "Application", "Kind").ResultType, "Application");
    // Only a pointer to a user-defined type counts as an object result; Kind names Application
    // without a pointer and so is not linked.
    EXPECT_FALSE(MemberEntry(model, "Application", "Kind").ReturnsObject);
    // The unresolved reference 99 without a pointer falls back to the kind's own name.
    EXPECT_EQ(MemberEntry(model, "Application", "Lost").ResultType, "enum");
    EXPECT_TRUE(MemberEntry(model, "Application", "First").ReturnsObject);
    EXPECT_EQ(MemberEntry(model, "Application", "First").ResultType, "Application");
}

TEST(TypeLibReader, MissingParameterNamesAreEmptyAndUnderscoresGoFromTypes)
{
    OneInterface t;
    t.lib.AddType("_Big_Thing");  // type 2
    auto f = Func(1, kInvokeFunc, "Put", PointerTo(UserDefined(2)), {{"a", UserDefined(2)}, {"", Base(vt::I4)}});
    f.desc.cParamsOpt = -1;
    t.Functions().push_back(f);
    auto empty = Func(2, kInvokeFunc, "NoParams", Base(vt::Void));
    empty.desc.cParamsOpt = 5;  // ignored without parameters
    t.Functions().push_back(empty);
    const auto owned = Read(t.lib);
    const CatalogueModel& model = *owned;
    const TLibentry& e = MemberEntry(model, "Application", "Put");
    EXPECT_EQ(e.ParamNames, "a|");
    // Every underscore is removed from a type name used as a parameter or result type, so
    // "_Big_Thing" becomes "BigThing".
    EXPECT_EQ(e.ParamTypes, "BigThing|integer");
    EXPECT_EQ(e.ResultType, "BigThing");
    EXPECT_TRUE(e.ReturnsObject);
    // A negative optional count is kept as read when the function has parameters.
    EXPECT_EQ(e.OptionalCount, -1);
    EXPECT_EQ(MemberEntry(model, "Application", "NoParams").OptionalCount, 0);
}

TEST(TypeLibReader, FunctionDescriptionsBecomeOneLine)
{
    OneInterface t;
    auto f = Func(1, kInvokeFunc, "Go", Base(vt::Void));
    f.doc = "First\n\tsecond\nthird";
    t.Functions().push_back(f);
    auto c = Const(2, "Limit", test::IntValue(vt::I4, 1));
    c.doc = "Line\n\tbreak";
    t.lib.types[0].variables.push_back(c);
    const auto owned = Read(t.lib);
    const CatalogueModel& model = *owned;
    // Each newline followed by a tab becomes " / ", while a lone newline stays. Constant
    // descriptions keep their text unchanged.
    EXPECT_EQ(MemberEntry(model, "Application", "Go").Description, "First / second\nthird");
    EXPECT_EQ(MemberEntry(model, "Application", "Limit").Description, "Line\n\tbreak");
}

TEST(TypeLibReader, ConstantsShowTheirValues)
{
    FakeTypeLib lib;
    auto& e = lib.AddType("idKinds");
    struct Case {
        const char* name;
        Variant value;
        int varkind;
        const char* text;
        const char* result;
    };
    // Copies the bit pattern of 2.5 into the Variant's integer slot so the fake carries a real
    // double.
    double half = 2.5;
    uint64_t halfBits;
    std::memcpy(&halfBits, &half, sizeof half);
    const Case cases[] = {
        {"c255", test::IntValue(vt::I4, 255), kVarConst, "$000000FF", "const"},
        {"cMinus", test::IntValue(vt::I4, -1), kVarConst, "$FFFFFFFF", "const"},
        {"cUI4", test::IntValue(vt::UI4, 0xFFFFFFFE), kVarConst, "$FFFFFFFE", "const"},
        {"cI2", test::IntValue(vt::I2, -2), kVarConst, "$FFFFFFFE", "const"},
        {"cBool", test::IntValue(vt::Bool, -1), kVarConst, "$FFFFFFFF", "const"},
        {"cReal", Variant{vt::R8, halfBits, std::nullopt}, kVarConst, "$00000002", "const"},
        {"cText", test::TextValue("Hello | world"), kVarConst, "Hello | world", "const"},
        {"cNul", test::TextValue(std::string("cut\0here", 8)), kVarConst, "cut", "const"},
        {"cNull", Variant{vt::Null, 0, std::nullopt}, kVarConst, "", "const"},
        {"cNullText", Variant{vt::Bstr, 0, std::nullopt}, kVarConst, "", "const"},
        // Only constants have values: a field's value slot is its offset.
        {"field", test::IntValue(vt::I4, 8), kVarPerInstance, "", "00"},
        {"dispatched", test::IntValue(vt::I4, 8), 3, "", "integer"},
    };
    // Ids count up from 0x40000000 so each constant has its own id.
    int32_t id = 0x40000000;
    for (const Case& c : cases) e.variables.push_back(Const(id++, c.name, c.value, c.varkind));
    CatalogueModel model;
    ReadTypeLibrary(model, lib, ReaderObserver{});
    for (const Case& c : cases) {
        const TLibentry& entry = MemberEntry(model, "idKinds", c.name);
        // The shown value is kept in ParamNames: integers as "$" and eight hex digits, with
        // negative values in 32-bit two's complement. The double 2.5 shows as "$00000002". Text
        // stops at an embedded NUL, and null values show nothing.
        EXPECT_EQ(entry.ParamNames, c.text) << c.name;
        EXPECT_EQ(entry.ResultType, c.result) << c.name;
        EXPECT_EQ(entry.ParamTypes, "") << c.name;
    }
}

TEST(TypeLibReader, TypesWhoseMembersCannotBeReadStayEmpty)
{
    FakeTypeLib lib;
    auto& broken = lib.AddType("Broken");
    // Reading this type's attributes fails, so it gets no member list, yet the next type is still
    // read.
    broken.attrFails = true;
    broken.functions.push_back(Func(1, kInvokeFunc, "Never", Base(vt::Void)));
    lib.AddType("Fine").functions.push_back(Func(1, kInvokeFunc, "Run", Base(vt::Void)));
    const auto owned = Read(lib);
    const CatalogueModel& model = *owned;
    EXPECT_EQ(TypeEntry(model, "Broken").Members, nullptr);
    EXPECT_EQ(Names(*TypeEntry(model, "Fine").Members), (std::vector<std::string>{"Run"}));
}

TEST(TypeLibReader, AFailingTypeNameEndsTheReadAndKeepsWhatWasRead)
{
    FakeTypeLib lib;
    lib.AddType("Zulu");
    lib.AddType("Alpha");
    lib.AddType("Gone").documentationFails = true;
    lib.AddType("Later");
    CatalogueModel model;
    // Reading stops at "Gone" with a VelmoraError, so "Later" is never added and the list is never
    // sorted.
    EXPECT_THROW(ReadTypeLibrary(model, lib, ReaderObserver{}), VelmoraError);
    EXPECT_EQ(Names(model.Catalogue), (std::vector<std::string>{"Zulu", "Alpha"}));  // unsorted
}

TEST(TypeLibReader, VarTypeNames)
{
    const std::pair<int32_t, const char*> cases[] = {
        {2, "const"},    {3, "integer"}, {5, "double"},    {7, "date"},      {8, "string"},
        {9, "IDispatch"}, {11, "boolean"}, {12, "variant"}, {24, "void"},     {26, "IDispatch"},
        {29, "enum"},    {0, "00"},      {27, "1B"},       {16392, "4008"}, {-1, "FFFFFFFF"},
    };
    // Known numbers give words, and both 9 and 26 give "IDispatch". Any other number prints as
    // uppercase hex with at least two digits: 27 is "1B", 16392 is "4008", and -1 prints as the
    // 32-bit "FFFFFFFF".
    for (const auto& [number, text] : cases) EXPECT_EQ(VarTypeName(number), text) << number;
}

} // namespace
} // namespace velmora
