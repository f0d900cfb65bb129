/*
 * Implements an in-memory type library for tests. FakeTypeLib holds Type records that list
 * functions and variables with their descriptors, names and documentation, and Info objects answer
 * the type-info queries from those records. Flags on the records (attrFails, fails,
 * documentationFails) make the matching query return no value, so error paths can be tested. The
 * free helpers build type descriptors, dispatch functions, constants and variant values to fill
 * the records.
 */
#include "support/fake_type_library.h"

namespace velmora::test {

const FakeTypeLib::Type& FakeTypeLib::Info::Self() const
{
    // Looks the record up by index on each call, because `types` may grow and move its elements
    // after the Info is made.
    return library_.types[size_t(index_)];
}

std::optional<TypeAttr> FakeTypeLib::Info::GetTypeAttr() const
{
    if (Self().attrFails) return std::nullopt;
    TypeAttr a;
    // The counts are narrowed to the 16-bit fields of TypeAttr.
    a.cFuncs = static_cast<uint16_t>(Self().functions.size());
    a.cVars = static_cast<uint16_t>(Self().variables.size());
    return a;
}

std::optional<FuncDesc> FakeTypeLib::Info::GetFuncDesc(unsigned index) const
{
    if (index >= Self().functions.size() || Self().functions[index].fails) return std::nullopt;
    return Self().functions[index].desc;
}

std::optional<VarDesc> FakeTypeLib::Info::GetVarDesc(unsigned index) const
{
    if (index >= Self().variables.size()) return std::nullopt;
    return Self().variables[index].desc;
}

std::vector<std::string> FakeTypeLib::Info::GetNames(int32_t memid, unsigned maxNames) const
{
    for (const Function& f : Self().functions)
        if (f.desc.memid == memid) {
            std::vector<std::string> names = f.names;
            // Returns at most maxNames names: the function's name first, then the names of its
            // parameters.
            if (names.size() > maxNames) names.resize(maxNames);
            return names;
        }
    for (const Variable& v : Self().variables)
        if (v.desc.memid == memid) return {v.name};
    return {};
}

std::optional<Documentation> FakeTypeLib::Info::GetDocumentation(int32_t memid) const
{
    // The nil member id asks for the type's own name and documentation instead of a member's.
    if (memid == kMemberIdNil) return Documentation{Self().name, Self().doc};
    for (const Function& f : Self().functions)
        if (f.desc.memid == memid) return Documentation{f.names.empty() ? std::string() : f.names[0], f.doc};
    for (const Variable& v : Self().variables)
        if (v.desc.memid == memid) return Documentation{v.name, v.doc};
    return std::nullopt;
}

const ITypeInfo* FakeTypeLib::Info::GetRefTypeInfo(uint32_t hreftype) const
{
    return library_.GetTypeInfo(static_cast<int>(hreftype));
}

std::optional<ITypeInfo::Containing> FakeTypeLib::Info::GetContainingTypeLib() const
{
    return Containing{&library_, index_};
}

FakeTypeLib::Type& FakeTypeLib::AddType(const std::string& name, const std::string& doc)
{
    Type& t = types.emplace_back();
    t.name = name;
    t.doc = doc;
    // Infos are made on demand (GetTypeInfo) since `types` may still grow.
    return t;
}

std::optional<Documentation> FakeTypeLib::GetDocumentation(int index) const
{
    // Index -1 asks for the library's own documentation, as opposed to one of its types.
    if (index == -1) return Documentation{"FakeLib", libraryDoc};
    if (index < 0 || index >= GetTypeInfoCount() || types[size_t(index)].documentationFails) return std::nullopt;
    return Documentation{types[size_t(index)].name, types[size_t(index)].doc};
}

const ITypeInfo* FakeTypeLib::GetTypeInfo(int index) const
{
    if (index < 0 || index >= GetTypeInfoCount()) return nullptr;
    // The cache lives in the record, so this const method fills it through a const_cast.
    auto& info = const_cast<Type&>(types[size_t(index)]).info;
    // Made once per type and kept on the heap, so the pointer returned stays the same when `types`
    // reallocates.
    if (!info) info = std::make_unique<Info>(*this, index);
    return info.get();
}

TypeDesc Base(uint16_t vtype)
{
    return TypeDesc{vtype, 0, nullptr};
}

TypeDesc UserDefined(uint32_t typeIndex)
{
    return TypeDesc{vt::UserDefined, typeIndex, nullptr};
}

TypeDesc PointerTo(const TypeDesc& inner, uint16_t kind)
{
    // The inner descriptor is copied into shared storage, so the result does not depend on `inner`
    // living on.
    return TypeDesc{kind, 0, std::make_shared<TypeDesc>(inner)};
}

FakeTypeLib::Function Func(int32_t memid, int invkind, const std::string& name, TypeDesc result,
                           std::vector<std::pair<std::string, TypeDesc>> params)
{
    FakeTypeLib::Function f;
    f.desc.memid = memid;
    f.desc.invkind = invkind;
    f.desc.funckind = kFuncDispatch;
    f.desc.elemdescFunc.tdesc = std::move(result);
    f.names.push_back(name);
    for (auto& [paramName, type] : params) {
        // A parameter without a name ends the names, as the service does.
        if (!paramName.empty() && f.names.size() == f.desc.lprgelemdescParam.size() + 1) f.names.push_back(paramName);
        f.desc.lprgelemdescParam.push_back(ElemDesc{std::move(type), 0});
    }
    f.desc.cParams = static_cast<int16_t>(f.desc.lprgelemdescParam.size());
    return f;
}

FakeTypeLib::Variable Const(int32_t memid, const std::string& name, Variant value, int varkind)
{
    FakeTypeLib::Variable v;
    v.desc.memid = memid;
    v.desc.varkind = varkind;
    // The constant's declared type is taken from the variant tag of its value.
    v.desc.elemdescVar.tdesc = Base(value.vt);
    v.desc.lpvarValue = std::move(value);
    v.name = name;
    return v;
}

Variant IntValue(uint16_t vtype, int64_t value)
{
    // Negative values are stored in two's complement in the 64-bit field.
    return Variant{vtype, static_cast<uint64_t>(value), std::nullopt};
}

Variant TextValue(const std::string& text)
{
    return Variant{vt::Bstr, 0, text};
}

} // namespace velmora::test
