#include "cli/input.h"

#include "catalogue/link.h"
#include "catalogue/type_library_location.h"
#include "catalogue/typelib_reader.h"
#include "common/errors.h"
#include "registry/registry.h"
#include "typelib/file_signature.h"
#include "typelib/type_library.h"

namespace velmora::cli {

namespace {

constexpr std::string_view kRegisteredPrefix = "progid:";

void ReadLibrary(CatalogueModel& model, const std::string& input, const std::string& title, bool registered)
{
    // As the Load command does.
    model.TitleFromCaption(title);
    model.Catalogue.Clearlist();
    model.CompletionList.Clearlist();

    const auto registry = OpenSystemRegistry();
    std::unique_ptr<ITypeLib> library;
    if (registered) {
        const std::string name = input.substr(kRegisteredPrefix.size());
        library = FindRegisteredTypeLib(name, *registry);
        if (!library) throw VelmoraError("No type library is registered for \"" + name + "\"");
    } else {
        std::string error;
        library = LoadTypeLib(input, *registry, error);
        if (!library) throw VelmoraError(error);
    }
    ReadTypeLibrary(model, *library, ReaderObserver{});
}

} // namespace

InputKind ClassifyInput(const std::string& input)
{
    if (input.rfind(kRegisteredPrefix, 0) == 0) return InputKind::RegisteredLibrary;
    return NamesTypeLibrary(input) ? InputKind::TypeLibraryFile : InputKind::CatalogueFile;
}

void ReadInput(CatalogueModel& model, const std::string& input, const std::string& title)
{
    switch (ClassifyInput(input)) {
    case InputKind::RegisteredLibrary: ReadLibrary(model, input, title, true); return;
    case InputKind::TypeLibraryFile: ReadLibrary(model, input, title, false); return;
    case InputKind::CatalogueFile: break;
    }
    model.Catalogue.Clearlist();
    model.Catalogue.LoadFromFile(input, model.LibraryTitle);
    LinkCatalogue(model.Catalogue);
}

} // namespace velmora::cli
