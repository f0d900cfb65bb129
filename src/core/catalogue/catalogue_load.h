#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "catalogue/catalogue_model.h"
#include "catalogue/typelib_reader.h"
#include "typelib/type_library.h"

namespace velmora {

// What a type-library load shows while it runs.
struct LoadObserver : ReaderObserver {
    // Both lists have just been emptied; the library is looked up next.
    std::function<void()> Emptied;
};

// Finds the library of a load: through the registry, or a file, possibly
// after asking the user. Returns null when there is none; may throw
// VelmoraError.
using LibraryOpener = std::function<std::unique_ptr<ITypeLib>()>;

// The Load command's steps, shared by the window and the command line: the
// chosen entry's caption is the title (and decides the prefix), the catalogue
// and the completion list are emptied, `openLibrary` finds the library, which
// is read, sorted and linked. Returns false, both lists empty, when there is
// no library. Whoever shows the catalogue lets go of its entries before.
bool LoadTypeLibrary(CatalogueModel& model, std::string_view caption, const LibraryOpener& openLibrary,
                     const LoadObserver& observer);

// The catalogue file's load: the catalogue is emptied, read from the file
// (whose first line is the title) and linked. Throws VelmoraError.
void LoadCatalogueFile(CatalogueModel& model, const std::string& fileName);

} // namespace velmora
