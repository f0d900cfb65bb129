#pragma once

#include <memory>
#include <string>

#include "catalogue/catalogue_model.h"
#include "render/render_context.h"

namespace velmora {

class Registry;

// The version of an object model that the tree is compared with: a
// catalogue of its own, which the comparison's marks point into.
class OtherVersion {
public:
    // Reads a type library or a catalogue file as the Load commands read
    // them: a type library as "Load typelib manually" does, then sorted and
    // linked. The enumeration prefix starts from `typePrefix` (the shown
    // catalogue's), as a load starts from the previous one's. Throws
    // VelmoraError, also for a file that starts like a type library but is
    // none.
    static std::unique_ptr<OtherVersion> Read(const std::string& fileName, const std::string& typePrefix,
                                              const Registry& registry);

    const TParamlist& Catalogue() const { return model_.Catalogue; }
    // What the marks call this version: its file's name without the folder.
    const std::string& Name() const { return name_; }
    const std::string& FileName() const { return fileName_; }
    // `current` with this version's prefix and catalogue, for the texts of
    // its own items.
    RenderContext Context(RenderContext current) const;

private:
    CatalogueModel model_;
    std::string fileName_;
    std::string name_;
};

} // namespace velmora
