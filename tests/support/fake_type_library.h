/*
 * Declares an in-memory ITypeLib whose types, functions and variables tests fill in through public
 * fields, along with helpers that build descriptors, members and constant values for it. Each Type
 * owns an Info object that answers the ITypeInfo calls. Info holds a reference to the library and
 * the type's index rather than a pointer to the Type. A type is therefore identified by its
 * position in `types`, and the library must outlive every Info it hands out.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "typelib/type_library.h"

namespace velmora::test {

// An in-memory type library for what widl cannot write (a string constant,
// a line break in a help string, hundreds of types, failing calls). Types
// and members are filled in directly; references are type indexes.
class FakeTypeLib final : public ITypeLib {
public:
    struct Function {
        FuncDesc desc;
        std::vector<std::string> names;  // GetNames: name, then parameters
        std::string doc;
        // Lets a test mark this one function so that calls about it can be made to fail, next to
        // working members of the same type.
        bool fails = false;
    };
    struct Variable {
        VarDesc desc;
        std::string name;
        std::string doc;
    };
    struct Type;
    class Info final : public ITypeInfo {
    public:
        // Keeps a reference, so moving or destroying the FakeTypeLib leaves this object dangling.
        // The index stays valid when `types` grows.
        Info(const FakeTypeLib& library, int index) : library_(library), index_(index) {}
        std::optional<TypeAttr> GetTypeAttr() const override;
        std::optional<FuncDesc> GetFuncDesc(unsigned index) const override;
        std::optional<VarDesc> GetVarDesc(unsigned index) const override;
        std::vector<std::string> GetNames(int32_t memid, unsigned maxNames) const override;
        std::optional<Documentation> GetDocumentation(int32_t memid) const override;
        const ITypeInfo* GetRefTypeInfo(uint32_t hreftype) const override;
        std::optional<Containing> GetContainingTypeLib() const override;

    private:
        const Type& Self() const;
        const FakeTypeLib& library_;
        int index_;
    };
    struct Type {
        std::string name;
        std::string doc;
        // Per-type failure switches, so a test can break attributes or documentation for one type
        // while the other types keep answering.
        bool attrFails = false;
        bool documentationFails = false;
        std::vector<Function> functions;
        std::vector<Variable> variables;
        // Held by pointer so a vector reallocation moves only the pointer, not the Info object
        // itself. A pointer returned by GetTypeInfo therefore keeps working after more types are
        // added.
        std::unique_ptr<Info> info;
    };

    std::string libraryDoc;
    std::vector<Type> types;

    Type& AddType(const std::string& name, const std::string& doc = {});

    // The count is simply the number of entries in `types`, cast to int.
    int GetTypeInfoCount() const override { return static_cast<int>(types.size()); }
    std::optional<Documentation> GetDocumentation(int index) const override;
    const ITypeInfo* GetTypeInfo(int index) const override;
};

// Descriptors and members for FakeTypeLib.
TypeDesc Base(uint16_t vtype);
TypeDesc UserDefined(uint32_t typeIndex);
TypeDesc PointerTo(const TypeDesc& inner, uint16_t kind = vt::Ptr);
FakeTypeLib::Function Func(int32_t memid, int invkind, const std::string& name, TypeDesc result,
                           std::vector<std::pair<std::string, TypeDesc>> params = {});
FakeTypeLib::Variable Const(int32_t memid, const std::string& name, Variant value, int varkind = kVarConst);
Variant IntValue(uint16_t vtype, int64_t value);
Variant TextValue(const std::string& text);

} // namespace velmora::test
