/*
 * Tests LinkCatalogue, which walks the catalogue in order, strips a leading "_" and then a leading
 * "zz" from each type name, and points object-returning members at the member list of their result
 * type. It also clears the parameter lists of properties whose put takes exactly the result type,
 * and gives collection Item members their element type. Builder assembles the catalogue by hand,
 * so each test keeps references to entries and compares pointers after linking. Name lookups
 * ignore case and see names as already renamed at that moment, so the order in which types are
 * added decides what links.
 */
#include <gtest/gtest.h>

#include "catalogue/link.h"

namespace velmora {
namespace {

// A small catalogue builder: types with members that tests fill in.
class Builder {
public:
    // Top-level list with one entry per type; an entry's Members is the list that linking hands
    // out to members returning that type.
    TParamlist catalogue;

    // Adds a type and returns the member list its entry now holds, or the fresh entry's Members
    // (null, as StartsCleared shows) when withMembers is false.
    TParamlist* Type(const std::string& name, bool withMembers = true)
    {
        auto entry = std::make_unique<TLibentry>();
        if (withMembers) entry->AdoptMembers(std::make_unique<TParamlist>());
        // Read after AdoptMembers so the returned pointer is the one linking will compare against.
        TParamlist* members = entry->Members;
        catalogue.AddObject(name, std::move(entry));
        return members;
    }

    // Appends a member and returns a reference so tests can set further fields and then check what
    // linking wrote; result and returnsObject preset the two fields linking reads first.
    static TLibentry& Member(TParamlist* type, const std::string& name, const std::string& result = "",
                             bool returnsObject = false)
    {
        auto entry = std::make_unique<TLibentry>();
        entry->ResultType = result;
        entry->ReturnsObject = returnsObject;
        // Taken before the move, because once ownership passes to the list the unique_ptr is
        // empty.
        TLibentry& e = *entry;
        type->AddObject(name, std::move(entry));
        return e;
    }

    TParamlist* MembersOf(const std::string& name) const
    {
        // An unknown name gives IndexOf -1, which Entry rejects with a VelmoraError rather than
        // returning null.
        return catalogue.Entry(catalogue.IndexOf(name))->Members;
    }
};

TEST(Link, RemovesBothMarkersFromTypeNames)
{
    Builder b;
    // One "_" goes, then one "zz": "_zzBoth" becomes "Both", "__x" keeps one underscore as "_x",
    // and names made only of markers end up empty.
    for (const char* name : {"_Application", "Document", "_zzBoth", "zzidSaveOptions", "zzTop", "__x", "", "_", "zz"})
        b.Type(name, false);
    LinkCatalogue(b.catalogue);
    std::vector<std::string> names;
    for (const auto& item : b.catalogue.Items()) names.push_back(item.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Application", "Document", "Both", "idSaveOptions", "Top", "_x", "", "",
                                               ""}));
}

// Only members flagged ReturnsObject are linked, and only to a type that exists under that name,
// ignoring case, and has a member list; otherwise Members stays null and ResultType is kept.
TEST(Link, PointsObjectResultsAtTheResultTypesMembers)
{
    Builder b;
    TParamlist* app = b.Type("_Application");
    TLibentry& active = Builder::Member(app, "ActiveDocument", "document", true);
    TLibentry& notObject = Builder::Member(app, "Name", "Document", false);
    TLibentry& unknown = Builder::Member(app, "Gone", "Missing", true);
    TLibentry& empty = Builder::Member(app, "Thing", "Memberless", true);
    TParamlist* document = b.Type("Document");
    b.Type("Memberless", false);
    LinkCatalogue(b.catalogue);

    EXPECT_EQ(active.Members, document);
    EXPECT_EQ(notObject.Members, nullptr);
    EXPECT_EQ(unknown.Members, nullptr);
    EXPECT_FALSE(unknown.ResultType.empty());
    EXPECT_EQ(empty.Members, nullptr);
    // Linking renames in place, so index 0, added as "_Application", now reads "Application".
    EXPECT_EQ(b.catalogue.Name(0), "Application");
}

