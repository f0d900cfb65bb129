/*
 * Implements --find. The pattern is matched against the tree read from INPUT under the display and
 * filter options. Each match is printed as its shortest path from the application object, or as
 * every shortest path with --all, in --list-paths line format. Output stops once --limit lines are
 * written, and the exit status tells only whether anything matched, whatever the limit cut off.
 */
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "cli/input.h"
#include "cli/line_writer.h"
#include "cli/modes.h"
#include "cli/options.h"
#include "cli/tree_options.h"
#include "common/errors.h"
#include "render/name_pattern.h"
#include "render/script_path.h"
#include "render/tree_find.h"

namespace velmora::cli {

int RunFind(const std::vector<std::string>& args, std::ostream& out)
{
    const ParsedOptions options =
        ParseOptions(args, 1, {"--language", "--limit"},
                     {"--all", "--no-params", "--no-result", "--hide-methods", "--hide-constants"});
    if (options.positional.size() != 2)
        throw VelmoraError("--find needs a PATTERN and one INPUT (see velmora --help)");

    const RenderContext display = ParseDisplayOptions(options);
    const TreeFilters filters = ParseFilterOptions(options);
    constexpr int kNoLimit = std::numeric_limits<int>::max();
    // Without --limit the cap is the largest int, in effect none; a given value is parsed within
    // the range 1 to that maximum.
    const int limit = options.Value("--limit") ? ParseWholeNumber("--limit", *options.Value("--limit"), 1, kNoLimit)
                                               : kNoLimit;
    const bool allWays = options.Has("--all");

    const TreeInput input(options.positional[1], display);
    const RenderContext& ctx = input.Context();
    const TreeFinder finder(input.Catalogue(), filters, ctx);
    const std::vector<FindMatch> matches = finder.Find(NamePattern(options.positional[0]));

    LineWriter writer(out);
    int lines = 0;
    // Writes one line for a path and returns whether more may follow: with --limit 2, the second
    // call returns false. The level is the path length minus one, so a single-node path is level
    // 0.
    const auto writePath = [&](const TreePath& path) {
        const std::vector<std::string> texts = TreePathTexts(path, ctx);
        // The copy text is built from the whole path's node texts and the last node's entry, then
        // ended as a statement as Copy does.
        std::string copied = FinishCopyText(BuildScriptPath(texts, path.back().Entry(), ctx), ctx.Language);
        EndStatement(copied);
        writer.Line(path.size() - 1, texts.back(), copied);
        return ++lines < limit;
    };
    for (const FindMatch& match : matches) {
        if (allWays)
            finder.ForEachShortestPath(match, writePath);
        else
            writePath(finder.ShortestPath(match));
        // Once the limit is reached, no further match is started; this also stops the single-path
        // case, whose return value is not looked at.
        if (lines >= limit) break;
    }
    writer.Flush();
    // As grep: 1 tells a search that found nothing from one that failed.
    return matches.empty() ? 1 : 0;
}

} // namespace velmora::cli
