// libFuzzer target: any bytes as a type-library file (bare, or a PE image
// carrying one), then everything the catalogue reader asks of it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/typelib_reader.h"
#include "registry/registry.h"
#include "typelib/library_set.h"
#include "typelib/msft_library.h"

namespace {

void AskEverything(const velmora::ITypeLib& library)
{
    using namespace velmora;
    (void)library.GetDocumentation(-1);
    for (int i = 0; i < library.GetTypeInfoCount(); ++i) {
        (void)library.GetDocumentation(i);
        const ITypeInfo* type = library.GetTypeInfo(i);
        const auto attr = type ? type->GetTypeAttr() : std::nullopt;
        if (!attr) continue;
        for (unsigned j = 0; j < attr->cFuncs; ++j) {
            const auto f = type->GetFuncDesc(j);
            if (!f) continue;
            (void)type->GetNames(f->memid, 80);
            (void)type->GetDocumentation(f->memid);
            for (const ElemDesc& p : f->lprgelemdescParam)
                for (const TypeDesc* d = &p.tdesc; d; d = d->inner.get())
                    if (d->vt == vt::UserDefined)
                        if (const ITypeInfo* ref = type->GetRefTypeInfo(d->hreftype)) (void)ref->GetContainingTypeLib();
        }
        for (unsigned j = 0; j < attr->cVars; ++j)
            if (const auto v = type->GetVarDesc(j)) (void)type->GetDocumentation(v->memid);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace velmora;
    // Imports are looked for beside a file that is not there: nothing is
    // read from the disk.
    auto set = std::make_unique<LibrarySet>(OpenEmptyRegistry());
    std::string error;
    auto library = MsftTypeLib::Open(std::string(reinterpret_cast<const char*>(data), size), 1,
                                     "/nonexistent/velmora-fuzz/input.tlb", *set, error);
    if (!library) return 0;
    set->AddRoot(*library);
    library->OwnSet(std::move(set));
    AskEverything(*library);
    CatalogueModel model;
    try {
        ReadTypeLibrary(model, *library, ReaderObserver{});
    } catch (const std::exception&) {
    }
    return 0;
}
