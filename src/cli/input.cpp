#include "cli/input.h"

#include "catalogue/link.h"

namespace velmora::cli {

void ReadInput(CatalogueModel& model, const std::string& input, const std::string& /*title*/)
{
    model.Catalogue.Clearlist();
    model.Catalogue.LoadFromFile(input, model.LibraryTitle);
    LinkCatalogue(model.Catalogue);
}

} // namespace velmora::cli
