#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "typelib/msft_image.h"
#include "typelib/type_library.h"

namespace velmora {

class MsftTypeLib;

// One type of an MSFT library, answering with the values the platform's
// service gives, including its ways with dispatch types:
// - a dispatch type (dual interface or dispinterface) counts its functions as
//   the vtable size over the pointer size and lists inherited methods first,
//   found through its bases;
// - a vtable method seen through a dispatch type has its [retval] parameter
//   turned into the result, an HRESULT result turned into void, and a
//   trailing [lcid] parameter removed;
// - GetNames and GetDocumentation look members up by member id, so property
//   accessors sharing an id share the names of the first of them.
// Every walk over bases is bounded, so loops of bases fail instead of
// recursing forever.
class MsftTypeInfo final : public ITypeInfo {
public:
    MsftTypeInfo(const MsftTypeLib& library, int index);

    std::optional<TypeAttr> GetTypeAttr() const override;
    std::optional<FuncDesc> GetFuncDesc(unsigned index) const override;
    std::optional<VarDesc> GetVarDesc(unsigned index) const override;
    std::vector<std::string> GetNames(int32_t memid, unsigned maxNames) const override;
    std::optional<Documentation> GetDocumentation(int32_t memid) const override;
    const ITypeInfo* GetRefTypeInfo(uint32_t hreftype) const override;
    std::optional<Containing> GetContainingTypeLib() const override;

private:
    const MsftType& Type() const;
    bool IsDispatch() const { return Type().kind == TypeKind::Dispatch; }
    uint16_t FunctionCount() const;

    // The first base, resolved in this type's library.
    const MsftTypeInfo* Base() const;

    struct Found {
        const MsftTypeInfo* owner = nullptr;  // nullptr: not found
        uint32_t function = 0;                // index among the owner's own functions
        uint32_t level = 0;                   // 0: this type; 1: its base; ...
        uint32_t count = 0;                   // functions this level and its bases hold
        bool failed = false;
    };
    Found FindInherited(uint32_t index, uint32_t level) const;

    std::optional<FuncDesc> Describe(uint32_t function, uint32_t level, bool dispatchView) const;

    std::vector<std::string> Names(int32_t memid, unsigned maxNames, bool dispatchView, int depth) const;
    std::optional<Documentation> Document(int32_t memid, int depth) const;

    // Own function / variable with that member id (the first in file order).
    const MsftFunc* FunctionById(int32_t memid) const;
    const MsftVar* VariableById(int32_t memid) const;
    void IndexMemberIds() const;

    const MsftTypeLib& library_;
    int index_;
    // (memid, own index) sorted, first of each id; built at the first lookup.
    mutable bool indexed_ = false;
    mutable std::vector<std::pair<int32_t, uint32_t>> functionIds_;
    mutable std::vector<std::pair<int32_t, uint32_t>> variableIds_;
};

} // namespace velmora