// When Application's member is linked, "zzidKind" has not yet been renamed, so "idKind" finds
// nothing; by the time zzidLater's member is linked, "_Application" is already "Application".
TEST(Link, LooksUpNamesAsTheyStandAtThatMoment)
{
    Builder b;
    TParamlist* app = b.Type("_Application");
    TLibentry& early = Builder::Member(app, "Kind", "idKind", true);
    TParamlist* kind = b.Type("zzidKind");
    Builder::Member(kind, "idOne", "const");
    TParamlist* later = b.Type("zzidLater");
    TLibentry& late = Builder::Member(later, "Back", "Application", true);
    LinkCatalogue(b.catalogue);

    EXPECT_EQ(early.Members, nullptr) << "idKind still carried its marker when Application was linked";
    EXPECT_EQ(late.Members, app) << "Application had lost its marker by then";
}

// A type is renamed before its own members are linked, and IndexOf answers with the first match.
// Tracing: type 0 becomes "Doc" and then looks up "_doc", skipping "Doc" at 0 and 1 and finding
// "_Doc" at 2 (third). "Self" and "Up" both look up "Doc" and land on index 0 (first).
TEST(Link, TypesOfOneNameAnswerWithTheFirstAsRenamesGoOn)
{
    Builder b;
    TParamlist* first = b.Type("_Doc");
    TLibentry& marked = Builder::Member(first, "Next", "_doc", true);
    TParamlist* plain = b.Type("Doc");
    TLibentry& self = Builder::Member(plain, "Self", "DOC", true);
    TParamlist* third = b.Type("_Doc");
    b.Type("_doc");
    TLibentry& back = Builder::Member(b.Type("Back"), "Up", "Doc", true);
    LinkCatalogue(b.catalogue);

    EXPECT_EQ(marked.Members, third) << "the first type had already lost its marker";
    EXPECT_EQ(self.Members, first);
    EXPECT_EQ(back.Members, first);
}

// Only non-method members are settled, and only when ParamTypes equals ResultType exactly, case
// included. The names and types are then cleared and ReadOnly goes false. "Empty" matches because
// both are empty, "Other" fails on "String" against "string", and "Indexed" fails because its
// types also hold an index.
TEST(Link, SettlesPropertiesWhosePutTakesTheResultType)
{
    Builder b;
    TParamlist* t = b.Type("T");
    TLibentry& prop = Builder::Member(t, "Name", "string");
    prop.ParamTypes = "string";
    prop.ReadOnly = true;
    TLibentry& method = Builder::Member(t, "Method", "string");
    method.IsMethod = true;
    method.ParamNames = "x";
    method.ParamTypes = "string";
    TLibentry& caseDiffers = Builder::Member(t, "Other", "String");
    caseDiffers.ParamTypes = "string";
    caseDiffers.ReadOnly = true;
    TLibentry& bothEmpty = Builder::Member(t, "Empty");
    bothEmpty.ParamNames = "|";
    bothEmpty.ReadOnly = true;
    TLibentry& indexed = Builder::Member(t, "Indexed", "string");
    indexed.ParamNames = "Index||";
    indexed.ParamTypes = "variant|string";
    indexed.ReadOnly = true;
    LinkCatalogue(b.catalogue);

    EXPECT_TRUE(prop.ParamNames.empty() && prop.ParamTypes.empty() && !prop.ReadOnly);
    EXPECT_EQ(method.ParamTypes, "string");
    EXPECT_EQ(method.ParamNames, "x");
    EXPECT_TRUE(caseDiffers.ReadOnly);
    EXPECT_EQ(caseDiffers.ParamTypes, "string");
    EXPECT_TRUE(bothEmpty.ParamNames.empty() && !bothEmpty.ReadOnly);
    EXPECT_TRUE(indexed.ReadOnly);
    EXPECT_EQ(indexed.ParamNames, "Index||");
}

