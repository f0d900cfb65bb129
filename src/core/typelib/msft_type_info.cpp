/*
 * Answers per-type queries for one type of an MSFT library, reading its records from the library's
 * shared MsftImage by index. For a dispatch type, functions are numbered across the whole base
 * chain, deepest base first. FindInherited locates the declaring type and Describe reshapes its
 * signature into the dispatch form. User-defined hreftypes from an inherited level are tagged with
 * that level, so GetRefTypeInfo can walk back down the chain and resolve them in the declaring
 * type's library. Lookups by member id use a sorted index built on first use; names and
 * documentation fall back to the base for interface and dispatch types.
 */
#include "typelib/msft_type_info.h"

#include <algorithm>

#include "typelib/msft_decode.h"
#include "typelib/msft_library.h"

namespace velmora {

namespace {

// Bases are a few levels deep in real libraries; deeper is a loop.
constexpr uint32_t kMaxBaseDepth = 64;

// The dispatch view hands out the references of an inherited function with
// this much added per level, so that GetRefTypeInfo can tell which level's
// library declared them.
constexpr uint32_t kLevelStep = 0x01000000;

// An absent text reads as the empty string, so callers see no difference between absent and empty.
std::string ToString(const Text& text)
{
    return text ? std::string(*text) : std::string();
}

// Adds level * kLevelStep to each user-defined hreftype, inner ones included; e.g. 0x40 at level 2
// becomes 0x02000040. Each inner gets a fresh copy, because the copied `out` still shares the
// original's inner descriptor and must not alter it.
TypeDesc WithLevel(const TypeDesc& desc, uint32_t level)
{
    TypeDesc out = desc;
    if (out.vt == vt::UserDefined) out.hreftype += level * kLevelStep;
    if (out.inner) out.inner = std::make_shared<TypeDesc>(WithLevel(*out.inner, level));
    return out;
}

// The stable sort keeps equal memids in record order, so unique keeps the lowest record index for
// a duplicated memid.
void IndexIds(std::vector<std::pair<int32_t, uint32_t>>& ids)
{
    std::stable_sort(ids.begin(), ids.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ids.erase(std::unique(ids.begin(), ids.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
              ids.end());
}

// Returns 0 when not found; callers must test `found`, since 0 is also a valid record index.
uint32_t FindId(const std::vector<std::pair<int32_t, uint32_t>>& ids, int32_t memid, bool& found)
{
    auto it = std::lower_bound(ids.begin(), ids.end(), memid, [](const auto& e, int32_t m) { return e.first < m; });
    found = it != ids.end() && it->first == memid;
    return found ? it->second : 0;
}

} // namespace

MsftTypeInfo::MsftTypeInfo(const MsftTypeLib& library, int index) : library_(library), index_(index) {}

const MsftType& MsftTypeInfo::Type() const
{
    return library_.Image().types[size_t(index_)];
}

// e.g. cbSizeVft 56 with 8-byte pointers reports 7 functions.
uint16_t MsftTypeInfo::FunctionCount() const
{
    const MsftType& t = Type();
    // A dispatch type reports its whole vtable (inherited methods included),
    // whatever the number of its own function records.
    if (t.kind == TypeKind::Dispatch) return static_cast<uint16_t>(t.cbSizeVft / library_.Image().PointerSize());
    return t.functionCount;
}

std::optional<TypeAttr> MsftTypeInfo::GetTypeAttr() const
{
    const MsftType& t = Type();
    TypeAttr a;
    a.typekind = t.kind;
    a.cFuncs = FunctionCount();
    a.cVars = t.variableCount;
    a.cImplTypes = t.cImplTypes;
    a.wTypeFlags = t.flags;
    return a;
}

const MsftTypeInfo* MsftTypeInfo::Base() const
{
    const MsftType& t = Type();
    return t.base ? library_.Resolve(*t.base) : nullptr;
}

// Counts functions from the deepest base up. With a base of 7 functions and 3 own, index 8 gives
// inherited 7 and own function 1 at this level, while index 2 is found further down. When no level
// holds the index, count carries the chain's total.
MsftTypeInfo::Found MsftTypeInfo::FindInherited(uint32_t index, uint32_t level) const
{
    Found found;
    // The depth limit stops a base chain that loops back on itself.
    if (level > kMaxBaseDepth) {
        found.failed = true;
        return found;
    }
    uint32_t inherited = 0;
    if (Type().base) {
        const MsftTypeInfo* base = Base();
        if (!base) {
            // A base of the type asked that cannot be found fails the call; one
            // further down drops that level and all below it.
            found.failed = level == 0;
            return found;
        }
        Found below = base->FindInherited(index, level + 1);
        // A hit or a failure below is passed up unchanged, so the owner and level are those of the
        // deepest matching type.
        if (below.failed || below.owner) return below;
        inherited = below.count;
    }
    const uint32_t own = Type().functionCount;
    found.count = inherited + own;
    // The first test guards the unsigned subtraction in the second.
    if (index < inherited || index - inherited >= own) return found;
    found.owner = this;
    found.function = index - inherited;
    found.level = level;
    return found;
}

// Non-dispatch types index only their own records; a dispatch index may land in any base.
std::optional<FuncDesc> MsftTypeInfo::GetFuncDesc(unsigned index) const
{
    if (index >= FunctionCount()) return std::nullopt;
    if (!IsDispatch()) return Describe(index, 0, false);
    const Found found = FindInherited(index, 0);
    if (found.failed || !found.owner) return std::nullopt;
    return found.owner->Describe(found.function, found.level, true);
}

// A nonzero level tags the return and parameter types for GetRefTypeInfo; any type that fails to
// decode fails the whole function.
std::optional<FuncDesc> MsftTypeInfo::Describe(uint32_t function, uint32_t level, bool dispatchView) const
{
    const MsftImage& image = library_.Image();
    const MsftFunc& f = image.funcs[Type().firstFunc + function];
    FuncDesc d;
    d.memid = f.memid;
    d.funckind = f.funckind;
    d.invkind = f.invkind;
    d.cParamsOpt = f.cParamsOpt;
    auto result = DecodeTypeCode(image, f.returnCode);
    if (!result) return std::nullopt;
    d.elemdescFunc.tdesc = level ? WithLevel(*result, level) : std::move(*result);
    d.lprgelemdescParam.reserve(size_t(f.cParams));
    for (int16_t k = 0; k < f.cParams; ++k) {
        const MsftParam& p = image.params[f.firstParam + uint32_t(k)];
        auto type = DecodeTypeCode(image, p.typeCode);
        if (!type) return std::nullopt;
        // A default the platform cannot copy fails the whole function.
        if (p.hasDefault && !DecodeValueCode(image, p.defaultCode)) return std::nullopt;
        ElemDesc e;
        e.tdesc = level ? WithLevel(*type, level) : std::move(*type);
        e.paramFlags = p.flags;
        d.lprgelemdescParam.push_back(std::move(e));
    }
    // Turns a vtable signature into its dispatch form: HRESULT Get([out, retval] long*) becomes
    // long Get(). The retval parameter is taken off before the lcid test, because the lcid
    // parameter comes before it.
    if (dispatchView && f.funckind != kFuncDispatch) {
        auto& params = d.lprgelemdescParam;
        if (!params.empty() && (params.back().paramFlags & kParamRetval)) {
            const TypeDesc& retval = params.back().tdesc;
            // A retval that is not a pointer to something has no type to return, so the function
            // fails.
            if (retval.vt != vt::Ptr || !retval.inner) return std::nullopt;
            d.elemdescFunc.tdesc = *retval.inner;
            params.pop_back();
        } else if (d.elemdescFunc.tdesc.vt == vt::HResult) {
            d.elemdescFunc.tdesc = TypeDesc{vt::Void, 0, nullptr};
        }
        if (!params.empty() && (params.back().paramFlags & kParamLcid)) params.pop_back();
        d.funckind = kFuncDispatch;
    }
    // Set after the removals above, so it counts only the parameters still listed.
    d.cParams = static_cast<int16_t>(d.lprgelemdescParam.size());
    return d;
}

std::optional<VarDesc> MsftTypeInfo::GetVarDesc(unsigned index) const
{
    const MsftType& t = Type();
    if (index >= t.variableCount) return std::nullopt;
    const MsftImage& image = library_.Image();
    const MsftVar& v = image.vars[t.firstVar + index];
    auto type = DecodeTypeCode(image, v.typeCode);
    if (!type) return std::nullopt;
    VarDesc d;
    d.memid = v.memid;
    d.varkind = v.varkind;
    d.elemdescVar.tdesc = std::move(*type);
    // Only constants carry a value; one that fails to decode fails the variable.
    if (v.varkind == kVarConst) {
        auto value = DecodeValueCode(image, v.valueCode);
        if (!value) return std::nullopt;
        d.lpvarValue = std::move(*value);
    }
    return d;
}

// Built once, on the first lookup by member id; later calls reuse both indexes.
void MsftTypeInfo::IndexMemberIds() const
{
    if (indexed_) return;
    const MsftType& t = Type();
    const MsftImage& image = library_.Image();
    functionIds_.reserve(t.functionCount);
    for (uint32_t i = 0; i < t.functionCount; ++i) functionIds_.emplace_back(image.funcs[t.firstFunc + i].memid, i);
    IndexIds(functionIds_);
    variableIds_.reserve(t.variableCount);
    for (uint32_t j = 0; j < t.variableCount; ++j) variableIds_.emplace_back(image.vars[t.firstVar + j].memid, j);
    IndexIds(variableIds_);
    indexed_ = true;
}

const MsftFunc* MsftTypeInfo::FunctionById(int32_t memid) const
{
    IndexMemberIds();
    bool found = false;
    const uint32_t i = FindId(functionIds_, memid, found);
    return found ? &library_.Image().funcs[Type().firstFunc + i] : nullptr;
}

const MsftVar* MsftTypeInfo::VariableById(int32_t memid) const
{
    IndexMemberIds();
    bool found = false;
    const uint32_t j = FindId(variableIds_, memid, found);
    return found ? &library_.Image().vars[Type().firstVar + j] : nullptr;
}

std::vector<std::string> MsftTypeInfo::GetNames(int32_t memid, unsigned maxNames) const
{
    // A request for no names returns nothing, even for an unknown member.
    if (maxNames == 0) return {};
    return Names(memid, maxNames, IsDispatch(), 0);
}

// maxNames counts the member's name too, so 2 gives the name and at most one parameter. Retval and
// lcid parameters are dropped in the dispatch view, as Describe drops them, so names line up with
// the described parameters.
std::vector<std::string> MsftTypeInfo::Names(int32_t memid, unsigned maxNames, bool dispatchView, int depth) const
{
    if (depth > int(kMaxBaseDepth)) return {};
    if (const MsftFunc* f = FunctionById(memid)) {
        if (!f->name) return {};
        std::vector<std::string> names{std::string(*f->name)};
        const MsftParam* params = &library_.Image().params[f->firstParam];
        int n = f->cParams;
        if (dispatchView && f->funckind != kFuncDispatch) {
            if (n > 0 && (params[n - 1].flags & kParamRetval)) --n;
            if (n > 0 && (params[n - 1].flags & kParamLcid)) --n;
        }
        for (int k = 0; k < n && names.size() < maxNames; ++k) {
            if (!params[k].name) break;  // the names end at the first unnamed parameter
            names.emplace_back(*params[k].name);
        }
        return names;
    }
    if (const MsftVar* v = VariableById(memid)) {
        if (!v->name) return {};
        return {std::string(*v->name)};
    }
    // Only interfaces and dispatch types look in their base; a member missing there gives no
    // names.
    const TypeKind kind = Type().kind;
    if (kind == TypeKind::Interface || kind == TypeKind::Dispatch)
        if (const MsftTypeInfo* base = Base()) return base->Names(memid, maxNames, dispatchView, depth + 1);
    return {};
}

std::optional<Documentation> MsftTypeInfo::GetDocumentation(int32_t memid) const
{
    // kMemberIdNil asks for the type's own name and documentation.
    if (memid == kMemberIdNil) return Documentation{ToString(Type().name), ToString(Type().doc)};
    return Document(memid, 0);
}

// Searches own functions, then own variables, then the base for interface and dispatch types, up
// to kMaxBaseDepth levels.
std::optional<Documentation> MsftTypeInfo::Document(int32_t memid, int depth) const
{
    if (depth > int(kMaxBaseDepth)) return std::nullopt;
    if (const MsftFunc* f = FunctionById(memid)) return Documentation{ToString(f->name), ToString(f->doc)};
    if (const MsftVar* v = VariableById(memid)) return Documentation{ToString(v->name), ToString(v->doc)};
    const TypeKind kind = Type().kind;
    if (kind == TypeKind::Interface || kind == TypeKind::Dispatch)
        if (const MsftTypeInfo* base = Base()) return base->Document(memid, depth + 1);
    return std::nullopt;
}

const ITypeInfo* MsftTypeInfo::GetRefTypeInfo(uint32_t hreftype) const
{
    const MsftType& t = Type();
    if (t.kind == TypeKind::Dispatch) {
        // -1 and -2 name the other view of a dual interface; this reader has
        // the one view, which carries the same name.
        if ((t.flags & kTypeFlagDual) && (hreftype == 0xFFFFFFFFu || hreftype == 0xFFFFFFFEu)) return this;
        // The quotient is the tag WithLevel added; e.g. 0x02000040 walks Base twice and resolves
        // 0x40 in that type's library. A broken chain gives nullptr.
        const uint32_t level = hreftype / kLevelStep;
        if (level > 0) {
            const MsftTypeInfo* declaring = this;
            for (uint32_t l = 0; l < level && declaring; ++l) declaring = declaring->Base();
            return declaring ? declaring->library_.Resolve(hreftype % kLevelStep) : nullptr;
        }
    }
    // Level 0, and every hreftype of a non-dispatch type, resolves in this type's own library.
    return library_.Resolve(hreftype);
}

std::optional<ITypeInfo::Containing> MsftTypeInfo::GetContainingTypeLib() const
{
    return Containing{&library_, index_};
}

} // namespace velmora
