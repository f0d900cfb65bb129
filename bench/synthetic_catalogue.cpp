/*
 * Builds a deterministic made-up catalogue, can change it in place into a "next version", and
 * turns either into catalogue-file text. BuildSyntheticCatalogue adds the object types first and
 * the enumeration types after them, drawing its varying values from a fixed-seed Mersenne Twister.
 * ChangeToNextVersion then edits that result by index patterns. SyntheticCatalogueText chains the
 * two into FormatCatalogueText. LinkedSyntheticCatalogue and SyntheticRenderContext keep one
 * linked catalogue and one name index in function-local statics that are never deleted, so every
 * context handed out points at objects that live to the end of the program.
 */
#include "synthetic_catalogue.h"

#include <memory>
#include <random>

#include "catalogue/catalogue_file.h"
#include "catalogue/link.h"
#include "catalogue/name_index.h"

namespace velmora::bench {

namespace {

const char* const kWords[] = {"Page", "Story", "Frame", "Layer", "Swatch", "Guide", "Text", "Color", "Image", "Link",
                              "Table", "Cell", "Row", "Style", "Font", "Master", "Spread", "Section", "Index",
                              "Marker", "Note", "Path", "Point", "Group", "Button", "Field", "Preset", "Book"};
constexpr int kWordCount = sizeof kWords / sizeof kWords[0];

// Joins two words and the index, for example i = 30 with 28 words: 30 % 28 = 2 gives "Frame", and
// (30 / 28) % 28 = 1 gives "Story", so the name is "FrameStory30". The trailing index keeps names
// for different i distinct.
std::string TypeName(int i)
{
    return std::string(kWords[i % kWordCount]) + kWords[(i / kWordCount) % kWordCount] + std::to_string(i);
}

// The reference is taken before the unique_ptr moves into the list; the heap object itself does
// not move, so callers can fill its fields after it is added.
TLibentry& Add(TParamlist& list, std::string name)
{
    auto entry = std::make_unique<TLibentry>();
    TLibentry& e = *entry;
    list.AddObject(std::move(name), std::move(entry));
    return e;
}

} // namespace

void BuildSyntheticCatalogue(TParamlist& catalogue, SyntheticSize size)
{
    // A fixed seed makes std::mt19937 give the same sequence each run, so the same size always
    // yields the same catalogue and the same file bytes.
    std::mt19937 random(20261215);
    // With the defaults: 100 enumerations and 900 object types. The budget is 40000 − 100 × 8 =
    // 39200, so perType = 43 and extra = 500. The first 500 object types get 44 members and the
    // other 400 get 43, which is 22000 + 17200 = 39200.
    const int enumTypes = size.types / 10;
    const int objectTypes = size.types - enumTypes;
    const int constantsPerEnum = 8;
    const int memberBudget = size.members - enumTypes * constantsPerEnum;
    const int perType = memberBudget / objectTypes;
    int extra = memberBudget % objectTypes;

    catalogue.Reserve(static_cast<size_t>(size.types));
    for (int t = 0; t < objectTypes; ++t) {
        // Odd indices are collections named after the preceding even type plus "s"; index 0 is
        // even and always "Application".
        const bool collection = t % 2 == 1;  // type t+1 pairs: Xs and X
        std::string name = t == 0 ? "Application" : collection ? TypeName(t - 1) + "s" : TypeName(t);
        auto type = std::make_unique<TLibentry>();
        type->Description = "A " + name + " of the synthetic object model, used to measure the program";
        auto members = std::make_unique<TParamlist>();
        // extra-- runs for every type, so only the first `extra` types see it positive and take
        // the one additional member.
        const int count = perType + (extra-- > 0 ? 1 : 0);
        members->Reserve(static_cast<size_t>(count));
        for (int m = 0; m < count; ++m) {
            // Members cycle through five shapes: 0 a method, 1 a read-only object reference, 2 a
            // writable one, 3 a read-only string, 4 a writable double. A collection's first member
            // is replaced by Item.
            const int kind = m % 5;
            if (collection && m == 0) {
                TLibentry& e = Add(*members, "Item");
                e.IsMethod = true;
                e.ReturnsObject = true;
                e.ParamNames = "Index";
                e.ParamTypes = "variant";
                e.ResultType = TypeName(t - 1);
                e.Description = "Returns the object with the given index or name";
            } else if (kind == 0) {
                TLibentry& e = Add(*members, std::string("Do") + kWords[m % kWordCount] + std::to_string(m));
                e.IsMethod = true;
                e.ParamNames = "Target|Options|Count";
                // The parameter type names one of idOptions0 to idOptions9, the enumeration types
                // added after the object types.
                e.ParamTypes = "IDispatch|idOptions" + std::to_string(random() % 10) + "|integer";
                e.OptionalCount = 2;
                e.ResultType = "void";
                e.Description = "Performs an action on the object / with the given options";
            } else if (kind <= 2) {
                // Clearing the low bit turns an odd draw into the even index below it, for example
                // 7 into 6. The target is therefore Application or a singular type, never a
                // collection, and stays below objectTypes.
                const int target = static_cast<int>(random() % static_cast<unsigned>(objectTypes)) & ~1;
                TLibentry& e = Add(*members, std::string(kWords[(m + t) % kWordCount]) + "Ref" + std::to_string(m));
                e.ReturnsObject = true;
                e.ReadOnly = kind == 1;
                e.ResultType = target == 0 ? "Application" : TypeName(target);
                e.Description = "The related object of this kind";
            } else {
                TLibentry& e = Add(*members, std::string(kWords[m % kWordCount]) + "Value" + std::to_string(m));
                e.ResultType = kind == 3 ? "string" : "double";
                e.ReadOnly = kind == 3;
                e.Description = "A plain value of the object";
            }
        }
        type->AdoptMembers(std::move(members));
        catalogue.AddObject(std::move(name), std::move(type));
    }
    for (int t = 0; t < enumTypes; ++t) {
        auto type = std::make_unique<TLibentry>();
        auto members = std::make_unique<TParamlist>();
        for (int c = 0; c < constantsPerEnum; ++c) {
            TLibentry& e = Add(*members, "idValue" + std::to_string(t) + "x" + std::to_string(c));
            char value[16];
            // Eight hex digits of the 32-bit draw after "$", plus the terminator, fit in 16 bytes.
            std::snprintf(value, sizeof value, "$%08X", static_cast<unsigned>(random()));
            e.ParamNames = value;
            e.ResultType = "const";
        }
        type->AdoptMembers(std::move(members));
        catalogue.AddObject("idOptions" + std::to_string(t), std::move(type));
    }
}

void ChangeToNextVersion(TParamlist& catalogue)
{
    // Walking backwards means Delete only shifts entries already visited, so t keeps its original
    // index. With 1,000 types, t % 97 == 50 removes ten: 50, 147, …, 923.
    for (int t = catalogue.Count() - 1; t >= 0; --t) {
        if (t % 97 == 50) {
            (void)catalogue.Delete(t);
            continue;
        }
        TParamlist* members = catalogue.Entry(t)->Members;
        if (!members) continue;
        for (int m = members->Count() - 1; m >= 0; --m) {
            TLibentry& e = *members->Entry(m);
            // Each member gets at most one of five edits. For example, t = 2 and m = 0 gives 62 %
            // 60 = 2, which flips ReadOnly.
            switch ((t * 31 + m) % 60) {
            case 0: (void)members->Delete(m); break;
            // A double result becomes integer; any other result type becomes variant.
            case 1: e.ResultType = e.ResultType == "double" ? "integer" : "variant"; break;
            case 2: e.ReadOnly = !e.ReadOnly; break;
            case 3:
                if (e.IsMethod) {
                    e.ParamNames += "|Extra";
                    e.ParamTypes += "|boolean";
                    ++e.OptionalCount;
                }
                break;
            case 4: e.Description += " (changed in this version)"; break;
            default: break;
            }
        }
        // The continue above has already skipped types without members, so only types with a
        // members list get "NewAction" plus the index.
        if (t % 10 == 3) {
            auto added = std::make_unique<TLibentry>();
            added->IsMethod = true;
            added->ParamNames = "Options";
            added->ParamTypes = "variant";
            added->OptionalCount = 1;
            added->ResultType = "void";
            added->Description = "New in this version";
            members->AddObject("NewAction" + std::to_string(t), std::move(added));
        }
    }
    // Ten new types are appended after the enumerations, named "Added" plus the first ten
    // generated names.
    for (int t = 0; t < 10; ++t) {
        auto type = std::make_unique<TLibentry>();
        type->Description = "A type new in this version";
        auto members = std::make_unique<TParamlist>();
        Add(*members, "Name").ResultType = "string";
        type->AdoptMembers(std::move(members));
        catalogue.AddObject("Added" + TypeName(t), std::move(type));
    }
}

std::string SyntheticCatalogueText(SyntheticSize size, bool nextVersion)
{
    TParamlist catalogue;
    BuildSyntheticCatalogue(catalogue, size);
    if (nextVersion) ChangeToNextVersion(catalogue);
    // The text is formatted from the unlinked catalogue.
    return FormatCatalogueText(catalogue, "Synthetic Publisher Type Library");
}

const TParamlist& LinkedSyntheticCatalogue()
{
    // Built on first use and kept to the end of the program.
    static const TParamlist* catalogue = [] {
        auto* list = new TParamlist;
        BuildSyntheticCatalogue(*list);
        LinkCatalogue(*list);
        return list;
    }();
    return *catalogue;
}

RenderContext SyntheticRenderContext(ScriptLanguage language)
{
    // Built once on the first call, over the shared linked catalogue, and shared by every context
    // returned afterwards.
    static const NameIndex index(LinkedSyntheticCatalogue());
    RenderContext ctx;
    ctx.Language = language;
    ctx.Catalogue = &LinkedSyntheticCatalogue();
    ctx.CatalogueIndex = &index;
    return ctx;
}

} // namespace velmora::bench
