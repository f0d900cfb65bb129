/*
 * Turns an INPUT argument into a loaded model. ClassifyInput decides by the "progid:" prefix or by
 * what NamesTypeLibrary reports. ReadInput sends type libraries through LoadTypeLibrary with a
 * loader that opens the library, and catalogue files through LoadCatalogueFile. TreeInput reads
 * INPUT and builds a render context that points into its own model and name index.
 */
#include "cli/input.h"

#include "catalogue/catalogue_load.h"
#include "catalogue/products.h"
#include "catalogue/type_library_location.h"
#include "common/errors.h"
#include "registry/registry.h"
#include "typelib/file_signature.h"
#include "typelib/type_library.h"

namespace velmora::cli {

namespace {

constexpr std::string_view kRegisteredPrefix = "progid:";

// The system registry is opened before the load and used both to look up a registered name and to
// resolve a file. The loader turns any failure to find or open the library into a VelmoraError.
void ReadLibrary(CatalogueModel& model, const std::string& input, const std::string& title, bool registered)
{
    const auto registry = OpenSystemRegistry();
    LoadTypeLibrary(
        model, title,
        [&]() -> std::unique_ptr<ITypeLib> {
            if (registered) {
                // The name is everything after the prefix, so "progid:NAME" gives "NAME".
                const std::string name = input.substr(kRegisteredPrefix.size());
                auto library = FindRegisteredTypeLib(name, *registry);
                if (!library) throw VelmoraError("No type library is registered for \"" + name + "\"");
                return library;
            }
            std::string error;
            // When LoadTypeLib returns nothing, the text it left in `error` becomes the thrown
            // message.
            auto library = LoadTypeLib(input, *registry, error);
            if (!library) throw VelmoraError(error);
            return library;
        },
        LoadObserver{});
}

} // namespace

InputKind ClassifyInput(const std::string& input)
{
    // rfind from position 0 compares only at the start, so this is a starts-with test, checked
    // before the input's name or content is looked at.
    if (input.rfind(kRegisteredPrefix, 0) == 0) return InputKind::RegisteredLibrary;
    return NamesTypeLibrary(input) ? InputKind::TypeLibraryFile : InputKind::CatalogueFile;
}

void ReadInput(CatalogueModel& model, const std::string& input, const std::string& title)
{
    switch (ClassifyInput(input)) {
    case InputKind::RegisteredLibrary: ReadLibrary(model, input, title, true); return;
    case InputKind::TypeLibraryFile: ReadLibrary(model, input, title, false); return;
    case InputKind::CatalogueFile: LoadCatalogueFile(model, input); return;
    }
}

TreeInput::TreeInput(const std::string& input, const RenderContext& display) : ctx_(display)
{
    // Order matters here. The model is read and its prefix updated before the name index is built
    // over its catalogue, and the context takes the prefix only after UpdateTypePrefix. The
    // context then points into model_ and index_, which is why the object cannot be copied.
    model_.TypePrefix = "id";
    ReadInput(model_, input, kManualLoadCaption);
    model_.UpdateTypePrefix();
    index_ = std::make_unique<NameIndex>(model_.Catalogue);
    ctx_.TypePrefix = model_.TypePrefix;
    ctx_.Catalogue = &model_.Catalogue;
    ctx_.CatalogueIndex = index_.get();
}

} // namespace velmora::cli
