/*
 * Runs the two ways of loading a CatalogueModel. A type-library load sets the title and prefix
 * from the caption, then empties both lists before the opener runs. A file load empties the
 * catalogue first, because LoadFromFile appends, and then links it.
 */
#include "catalogue/catalogue_load.h"

#include "catalogue/link.h"

namespace velmora {

bool LoadTypeLibrary(CatalogueModel& model, std::string_view caption, const LibraryOpener& openLibrary,
                     const LoadObserver& observer)
{
    model.TitleFromCaption(caption);
    model.Catalogue.Clearlist();
    model.CompletionList.Clearlist();
    if (observer.Emptied) observer.Emptied();
    const std::unique_ptr<ITypeLib> library = openLibrary();
    if (!library) return false;
    ReadTypeLibrary(model, *library, observer);
    return true;
}

void LoadCatalogueFile(CatalogueModel& model, const std::string& fileName)
{
    model.Catalogue.Clearlist();
    model.Catalogue.LoadFromFile(fileName, model.LibraryTitle);
    LinkCatalogue(model.Catalogue);
}

} // namespace velmora
