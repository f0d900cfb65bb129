#pragma once

#include <string>

#include "catalogue/catalogue_model.h"

namespace velmora {

// Writes the HTML reference of a linked catalogue into `folder`, which is
// made when missing. A folder that holds anything but an earlier reference
// is refused, so that an export never scatters pages among other files;
// into an earlier reference the pages are written anew and those of types
// that are gone are removed. Every file is replaced safely. Throws
// VelmoraError naming the folder or file on failure.
void ExportHtmlReference(const CatalogueModel& model, const std::string& folder);

} // namespace velmora