// The element type comes from the collection name: dropping "s" (Guides), "es" (Boxes) or turning
// "ies" into "y" (Stories, Ties). The member must be "Item" or "ItemByIndex" with the single
// parameter "Index", and case matters in member, parameter and the trailing "s". ResultType takes
// the derived spelling, so Swatches gives "Swatch" even though the catalogue holds "swatch".
TEST(Link, GivesCollectionItemsTheirElementType)
{
    struct Case {
        const char* collection;
        const char* member;
        const char* params;
        const char* element;   // type that exists in the catalogue
        const char* expected;  // ResultType after linking; empty: unchanged
    };
    const Case cases[] = {
        {"Documents", "Item", "Index", "Document", "Document"},
        {"Stories", "Item", "Index", "Story", "Story"},
        {"Boxes", "Item", "Index", "Box", "Box"},
        {"Guides", "Item", "Index", "Guide", "Guide"},
        {"Swatches", "Item", "Index", "swatch", "Swatch"},
        {"Pages", "ItemByIndex", "Index", "Page", "Page"},
        {"Documents", "Item", "index", "Document", ""},
        {"Documents", "Item", "Index|Name", "Document", ""},
        {"Documents", "item", "Index", "Document", ""},
        {"DocumentS", "Item", "Index", "Document", ""},
        {"Things", "Item", "Index", "Other", ""},
        {"Ties", "Item", "Index", "Ty", "Ty"},
        {"es", "Item", "Index", "e", "e"},
        {"s", "Item", "Index", "Other", ""},
    };
    for (const Case& c : cases) {
        Builder b;
        TParamlist* collection = b.Type(c.collection);
        TLibentry& item = Builder::Member(collection, c.member, "variant");
        item.IsMethod = true;
        item.ParamNames = c.params;
        item.ParamTypes = "variant";
        TParamlist* element = b.Type(c.element);
        LinkCatalogue(b.catalogue);
        // An empty expected string means the member must keep its variant result and stay
        // unlinked.
        if (*c.expected) {
            EXPECT_EQ(item.ResultType, c.expected) << c.collection << "." << c.member;
            EXPECT_TRUE(item.ReturnsObject) << c.collection;
            EXPECT_EQ(item.Members, element) << c.collection;
        } else {
            EXPECT_EQ(item.ResultType, "variant") << c.collection << "." << c.member << "(" << c.params << ")";
            EXPECT_FALSE(item.ReturnsObject) << c.collection;
            EXPECT_EQ(item.Members, nullptr) << c.collection;
        }
    }
}

// "_Documents" has already become "Documents" when its members are handled, so the rule finds
// "Document". Here the member has no result type and no IsMethod flag and is still matched.
TEST(Link, CollectionRuleUsesTheNameWithoutItsMarker)
{
    Builder b;
    TParamlist* docs = b.Type("_Documents");
    TLibentry& item = Builder::Member(docs, "Item");
    item.ParamNames = "Index";
    item.ParamTypes = "variant";
    TParamlist* document = b.Type("Document");
    LinkCatalogue(b.catalogue);
    EXPECT_EQ(item.ResultType, "Document");
    EXPECT_EQ(item.Members, document);
}

// The second pass finds no markers left to strip and resolves every lookup to the same lists, so
// pointers and names stay as the first pass left them.
TEST(Link, RunningTwiceChangesNothingMore)
{
    Builder b;
    TParamlist* app = b.Type("_Application");
    TLibentry& docs = Builder::Member(app, "Documents", "Documents", true);
    TParamlist* documents = b.Type("Documents");
    TLibentry& item = Builder::Member(documents, "Item", "variant");
    item.IsMethod = true;
    item.ParamNames = "Index";
    item.ParamTypes = "variant";
    TParamlist* document = b.Type("Document");
    LinkCatalogue(b.catalogue);
    LinkCatalogue(b.catalogue);
    EXPECT_EQ(docs.Members, documents);
    EXPECT_EQ(item.Members, document);
    EXPECT_EQ(b.catalogue.Name(0), "Application");
}

} // namespace
} // namespace velmora
