#pragma once

#include "catalogue/products.h"

namespace velmora {

// The Load menu holds the products (catalogue/products.h), whose entries
// carry their position as tag, then the manual entry, the separator and
// "Exit". The settings store the checked entry's position in this menu.
inline constexpr const char* kManualLoadName = "Loadtylibmanually1";
inline constexpr int kManualTag = 99;
// Entries of the whole menu, with the manual entry, the separator and "Exit".
inline constexpr int kLoadMenuSize = kProductCount + 3;

} // namespace velmora
