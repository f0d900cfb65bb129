/*
 * Checks what a loaded MSFT type library reports, mostly by rendering it through the test dump and
 * comparing text lines, and partly by querying documentation, names and references directly.
 * DumpLines loads a file against an empty registry and splits the dump into lines. TypeLines then
 * cuts one type's block out of those lines, so each test compares only the type it is about. The
 * fixtures are loaded where they lie, beside their import, while the last test copies
 * catalogue.tlb alone into a temporary directory so that its import cannot be found.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "registry/registry.h"
#include "support/fixtures.h"
#include "support/typelib_dump.h"
#include "support/test_util.h"

namespace velmora {
namespace {

// Throws with the loader's message instead of returning no lines, so a load failure shows its
// cause rather than surfacing as a confusing mismatch of empty vectors.
std::vector<std::string> DumpLines(const std::string& file)
{
    std::string error;
    const auto library = LoadTypeLib(file, *OpenEmptyRegistry(), error);
    if (!library) throw std::runtime_error(error);
    std::vector<std::string> lines;
    std::istringstream in(test::DumpTypeLibrary(*library));
    // getline strips each newline, and a final trailing newline does not produce an empty last
    // element.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines of the type named `type`, from its TYPE line on.
std::vector<std::string> TypeLines(const std::vector<std::string>& dump, const std::string& type)
{
    std::vector<std::string> out;
    // Starts false so that lines before the first TYPE line, such as the LIB line, are never
    // collected.
    bool in = false;
    for (const std::string& line : dump) {
        // Every TYPE line re-decides membership, so a block runs until the next type begins. The
        // spaces around the name keep "IShape" from also matching "IShape2". A name matching no
        // type yields an empty result.
        if (line.rfind("TYPE ", 0) == 0) in = line.find(" name=" + type + " ") != std::string::npos;
        if (in) out.push_back(line);
    }
    return out;
}

TEST(MsftService, DualInterfacesListInheritedMethodsAndRewriteVtableFunctions)
{
    // IShape is dual, so its dump starts with the three IUnknown and four IDispatch functions
    // before its own eight, giving the 15 FUNC lines after the TYPE line.
    const auto shape = TypeLines(DumpLines(test::Fixture("service.tlb")), "IShape");
    const std::vector<std::string> expected = {
        "TYPE 2 name=IShape kind=4 doc= attr=ok cFuncs=15 cVars=0",
        // IUnknown and IDispatch, from the imported stdole2.tlb
        "FUNC 0 memid=60000000 invkind=1 cParams=2 cParamsOpt=0 names=QueryInterface,riid,ppvObj doc= ret=24 "
        "params=26(29#=GUID);26(26(24))",
        "FUNC 1 memid=60000001 invkind=1 cParams=0 cParamsOpt=0 names=AddRef doc= ret=19 params=",
        "FUNC 2 memid=60000002 invkind=1 cParams=0 cParamsOpt=0 names=Release doc= ret=19 params=",
        "FUNC 3 memid=60010000 invkind=1 cParams=1 cParamsOpt=0 names=GetTypeInfoCount,pctinfo doc= ret=24 "
        "params=26(23)",
        "FUNC 4 memid=60010001 invkind=1 cParams=3 cParamsOpt=0 names=GetTypeInfo,itinfo,lcid,pptinfo doc= ret=24 "
        "params=23;19;26(26(24))",
        "FUNC 5 memid=60010002 invkind=1 cParams=5 cParamsOpt=0 "
        "names=GetIDsOfNames,riid,rgszNames,cNames,lcid,rgdispid doc= ret=24 params=26(29#=GUID);26(26(16));23;19;26(3)",
        "FUNC 6 memid=60010003 invkind=1 cParams=8 cParamsOpt=0 "
        "names=Invoke,dispidMember,riid,lcid,wFlags,pdispparams,pvarResult,pexcepinfo,puArgErr doc= ret=24 "
        "params=3;26(29#=GUID);19;18;26(24);26(12);26(24);26(23)",
        // The put reports the names of the get (same member id); its value has no name.
        "FUNC 7 memid=60020000 invkind=2 cParams=2 cParamsOpt=0 names=Cell,row,col doc= ret=8 params=3;3",
        "FUNC 8 memid=60020000 invkind=4 cParams=3 cParamsOpt=0 names=Cell,row,col doc= ret=24 params=3;3;8",
        // [retval] becomes the result, [lcid] goes.
        "FUNC 9 memid=60020002 invkind=1 cParams=1 cParamsOpt=0 names=Move,dx doc= ret=26(29#=Point) params=3",
        // Names are shared without regard to case: "grid" comes back as "Grid".
        "FUNC 10 memid=60020003 invkind=1 cParams=3 cParamsOpt=0 names=Grid,Grid,names,values doc= ret=24 "
        "params=28(2);27(8);26(27(12))",
        "FUNC 11 memid=60020004 invkind=1 cParams=1 cParamsOpt=-1 names=Log,args doc= ret=24 params=27(12)",
        "FUNC 12 memid=60020005 invkind=1 cParams=2 cParamsOpt=1 names=Fill,colour,pattern doc= ret=24 params=3;8",
        // A default widl could not write (-1) fails the function.
        "FUNC 13 fail",
        "FUNC 14 memid=60020007 invkind=1 cParams=2 cParamsOpt=0 names=Pair,h,p doc= ret=24 "
        "params=29#=Handle;29#=Point",
    };
    // Comparing whole vectors makes an extra, missing or reordered line fail the test, not just a
    // changed one.
    EXPECT_EQ(shape, expected);
}

TEST(MsftService, InheritedReferencesResolveInTheDeclaringType)
{
    const auto dump = DumpLines(test::Fixture("service.tlb"));
    const auto shape2 = TypeLines(dump, "IShape2");
    // 17 is the TYPE line plus 16 FUNC lines: the 15 that IShape2 inherits through IShape and its
    // own Rotate.
    ASSERT_EQ(shape2.size(), 17u);
    EXPECT_EQ(shape2[0], "TYPE 3 name=IShape2 kind=4 doc= attr=ok cFuncs=16 cVars=0");
    // Index 10 is FUNC 9 because index 0 holds the TYPE line. Move's Point result must resolve in
    // IShape, which declares it, not in IShape2.
    EXPECT_EQ(shape2[10], "FUNC 9 memid=60020002 invkind=1 cParams=1 cParamsOpt=0 names=Move,dx doc= "
                          "ret=26(29#=Point) params=3");
    EXPECT_EQ(shape2[16], "FUNC 15 memid=60030000 invkind=1 cParams=1 cParamsOpt=0 names=Rotate,degrees doc= "
                          "ret=24 params=3");
}

TEST(MsftService, OtherKindsAreReportedAsStored)
{
    const auto dump = DumpLines(test::Fixture("service.tlb"));
    // The first dump line describes the library itself, and its doc string is the library's help
    // string.
    EXPECT_EQ(dump[0], "LIB doc=Velmora Service Features");
    // A plain interface shows only its own methods, HRESULT and [retval] kept;
    // so does a dispinterface.
    EXPECT_EQ(TypeLines(dump, "IPlain"),
              (std::vector<std::string>{"TYPE 4 name=IPlain kind=3 doc= attr=ok cFuncs=1 cVars=0",
                                        "FUNC 0 memid=60010000 invkind=1 cParams=2 cParamsOpt=0 names=Draw,x,result "
                                        "doc= ret=25 params=3;26(3)"}));
    EXPECT_EQ(TypeLines(dump, "Events"),
              (std::vector<std::string>{"TYPE 5 name=Events kind=4 doc= attr=ok cFuncs=1 cVars=1",
                                        "FUNC 0 memid=00000002 invkind=1 cParams=2 cParamsOpt=0 "
                                        "names=Changed,what,result doc= ret=25 params=3;26(3)",
                                        "VAR 0 memid=00000001 varkind=3 name=Count value=- doc="}));
    EXPECT_EQ(TypeLines(dump, "Point"),
              (std::vector<std::string>{"TYPE 0 name=Point kind=1 doc= attr=ok cFuncs=0 cVars=2",
                                        "VAR 0 memid=40000000 varkind=0 name=x value=- doc=",
                                        "VAR 1 memid=40000001 varkind=0 name=y value=- doc="}));
    EXPECT_EQ(TypeLines(dump, "Small"),
              (std::vector<std::string>{"TYPE 6 name=Small kind=0 doc= attr=ok cFuncs=0 cVars=2",
                                        "VAR 0 memid=40000000 varkind=2 name=Negative value=3:-2 doc=",
                                        // the parameter "big" declared earlier names it
                                        "VAR 1 memid=40000001 varkind=2 name=big value=3:2147483647 doc="}));
    // Only the TYPE line is checked for these two, since they declare no functions or variables.
    EXPECT_EQ(TypeLines(dump, "Handle")[0], "TYPE 1 name=Handle kind=6 doc= attr=ok cFuncs=0 cVars=0");
    EXPECT_EQ(TypeLines(dump, "Shape")[0], "TYPE 7 name=Shape kind=5 doc= attr=ok cFuncs=0 cVars=0");
}

TEST(MsftService, DocumentationByMemberId)
{
    std::string error;
    const auto library = LoadTypeLib(test::Fixture("catalogue.tlb"), *OpenEmptyRegistry(), error);
    ASSERT_TRUE(library) << error;
    const ITypeInfo* document = library->GetTypeInfo(1);
    ASSERT_TRUE(document);
    EXPECT_EQ(library->GetDocumentation(1)->name, "Document");
    // kMemberIdNil asks for the type's own name and doc string rather than a member's.
    const auto self = document->GetDocumentation(kMemberIdNil);
    ASSERT_TRUE(self);
    EXPECT_EQ(self->name, "Document");
    EXPECT_EQ(self->docString, "A document");
    const auto name = document->GetDocumentation(0x60020000);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->name, "Name");
    EXPECT_EQ(name->docString, "The name");
    // Inherited members are found in the bases; unknown ids fail.
    EXPECT_EQ(document->GetDocumentation(0x60000001)->name, "AddRef");
    // An id that neither the type nor its bases declare gives no documentation and no names,
    // whatever limit is passed.
    EXPECT_FALSE(document->GetDocumentation(0x12345));
    EXPECT_TRUE(document->GetNames(0x12345, 80).empty());
    // The limit of 3 cuts Invoke's name list after the function name and its first two parameters.
    EXPECT_EQ(document->GetNames(0x60010003, 3), (std::vector<std::string>{"Invoke", "dispidMember", "riid"}));
    // A reference to the first type (hreftype 0) is a reference like any other.
    const auto parent = document->GetFuncDesc(10);
    ASSERT_TRUE(parent);
    // Function 10 returns a pointer whose pointee is a user-defined type referenced by hreftype 0,
    // so a zero hreftype must not be taken as "no reference".
    ASSERT_EQ(parent->elemdescFunc.tdesc.vt, vt::Ptr);
    EXPECT_EQ(parent->elemdescFunc.tdesc.inner->hreftype, 0u);
    const ITypeInfo* app = document->GetRefTypeInfo(0);
    ASSERT_TRUE(app);
    // Hreftype 0 resolves to the first type of the same library, index 0.
    EXPECT_EQ(app->GetContainingTypeLib()->index, 0);
}

TEST(MsftService, WithoutItsImportAnInterfaceLosesTheInheritedMethods)
{
    // The top type's base cannot be found: every index fails, as the
    // platform does; the library itself still loads.
    test::TempDir dir;
    // Copied alone into a fresh temporary directory, where nothing beside it lets the import
    // resolve.
    const std::string copy = dir.File("alone.tlb");
    test::WriteBytes(copy, test::ReadBytes(test::Fixture("catalogue.tlb")));
    const auto dump = DumpLines(copy);
    const auto lines = TypeLines(dump, "Document");
    // 12 is the TYPE line plus 11 FUNC lines, one per declared function, and every one of them
    // fails.
    ASSERT_EQ(lines.size(), 12u);
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i], "FUNC " + std::to_string(i - 1) + " fail");
    // Types that do not depend on the missing import still decode normally in the same library.
    EXPECT_EQ(TypeLines(dump, "idSaveOptions")[1], "VAR 0 memid=40000000 varkind=2 name=idYes value=3:255 doc=");
}

} // namespace
} // namespace velmora
