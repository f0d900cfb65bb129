#pragma once

#include <string>

#include "cli/options.h"
#include "render/render_context.h"
#include "render/tree_walk.h"

namespace velmora::cli {

// The options that the modes printing tree nodes share, as the window's
// menus have them: --language vb|delphi|js (default js), --no-params and
// --no-result clear "Show parameters" and "Show result", --hide-methods and
// --hide-constants tick the tree's filters. Bad values throw VelmoraError.
RenderContext ParseDisplayOptions(const ParsedOptions& options);
TreeFilters ParseFilterOptions(const ParsedOptions& options);

// `text` as a whole number from `min` to `max`, digits only; anything else
// throws VelmoraError naming `option`.
int ParseWholeNumber(const std::string& option, const std::string& text, int min, int max);

} // namespace velmora::cli
