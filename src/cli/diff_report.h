#pragma once

#include <string>

#include "catalogue/catalogue_comparison.h"
#include "render/render_context.h"

namespace velmora::cli {

// The report of --diff: one line per difference, its fields separated by
// tabs, then the summary line. The types and members are shown as the
// tree's node texts in the contexts' language, each side's in its own
// context (its type prefix):
//   +  TYPE                          a type only the new version has
//   -  TYPE                          a type only the old version has
//   ~  TYPE  (empty)  WHAT  OLD  NEW  a value of the type itself changed
//   +  TYPE  MEMBER                  a member added to a type in both
//   -  TYPE  MEMBER                  a member removed (its old text)
//   ~  TYPE  MEMBER  WHAT  OLD  NEW   a value of a member changed (its new
//                                    text), one line per changed value
// Every field is kept on one line and in its column: line breaks inside a
// text are written as " / ", tabs as spaces.
std::string FormatDiffReport(const CatalogueComparison& comparison, const RenderContext& oldContext,
                             const RenderContext& newContext);

// "types: A added, R removed, C changed; members: A added, R removed, C changed"
std::string DiffSummary(const ComparisonCounts& counts);

} // namespace velmora::cli
