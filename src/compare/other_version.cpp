/*
 * Builds the other version's catalogue from a file. Read uses the type library loader when the
 * file starts like a type library, and the catalogue file reader otherwise. It then settles the
 * enumeration prefix and keeps the file's full path and its bare name. Context lends this
 * catalogue and prefix to a render context, so that items of this version are written in their own
 * terms.
 */
#include "compare/other_version.h"

#include <filesystem>

#include "catalogue/catalogue_load.h"
#include "catalogue/products.h"
#include "common/errors.h"
#include "typelib/file_signature.h"
#include "typelib/type_library.h"

namespace velmora {

std::unique_ptr<OtherVersion> OtherVersion::Read(const std::string& fileName, const std::string& typePrefix,
                                                 const Registry& registry)
{
    auto version = std::make_unique<OtherVersion>();
    CatalogueModel& model = version->model_;
    model.TypePrefix = typePrefix;
    if (StartsLikeTypeLibrary(fileName)) {
        std::string error;
        const bool found = LoadTypeLibrary(
            model, kManualLoadCaption, [&] { return LoadTypeLib(fileName, registry, error); }, LoadObserver{});
        // When the loader gives no error text, the message names the file instead.
        if (!found) throw VelmoraError(error.empty() ? "\"" + fileName + "\" cannot be read as a type library" : error);
    } else {
        LoadCatalogueFile(model, fileName);
    }
    model.UpdateTypePrefix();
    version->fileName_ = fileName;
    version->name_ = std::filesystem::path(fileName).filename().string();
    return version;
}

RenderContext OtherVersion::Context(RenderContext current) const
{
    current.TypePrefix = model_.TypePrefix;
    current.Catalogue = &model_.Catalogue;
    // Any index in `current` belongs to the shown catalogue, so it is cleared instead of being
    // applied to this one.
    current.CatalogueIndex = nullptr;
    return current;
}

} // namespace velmora
