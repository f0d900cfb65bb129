#include "catalogue/catalogue_model.h"

namespace velmora {

void CatalogueModel::UpdateTypePrefix()
{
    if (LibraryTitle.find("InDesign") != std::string::npos)
        TypePrefix = "id";
    else if (LibraryTitle.find("PhotoShop") != std::string::npos)
        TypePrefix = "Ps";
    else if (LibraryTitle.find("Illustrator") != std::string::npos)
        TypePrefix = "Ai";
}

void CatalogueModel::TitleFromCaption(std::string_view caption)
{
    LibraryTitle.clear();
    for (char c : caption)
        if (c != '&') LibraryTitle += c;
    UpdateTypePrefix();
}

} // namespace velmora
