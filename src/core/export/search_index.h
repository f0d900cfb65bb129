#pragma once

#include <string>
#include <vector>

#include "export/export_model.h"

namespace velmora {

// "search-index.js" of the HTML reference: the names that the search box
// filters, as a script that sets `velmoraIndex` (a script loads from
// file://, where a request for a data file is refused). `pages` are the
// type pages' file names.
//
//   types:   [name, page, kind], kind "t" type, "a" the application type,
//            "e" enumeration;
//   members: [type index, name, anchor, kind] and the JavaScript name when
//            it is not the same name in other letter case (Count: length),
//            so that a search finds either; kind "m" method, "p" property,
//            "r" read-only property, "c" constant.
std::string SearchIndexScript(const ExportModel& model, const std::vector<std::string>& pages);

} // namespace velmora
