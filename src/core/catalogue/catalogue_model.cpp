/*
 * Sets LibraryTitle from a menu caption and TypePrefix from the first product family whose title
 * word occurs in it.
 */
#include "catalogue/catalogue_model.h"

#include "catalogue/products.h"

namespace velmora {

void CatalogueModel::UpdateTypePrefix()
{
    for (const ProductFamily* family : kProductFamilies) {
        if (LibraryTitle.find(family->titleWord) != std::string::npos) {
            TypePrefix = family->typePrefix;
            return;
        }
    }
}

void CatalogueModel::TitleFromCaption(std::string_view caption)
{
    LibraryTitle.clear();
    for (char c : caption)
        if (c != '&') LibraryTitle += c;
    UpdateTypePrefix();
}

} // namespace velmora
