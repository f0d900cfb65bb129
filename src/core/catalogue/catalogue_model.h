#pragma once

#include <string>
#include <string_view>

#include "catalogue/paramlist.h"

namespace velmora {

// The values that describe the loaded object model. The main window owns one;
// the command-line modes and the tests make their own.
struct CatalogueModel {
    // All types of the loaded object model.
    TParamlist Catalogue;
    // The entries shown by the completion pop-up.
    TParamlist CompletionList;
    // Title of the loaded model: window caption, first line of a catalogue file.
    std::string LibraryTitle = "InDesign CS2";
    // Prefix of the product's enumeration types and constants.
    std::string TypePrefix = "id";
    // The catalogue file last loaded or saved.
    std::string CatalogueFileName;

    // TypePrefix from LibraryTitle: "InDesign" gives "id", "PhotoShop" "Ps",
    // "Illustrator" "Ai" (case-sensitive, first match wins); any other title
    // keeps the prefix of the previous load.
    void UpdateTypePrefix();

    // The first steps of every type-library load: the chosen Load menu
    // entry's caption, without its "&", is the title until the library names
    // its own, and decides the prefix.
    void TitleFromCaption(std::string_view caption);
};

} // namespace velmora
