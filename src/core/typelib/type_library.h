#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Registry;

// The type-information service of OLE Automation, reduced to the values the
// catalogue reader uses. Names and field meanings follow the Automation
// headers (cFuncs, memid, invkind, ...). Texts are the bytes stored in the
// library, unchanged; an absent text is empty. A call that the service would
// fail gives nullopt, nullptr or an empty name list.
//
// Objects handed out as raw pointers (type infos, containing libraries) stay
// valid as long as the library they were obtained from, directly or through
// references, is alive. None of this is thread-safe: libraries load their
// imports lazily.

// VARTYPE numbers. (Own names: the platform headers define the usual ones,
// some as macros.)
namespace vt {
constexpr uint16_t Empty = 0, Null = 1, I2 = 2, I4 = 3, R4 = 4, R8 = 5, Cy = 6, Date = 7, Bstr = 8, Dispatch = 9,
                   Error = 10, Bool = 11, Variant = 12, Unknown = 13, Decimal = 14, I1 = 16, UI1 = 17, UI2 = 18,
                   UI4 = 19, I8 = 20, UI8 = 21, Int = 22, UInt = 23, Void = 24, HResult = 25, Ptr = 26,
                   SafeArray = 27, CArray = 28, UserDefined = 29;
}

enum class TypeKind : int { Enum = 0, Record, Module, Interface, Dispatch, Coclass, Alias, Union };

// FUNCKIND
constexpr int kFuncPureVirtual = 1;
constexpr int kFuncDispatch = 4;
// INVOKEKIND
constexpr int kInvokeFunc = 1;
constexpr int kInvokePropertyGet = 2;
constexpr int kInvokePropertyPut = 4;
constexpr int kInvokePropertyPutRef = 8;
// VARKIND
constexpr int kVarPerInstance = 0;
constexpr int kVarConst = 2;
// PARAMFLAG bits
constexpr uint16_t kParamLcid = 0x4;
constexpr uint16_t kParamRetval = 0x8;
constexpr uint16_t kParamHasDefault = 0x20;
// TYPEFLAG bits
constexpr uint16_t kTypeFlagDual = 0x40;

constexpr int32_t kMemberIdNil = -1;

// A type descriptor. For vt::Ptr and vt::SafeArray `inner` is the pointed-to
// or element type, for vt::CArray the element type of the array; for
// vt::UserDefined `hreftype` names the referenced type (GetRefTypeInfo).
// A pointer-like vt may come without `inner` when the library says so.
struct TypeDesc {
    uint16_t vt = vt::Empty;
    uint32_t hreftype = 0;
    std::shared_ptr<const TypeDesc> inner;
};

struct ElemDesc {
    TypeDesc tdesc;
    uint16_t paramFlags = 0;
};

// A constant or default value. Integer types keep their value in `bits`
// (sign-extended for the signed ones), vt::R4/R8/Date their IEEE bits,
// vt::Cy its scaled 64-bit integer, vt::Bool its 16 bits sign-extended. A
// vt::Bstr keeps its bytes in `text` (nullopt: a null string), embedded NULs
// included.
struct Variant {
    uint16_t vt = vt::Empty;
    uint64_t bits = 0;
    std::optional<std::string> text;
};

struct TypeAttr {
    TypeKind typekind = TypeKind::Enum;
    uint16_t cFuncs = 0;
    uint16_t cVars = 0;
    uint16_t cImplTypes = 0;
    uint16_t wTypeFlags = 0;
};

struct FuncDesc {
    int32_t memid = 0;
    int funckind = kFuncPureVirtual;
    int invkind = kInvokeFunc;
    int16_t cParams = 0;
    int16_t cParamsOpt = 0;
    ElemDesc elemdescFunc;
    std::vector<ElemDesc> lprgelemdescParam;  // cParams items
};

struct VarDesc {
    int32_t memid = 0;
    int varkind = kVarPerInstance;
    ElemDesc elemdescVar;
    std::optional<Variant> lpvarValue;  // constants (kVarConst) only
};

// Name and documentation string of GetDocumentation.
struct Documentation {
    std::string name;
    std::string docString;
};

class ITypeLib;

class ITypeInfo {
public:
    virtual ~ITypeInfo() = default;

    virtual std::optional<TypeAttr> GetTypeAttr() const = 0;
    virtual std::optional<FuncDesc> GetFuncDesc(unsigned index) const = 0;
    virtual std::optional<VarDesc> GetVarDesc(unsigned index) const = 0;
    // The member's name, then its parameters' names, at most `maxNames` in
    // all. Empty: the call failed.
    virtual std::vector<std::string> GetNames(int32_t memid, unsigned maxNames) const = 0;
    // kMemberIdNil: the type itself.
    virtual std::optional<Documentation> GetDocumentation(int32_t memid) const = 0;
    virtual const ITypeInfo* GetRefTypeInfo(uint32_t hreftype) const = 0;

    struct Containing {
        const ITypeLib* library = nullptr;
        int index = 0;
    };
    virtual std::optional<Containing> GetContainingTypeLib() const = 0;
};

class ITypeLib {
public:
    virtual ~ITypeLib() = default;

    virtual int GetTypeInfoCount() const = 0;
    // Index -1: the library itself.
    virtual std::optional<Documentation> GetDocumentation(int index) const = 0;
    virtual const ITypeInfo* GetTypeInfo(int index) const = 0;
};

// Loads a type-library file: a bare MSFT library, or a PE image (.dll, .ocx,
// .exe, .olb) carrying one as resource TYPELIB 1 ("file.dll\2" selects number
// 2). Imported libraries are looked up in the system registry, then beside
// the file. nullptr: not a readable type library (no message).
std::unique_ptr<ITypeLib> LoadTypeLib(const std::string& fileName);

// As above with a registry of the caller's choosing (the library keeps a
// share of it for looking up its imports later).
std::unique_ptr<ITypeLib> LoadTypeLib(const std::string& fileName, const Registry& registry);

// As above, and when the file cannot be read as a type library, `error` gets
// a one-line reason naming the file.
std::unique_ptr<ITypeLib> LoadTypeLib(const std::string& fileName, const Registry& registry, std::string& error);

} // namespace velmora
