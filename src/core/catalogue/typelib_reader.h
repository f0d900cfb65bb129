#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "catalogue/catalogue_model.h"
#include "typelib/type_library.h"

namespace velmora {

// What a read shows while it runs; the window puts these in its status bar,
// progress bar and caption. Every member may be left empty.
struct ReaderObserver {
    std::function<void(const std::string& text)> Status;          // "Reading type library", "Sorting list"
    std::function<void(bool shown)> ProgressShown;
    std::function<void(int percent)> Progress;                   // i * 100 / N
    std::function<void(const std::string& title)> TitleChanged;  // the library's own title
};

// Reads every type of `library` into model.Catalogue (which the caller has
// emptied), sets model.LibraryTitle from the library's documentation string,
// sorts the catalogue and links it. Uses model.TypePrefix as the caller set
// it. Throws VelmoraError when the library fails to give a type's name; what
// was read so far stays, unsorted and unlinked.
//
// While reading, the application interface keeps its "_" and the product's
// enumeration types (names beginning with TypePrefix) get "zz" in front, so
// that sorting puts them first and last; linking removes both marks. Methods
// carry a leading space until their member list is sorted, which puts them
// before the properties and constants.
void ReadTypeLibrary(CatalogueModel& model, ITypeLib& library, const ReaderObserver& observer);

// The catalogue's name for a VARTYPE number (also used for a variable's kind):
// "const", "integer", "string", ... and otherwise the number in upper-case
// hexadecimal of at least two digits.
std::string VarTypeName(int32_t number);

// A constant's value as the 32-bit integer the catalogue shows; nullopt when
// it has none (null, an error code, an object, a number out of range).
std::optional<int32_t> VariantToInt32(const Variant& value);

} // namespace velmora
