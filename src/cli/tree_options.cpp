/*
 * Turns the options shared by the tree-printing modes into a RenderContext and TreeFilters, and
 * parses option values that must be whole numbers within bounds.
 */
#include "cli/tree_options.h"

#include <charconv>

#include "common/errors.h"

namespace velmora::cli {

RenderContext ParseDisplayOptions(const ParsedOptions& options)
{
    RenderContext ctx;
    // Without --language the default is "js"; an unknown value throws through ParseLanguage.
    ctx.Language = ParseLanguage(options.Value("--language").value_or("js"));
    ctx.ShowParameters = !options.Has("--no-params");
    ctx.ShowResult = !options.Has("--no-result");
    return ctx;
}

TreeFilters ParseFilterOptions(const ParsedOptions& options)
{
    TreeFilters filters;
    filters.HideMethods = options.Has("--hide-methods");
    filters.HideConstants = options.Has("--hide-constants");
    return filters;
}

int ParseWholeNumber(const std::string& option, const std::string& text, int min, int max)
{
    int number = -1;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    // from_chars alone accepts a leading minus and stops at the first non-digit, so the first
    // character and the end position are checked too: "-3" fails the digit test, "12x" stops at x,
    // and a number beyond int sets ec.
    if (text.empty() || text[0] < '0' || text[0] > '9' || ec != std::errc() || ptr != end || number < min ||
        number > max)
        throw VelmoraError(option + " must be a whole number from " + std::to_string(min) + " to " +
                           std::to_string(max) + ", not '" + text + "'");
    return number;
}

} // namespace velmora::cli
