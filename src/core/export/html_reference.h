#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "catalogue/catalogue_model.h"

namespace velmora {

// Receives the files of the HTML reference one whole file at a time: its
// path relative to the reference's folder ("index.html", "types/Widget.html")
// and its bytes.
using ReferenceFileSink = std::function<void(const std::string& relativePath, std::string_view bytes)>;

// The HTML reference of a linked catalogue: a static site that needs no
// server and nothing from outside. "index.html" lists the types and, apart,
// the enumerations; "types/" has one page per type with its members, their
// parameters and result types (linked to those types' pages), read-only
// marks, descriptions, enumeration values and each member's path in the
// three languages; "search-index.js" holds the names that the search box of
// every page filters, loaded only when the box is used. Every file is UTF-8.
// Only one page is held at a time.
void WriteHtmlReference(const CatalogueModel& model, const ReferenceFileSink& sink);

} // namespace velmora
