#pragma once

#include <string>

#include "catalogue/catalogue_model.h"

namespace velmora::cli {

// Reads INPUT of the command-line modes into `model` and links it, as the
// window's loads do. `title` plays the caption of the Load menu entry.
// Throws VelmoraError with a one-line message on failure.
void ReadInput(CatalogueModel& model, const std::string& input, const std::string& title);

} // namespace velmora::cli
