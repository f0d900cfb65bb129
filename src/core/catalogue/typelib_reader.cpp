/*
 * Turns a type library into the catalogue: each type becomes one catalogue entry, and its
 * functions and variables become a sorted member list hung under it. ReadTypeLibrary walks the
 * types, renames and de-duplicates them, and has a Reader fill one shared MemberList per type.
 * That list is sorted, stripped of its leading marks and released into the entry before the next
 * type starts. Property accessors that share a member id or a name are merged into one entry. The
 * catalogue is sorted and linked once every type is read.
 */
#include "catalogue/typelib_reader.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "catalogue/collation.h"
#include "catalogue/link.h"
#include "common/errors.h"

namespace velmora {

namespace {

// The most names GetNames returns per function: index 0 is the function's own, so parameters
// beyond the 79th get an empty name.
constexpr unsigned kNameRoom = 80;

void Notify(const std::function<void(const std::string&)>& f, const std::string& text)
{
    if (f) f(text);
}

// Appends an item to a "|"-joined list. An empty list simply becomes the
// item, so an unnamed first parameter leaves no leading bar.
void AppendItem(std::string& list, std::string_view item)
{
    if (list.empty()) {
        list = item;
    } else {
        list += '|';
        list += item;
    }
}

// Used on the type lists, so a parameter or result type "_Application" reads "Application".
void RemoveUnderscores(std::string& text)
{
    std::erase(text, '_');
}

// Documentation texts of functions come with "LF TAB" line breaks; the
// catalogue keeps one line.
std::string OneLine(std::string text)
{
    // Returns the text without a copy when it has no break; "a\n\tb" becomes "a / b", while a lone
    // "\n" stays.
    if (text.find("\n\t") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == '\t') {
            out += " / ";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A constant's text may carry a NUL; the catalogue file would end the line
// there and lose the rest of the file, so the text ends at it.
std::string UpToNul(const std::string& text)
{
    const size_t nul = text.find('\0');
    return nul == std::string::npos ? text : text.substr(0, nul);
}

bool IsPointerLike(uint16_t vtype)
{
    return vtype == vt::Ptr || vtype == vt::SafeArray || vtype == vt::CArray;
}

// The user-defined type a pointer, safe array or C array holds, if it holds one.
const TypeDesc* UserDefinedInside(const TypeDesc& desc)
{
    // Only one level is looked through: a pointer to a pointer to a user-defined type gives
    // nullptr.
    if (!IsPointerLike(desc.vt) || !desc.inner || desc.inner->vt != vt::UserDefined) return nullptr;
    return desc.inner.get();
}

// The referenced type's name, or "" when any step fails.
std::string ResolveTypeName(const ITypeInfo& type, uint32_t hreftype)
{
    const ITypeInfo* ref = type.GetRefTypeInfo(hreftype);
    if (!ref) return {};
    const auto containing = ref->GetContainingTypeLib();
    if (!containing || !containing->library) return {};
    const auto doc = containing->library->GetDocumentation(containing->index);
    return doc ? doc->name : std::string();
}

// The member list being filled, with the hash of every name beside it, so
// that the lookup by name (which usually finds nothing) costs no string
// comparisons and no allocation.
class MemberList {
public:
    MemberList() : list_(std::make_unique<TParamlist>()) {}

    // The count map answers most misses without a scan; a hash match is confirmed by NamesEqual,
    // since different names may share a hash.
    int IndexOf(std::string_view name) const
    {
        const uint64_t h = FoldedNameHash(name);
        if (auto it = counts_.find(h); it == counts_.end() || it->second == 0) return -1;
        for (size_t i = 0; i < hashes_.size(); ++i)
            if (hashes_[i] == h && NamesEqual(list_->Name(int(i)), name)) return int(i);
        return -1;
    }
    void Add(std::string name, std::unique_ptr<TLibentry> entry)
    {
        // hashes_[i] is kept as the hash of the list's item i, and counts_ as the number of live
        // items per hash, which Take lowers again.
        hashes_.push_back(FoldedNameHash(name));
        ++counts_[hashes_.back()];
        list_->AddObject(std::move(name), std::move(entry));
    }
    std::unique_ptr<TLibentry> Take(int index)
    {
        // A count may fall to 0 while its key stays, which IndexOf treats as absent.
        auto entry = list_->Delete(index);
        --counts_[hashes_[size_t(index)]];
        hashes_.erase(hashes_.begin() + index);
        return entry;
    }
    TParamlist& List() { return *list_; }
    std::unique_ptr<TParamlist> Release()
    {
        // Hands the filled list over and leaves an empty one, so one MemberList serves every type
        // in turn.
        hashes_.clear();
        counts_.clear();
        auto list = std::move(list_);
        list_ = std::make_unique<TParamlist>();
        return list;
    }

private:
    std::unique_ptr<TParamlist> list_;
    std::vector<uint64_t> hashes_;
    std::unordered_map<uint64_t, uint32_t> counts_;  // hash -> items with it
};

class Reader {
public:
    Reader(CatalogueModel& model, const ITypeLib& library) : model_(model), library_(library) {}

    void ReadFunctions(const ITypeInfo& type, unsigned count, MemberList& members)
    {
        // Property accessors share a member id and follow each other; only a
        // function actually read before can be the one to merge with.
        std::optional<int32_t> previousId;
        for (unsigned j = 0; j < count; ++j) {
            const auto desc = type.GetFuncDesc(j);
            if (!desc) continue;
            // The names only serve the parameters.
            const std::vector<std::string> names =
                desc->cParams > 0 ? type.GetNames(desc->memid, kNameRoom) : std::vector<std::string>();
            auto doc = type.GetDocumentation(desc->memid);
            const std::string name = doc ? std::move(doc->name) : std::string();
            // Skipping here leaves previousId at the function before the "_NewEnum" one.
            if (name == "_NewEnum") continue;

            std::unique_ptr<TLibentry> entry;
            bool merged = false;
            // Same id as the function just read: its entry is taken as the list's last item, so a
            // property get followed by its put become one entry.
            if (previousId && desc->memid == *previousId) {
                entry = members.Take(members.List().Count() - 1);
                merged = true;
            } else if (const int found = members.IndexOf(name); found >= 0) {
                entry = members.Take(found);
                merged = true;
            } else {
                entry = std::make_unique<TLibentry>();
            }
            TLibentry& e = *entry;
            // A merged entry keeps the documentation of its latest accessor.
            e.Description = doc ? OneLine(std::move(doc->docString)) : std::string();

            const TypeDesc& result = desc->elemdescFunc.tdesc;
            // A pointer, array or safe array of a user-defined type marks the member as returning
            // an object; when the name does not resolve, the result type stays as it was.
            if (const TypeDesc* inner = UserDefinedInside(result)) {
                std::string resolved = ResolveTypeName(type, inner->hreftype);
                if (!resolved.empty()) {
                    e.ResultType = std::move(resolved);
                    e.ReturnsObject = true;
                }
            } else if (result.vt == vt::UserDefined) {
                e.ResultType = ResolveTypeName(type, result.hreftype);
            }

            // On a merged entry the parameters are appended after those its earlier accessor
            // brought; names[k] is the k-th parameter's name.
            if (desc->cParams > 0) {
                e.OptionalCount = desc->cParamsOpt;
                const size_t count = desc->lprgelemdescParam.size();
                for (size_t k = 1; k <= count; ++k) {
                    AppendParameterType(type, desc->lprgelemdescParam[k - 1].tdesc, e.ParamTypes);
                    AppendItem(e.ParamNames, k < names.size() ? std::string_view(names[k]) : std::string_view());
                }
            }

            if (desc->invkind == kInvokeFunc) {
                e.IsMethod = true;
                e.ReadOnly = false;
            } else if (merged) {
                e.ReadOnly = e.ReadOnly || desc->invkind == kInvokePropertyGet;
            } else {
                e.ReadOnly = desc->invkind == kInvokePropertyGet;
            }
            RemoveUnderscores(e.ParamTypes);
            RemoveUnderscores(e.ResultType);
            // E.g. a put (void) then a get returning integer: the merged "void" becomes "integer";
            // a get then a put keeps the get's type, since a plain result type is not written
            // above.
            if (e.ResultType.empty() || (merged && e.ResultType == "void")) e.ResultType = VarTypeName(result.vt);

            if (e.IsMethod) {
                std::string marked;
                marked.reserve(name.size() + 1);
                marked += ' ';
                marked += name;
                members.Add(std::move(marked), std::move(entry));
            } else {
                members.Add(name, std::move(entry));
            }
            previousId = desc->memid;
        }
    }

    void AppendParameterType(const ITypeInfo& type, const TypeDesc& desc, std::string& types) const
    {
        // Any user-defined reference is resolved, 0 included: it names the
        // library's first type.
        if (desc.vt == vt::UserDefined) {
            const std::string resolved = ResolveTypeName(type, desc.hreftype);
            // A reference that does not resolve adds no item to the list.
            if (!resolved.empty()) AppendItem(types, resolved);
        } else if (IsPointerLike(desc.vt)) {
            // A pointer-like type adds an item only when it holds a user-defined type that
            // resolves.
            if (const TypeDesc* inner = UserDefinedInside(desc)) {
                const std::string resolved = ResolveTypeName(type, inner->hreftype);
                if (!resolved.empty()) AppendItem(types, resolved);
            }
        } else {
            std::string text = VarTypeName(desc.vt);
            // Every "enum" parameter becomes "idImportFormat" whenever the library title contains
            // "CS" anywhere.
            if (text == "enum" && model_.LibraryTitle.find("CS") != std::string::npos) text = "idImportFormat";
            AppendItem(types, text);
        }
    }

    void ReadVariables(const ITypeInfo& type, unsigned count, MemberList& members)
    {
        for (unsigned j = 0; j < count; ++j) {
            const auto desc = type.GetVarDesc(j);
            if (!desc) continue;
            auto entry = std::make_unique<TLibentry>();
            const auto doc = type.GetDocumentation(desc->memid);
            // Only a constant has a value; for the other kinds the field holds
            // an instance offset.
            if (desc->varkind == kVarConst && desc->lpvarValue) {
                const Variant& value = *desc->lpvarValue;
                if (value.vt == vt::Bstr) {
                    // A string constant keeps its text, cut at any NUL, in the ParamNames field,
                    // where numeric constants keep their hexadecimal form.
                    entry->ParamNames = UpToNul(value.text.value_or(std::string()));
                } else if (const auto number = VariantToInt32(value)) {
                    char text[12];
                    // E.g. 5 gives "$00000005" and -1 "$FFFFFFFF"; the 12 bytes hold "$", eight
                    // digits and the terminator. A value that does not convert leaves the field
                    // empty.
                    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(*number));
                    entry->ParamNames = text;
                }
            }
            entry->Description = doc ? doc->docString : std::string();
            entry->ResultType = VarTypeName(desc->varkind);
            // Variables are never merged: one of the same name as a property read before is a
            // separate item, and an undocumented one gets an empty name.
            members.Add(doc ? doc->name : std::string(), std::move(entry));
        }
    }

    void ReadTypeMembers(int index, MemberList& members)
    {
        // A type without info or attributes leaves the list as it is, so its catalogue entry gets
        // no members.
        const ITypeInfo* type = library_.GetTypeInfo(index);
        if (!type) return;
        const auto attr = type->GetTypeAttr();
        if (!attr) return;
        ReadFunctions(*type, attr->cFuncs, members);
        ReadVariables(*type, attr->cVars, members);
    }

private:
    CatalogueModel& model_;
    const ITypeLib& library_;
};

// After sorting, methods (leading space) and "_" names stand at the head of
// the list; they lose that first character, up to the first other name.
void StripLeadingMarks(TParamlist& list)
{
    // Relies on the sort putting marked names first; the first name without a mark ends the loop.
    for (int i = 0; i < list.Count(); ++i) {
        const std::string& name = list.Name(i);
        if (name.empty() || (name[0] != ' ' && name[0] != '_')) break;
        list.Put(i, name.substr(1));
    }
}

} // namespace

std::string VarTypeName(int32_t number)
{
    switch (number) {
    case 2: return "const";
    case 3: return "integer";
    case 5: return "double";
    case 7: return "date";
    case 8: return "string";
    case 9: return "IDispatch";
    case 11: return "boolean";
    case 12: return "variant";
    case 24: return "void";
    case 26: return "IDispatch";
    case 29: return "enum";
    default: {
        char text[12];
        // E.g. 64 gives "40" and 0x4003 gives "4003"; a negative number prints as eight unsigned
        // hex digits.
        std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(number));
        return text;
    }
    }
}

std::optional<int32_t> VariantToInt32(const Variant& value)
{
    // E.g. 2.5 gives 2 and 3.5 gives 4; NaN, infinities and values outside int32 give nullopt.
    auto fromReal = [](double real) -> std::optional<int32_t> {
        if (!std::isfinite(real)) return std::nullopt;
        const double rounded = std::nearbyint(real);  // to even, as the platform rounds
        if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
        return static_cast<int32_t>(rounded);
    };
    switch (value.vt & 0xFFFF) {
    case vt::Empty: return 0;
    case vt::I1: case vt::I2: case vt::I4: case vt::Int: case vt::UI1: case vt::UI2: case vt::UI4:
    case vt::UInt: case vt::I8: case vt::UI8: case vt::Bool:
        // Wider values keep their low 32 bits, as the integer conversion does.
        return static_cast<int32_t>(static_cast<uint32_t>(value.bits));
    case vt::R4: {
        float real;
        const uint32_t bits = static_cast<uint32_t>(value.bits);
        std::memcpy(&real, &bits, sizeof real);
        return fromReal(real);
    }
    case vt::R8: case vt::Date: {
        double real;
        std::memcpy(&real, &value.bits, sizeof real);
        return fromReal(real);
    }
    // Currency is stored scaled by 10000: bits of 25000 mean 2.5, which rounds to 2.
    case vt::Cy: return fromReal(static_cast<double>(static_cast<int64_t>(value.bits)) / 10000.0);
    default: return std::nullopt;
    }
}

void ReadTypeLibrary(CatalogueModel& model, ITypeLib& library, const ReaderObserver& observer)
{
    TParamlist& catalogue = model.Catalogue;
    Notify(observer.Status, "Reading type library");
    MemberList members;
    if (observer.Progress) observer.Progress(0);
    if (observer.ProgressShown) observer.ProgressShown(true);

    const int count = library.GetTypeInfoCount();
    // Index -1 asks for the library's own documentation; its docString, not its name, becomes the
    // title.
    const auto title = library.GetDocumentation(-1);
    if (!title) throw VelmoraError("Element not found");
    model.LibraryTitle = title->docString;
    Notify(observer.TitleChanged, model.LibraryTitle);

    Reader reader(model, library);
    std::unordered_set<std::string> names;  // folded, as IndexOf compares
    for (int i = 0; i < count; ++i) {
        const auto doc = library.GetDocumentation(i);
        if (!doc) throw VelmoraError("Element not found");
        std::string name = doc->name;
        if (name == "Application") continue;
        // E.g. "_Document" is listed as "Document", while "_Application" keeps its mark.
        if (name.starts_with("_") && name != "_Application") name.erase(0, 1);
        // E.g. with TypePrefix "id", "idColor" becomes "zzidColor"; an empty prefix marks nothing.
        if (!model.TypePrefix.empty() && name.starts_with(model.TypePrefix)) name = "zz" + name;
        if (!names.insert(FoldName(name)).second) continue;  // the first type of a name wins

        auto entry = std::make_unique<TLibentry>();
        entry->Description = doc->docString;
        // The reference is taken before the entry is moved into the catalogue, which then owns it;
        // the members are attached through it below.
        TLibentry& type = *entry;
        catalogue.AddObject(std::move(name), std::move(entry));
        reader.ReadTypeMembers(i, members);
        // The 64-bit product cannot overflow; e.g. type 3 of 8 shows 37, and the loop never
        // reports 100.
        if (observer.Progress) observer.Progress(static_cast<int>(int64_t(i) * 100 / count));

        // A type without members gets no list; the shared list is already empty for the next type.
        if (members.List().Empty()) continue;
        members.List().Sort();
        StripLeadingMarks(members.List());
        type.AdoptMembers(members.Release());
    }
    if (observer.ProgressShown) observer.ProgressShown(false);

    Notify(observer.Status, "Sorting list");
    catalogue.Sort();
    LinkCatalogue(catalogue);
}

} // namespace velmora
